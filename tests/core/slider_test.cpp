// The Slider control the progress bars use: clamping, the fill rectangle and
// the change listeners.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/ui/controls/slider.h"

namespace {

TEST(Slider, ClampsMovesTheFillAndReportsChanges) {
    auto root = std::make_shared<engine::Object>("Bar");
    auto& fill = root->createChild("Fill");
    auto* s = root->addComponent<engine::Slider>();
    s->fillRect = fill.ref();
    std::vector<float> heard;
    s->onValueChanged.add([&](float v) { heard.push_back(v); });

    s->setValue(0.25f);
    EXPECT_FLOAT_EQ(fill.rect().anchorMax.x, 0.25f);
    // 1.7 lies above the range's top of 1, so the slider holds the clamped value, and that is also
    // what the listener hears.
    s->setValue(1.7f);
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    s->setValue(1.2f);  // still 1: no change to report
    s->setValue(-3);
    EXPECT_FLOAT_EQ(s->value(), 0.0f);
    EXPECT_FLOAT_EQ(fill.rect().anchorMax.x, 0.0f);
    // Four calls give three entries: 1.2 clamps to the 1 already held and stays silent, while -3
    // arrives as 0.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.0f}));

    s->setValueWithoutNotify(0.5f);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(fill.rect().anchorMax.x, 0.5f);
}

TEST(Slider, FillShowsTheValueAsAFractionOfItsRange) {
    auto root = std::make_shared<engine::Object>("Bar");
    auto& fill = root->createChild("Fill");
    auto* s = root->addComponent<engine::Slider>();
    s->fillRect = fill.ref();
    s->minValue = 10;
    s->maxValue = 20;
    s->setValue(15);
    // The fraction is (15 - 10) / (20 - 10) = 0.5, and the fill's anchor takes this fraction, not
    // the raw 15.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill.rect().anchorMax.x, 0.5f);
    // With both ends at 10 the divisor would be 0, so the fraction must come out as 0.
    s->maxValue = 10;  // an empty range
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.0f);
}

}  // namespace
