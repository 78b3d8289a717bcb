// Text: a label. Its UTF-8 text is laid out in the object's rectangle with a
// font (resource path, default "Fonts/Main") at a size in canvas units,
// rasterised at the matching screen pixel size into the font's shared atlas.
// Alignment is one of nine anchors; lines wrap at the rectangle's width or
// run past it; lines below its bottom are cut off or run past it; best fit
// picks the largest size in [minSize, maxSize] at which everything fits.
//
// mesh() is the laid-out glyph mesh: six vertices per character in string
// order (see text_layout.h), in local canvas units, UVs into atlasTexture().
// A subclass may replace what is drawn in modifyMesh() (e.g. number labels
// that place the digits of "0123456789" themselves); markDirty() runs it again.
//
//   { "type": "Text", "text": "Merhaba", "fontSize": 48, "alignment": "MiddleCenter", "color": "#222222" }
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class FontAtlas;
class Texture;

class Text : public Graphic {
public:
    static constexpr const char* kDefaultFont = "Fonts/Main";

    std::string text;
    std::string font = kDefaultFont;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    Text();

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;
    void draw(UiDrawContext& context) override;
    void markDirty() override { dirty_ = true; }

    // The glyph mesh for the current rectangle and canvas scale (laid out on demand).
    const std::vector<UiVertex>& mesh();
    // The atlas the mesh's UVs point into (nullptr without a usable font).
    Texture* atlasTexture();
    FontAtlas* atlas();
    // The size the text takes without wrapping or truncation, canvas units.
    Vec2 preferredSize();
    // Lines after wrapping, and the font size used (best fit may lower it).
    int lineCount();
    int shownFontSize();

protected:
    // Replaces the vertices that are drawn; starts as a copy of mesh().
    virtual void modifyMesh(std::vector<UiVertex>& vertices) { (void)vertices; }

private:
    struct Inputs {
        std::string text, font;
        int fontSize = 0, minSize = 0, maxSize = 0;
        TextAnchor alignment{};
        HorizontalOverflow horizontal{};
        VerticalOverflow vertical{};
        float lineSpacing = 0, pixelsPerUnit = 0;
        bool bestFit = false;
        Color color;
        Rect rect;
        bool operator==(const Inputs&) const = default;
    };
    Inputs currentInputs(float pixelsPerUnit) const;
    bool update(float pixelsPerUnit);
    void layout(const Inputs& in);
    int chooseSize(const Inputs& in, const std::u32string& codepoints);
    TextLayoutSettings settingsFor(const Inputs& in) const;

    Inputs laidOut_;
    bool dirty_ = true;
    bool hasLayout_ = false;
    int atlasVersion_ = -1;
    int usedSize_ = 0;
    std::shared_ptr<FontAtlas> atlas_;
    std::vector<UiVertex> mesh_;
    std::vector<UiVertex> drawn_;
    TextLayoutResult result_;
};

}  // namespace engine
