/*
 * Wraps an SDL window and turns SDL's event queue into the program's own WindowEvent list. Each
 * poll() drains the queue and returns the translated events in arrival order. Two flags outlive a
 * single poll: whether the left button is held, which decides if mouse motion counts, and whether
 * a pause was reported, which keeps Pause and Resume alternating. The mouse is pointer 0, and
 * fingers use other numbers.
 */
#include "platform/sdl/sdl_window.h"

namespace platform {

SdlWindow::SdlWindow(SDL_Window* window, bool headless) : window_(window), headless_(headless) {}

// The window handed to the constructor is owned here, so nobody else may destroy it.
SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void SdlWindow::setSleepAllowed(bool allowed) {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

std::vector<WindowEvent> SdlWindow::poll() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    // Several SDL events can mean the same change: minimizing may also lose the focus. Comparing
    // with paused_ lets the first one through and drops the rest.
    auto pauseIfNeeded = [&](bool pause) {
        if (pause == paused_) return;
        paused_ = pause;
        out.push_back({pause ? WindowEvent::Type::Pause : WindowEvent::Type::Resume});
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({WindowEvent::Type::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Skipping
                // those keeps one tap from arriving as both pointer 0 and a finger.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    out.push_back({WindowEvent::Type::PointerDown, 0, float(e.button.x), float(e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without a held left button is hover and is not reported.
                if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                    out.push_back({WindowEvent::Type::PointerMove, 0, float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = false;
                    out.push_back({WindowEvent::Type::PointerUp, 0, float(e.button.x), float(e.button.y)});
                }
                break;
            case SDL_MOUSEWHEEL: {
                // A purely horizontal scroll has y == 0 and gives no event.
                if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                float steps = static_cast<float>(e.wheel.y);
                // SDL negates the values under flipped scrolling; negating again gives the same
                // sign for either setting.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                out.push_back({WindowEvent::Type::Wheel, 0, float(mx), float(my), steps});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Real touch screens: fingers become pointers 1.. so they never clash with the mouse.
                WindowEvent::Type t = e.type == SDL_FINGERDOWN ? WindowEvent::Type::PointerDown
                                      : e.type == SDL_FINGERUP ? WindowEvent::Type::PointerUp
                                                               : WindowEvent::Type::PointerMove;
                // Finger ids from 0 up fold into pointers 1 to 9: id 0 becomes 1, and id 12
                // becomes 1 + 3 = 4.
                int id = 1 + static_cast<int>(e.tfinger.fingerId % 9);
                // SDL gives finger positions as fractions of the window, so x = 0.5 in a window
                // 800 wide becomes 400, the same units as the mouse.
                out.push_back({t, id, e.tfinger.x * width(), e.tfinger.y * height()});
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    // Holding the key makes SDL repeat the event; one press yields one
                    // BackKeyDown.
                    if (!e.key.repeat) out.push_back({WindowEvent::Type::BackKeyDown});
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    out.push_back({WindowEvent::Type::BackKeyUp});
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    pauseIfNeeded(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    pauseIfNeeded(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND: pauseIfNeeded(true); break;
            case SDL_APP_DIDENTERFOREGROUND: pauseIfNeeded(false); break;
            case SDL_APP_LOWMEMORY: out.push_back({WindowEvent::Type::LowMemory}); break;
            default: break;
        }
    }
    return out;
}

}  // namespace platform
