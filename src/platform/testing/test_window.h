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

    void push(const WindowEvent& e) { queued_.push_back(e); }
    bool sleepAllowed = true;
    std::string title;

private:
    int width_, height_;
    std::vector<WindowEvent> queued_;
};

}  // namespace platform
