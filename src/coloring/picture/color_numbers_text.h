// ColorNumbersText: the number labels drawn over a picture. It is a text
// graphic that lays out "0123456789" once (font size 300) and draws, instead
// of that string, the colour number of every colourable region that is not
// painted yet, by moving copies of the digit glyphs onto each label's quads
// (geometry in level_format/number_label_geometry.h). Its rectangle must
// cover the picture with pivot (0, 0), so its local units are picture pixels.
//
//   auto* numbers = object.addComponent<coloring::ColorNumbersText>();
//   numbers->MinNumberSize = 10; numbers->MaxNumberSize = 100; numbers->Padding = 20;
//   numbers->LevelData(source);      // the picture and its painted regions
//   numbers->MinSizeToShow(40);      // follows the zoom; smaller labels are left out
//   numbers->markDirty();            // after a region was painted
//
// Without a level (or before the font is laid out) it draws the plain digit string.
#pragma once
#include <vector>

#include "coloring/level_format/number_label_geometry.h"
#include "coloring/picture/picture_source.h"
#include "engine/ui/text.h"

namespace coloring {

class ColorNumbersText : public engine::Text {
public:
    static constexpr const char* kDigits = "0123456789";
    static constexpr int kFontSize = 300;

    float LetterSpacing = 0;    // gap between digits, glyph units
    float MaxNumberSize = 100;  // largest label, picture pixels
    float MinNumberSize = 10;   // smallest label, picture pixels
    float Padding = 0;          // margin around the digits, glyph units
    // A colour none of whose labels reaches MinSizeToShow keeps the label of its largest region.
    bool EveryColorFindable = false;

    ColorNumbersText();

    void visitFields(engine::FieldVisitor& v) override;

    const PictureSource& LevelData() const { return levelData_; }
    void LevelData(PictureSource source);
    float MinSizeToShow() const { return minSizeToShow_; }
    void MinSizeToShow(float size);

    // The labels drawn now, in file order (empty without a level).
    std::vector<NumberLabel> Labels() const;

    // The decimal digits of n, least significant first; {0} for 0, none when negative.
    static std::vector<int> GetDigits(int number);

protected:
    void modifyMesh(std::vector<engine::UiVertex>& vertices) override;

private:
    PictureSource levelData_;
    float minSizeToShow_ = 0;
};

}  // namespace coloring
