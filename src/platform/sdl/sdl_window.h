// SdlWindow: the desktop and headless window on SDL2, and its input.
#pragma once
#include <SDL.h>

#include "platform/devices/window.h"

namespace platform {

class SdlWindow : public Window {
public:
    SdlWindow(SDL_Window* window, bool headless);
    ~SdlWindow() override;
    std::vector<WindowEvent> poll() override;
    int width() const override;
    int height() const override;
    bool headless() const override { return headless_; }
    void setSleepAllowed(bool allowed) override;
    void setTitle(const std::string& title) override;
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_;
    bool headless_;
    bool paused_ = false;
    bool mouseDown_ = false;
};

}  // namespace platform
