/*
 * Maps a catalog id such as "gen:quilt:5" to a paint function and runs it at the wanted size.
 * Parsing checks only the form of the id, and the lookup in the static table decides whether the
 * kind exists, so callers have to handle a failure of either step. Rendering then derives width
 * and height from the table's aspect and passes its smallest area on to the layer painter.
 */
#include "generated_art.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "picture_painters.h"

namespace gen_coloring {

std::optional<GeneratorId> parseGeneratorId(std::string_view source) {
    constexpr std::string_view prefix = "gen:";
    if (!source.starts_with(prefix)) return std::nullopt;
    source.remove_prefix(prefix.size());
    const size_t colon = source.find(':');
    // Position 0 means an empty kind, as in "gen::3".
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    GeneratorId id{std::string(source.substr(0, colon)), 0};
    const std::string_view digits = source.substr(colon + 1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id.seed);
    // The end check refuses trailing characters, as in "gen:quilt:5x", and ec reports a seed too
    // large for 64 bits. A sign is refused too, because from_chars takes none for unsigned values.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

const std::vector<Generator>& generators() {
    // The detailed kinds are meant to be zoomed into; their smallest areas
    // are smaller than those of the others.
    constexpr double simple = 0.001, fine = 0.0004;
    static const std::vector<Generator> table = {
        {"mandala", 1.0, simple, paintMandala},
        {"mandala_fine", 1.0, fine, paintFineMandala},
        {"stained_glass", 1.0, simple, paintStainedGlass},
        {"stained_glass_fine", 1.0, fine, paintFineStainedGlass},
        {"countryside", 4.0 / 3.0, simple, paintCountryside},
        {"mountains", 4.0 / 3.0, simple, paintMountains},
        {"seaside", 4.0 / 3.0, simple, paintSeaside},
        {"village", 4.0 / 3.0, fine, paintVillage},
        {"hexagons", 1.0, simple, paintHexagons},
        {"fish_scales", 1.0, fine, paintFishScales},
        {"quilt", 1.0, simple, paintQuilt},
        {"circles", 1.0, simple, paintCircles},
    };
    return table;
}

// The pointer leads into the static table, so it stays valid for the whole run; null means an
// unknown kind.
const Generator* findGenerator(std::string_view kind) {
    for (const auto& g : generators()) {
        if (g.kind == kind) return &g;
    }
    return nullptr;
}

std::pair<int, int> generatedWorkingSize(const Generator& generator, int longestSide) {
    if (generator.aspect >= 1) {
        // For 1024 and an aspect of 4/3 this gives 1024 x 768. The max keeps an extreme aspect
        // from rounding the short side to 0.
        return {longestSide, std::max(1, static_cast<int>(std::lround(longestSide / generator.aspect)))};
    }
    return {std::max(1, static_cast<int>(std::lround(longestSide * generator.aspect))), longestSide};
}

PictureLayers renderGenerated(const Generator& generator, uint64_t seed, int longestSide) {
    const auto [w, h] = generatedWorkingSize(generator, longestSide);
    // The lambda refers to this call's arguments, so it must not be kept after the call.
    return paintLayers(
        w, h, [&](LayerPainter& painter) { generator.paint(painter, seed); }, generator.minArea);
}

}  // namespace gen_coloring
