// SdlWindow: the desktop and headless window on SDL2, and its input. The app
// keeps the shape of the window it was opened with: after a resize or in full
// screen it is drawn in the letterboxed area (the renderer's viewport) and
// every position is reported in that area.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/devices/render_device.h"
#include "platform/devices/window.h"

namespace platform {

class SdlWindow : public Window {
public:
    SdlWindow(SDL_Window* window, bool headless);
    ~SdlWindow() override;
    std::vector<WindowEvent> poll() override;
    int width() const override { return area_.w; }
    int height() const override { return area_.h; }
    bool headless() const override { return headless_; }
    void setSleepAllowed(bool allowed) override;
    void setTitle(const std::string& title) override;
    bool setFullscreen(bool on) override;
    bool fullscreen() const override;
    SDL_Window* sdl() const { return window_; }
    // Where the app shows in the window, in window pixels.
    IntRect area() const { return area_; }

private:
    // Fits the app's area to the window's size and draws into it from now on.
    void fitArea();
    void key(const SDL_KeyboardEvent& e, std::vector<WindowEvent>& out);

    SDL_Window* window_;
    bool headless_;
    int shapeW_ = 0, shapeH_ = 0;  // the size the window opened with
    IntRect area_;
    bool paused_ = false;
    bool mouseDown_ = false;
    std::vector<SDL_Keycode> keysDown_;  // of the keys in key.h, to fold several into one
};

}  // namespace platform
