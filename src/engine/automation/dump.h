// The automation dump: the state of the running app as JSON, written by the
// script line "dump PATH".
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Runtime;

// {"scene", "frame", "objects": [{"path", "active", "position" (anchored), "text"?, ...}], "settings",
// "process": {"objects", "textures", "cachedResources", "openFiles", "residentBytes"} (engine objects and
// textures alive, resources cached; -1 where the system does not tell), and every section a subsystem added
// with Runtime::addDumpSection}.
nlohmann::json makeDump(Runtime& runtime);

}  // namespace engine
