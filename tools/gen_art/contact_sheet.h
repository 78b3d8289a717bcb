// One picture with every character's thumbnail and number, for reviewing
// the whole cast at a glance.
#pragma once

#include <string>

namespace gen_art {

std::string contact_sheet_png();

}  // namespace gen_art
