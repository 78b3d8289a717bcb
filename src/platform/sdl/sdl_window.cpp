/*
 * Owns one SDL window, keeps the app's picture at a fixed shape inside it, and turns SDL's event
 * queue into WindowEvent values. The size at construction sets the shape, and fitArea() derives
 * area_ from it again after a resize or a fullscreen switch. poll() uses that rectangle to shift
 * pointer positions into the app's own coordinates and to ignore mouse presses on the bars, so
 * area_ has to be current before events are translated. Pressed state (mouseDown_, keysDown_,
 * paused_) lasts between polls, which lets a release be matched with a press from an earlier call.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <optional>

#include "platform/sdl/letterbox.h"

namespace platform {
namespace {

// Several keycodes may give one Key, so code that tracks held keys has to remember the keycode and
// not the Key. Keycodes that give nullopt produce no event.
std::optional<Key> keyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

}  // namespace

SdlWindow::SdlWindow(SDL_Window* window, bool headless) : window_(window), headless_(headless) {
    // Read once and kept: later sizes are fitted to this shape, so resizing the window does not
    // change the app's proportions.
    SDL_GetWindowSize(window_, &shapeW_, &shapeH_);
    fitArea();
}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::fitArea() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    area_ = letterbox(w, h, shapeW_, shapeH_);
    // SDL resets the viewport to the whole window on every size change (before
    // the event reaches us); the bars keep the clear colour of each frame.
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) {
        // SdlRenderDevice reads its screen size and the size of its pixel readback from this
        // viewport. Without a renderer on the window only area_ is updated.
        const SDL_Rect viewport{area_.x, area_.y, area_.w, area_.h};
        SDL_RenderSetViewport(r, &viewport);
    }
}

void SdlWindow::setSleepAllowed(bool allowed) {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

bool SdlWindow::setFullscreen(bool on) {
    // The offscreen driver has no display to fill.
    if (headless_) return false;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    // Fitted at once, so area_ and the viewport are right before the size event comes through
    // poll().
    fitArea();
    return true;
}

bool SdlWindow::fullscreen() const {
    // The desktop flag is made of several bits, one of them shared with exclusive fullscreen, so
    // the whole mask is compared and not just tested for non-zero.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::key(const SDL_KeyboardEvent& e, std::vector<WindowEvent>& out) {
    const SDL_Keycode sym = e.keysym.sym;
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
        // The device back key acts once per release; a held one does not repeat.
        if (e.type == SDL_KEYUP) out.push_back({WindowEvent::Type::BackKeyUp});
        else if (!e.repeat) out.push_back({WindowEvent::Type::BackKeyDown});
        return;
    }
    const std::optional<Key> k = keyOf(sym);
    if (!k) return;
    auto sameKeyHeld = [&] {
        // Compares by Key, so any other keycode with the same meaning counts.
        return std::any_of(keysDown_.begin(), keysDown_.end(), [&](SDL_Keycode s) { return keyOf(s) == k; });
    };
    WindowEvent event{WindowEvent::Type::KeyDown};
    event.key = *k;
    if (e.type == SDL_KEYDOWN) {
        if (!e.repeat && std::find(keysDown_.begin(), keysDown_.end(), sym) == keysDown_.end())
            keysDown_.push_back(sym);
        out.push_back(event);  // a repeat is one more press
        return;
    }
    auto it = std::find(keysDown_.begin(), keysDown_.end(), sym);
    if (it == keysDown_.end()) return;  // went down before the app saw it
    // Erased before the check below, or the key would find itself still held and KeyUp would never
    // be sent. With "=" and keypad "+" both down, the first release is silent and the second sends
    // KeyUp.
    keysDown_.erase(it);
    // "=" let go while the keypad's "+" is still down: Plus is still held.
    if (sameKeyHeld()) return;
    event.type = WindowEvent::Type::KeyUp;
    out.push_back(event);
}

std::vector<WindowEvent> SdlWindow::poll() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    auto pauseIfNeeded = [&](bool pause) {
        // Minimizing can also take the focus away; only a change of state is reported, so the two
        // together give one Pause.
        if (pause == paused_) return;
        paused_ = pause;
        out.push_back({pause ? WindowEvent::Type::Pause : WindowEvent::Type::Resume});
    };
    // Window pixels to the app's area.
    auto at = [&](WindowEvent::Type type, int pointer, float x, float y) {
        // With area_.x at 100, a window x of 130 becomes 30. A drag that leaves the area gives
        // negative or too large values, which are passed on unclamped.
        return WindowEvent{type, pointer, x - float(area_.x), y - float(area_.y)};
    };
    auto inArea = [&](int x, int y) {
        return x >= area_.x && y >= area_.y && x < area_.x + area_.w && y < area_.y + area_.h;
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({WindowEvent::Type::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
                // A press on the bars beside the app is no touch of it.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                    inArea(e.button.x, e.button.y)) {
                    mouseDown_ = true;
                    out.push_back(at(WindowEvent::Type::PointerDown, 0, float(e.button.x), float(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches; those are skipped because the finger
                // events below already report them.
                if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                    out.push_back(at(WindowEvent::Type::PointerMove, 0, float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // Not tested against the area: a press that began inside must get its PointerUp
                // even when let go over a bar.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                    mouseDown_ = false;
                    out.push_back(at(WindowEvent::Type::PointerUp, 0, float(e.button.x), float(e.button.y)));
                }
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                float steps = static_cast<float>(e.wheel.y);
                // A flipped wheel reports the opposite sign; negating it gives both settings the
                // same direction.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                WindowEvent wheel = at(WindowEvent::Type::Wheel, 0, float(mx), float(my));
                wheel.wheel = steps;
                out.push_back(wheel);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Real touch screens: fingers become pointers 1.. so they never clash with the mouse.
                WindowEvent::Type t = e.type == SDL_FINGERDOWN ? WindowEvent::Type::PointerDown
                                      : e.type == SDL_FINGERUP ? WindowEvent::Type::PointerUp
                                                               : WindowEvent::Type::PointerMove;
                // The remainder keeps ids small: fingerId 0 gives 1, and 12 gives 1 + 3 = 4.
                int id = 1 + static_cast<int>(e.tfinger.fingerId % 9);
                int w = 0, h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                // SDL gives finger positions as fractions of the window, so they are scaled to its
                // full size before at() takes off the area's origin.
                out.push_back(at(t, id, e.tfinger.x * float(w), e.tfinger.y * float(h)));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: key(e.key, out); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitArea();
                else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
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
