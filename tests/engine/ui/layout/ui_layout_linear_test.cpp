/*
 * Checks where row and column layout groups put their children, mostly from a table of settings
 * with expected rectangles. Table-driven cases build a group on the shared canvas, force a
 * rebuild, compare the children that take part, then detach the group. Two further tests rebuild
 * by hand as well, one for an ignored child and one for groups inside a group. The last runs a
 * whole frame instead, to show that layout falls between update() and lateUpdate().
 */
#include <optional>

#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui_layout_fixture.h"

namespace {

using engine::ChildAlignment;
using uitest::Placed;

// Plain sizes and switches from which the table test builds one child object.
struct Child {
    float width, height;
    // A negative value means "not set". If both stay at -1 and ignoreLayout is false, the child
    // gets no LayoutElement at all.
    float preferredWidth = -1, flexibleWidth = -1;
    bool active = true;
    bool ignoreLayout = false;
};

// One table row: the group's settings, its children and the resulting rectangles, given as x, y,
// width, height with y growing downwards from the group's top.
struct LinearCase {
    const char* name;
    bool vertical;
    // The order is left, right, top, bottom: {0, 10, 0, 20} with a 100 x 50 child at the lower
    // right gives x = 400 - 10 - 100 = 290 and y = 300 - 20 - 50 = 230.
    engine::Padding padding;
    float spacing;
    ChildAlignment alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<Child> children;
    std::vector<Placed> expected;  // of the children that take part, in order
};

// The group is 400 x 300.
const LinearCase kCases[] = {
    {"row, padding and spacing",
     false,
     {5, 0, 7, 0},
     10,
     ChildAlignment::UpperLeft,
     false,
     false,
     false,
     false,
     {{100, 50}, {80, 60}},
     {{5, 7, 100, 50}, {115, 7, 80, 60}}},
    {"row centred both ways",
     false,
     {},
     0,
     ChildAlignment::MiddleCenter,
     false,
     false,
     false,
     false,
     {{100, 50}, {100, 100}},
     {{100, 125, 100, 50}, {200, 100, 100, 100}}},
    {"row at the lower right inside padding",
     false,
     {0, 10, 0, 20},
     0,
     ChildAlignment::LowerRight,
     false,
     false,
     false,
     false,
     {{100, 50}},
     {{290, 230, 100, 50}}},
    {"row shares its width when controlling and expanding",
     false,
     {10, 10, 0, 0},
     20,
     ChildAlignment::UpperLeft,
     true,
     false,
     true,
     false,
     {{30, 40}, {70, 40}},
     {{10, 0, 180, 40}, {210, 0, 180, 40}}},
    {"row fills its height inside padding",
     false,
     {0, 0, 5, 5},
     0,
     ChildAlignment::UpperLeft,
     false,
     true,
     false,
     true,
     {{30, 40}},
     {{0, 5, 30, 290}}},
    {"row gives extra room to the flexible child",
     false,
     {},
     0,
     ChildAlignment::UpperLeft,
     true,
     false,
     false,
     false,
     {{10, 40, 50, 0}, {10, 40, 150, 1}},
     {{0, 0, 50, 40}, {50, 0, 350, 40}}},
    {"column skips inactive and ignored children",
     true,
     {},
     5,
     ChildAlignment::UpperLeft,
     false,
     false,
     false,
     false,
     {{100, 50}, {90, 90, -1, -1, false}, {90, 90, -1, -1, true, true}, {80, 60}},
     {{0, 0, 100, 50}, {0, 55, 80, 60}}},
    {"column centred horizontally",
     true,
     {},
     0,
     ChildAlignment::UpperCenter,
     false,
     false,
     false,
     false,
     {{100, 50}, {80, 60}},
     {{150, 0, 100, 50}, {160, 50, 80, 60}}},
    {"column of expanded widths with a gap",
     true,
     {20, 20, 10, 0},
     0,
     ChildAlignment::UpperLeft,
     true,
     false,
     true,
     false,
     {{100, 50}, {80, 60}},
     {{20, 10, 360, 50}, {20, 60, 360, 60}}},
};

class LinearLayoutTest : public uitest::UiTest {};

// Sharing example: 400 less padding 10 + 10 and spacing 20 leaves 360, so two children get 180
// each, at x = 10 and x = 10 + 180 + 20 = 210. Flexible example: preferred widths 50 and 150 leave
// 200 over, all of which goes to the child with flexible width 1, making it 350 wide.
TEST_F(LinearLayoutTest, PlacesChildrenAsConfigured) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto& g = box(*canvas, "Group", 0, 0, 400, 300, false);
        // The two branches yield pointers to different classes, so one is cast to the common base
        // to give the conditional expression a single type.
        engine::LinearLayoutGroup* group = c.vertical ? static_cast<engine::LinearLayoutGroup*>(
                                                            g.addComponent<engine::VerticalLayoutGroup>())
                                                      : g.addComponent<engine::HorizontalLayoutGroup>();
        group->padding = c.padding;
        group->spacing = c.spacing;
        group->childAlignment = c.alignment;
        group->childControlWidth = c.controlWidth;
        group->childControlHeight = c.controlHeight;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        std::vector<engine::Object*> takingPart;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            const Child& spec = c.children[i];
            auto& child = box(g, "C" + std::to_string(i), 0, 0, spec.width, spec.height);
            // With only one of the widths set, the other is passed on as -1 and stays unset.
            if (spec.preferredWidth >= 0 || spec.flexibleWidth >= 0 || spec.ignoreLayout) {
                auto* e = child.addComponent<engine::LayoutElement>();
                e->preferredWidth = spec.preferredWidth;
                e->flexibleWidth = spec.flexibleWidth;
                e->ignoreLayout = spec.ignoreLayout;
            }
            child.setActive(spec.active);
            // This condition must match how the child was set up above, because expected has no
            // entries for children left out. In the column that skips two of four, the fourth
            // child is compared with expected[1], at y = 50 + 5 = 55.
            if (spec.active && !spec.ignoreLayout) takingPart.push_back(&child);
        }
        engine::LayoutRebuilder::forceRebuild(g);
        // Stops before the loop below could index past the end of expected.
        ASSERT_EQ(takingPart.size(), c.expected.size());
        for (std::size_t i = 0; i < takingPart.size(); ++i)
            EXPECT_EQ(uitest::placed(*takingPart[i]), c.expected[i]) << "child " << i;
        // The canvas outlives the loop pass, so the group is taken off before the next case adds
        // its own.
        g.detach();
    }
}

// Compares the raw anchoredPosition, which has to come through the rebuild exactly as it was set.
TEST_F(LinearLayoutTest, LeftOutChildrenKeepTheirPlace) {
    auto& g = box(*canvas, "Group", 0, 0, 400, 300, false);
    g.addComponent<engine::VerticalLayoutGroup>();
    auto& ignored = box(g, "Ignored", 33, 44, 10, 10);
    ignored.addComponent<engine::LayoutElement>()->ignoreLayout = true;
    engine::LayoutRebuilder::forceRebuild(g);
    EXPECT_EQ(ignored.rect().anchoredPosition, (engine::Vec2{33, 44}));
}

// Rows start 10 high, so the expected 70 (5 + 60 + 5) can only come from their contents. With
// spacing 10, the third row starts at 2 * (70 + 10) = 160, and its item sits 5 below the row's own
// top.
TEST_F(LinearLayoutTest, NestedGroupReportsWhatItsChildrenNeed) {
    // A column that sizes its rows to their preferred height; each row is a
    // horizontal group with padding around a 60-high item.
    auto& column = box(*canvas, "Column", 0, 0, 400, 600, false);
    auto* v = column.addComponent<engine::VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->spacing = 10;
    std::vector<engine::Object*> rows;
    for (int i = 0; i < 3; ++i) {
        auto& row = box(column, "Row" + std::to_string(i), 0, 0, 400, 10, false);
        row.addComponent<engine::HorizontalLayoutGroup>()->padding = {0, 0, 5, 5};
        box(row, "Item", 0, 0, 100, 60);
        rows.push_back(&row);
    }
    engine::LayoutRebuilder::forceRebuild(column);
    EXPECT_EQ(uitest::placed(*rows[0]), (Placed{0, 0, 400, 70}));
    EXPECT_EQ(uitest::placed(*rows[2]), (Placed{0, 160, 400, 70}));
    EXPECT_EQ(uitest::placed(*rows[2]->child(0)), (Placed{0, 5, 100, 60}));
}

// Adds a child in its first update() and notes where it is in lateUpdate().
class Grower : public engine::Behaviour {
public:
    // Stays empty until lateUpdate() has run, which lets the test tell "not called" from a wrong
    // position.
    std::optional<Placed> seen;
    void update() override {
        if (object().childCount() == 0) object().createChild("Late").rect().sizeDelta = {50, 50};
    }
    // Relies on update() having run first, since child 0 does not exist before that.
    void lateUpdate() override { seen = uitest::placed(*object().child(0)); }
};

// A single frame has to be enough: the child is created in update(), and y = 20, the top padding,
// must already be in place when lateUpdate() looks.
TEST_F(LinearLayoutTest, LayoutRunsEveryFrameBeforeLateUpdate) {
    auto& g = box(*canvas, "Group", 0, 0, 400, 300, false);
    g.addComponent<engine::VerticalLayoutGroup>()->padding = {0, 0, 20, 0};
    auto* grower = g.addComponent<Grower>();
    frames(1);
    ASSERT_TRUE(grower->seen);
    EXPECT_EQ(*grower->seen, (Placed{0, 20, 50, 50}));
}

}  // namespace
