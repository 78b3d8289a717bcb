// Backends are entries of one table chosen by name; the test backend runs
// without starting any SDL video.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "platform/backends/device_service_table.h"
#include "platform/devices/backend.h"

TEST(Backends, TableNamesEveryBackendEachWithItsDeviceServices) {
    EXPECT_EQ(platform::backendNames(), "desktop, headless, test");
    auto services = platform::deviceServiceBackends();
    for (const auto& b : platform::backends()) {
        EXPECT_EQ(platform::findBackend(b.name), &b);
        EXPECT_TRUE(b.make) << b.name;
        EXPECT_FALSE(b.summary.empty()) << b.name;
        EXPECT_GT(b.defaultWidth, 0) << b.name;
        EXPECT_GT(b.defaultHeight, b.defaultWidth) << b.name << " is a portrait screen";
        EXPECT_NE(std::find(services.begin(), services.end(), b.services), services.end()) << b.name;
    }
    EXPECT_EQ(platform::findBackend("phone"), nullptr);
    std::string error;
    EXPECT_EQ(platform::makeBackend("phone", {}, error), nullptr);
    EXPECT_EQ(error, "unknown backend 'phone' (desktop, headless, test)");
}

TEST(Backends, HeadlessAndTestOpenAtTheAskedSizeAndOnlyHeadlessReadsTheScreenBack) {
    struct Case {
        const char* name;
        bool readsBack;
    };
    for (Case c : {Case{"test", false}, Case{"headless", true}}) {
        Uint32 videoBefore = SDL_WasInit(SDL_INIT_VIDEO);
        std::string error;
        auto b = platform::makeBackend(c.name, {360, 640, "t"}, error);
        ASSERT_TRUE(b) << c.name << ": " << error;
        EXPECT_EQ(b->name, c.name);
        EXPECT_EQ(b->window->width(), 360) << c.name;
        EXPECT_EQ(b->window->height(), 640) << c.name;
        EXPECT_TRUE(b->window->headless()) << c.name;
        ASSERT_TRUE(b->render && b->images && b->fonts && b->audio) << c.name;
        if (!c.readsBack) {
            EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), videoBefore) << "the test backend starts no video";
        }
        b->render->beginFrame(10, 20, 30);
        platform::Image shot;
        EXPECT_EQ(b->render->readPixels(shot), c.readsBack) << c.name;
        b->render->endFrame();
    }
}
