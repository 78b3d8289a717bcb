/*
 * Looks up a graphic's texture on demand: the resource load runs only when `texture` differs from
 * the path that the held texture stands for.
 */
#include "engine/ui/textured_graphic.h"

#include "engine/assets.h"
#include "engine/runtime.h"

namespace engine {

void TexturedGraphic::setTexture(std::shared_ptr<Texture> t) {
    current_ = std::move(t);
    // Both paths change together, so mainTexture() sees no difference and keeps the given texture
    // instead of loading over it.
    texture = currentPath_ = current_ ? current_->resourcePath() : std::string();
    failedPath_.clear();
}

Texture* TexturedGraphic::mainTexture() {
    if (texture != currentPath_) {
        currentPath_ = texture;
        current_.reset();
        if (texture.empty() || texture == failedPath_) return nullptr;
        if (auto* rt = Runtime::currentOrNull()) current_ = rt->resources().load<Texture>(texture);
        if (!current_) failedPath_ = texture;
    }
    // A picture whose pixels turned out undecodable draws as a missing one.
    return current_ && !current_->failed() ? current_.get() : nullptr;
}

}  // namespace engine
