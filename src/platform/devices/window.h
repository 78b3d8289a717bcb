// Window: the app's surface and its input. The desktop window is a resizable
// portrait window; the headless one lives on SDL's offscreen driver. The mouse
// is touch pointer 0, Escape is the device back key, minimising or losing
// focus pauses the app and coming back resumes it. The mouse wheel arrives as
// Wheel events at the cursor's position.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        BackKeyDown,
        BackKeyUp,
        Pause,
        Resume,
        Quit,
        LowMemory
    };
    Type type;
    int pointer = 0;
    float x = 0, y = 0;  // screen pixels
    float wheel = 0;     // Wheel: steps, > 0 away from the user
};

class Window {
public:
    virtual ~Window() = default;
    virtual std::vector<WindowEvent> poll() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool headless() const = 0;
    // Whether the display may dim and sleep while the app runs.
    virtual void setSleepAllowed(bool allowed) = 0;
    virtual void setTitle(const std::string& title) = 0;
};

}  // namespace platform
