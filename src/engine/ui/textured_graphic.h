// TexturedGraphic: a graphic drawn with an optional texture, named by
// resource path in the scene (field "texture") or set from code.
//
//   image->texture = "UI/Buttons/Green";        // loaded on first draw
//   image->setTexture(generatedTexture);        // or given directly
//   image->setTexture(nullptr);                 // back to plain colour
#pragma once
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class TexturedGraphic : public Graphic {
public:
    // Resource path of the texture; empty draws the plain colour.
    std::string texture;

    void visitFields(FieldVisitor& v) override {
        Graphic::visitFields(v);
        v.field("texture", texture);
    }

    void setTexture(std::shared_ptr<Texture> t);
    // The texture to draw with: the one set from code or the one `texture`
    // names, loaded when the path changes. nullptr when none or missing (a
    // missing path is reported once, not every frame).
    Texture* mainTexture();
    std::shared_ptr<Texture> sharedTexture() {
        mainTexture();
        return current_;
    }

private:
    std::shared_ptr<Texture> current_;
    std::string currentPath_;  // the path current_ stands for
    std::string failedPath_;
};

}  // namespace engine
