// The dances as the engine reads and plays them: each file decodes with the
// engine's own controller reader, and sampled through the engine's curves
// the character shows one pose at a time, never sinks below the ground and
// never squashes, sways or slides wildly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "tools/art_png.h"

namespace {

using engine::AnimatedProperty;

std::shared_ptr<engine::AnimatorController> decode_dance(int c, std::string& error) {
    const auto path = art_test::kContent / "Animations" / "Clips" / (std::to_string(c) + ".anim.json");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        error = "missing " + path.string();
        return nullptr;
    }
    return engine::AnimatorController::decode(std::move(bytes), error);
}

struct Range {
    AnimatedProperty property;
    float low, high;
};

// What a dance may do to the character: hop up to a jump's height, squash
// and stretch a little, lean, step aside.
constexpr Range kRanges[] = {
    {AnimatedProperty::AnchoredPositionY, -0.5f, 90},
    {AnimatedProperty::AnchoredPositionX, -40, 40},
    {AnimatedProperty::LocalScaleX, 0.8f, 1.2f},
    {AnimatedProperty::LocalScaleY, 0.8f, 1.2f},
    {AnimatedProperty::Rotation, -15, 15},
};

TEST(ArtDancesInEngine, EveryDanceDecodesAndMovesWithinBounds) {
    for (int c = 1; c <= 112; ++c) {
        SCOPED_TRACE("dance " + std::to_string(c));
        std::string error;
        const auto controller = decode_dance(c, error);
        ASSERT_TRUE(controller) << error;
        const engine::AnimationClip* clip = controller->find(controller->defaultClip);
        ASSERT_NE(clip, nullptr) << "defaultClip names no clip";
        EXPECT_TRUE(clip->loop);
        std::vector<const engine::ClipCurve*> poses;
        for (const auto& curve : clip->curves) {
            if (curve.property == AnimatedProperty::Active && curve.path.rfind("Image", 0) == 0)
                poses.push_back(&curve);
        }
        ASSERT_EQ(poses.size(), 4u);
        for (float t = 0; t < clip->length; t += 0.01f) {
            int shown = 0;
            for (const auto* p : poses) shown += p->curve.evaluate(t) > 0.5f;
            ASSERT_EQ(shown, 1) << "at " << t << " s";
            for (const auto& curve : clip->curves) {
                for (const Range& r : kRanges) {
                    if (curve.property != r.property) continue;
                    const float v = curve.curve.evaluate(t);
                    ASSERT_GE(v, r.low) << engine::animatedPropertyName(r.property) << " at " << t << " s";
                    ASSERT_LE(v, r.high) << engine::animatedPropertyName(r.property) << " at " << t << " s";
                }
            }
        }
    }
}

}  // namespace
