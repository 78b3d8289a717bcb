/*
 * Checks that video is started before handing SDL the text, so that case has its own message;
 * success leaves error untouched.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace platform {

bool sdlSetClipboardText(const std::string& text, std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        error = "no video subsystem";
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
