// PictureDemo: shows a generated picture in a PictureArea so the view can be
// looked at and driven by scripts (scene "PictureDemo", not part of the app's
// flow). The picture is a grid of squares with gaps for outlines, four
// palette colours, a few squares painted already and colour 0 highlighted; a
// tap paints the square under it when it has colour 0.
#pragma once
#include <memory>
#include <set>

#include "coloring/level_format/level_file_data.h"
#include "coloring/picture/picture_area.h"
#include "engine/behaviour.h"

namespace coloring {

class PictureDemo : public engine::Behaviour {
public:
    engine::ComponentRef<PictureArea> pictureArea;
    int columns = 8;
    int rows = 12;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

private:
    void paintAt(int x, int y);

    std::shared_ptr<LevelFileData> data_;
    std::set<std::int32_t> colored_;
};

}  // namespace coloring
