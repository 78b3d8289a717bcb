// The SDL window keeps the app's shape in any size (letterbox) and turns SDL's
// keys into the app's: Escape the back key, the rest folded into key.h's set.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/devices/backend.h"
#include "platform/sdl/letterbox.h"

namespace {

// Whichever side of the window is short for the shape fixes the scale, and the other side is split
// into two bars. For 1920x1080 and shape 540:960 the height decides: 1080 * 540 / 960 = 607.5,
// rounded to 608, and x = (1920 - 608) / 2 = 656.
TEST(Letterbox, TheLargestAreaOfTheShapeCentredInTheWindow) {
    const struct {
        const char* name;
        int windowW, windowH, shapeW, shapeH;
        // Expected x, y, w, h in window pixels. An odd remainder puts the smaller bar first: 400
        // wide with an area of 1 gives x = 199, leaving 200 on the right. A window of size 0 must
        // yield an empty area, not a division by zero.
        platform::IntRect area;
    } cases[] = {
        {"the shape itself", 540, 960, 540, 960, {0, 0, 540, 960}},
        {"twice the shape", 1080, 1920, 540, 960, {0, 0, 1080, 1920}},
        {"wider: bars left and right", 1000, 960, 540, 960, {230, 0, 540, 960}},
        {"taller: bars above and below", 540, 1200, 540, 960, {0, 120, 540, 960}},
        {"a landscape display", 1920, 1080, 540, 960, {656, 0, 608, 1080}},
        {"rounded to the nearest pixel", 1001, 1000, 9, 16, {219, 0, 563, 1000}},
        {"a window one pixel high", 400, 1, 540, 960, {199, 0, 1, 1}},
        {"no window yet", 0, 0, 540, 960, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::IntRect r = platform::letterbox(c.windowW, c.windowH, c.shapeW, c.shapeH);
        EXPECT_EQ(r.x, c.area.x);
        EXPECT_EQ(r.y, c.area.y);
        EXPECT_EQ(r.w, c.area.w);
        EXPECT_EQ(r.h, c.area.h);
    }
}

// Feeds hand-made SDL events through SDL's real queue into a headless window of 540x960 and reads
// them back as short strings. The helpers queue; nothing reaches the window until poll() is
// called, so a test can batch several events and check their order.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = platform::makeBackend("headless", {540, 960, "test"}, error);
        ASSERT_TRUE(backend) << error;
        // The tests need sdl() and area(), so the backend's window is cast to its concrete type; a
        // backend with another kind of window stops the test here.
        window = dynamic_cast<platform::SdlWindow*>(backend->window.get());
        ASSERT_TRUE(window);
        window->poll();  // what opening the window queued
    }
    // SDL_PushEvent returns 1 when queued, 0 when an event filter drops it and a negative value on
    // error, so anything but 1 fails. The ASSERT leaves only this helper; the calling test runs
    // on.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // SDL marks the downs it generates while a key stays pressed with this flag, which is how
        // the window can tell a held key from a new press.
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        push(e);
    }
    void button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Window coordinates, bars included, as SDL delivers them; the window has to subtract the
        // area's offset itself.
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    // The events of one poll, as "KeyDown plus", "BackKeyUp", "PointerDown 10,20".
    std::vector<std::string> poll() {
        std::vector<std::string> out;
        for (const auto& e : window->poll()) {
            using T = platform::WindowEvent::Type;
            switch (e.type) {
                case T::KeyDown: out.push_back("KeyDown " + std::string(platform::keyName(e.key))); break;
                case T::KeyUp: out.push_back("KeyUp " + std::string(platform::keyName(e.key))); break;
                case T::BackKeyDown: out.push_back("BackKeyDown"); break;
                case T::BackKeyUp: out.push_back("BackKeyUp"); break;
                case T::PointerDown:
                case T::PointerUp:
                    // Positions are cut to whole numbers, so the expected strings stay free of
                    // decimals.
                    out.push_back(std::string(e.type == T::PointerDown ? "PointerDown " : "PointerUp ") +
                                  std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
                    break;
                default: break;  // focus and window events of the offscreen driver
            }
        }
        return out;
    }

    // Owns the window that the raw pointer below refers to; the pointer is valid only as long as
    // this backend is.
    std::unique_ptr<platform::Backend> backend;
    platform::SdlWindow* window = nullptr;
};

TEST_F(SdlWindowTest, KeysArriveAsTheAppsKeysWithTheKeypadFoldedIn) {
    const struct {
        SDL_Keycode sym;
        const char* key;
    } cases[] = {{SDLK_EQUALS, "plus"},    {SDLK_PLUS, "plus"}, {SDLK_KP_PLUS, "plus"}, {SDLK_MINUS, "minus"},
                 {SDLK_KP_MINUS, "minus"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"},  {SDLK_UP, "up"},
                 {SDLK_DOWN, "down"},      {SDLK_F11, "f11"}};
    // Each key is released before the next goes down, so no hold carries over between rows that
    // share a name, such as the three for plus.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        key(SDL_KEYDOWN, c.sym);
        key(SDL_KEYUP, c.sym);
        EXPECT_EQ(poll(), (std::vector<std::string>{std::string("KeyDown ") + c.key, std::string("KeyUp ") + c.key}));
    }
    key(SDL_KEYDOWN, SDLK_a);  // not one of the app's keys
    key(SDL_KEYUP, SDLK_a);
    EXPECT_TRUE(poll().empty());
}

// A name is released when the last physical key holding it goes up. Two repeats of = add presses
// but no holds, so a single up ends that key: = down, keypad + down, = up reports no KeyUp, and
// only the keypad's up does.
TEST_F(SdlWindowTest, AHeldKeyRepeatsAsPressesAndTwoKeysOfOneNameHoldItTogether) {
    key(SDL_KEYDOWN, SDLK_EQUALS);
    key(SDL_KEYDOWN, SDLK_EQUALS, true);
    key(SDL_KEYDOWN, SDLK_EQUALS, true);
    EXPECT_EQ(poll(), (std::vector<std::string>{"KeyDown plus", "KeyDown plus", "KeyDown plus"}));
    key(SDL_KEYDOWN, SDLK_KP_PLUS);
    key(SDL_KEYUP, SDLK_EQUALS);
    EXPECT_EQ(poll(), (std::vector<std::string>{"KeyDown plus"})) << "the keypad's + still holds plus";
    key(SDL_KEYUP, SDLK_KP_PLUS);
    EXPECT_EQ(poll(), (std::vector<std::string>{"KeyUp plus"}));
    key(SDL_KEYUP, SDLK_LEFT);  // went down before the window saw it
    EXPECT_TRUE(poll().empty());
}

// Of three events two come through: unlike the app's other keys, the held Escape yields no further
// press, so holding it cannot go back several times.
TEST_F(SdlWindowTest, EscapeIsTheBackKeyAndDoesNotRepeat) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(poll(), (std::vector<std::string>{"BackKeyDown", "BackKeyUp"}));
}

TEST_F(SdlWindowTest, AResizedWindowKeepsTheAppsShapeAndReportsPositionsInIt) {
    EXPECT_EQ(window->width(), 540);
    EXPECT_EQ(window->height(), 960);
    SDL_SetWindowSize(window->sdl(), 1000, 960);
    // The window learns its new size from the queued events, so they are polled before area() is
    // read; the strings are of no interest here.
    poll();
    EXPECT_EQ(window->width(), 540);
    EXPECT_EQ(window->height(), 960);
    EXPECT_EQ(window->area().x, 230);

    // The area spans x 230 to 770, so 100 lies on the left bar. The release is dropped along with
    // its press, leaving no PointerUp without a PointerDown.
    button(SDL_MOUSEBUTTONDOWN, 100, 300);  // on the bar: no touch of the app
    button(SDL_MOUSEBUTTONUP, 100, 300);
    button(SDL_MOUSEBUTTONDOWN, 240, 20);
    // 900 - 230 = 670, beyond the app's width of 540: a release after an accepted press is
    // reported unclamped, so the app sees the drag end.
    button(SDL_MOUSEBUTTONUP, 900, 20);  // a drag may end on the bar
    EXPECT_EQ(poll(), (std::vector<std::string>{"PointerDown 10,20", "PointerUp 670,20"}));

    // The screen the app draws and reads back is its own area.
    auto& render = *backend->render;
    render.beginFrame(0, 0, 0);
    // Two white triangles covering 540x960 in the app's coordinates, not the window's 1000x960.
    const platform::Vertex quad[6] = {{0, 0, 255, 255, 255, 255, 0, 0},     {540, 0, 255, 255, 255, 255, 0, 0},
                                      {540, 960, 255, 255, 255, 255, 0, 0}, {0, 0, 255, 255, 255, 255, 0, 0},
                                      {540, 960, 255, 255, 255, 255, 0, 0}, {0, 960, 255, 255, 255, 255, 0, 0}};
    render.drawGeometry(0, quad, 6, nullptr, 0);
    platform::Image shot;
    ASSERT_TRUE(render.readPixels(shot));
    render.endFrame();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    int dark = 0;
    // Samples a grid of 27 by 24 points; any place the quad missed keeps the dark background and
    // is counted. The bound of 250 tolerates slight rounding of white.
    for (int y = 0; y < 960; y += 40)
        for (int x = 0; x < 540; x += 20) dark += shot.pixel(x, y)[0] < 250;
    EXPECT_EQ(dark, 0) << "the whole area is the app's drawing";
    int w = 0, h = 0;
    ASSERT_TRUE(render.screenSize(w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);

    // Back at the exact shape the bars must vanish, which shows the area is worked out anew on
    // each resize tested here.
    SDL_SetWindowSize(window->sdl(), 540, 960);
    poll();
    EXPECT_EQ(window->area().x, 0);
}

TEST_F(SdlWindowTest, AHeadlessWindowHasNoFullScreen) {
    EXPECT_FALSE(window->setFullscreen(true));
    EXPECT_FALSE(window->fullscreen());
}

}  // namespace
