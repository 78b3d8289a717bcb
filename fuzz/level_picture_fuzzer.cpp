// A level file shown the way the game screen shows it: read, handed to the
// picture view, drawn for one frame by the headless (software) renderer,
// which splits large textured triangles, then tapped through the hit grid.
// Any bytes give an error or a drawn picture whose hit grid answers as a
// walk over every region does; never a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "coloring/coloring_components.h"
#include "coloring/level_format/level_file_reader.h"
#include "coloring/level_format/region_hit_test.h"
#include "coloring/picture/picture_area.h"
#include "coloring/picture/picture_scroll_area.h"
#include "coloring/picture/picture_source.h"
#include "coloring/picture/region_hit_grid.h"
#include "engine/engine_modules.h"
#include "framework/framework_components.h"
#include "fuzz_support.h"

namespace {

// The picture view of the game screen, without the rest of the screen.
constexpr const char* kPictureScene = R"({"objects": [{
  "name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "picture_scroll_area", "rect": {"size": [1000, 1500]},
     "components": [{"type": "Image", "color": "#d8dce8"}, {"type": "RectMask"},
                    {"type": "PictureScrollArea", "content": {"ref": "Canvas/picture_scroll_area/content"}, "maxZoom": 3}],
     "children": [{"name": "content", "rect": {"size": [1000, 1500]}}]},
    {"name": "picture_area",
     "components": [{"type": "PictureArea", "pictureScrollArea": {"ref": "Canvas/picture_scroll_area"},
                     "edgePadding": 20, "maxScale": 4}]}]}]})";

engine::Runtime& runtime() {
    static fuzz::Scratch scratch("level_picture");
    static std::unique_ptr<engine::Runtime> rt = [] {
        fuzz::writeFile(scratch.res() / "scenes/Picture.json", kPictureScene, std::string(kPictureScene).size());
        auto r = fuzz::makeRuntime(scratch, "headless");
        engine::installEngineModules(*r);
        Quillon::registerFrameworkComponents(*r);
        coloring::registerColoringComponents(*r);
        std::string error;
        if (!r->loadSceneNow("Picture", error)) fuzz::fail(error.c_str());
        return r;
    }();
    return *rt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    engine::Runtime& rt = runtime();
    auto data = std::make_shared<coloring::LevelFileData>();
    std::string error;
    if (!coloring::parseLevelFile(std::span(bytes, size), *data, error)) {
        if (error.empty()) fuzz::fail("a refused level file gave no error text");
        return 0;
    }
    coloring::PictureArea* area = rt.findComponent<coloring::PictureArea>();
    if (!area) fuzz::fail("the picture scene has no picture area");
    // Every other region painted, so white, coloured and (colour 0 is selected)
    // highlighted meshes are built; the highlight is textured, which the split is for.
    area->Setup(coloring::pictureSourceOf(data, [](std::int32_t id) { return id % 2 == 1; }), 0);
    rt.frame();
    // Zoomed all the way in, the picture's triangles are largest on screen.
    if (coloring::PictureScrollArea* scroll = area->pictureScrollArea.get()) {
        scroll->SetCurrentZoom(scroll->MaxZoom());
        rt.frame();
    }

    coloring::RegionHitGrid grid;
    grid.Build(data);
    const std::int32_t w = data->imageWidth, h = data->imageHeight;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            const int x = static_cast<int>(std::int64_t{w} * i / 4), y = static_cast<int>(std::int64_t{h} * j / 4);
            const coloring::Region* walked = coloring::FindRegionInFileOrder(*data, x, y);
            const coloring::Region* hit = nullptr;
            for (std::int32_t id : grid.Candidates(x, y))
                if (coloring::IsPixelInRegion(data->regions[static_cast<std::size_t>(id)], x, y)) {
                    hit = &data->regions[static_cast<std::size_t>(id)];
                    break;
                }
            if (hit != walked) fuzz::fail("the hit grid and the walk over every region disagree");
        }
    area->Clear();
    return 0;
}
