// The "gameInfo" section of the automation dump: every scalar field of the
// record by its name (date-times as text, time spans in seconds, references
// as whether they are set), read as it is, without initialising it.
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace core {

void describeGameInfo(nlohmann::json& out);

}  // namespace core
