// The smaller widgets: progress bar and ring, safe-area insets, the thick
// line's geometry and the link button.
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/ui_scene_fixture.h"
#include "framework/widgets/adjust_rect_transform_for_safe_area.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/progress_ring.h"
#include "framework/widgets/ui_line.h"
#include "platform/testing/test_url_opener.h"

using engine::Vec2;

// Adds nothing to the scene fixture; it gives the tests below their suite name.
class WidgetsTest : public fwtest::UiSceneTest {};

// --- progress bar and ring ---

namespace {

// Fill starts 100 wide, a width that no check expects, so each width read later must have been set
// by the bar. Track's 300 is the width at full progress.
const std::string kBar = R"({"name": "Bar", "components": [{"type": "framework.ProgressBar",
    "barFillArea": {"ref": "Canvas/Bar/Track"}, "bar": {"ref": "Canvas/Bar/Track/Fill"}}],
  "children": [{"name": "Track", "rect": {"size": [300, 40]}, "children": [
    {"name": "Fill", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [100, 24]}}]}]})";

}  // namespace

// Covers three ways to set the width: a plain SetProgress, one made while the object is inactive,
// and an animated run.
TEST_F(WidgetsTest, ProgressBarFillRunsFromMinSizeToTheTrackWidthAtTheEndOfTheFrame) {
    load(kBar);
    frames(1);
    auto& bar = get<Quillon::ProgressBar>("Bar");
    const engine::Object& fill = at("Bar/Track/Fill");
    struct Case {
        float progress;
        float width;
    };
    // The width is linear between 60 and the track's 300: progress 0.5 gives 60 + 0.5 * 240 = 180.
    // That case has to stay last, because the inactive check below expects 180 to be left over
    // from it.
    for (const Case& c : {Case{0, 60}, Case{1, 300}, Case{0.5f, 180}}) {
        SCOPED_TRACE(c.progress);
        bar.SetProgress(c.progress);
        frames(1);
        EXPECT_EQ(fill.size().x, c.width);
        EXPECT_EQ(fill.size().y, 24) << "the height stays";
    }

    // Asked while inactive: applied in the first frame it is active again.
    at("Bar").setActive(false);
    // A request made on an inactive bar must be kept, not lost: the two frames leave the old 180,
    // and the first active frame shows 300.
    bar.SetProgress(1);
    frames(2);
    EXPECT_EQ(fill.size().x, 180);
    at("Bar").setActive(true);
    frames(1);
    EXPECT_EQ(fill.size().x, 300);

    // The arguments are from, to, run length and delay. Delay 0.25 plus half of the 0.5 run is
    // 0.5, covered by two frames, which makes a frame 0.25; the width is then 60 + 240 / 2 = 180,
    // and a third frame ends the run at 300.
    bar.SetProgressAnimated(0, 1, 0.5f, 0.25f);
    EXPECT_EQ(fill.size().x, 60) << "starts at once from the from value";
    frames(2);  // the delay, then half the run
    EXPECT_EQ(fill.size().x, 180);
    frames(1);
    EXPECT_EQ(fill.size().x, 300);
}

// Each half covers 180 degrees and stands at 180 when empty and at 0 when full; the second starts
// to turn only once the first is at 0.
TEST_F(WidgetsTest, ProgressRingTurnsTheFirstHalfThenTheSecond) {
    load(R"({"name": "Ring", "components": [{"type": "framework.ProgressRing",
        "firstHalf": {"ref": "Canvas/Ring/A"}, "secondHalf": {"ref": "Canvas/Ring/B"}}],
      "children": [{"name": "A"}, {"name": "B"}]})");
    EXPECT_EQ(at("Ring/A").rect().rotation, 180) << "created at 0";
    EXPECT_EQ(at("Ring/B").rect().rotation, 180);
    auto& ring = get<Quillon::ProgressRing>("Ring");
    struct Case {
        float progress, first, second;
    };
    // The first angle is 180 - 360 * progress and the second 360 - 360 * progress, both held
    // within 0 to 180. For 0.75 that is -90, held at 0, and 90; for 0.25 it is 90 and 270, held at
    // 180. Progress 1.5 ends up like 1, and -1 like 0.
    for (const Case& c :
         {Case{0.75f, 0, 90}, Case{0.25f, 90, 180}, Case{1, 0, 0}, Case{1.5f, 0, 0}, Case{-1, 180, 180}}) {
        SCOPED_TRACE(c.progress);
        // No frame runs before the checks: the ring turns its halves within the call, while the
        // bar is checked only after a frame.
        ring.SetProgress(c.progress);
        EXPECT_EQ(at("Ring/A").rect().rotation, c.first);
        EXPECT_EQ(at("Ring/B").rect().rotation, c.second);
    }
}

// --- safe area ---

TEST_F(WidgetsTest, SafeAreaAdjustInsetsTheTopAndBottomEdgesInCanvasUnits) {
    struct Case {
        const char* name;
        bool safeArea, banner;
        float referenceWidth;  // 1080: scale 1; 2160: half a pixel per unit
        float top, bottom;     // offsetMax.y, offsetMin.y afterwards
    };
    // Insets are pixels divided by the canvas scale: at reference width 2160 one unit is 1080 /
    // 2160 = 0.5 pixel, so 80 and 40 pixels become 160 and 80 units. The banner flag alone sets
    // both edges to 0, and beside the safe area it changes nothing; with neither flag the loaded
    // -7 and 9 stay.
    const Case cases[] = {
        {"banner only", false, true, 1080, 0, 0},
        {"safe area", true, false, 1080, -80, 40},
        {"safe area, scaled canvas", true, true, 2160, -160, 80},
        {"neither", false, false, 1080, -7, 9},
    };
    // 80 pixels cut off at the top, 40 at the bottom (y down).
    rt().setSafeArea(engine::Rect{0, 80, 1080, 1800});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for each case, so that offsets written by one case do not reach the next.
        load(R"({"name": "Panel", "rect": {"stretch": true, "offsetMin": [12, 9], "offsetMax": [-14, -7]}})");
        auto* canvas = rt().activeScene()->findPath("Canvas")->getComponent<engine::Canvas>();
        canvas->referenceWidth = c.referenceWidth;
        // The new reference width is put into effect before the component is added, so that the
        // insets are worked out with this case's scale.
        canvas->refresh();
        auto* adjust = at("Panel").addComponent<Quillon::AdjustRectTransformForSafeArea>();
        // Both flags have to be set before the frame below, the only one in which the component
        // can adjust the panel.
        adjust->adjustForSafeArea = c.safeArea;
        adjust->adjustForBannerAd = c.banner;
        frames(1);
        const engine::RectTransform& r = at("Panel").rect();
        EXPECT_FLOAT_EQ(r.offsetMax().y, c.top);
        EXPECT_FLOAT_EQ(r.offsetMin().y, c.bottom);
        EXPECT_FLOAT_EQ(r.offsetMin().x, 12) << "horizontal offsets keep their values";
        EXPECT_FLOAT_EQ(r.offsetMax().x, -14);
    }
}

// --- thick line ---

namespace {

// Projects p onto the segment and holds the foot between its ends, so a point beyond an end is
// measured to that end: (-5, 0) against (0, 0)-(100, 0) gives t = -0.05, held at 0, and distance
// 5. The points a and b must differ, or the division is 0 / 0.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
    return (p - (a + ab * t)).length();
}

}  // namespace

TEST_F(WidgetsTest, UILineBuildsCapsBandsAndOuterBendSectors) {
    auto* line = object("Line").addComponent<Quillon::UILine>();
    line->thickness = 5;
    line->lineRoundness = 4;
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::size_t vertices, triangles;
    };
    // Each cap: a centre and 5 rim points, 4 triangles; each band 4 and 2; a
    // quarter-turn bend 2 triangles (half of a half circle).
    const Case cases[] = {
        {"one segment", {{0, 0}, {100, 0}}, 16, 10},
        {"left quarter turn", {{0, 0}, {100, 0}, {100, 80}}, 24, 14},
        {"straight on", {{0, 0}, {50, 0}, {100, 0}}, 20, 12},
        {"a point", {{3, 3}}, 0, 0},
        {"a repeated point", {{3, 3}, {3, 3}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line->SetPoints(c.points);
        engine::UiMesh mesh;
        line->BuildMesh(mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size(), c.triangles * 3);
        const std::vector<Vec2>& pts = line->LinePoints();
        for (const engine::UiVertex& v : mesh.vertices) {
            float nearest = 1e9f;
            // Written as i + 1 < size() so that an empty list runs no pass; size() - 1 would wrap
            // around, being unsigned.
            for (std::size_t i = 0; i + 1 < pts.size(); ++i)
                nearest = std::min(nearest, distanceToSegment(v.position, pts[i], pts[i + 1]));
            // The thickness is the distance from the centre line to the edge, not the full width;
            // the extra 0.001 allows for float rounding.
            EXPECT_LE(nearest, 5.001f) << v.position.x << ", " << v.position.y;
        }
    }

    // The round ends reach past the end points; the bend fills the outer corner.
    line->SetPoints({{0, 0}, {100, 0}, {100, 80}});
    engine::UiMesh mesh;
    line->BuildMesh(mesh);
    float minX = 1e9f, minY = 1e9f;
    for (const engine::UiVertex& v : mesh.vertices) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
    }
    EXPECT_FLOAT_EQ(minX, -5);
    EXPECT_FLOAT_EQ(minY, -5);
    // Start cap (6 vertices), first band (4), then the bend: its centre and 3 rim points.
    EXPECT_NEAR(mesh.vertices[10].position.x, 100, 1e-4) << "the bend's sector is centred on the corner";
    EXPECT_NEAR(mesh.vertices[10].position.y, 0, 1e-4);
    bool reachesOuterCorner = false;
    // With steps of 45 degrees the rim points lie near (100, -5), (103.5, -3.5) and (105, 0). Just
    // the middle one passes both limits of the outer corner check, so a sector cut flat across the
    // corner would fail.
    for (std::size_t i = 11; i < 14; ++i) {
        const Vec2 p = mesh.vertices[i].position;
        EXPECT_GE(p.x, 100 - 1e-3f);
        EXPECT_LE(p.y, 1e-3f) << "outside of a left turn: below and right of the corner";
        reachesOuterCorner = reachesOuterCorner || (p.x > 102 && p.y < -2);
    }
    EXPECT_TRUE(reachesOuterCorner);

    // Only neighbouring repeats go: the last (1, 1) equals the first point but stays, since (2, 2)
    // lies between them.
    line->SetPoints({{1, 1}, {1, 1}, {2, 2}, {2, 2}, {1, 1}});
    EXPECT_EQ(line->LinePoints(), (std::vector<Vec2>{{1, 1}, {2, 2}, {1, 1}})) << "repeats dropped";
}

// --- link button ---

TEST_F(WidgetsTest, OpenLinkButtonHandsItsUrlToTheLinkOpenerOnClick) {
    load(R"({"name": "Privacy", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "framework.OpenLinkButton", "url": "https://example.com/privacy"}]})");
    frames(1);
    // The cast gives null if the runtime uses another opener, and the assertion then ends the test
    // before the pointer is used.
    auto* opener = dynamic_cast<platform::TestUrlOpener*>(rt().services().urlOpener.get());
    ASSERT_TRUE(opener);
    EXPECT_TRUE(opener->opened().empty());
    pointer(platform::WindowEvent::Type::PointerDown, 0, 0);
    pointer(platform::WindowEvent::Type::PointerUp, 0, 0);
    // Comparing the whole list also shows that one press and release opens the address once, not
    // twice.
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://example.com/privacy"});
}
