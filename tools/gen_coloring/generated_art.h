// The table of picture generators. A catalog source "gen:<kind>:<seed>"
// names one of them and the seed that varies its picture; the same id always
// gives the same picture.
//
//   auto id = parseGeneratorId("gen:mandala:3");
//   const Generator* g = id ? findGenerator(id->kind) : nullptr;
//   PictureLayers p = renderGenerated(*g, id->seed, 1024);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layer_painter.h"
#include "picture_layers.h"

namespace gen_coloring {

struct GeneratorId {
    std::string kind;
    uint64_t seed = 0;
};

// "gen:<kind>:<seed>" with a decimal seed; anything else is empty.
std::optional<GeneratorId> parseGeneratorId(std::string_view source);

struct Generator {
    std::string_view kind;
    double aspect;   // width / height
    double minArea;  // smallest enclosed area kept, a fraction of the picture
    void (*paint)(LayerPainter& painter, uint64_t seed);
};

const std::vector<Generator>& generators();
const Generator* findGenerator(std::string_view kind);

std::pair<int, int> generatedWorkingSize(const Generator& generator, int longestSide);
PictureLayers renderGenerated(const Generator& generator, uint64_t seed, int longestSide);

}  // namespace gen_coloring
