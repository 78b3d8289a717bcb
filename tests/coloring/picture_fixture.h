// Picture tests: the UI event fixture (1080 x 1920 screen, canvas at scale 1,
// origin at the screen centre, y up) with the canvas renderer, so picture
// meshes are generated as they are drawn, and small pictures of square regions.
#pragma once
#include <memory>
#include <set>
#include <vector>

#include "coloring/level_format/level_file_data.h"
#include "coloring/picture/picture_source.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui_events_fixture.h"

namespace coloringtest {

// A square region of side s at (x, y), its points relative to (x, y). Named
// apart from coloring_fixture.h's squareRegion, whose parameters have the same
// types: two inline functions of one signature with different bodies break the
// one-definition rule, and the linker silently keeps either body for every caller.
inline coloring::Region squareRegionWithId(std::int32_t id, std::int32_t colorIndex, std::int32_t x, std::int32_t y,
                                           std::int32_t s) {
    coloring::Region r;
    r.id = id;
    r.colorIndex = colorIndex;
    r.bounds = {x, y, x + s - 1, y + s - 1};
    const auto e = static_cast<float>(s);
    r.points = {{0, 0}, {0, e}, {e, e}, {e, 0}};
    r.triangles = {0, 1, 2, 0, 2, 3};
    r.numberX = x + s / 2;
    r.numberY = y + s / 2;
    r.numberSize = s;
    return r;
}

// A region of `points` points (fanned), for the vertex limit.
inline coloring::Region bigRegion(std::int32_t id, std::int32_t colorIndex, std::int32_t points) {
    coloring::Region r;
    r.id = id;
    r.colorIndex = colorIndex;
    r.bounds = {0, 0, 9, 9};
    r.points.resize(static_cast<std::size_t>(points), {1, 1});
    for (std::int32_t i = 1; i + 1 < points; ++i) r.triangles.insert(r.triangles.end(), {0, i, i + 1});
    return r;
}

class PictureTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt().addSystem(std::make_unique<engine::CanvasSystem>());
    }

    // The picture as shared data with a progress set; the source reads it weakly.
    coloring::PictureSource source() {
        return coloring::pictureSourceOf(data, [this](std::int32_t id) { return colored.count(id) > 0; });
    }

    std::shared_ptr<coloring::LevelFileData> data = std::make_shared<coloring::LevelFileData>();
    std::set<std::int32_t> colored;
};

}  // namespace coloringtest
