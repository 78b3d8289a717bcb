// The screen-fit behaviours with the figures of real screen shapes.
#include <optional>

#include "core/core_fixture.h"
#include "engine/object.h"

namespace {

using coretest::CoreTest;

// A width-matched canvas frame (1080 units wide) with a top bar, two bottom
// bars and the rectangle to fit (500 x 800 units to begin with).
std::string fitScene(const std::string& type, int secim, bool top, bool bottom, bool bottom2, bool generalFit) {
    // Builds the scene text for one behaviour. generalFit selects the field names: a single
    // alttakiAlan, or the pair alttakiAlan1 and alttakiAlan2. bottom2 has no effect when
    // generalFit is set.
    auto ref = [](bool on, const char* name) {
        // An area that is switched off is written as null, so its field stays empty while the bar
        // object itself remains in the scene.
        return on ? std::string(R"({"ref": "Frame/)") + name + "\"}" : std::string("null");
    };
    std::string fields = generalFit
                             ? R"("ustekiAlan": )" + ref(top, "Top") + R"(, "alttakiAlan": )" + ref(bottom, "Bottom")
                             : R"("ustekiAlan": )" + ref(top, "Top") + R"(, "alttakiAlan1": )" + ref(bottom, "Bottom") +
                                   R"(, "alttakiAlan2": )" + ref(bottom2, "Bottom2");
    return R"({"objects": [{"name": "Frame", "children": [
      {"name": "Top", "rect": {"sizeDelta": [1080, 200]}},
      {"name": "Bottom", "rect": {"sizeDelta": [1080, 300]}},
      {"name": "Bottom2", "rect": {"sizeDelta": [1080, 150]}},
      {"name": "Fit", "rect": {"sizeDelta": [500, 800], "anchoredPosition": [7, 9]},
       "components": [{"type": ")" +
           type + R"(", "secim": )" + std::to_string(secim) + ", " + fields + "}]}]}]}";
}

struct Fitted {
    engine::Vec2 size;
    engine::Vec2 position;
};

class ScreenFit : public CoreTest {
protected:
    // Runs one case in a fresh runtime, since the screen size is fixed at start(). The root
    // rectangle has to be set before the frame, because the fit is computed from it; the result is
    // read after that one frame.
    Fitted run(int width, int height, const std::string& scene) {
        start(coretest::kDefaultNow, width, height);
        writeScene("Fit", scene);
        loadScene("Fit");
        // The canvas: 1080 units wide, as tall as the screen's shape makes it.
        float s = width / 1080.0f;
        engine::Object* frame = rt().find("Frame");
        // Pixels are divided by s to get canvas units: a 720 x 1600 screen has s = 2/3 and so a
        // canvas 2400 units tall. The rectangle is centred on the origin.
        frame->setRootRect({-540, -height / s / 2, 1080, height / s}, engine::Mat2D());
        frames(1);
        engine::Object* fit = rt().find("Frame/Fit");
        return {fit->size(), fit->rect().anchoredPosition};
    }
};

TEST_F(ScreenFit, EkranBoyutuDuzenleFitsBetweenItsAreas) {
    struct Case {
        int w, h, secim;
        bool top, bottom;
        float height, y;
    };
    // The height is the canvas minus the areas that are set. With secim 1, y is minus half that
    // height minus the top bar; with 2 it is minus half the height alone. For 720 x 1080 the
    // canvas is 1620 tall, so 1620 - 500 = 1120 and y = -560.
    const Case cases[] = {
        {720, 1600, 1, true, true, 1900, -1150},    // s = 2/3: 2400 - 500, -950 - 200
        {720, 1080, 2, true, true, 1120, -560},     // ratio 1.5 still resizes
        {720, 1600, 3, true, true, 1900, 0},        // other values: height only
        {1080, 1920, 1, false, false, 1920, -960},  // missing areas count 0
        {1080, 1920, 1, true, false, 1720, -1060},
    };
    for (const Case& c : cases) {
        auto f = run(c.w, c.h, fitScene("EkranBoyutuDuzenle", c.secim, c.top, c.bottom, false, true));
        EXPECT_NEAR(f.size.y, c.height, 0.05f) << c.w << "x" << c.h << " secim " << c.secim;
        EXPECT_NEAR(f.size.x, 500, 1e-3f) << "the width is kept";
        EXPECT_NEAR(f.position.x, 0, 1e-4f);
        EXPECT_NEAR(f.position.y, c.y, 0.05f) << c.w << "x" << c.h << " secim " << c.secim;
    }
}

// 1920 / 1080 is about 1.78 and leaves the rectangle alone; 2340 / 1080 is about 2.17 and
// stretches it over the whole canvas, bars included, although both areas are set.
TEST_F(ScreenFit, EkranBoyutuDuzenleSecimZeroStretchesOnlyTallScreens) {
    auto normal = run(1080, 1920, fitScene("EkranBoyutuDuzenle", 0, true, true, false, true));
    EXPECT_EQ(normal.size, (engine::Vec2{500, 800}));
    EXPECT_EQ(normal.position, (engine::Vec2{7, 9}));
    auto tall = run(1080, 2340, fitScene("EkranBoyutuDuzenle", 0, true, true, false, true));
    EXPECT_NEAR(tall.size.x, 1080, 1e-3f);
    EXPECT_NEAR(tall.size.y, 2340, 1e-3f);
    EXPECT_EQ(tall.position, (engine::Vec2{0, 0}));
}

TEST_F(ScreenFit, ColoringAndOtherAppsFitsActOnlyOnTallScreensForSecimTwoAndThree) {
    struct Case {
        int w, h, secim;
        bool bottom2;
        std::optional<Fitted> expected;  // nullopt: untouched
    };
    // Secim 2 subtracts the top and first bottom bar and puts y at minus half the height. Secim 3
    // also subtracts the second bottom bar, 200 + 300 + 150 = 650, and moves down by the top bar.
    // Secim 1 changes nothing here, unlike in EkranBoyutuDuzenle.
    const Case cases[] = {
        {1080, 1920, 2, false, std::nullopt},                    // ratio 1.777... is not above 1.78
        {1080, 2340, 2, false, Fitted{{500, 1840}, {0, -920}}},  // 2340 - (200 + 300)
        {1080, 2340, 3, true, Fitted{{500, 1690}, {0, -1045}}},  // 2340 - 650, -845 - 200
        {1080, 2340, 1, false, std::nullopt},
        {720, 1600, 2, false, Fitted{{500, 1900}, {0, -950}}},  // s = 2/3
    };
    // Both behaviours have the same fields and follow the same rule, so one table serves for the
    // two.
    for (const char* type : {"EkranBoyut_Boyama", "EkranBoyutuDuzenle_DigerUygulamalar"}) {
        for (const Case& c : cases) {
            auto f = run(c.w, c.h, fitScene(type, c.secim, true, true, c.bottom2, false));
            // The fallback repeats the size and position written by fitScene(). The odd position
            // 7, 9 tells an untouched rectangle from a fitted one, whose x is 0.
            const Fitted want = c.expected.value_or(Fitted{{500, 800}, {7, 9}});
            EXPECT_NEAR(f.size.x, want.size.x, 1e-3f) << type << " " << c.w << "x" << c.h << " secim " << c.secim;
            EXPECT_NEAR(f.size.y, want.size.y, 0.05f) << type << " " << c.w << "x" << c.h << " secim " << c.secim;
            EXPECT_NEAR(f.position.x, want.position.x, 1e-4f) << type;
            EXPECT_NEAR(f.position.y, want.position.y, 0.05f)
                << type << " " << c.w << "x" << c.h << " secim " << c.secim;
        }
    }
}

TEST_F(ScreenFit, MissingRequiredAreasLeaveTheRectangleAlone) {
    // Screen and secim are ones that would otherwise resize, so only the missing alttakiAlan1 can
    // stop it. EkranBoyutuDuzenle counts a missing area as 0, but here it is required and its
    // absence is logged with the object's path.
    auto f = run(1080, 2340, fitScene("EkranBoyut_Boyama", 2, true, false, false, false));
    EXPECT_EQ(f.size, (engine::Vec2{500, 800}));
    EXPECT_TRUE(logged("EkranBoyut_Boyama on 'Frame/Fit' needs ustekiAlan and alttakiAlan1"));
}

}  // namespace
