// TestWindow: a window of a fixed size with no display; tests push events.
#pragma once
#include <utility>

#include "platform/devices/window.h"

namespace platform {

class TestWindow : public Window {
public:
    TestWindow(int width, int height) : width_(width), height_(height) {}
    std::vector<WindowEvent> poll() override { return std::exchange(queued_, {}); }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool headless() const override { return true; }
    void setSleepAllowed(bool allowed) override { sleepAllowed = allowed; }
    void setTitle(const std::string& t) override { title = t; }
    // Headless like the offscreen window it has no full-screen mode, unless a
    // test gives it one (fullscreenAvailable).
    bool setFullscreen(bool on) override {
        if (!fullscreenAvailable) return false;
        fullscreen_ = on;
        return true;
    }
    bool fullscreen() const override { return fullscreen_; }

    void push(const WindowEvent& e) { queued_.push_back(e); }
    bool sleepAllowed = true;
    bool fullscreenAvailable = false;
    std::string title;

private:
    int width_, height_;
    bool fullscreen_ = false;
    std::vector<WindowEvent> queued_;
};

}  // namespace platform
