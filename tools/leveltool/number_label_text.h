// NumberLabelText: a text graphic that lays out "0123456789" once and then
// draws, instead of that string, the given number labels by moving copies of
// the digit glyphs onto their quads. Its rectangle must cover the picture
// with pivot (0, 0), so its local units are picture pixels.
#pragma once
#include <vector>

#include "coloring/level_format/number_label_geometry.h"
#include "engine/ui/text.h"

namespace leveltool {

class NumberLabelText : public engine::Text {
public:
    static constexpr const char* kDigits = "0123456789";

    std::vector<coloring::NumberLabel> labels;
    float letterSpacing = 0;  // glyph units
    float padding = 0;        // glyph units

    NumberLabelText();

protected:
    void modifyMesh(std::vector<engine::UiVertex>& vertices) override;
};

}  // namespace leveltool
