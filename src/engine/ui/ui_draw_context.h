// UiDrawContext: what a graphic's draw() gets from the canvas renderer: the
// object being drawn, its local-to-screen matrix, its rectangle, the
// effective group opacity and the canvas scale, and the calls that put
// triangles on screen. Positions given in local canvas units go through the
// matrix, vertex alpha is multiplied by the opacity, UVs are turned from the
// canvas convention (v up) to the device's (v down), and the outline effects
// of the object are drawn behind the geometry.
//
//   void MyGraphic::draw(UiDrawContext& ctx) {
//       ctx.addQuad(nullptr, ctx.localRect(), {0, 0, 1, 1}, Color32::from(color));
//   }
#pragma once
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_vertex.h"
#include "platform/devices/render_device.h"

namespace engine {

class Object;
class Outline;
class Texture;
class UiDrawBatch;

class UiDrawContext {
public:
    explicit UiDrawContext(UiDrawBatch& batch) : batch_(batch) {}

    // Set by the canvas renderer before each graphic.
    void begin(Object& object, const Mat2D& localToScreen, const Rect& localRect, float alpha, float canvasScale);

    Object& object() const { return *object_; }
    const Mat2D& localToScreen() const { return matrix_; }
    const Rect& localRect() const { return rect_; }
    float alpha() const { return alpha_; }
    // Screen pixels per canvas unit of the canvas being drawn.
    float canvasScale() const { return canvasScale_; }
    bool hasEffects() const { return !outlines_.empty(); }
    // Set while drawing only a part of a target (a cached tile): graphics with
    // many triangles may leave out those wholly outside this rectangle of
    // device pixels. Kept across begin().
    void setCullRect(const std::optional<platform::IntRect>& rect) { cull_ = rect; }
    const std::optional<platform::IntRect>& cullRect() const { return cull_; }
    // Set for a rarely drawn target (a cache's overview): graphics draw
    // without replacing the geometry they keep for their usual transform.
    void setTransient(bool transient) { transient_ = transient; }
    bool transient() const { return transient_; }

    // For the rest of this graphic, moves the local origin onto a whole
    // screen pixel when the transform is an unrotated scale by the canvas
    // scale, so pixel-exact geometry (text) lands on pixels.
    void snapToPixels();

    // Triangles in local canvas units; without indices, consecutive triples
    // (six-vertex quads in glyph order are sent as four corners and six
    // indices, which the software renderer copies texel-exact). texture
    // nullptr draws vertex colours only. Triangles wholly outside the clip
    // rectangle are left out before their texture is asked for its pixels.
    void addTriangles(Texture* texture, const UiVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void addMesh(Texture* texture, const UiMesh& mesh) {
        addTriangles(texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
    }
    void addQuad(Texture* texture, const Rect& local, const Rect& uv, Color32 color);
    // Triangles already in screen pixels with the opacity applied (cached geometry).
    void addScreenTriangles(Texture* texture, const platform::Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount);

    // One vertex to the device: through the matrix, alpha multiplied, v flipped.
    static platform::Vertex toDevice(const UiVertex& v, const Mat2D& m, float alpha);

private:
    void compact(const UiVertex* vertices, int vertexCount);
    bool outsideClip(const UiVertex* vertices, int vertexCount) const;
    void emit(platform::TextureId texture, const platform::Vertex* screen, int vertexCount, const int* indices,
              int indexCount);

    UiDrawBatch& batch_;
    Object* object_ = nullptr;
    Mat2D matrix_;
    Rect rect_;
    float alpha_ = 1;
    float canvasScale_ = 1;
    bool snapped_ = false;
    std::optional<platform::IntRect> cull_;
    bool transient_ = false;
    std::vector<const Outline*> outlines_;
    std::vector<platform::Vertex> scratch_;
    std::vector<UiVertex> compactVertices_;
    std::vector<int> compactIndices_;
};

}  // namespace engine
