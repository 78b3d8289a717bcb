// The system clipboard through SDL. Needs SDL's video part running (the
// desktop and headless backends start it); false with SDL's reason otherwise.
//
//   std::string error;
//   if (!platform::sdlSetClipboardText("hello", error)) log(error);
#pragma once
#include <string>

namespace platform {

bool sdlSetClipboardText(const std::string& text, std::string& error);

}  // namespace platform
