/*
 * Renders a clip from its number alone: the number gives a style, a layer and the random seed, and
 * the layer's renderer then adds its part into a silent two-bar buffer. Melody and voice also pass
 * through addRoom. Levelling comes last, so the reverb counts towards the loudness that levelFor
 * sets.
 */
#include "clip_arrangement.h"

#include <cmath>

#include "mixdown.h"
#include "reverb.h"
#include "timing.h"

namespace gen_audio {
namespace {

double rmsOf(const std::vector<float>& x) {
    double sum = 0;
    for (float s : x) sum += static_cast<double>(s) * s;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// Loudness and peak ceiling per layer; together the four layers of a set stay well
// below full scale even when their loudest moments coincide.
Level levelFor(Layer layer) {
    switch (layer) {
        case Layer::Beat: return {0.10, 0.40};
        case Layer::Bass: return {0.10, 0.36};
        case Layer::Melody: return {0.075, 0.32};
        case Layer::Voice: return {0.10, 0.36};
    }
    return {0.1, 0.4};
}

}  // namespace

// The stereo reverb is averaged to mono in `left`, then scaled against the dry part. With a dry
// RMS of 0.2, a wet RMS of 0.05 and a ratio of 0.3, g is 1.2 and the added room has an RMS of
// 0.06.
void addRoom(std::vector<float>& part, double ratio) {
    std::vector<float> left, right;
    reverb(part, ReverbSettings{}, left, right);
    for (size_t i = 0; i < part.size(); ++i) left[i] = 0.5f * (left[i] + right[i]);
    double dry = rmsOf(part), wet = rmsOf(left);
    // A silent part or an empty buffer ends here unchanged; going on would divide by zero.
    if (wet <= 0) return;
    float g = static_cast<float>(ratio * dry / wet);
    for (size_t i = 0; i < part.size(); ++i) part[i] += g * left[i];
}

std::vector<float> renderClip(int clip) {
    const SetStyle style = styleForSet(setOfClip(clip));
    const Layer layer = layerOfClip(clip);
    Rng rng(static_cast<uint64_t>(clip), 0xC11F);
    std::vector<float> out(kLoopSamples, 0.0f);
    PartOptions options;
    switch (layer) {
        case Layer::Beat: renderBeat(style, rng, options, out); break;
        case Layer::Bass: renderBassPart(style, rng, options, out); break;
        case Layer::Melody:
            renderMelodyPart(style, rng, options, out);
            addRoom(out, 0.3);
            break;
        case Layer::Voice:
            renderVoicePart(style, rng, options, out);
            addRoom(out, 0.25);
            break;
    }
    finishLoop({&out}, levelFor(layer));
    return out;
}

}  // namespace gen_audio
