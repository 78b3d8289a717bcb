// Window: the app's surface and its input. The desktop window is a resizable
// portrait window; the headless one lives on SDL's offscreen driver. The mouse
// is touch pointer 0, Escape is the device back key, minimising or losing
// focus pauses the app and coming back resumes it. The mouse wheel arrives as
// Wheel events at the cursor's position. The keys of key.h arrive as KeyDown
// and KeyUp; a key held down repeats as further KeyDowns.
//
// The app keeps the shape it started with: a window resized or made full
// screen to another shape shows the app in the largest area of that shape,
// centred, with bars beside or above it. width() and height() are that
// area's, and every position an event carries is in it.
#pragma once
#include <string>
#include <vector>

#include "platform/devices/key.h"

namespace platform {

struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        BackKeyDown,
        BackKeyUp,
        KeyDown,
        KeyUp,
        Pause,
        Resume,
        Quit,
        LowMemory
    };
    Type type;
    int pointer = 0;
    float x = 0, y = 0;   // screen pixels
    float wheel = 0;      // Wheel: steps, > 0 away from the user
    Key key = Key::Plus;  // KeyDown, KeyUp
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
    // Fills the display (the desktop's own full-screen mode) or goes back to
    // the window; false when this window cannot (a headless one).
    virtual bool setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
};

}  // namespace platform
