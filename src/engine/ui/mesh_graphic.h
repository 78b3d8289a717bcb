// MeshGraphic: a graphic whose triangles come from code. A behaviour fills
// mesh() (positions in local canvas units, 8-bit colours, UVs) and calls
// markDirty(); or a subclass generates it in populateMesh(), which runs
// before the next draw after every markDirty(). Vertex colours are tinted by
// the graphic's colour; UVs beyond 0..1 repeat the texture.
//
// The screen-space copy of the mesh is rebuilt only when the mesh was marked
// dirty or the transform, opacity, tint or texture changed; otherwise the
// cached vertices go to the device as they are.
//
// Drawn with a cull rectangle (a part of a cached layer), a large mesh sends
// only the triangles that touch it, found through a grid over its screen
// copy. A transient draw (a rarely drawn target) leaves the screen copy as it
// is.
//
//   auto* g = obj.addComponent<MeshGraphic>();
//   g->mesh().addQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color32{255, 0, 0, 255});
//   g->markDirty();
#pragma once
#include <vector>

#include "engine/ui/textured_graphic.h"
#include "engine/ui/ui_vertex.h"
#include "platform/devices/render_device.h"

namespace engine {

class MeshGraphic : public TexturedGraphic {
public:
    UiMesh& mesh() { return mesh_; }
    const UiMesh& mesh() const { return mesh_; }
    void markDirty() override { dirty_ = true; }
    void draw(UiDrawContext& context) override;
    // Generates the mesh now when it is marked, as the next draw would; that
    // draw then only brings the screen copy up to date (benchmarks, tools).
    void generateMeshIfDirty();

    // How often the screen-space vertices were rebuilt (tests, benchmarks).
    int screenRebuilds() const { return screenRebuilds_; }

protected:
    // Generates the mesh before a draw that follows markDirty(). The default
    // keeps whatever code put into mesh().
    virtual void populateMesh(UiMesh& mesh) { (void)mesh; }

private:
    struct CacheKey {
        int version = -1;
        Mat2D matrix;
        float alpha = -1;
        Color tint;
        const Texture* texture = nullptr;
        bool operator==(const CacheKey&) const;
    };
    bool prepare(Texture* texture);
    void rebuildScreen(const CacheKey& key);
    void drawCulled(UiDrawContext& context, const CacheKey& key, Texture* texture, const UiMesh& src);
    void buildCullGrid(const UiMesh& src);
    // Draws through the context's transform without touching the screen copy.
    void drawTransient(UiDrawContext& context, const CacheKey& key, Texture* texture, const UiMesh& src);

    // Triangles of the screen copy by grid cell (the cell of their bounding
    // box's top-left corner); those larger than a cell are kept apart.
    struct CullGrid {
        int builtFor = -1;  // screenRebuilds_ it was built for
        float x0 = 0, y0 = 0;
        int columns = 0, rows = 0;
        std::vector<int> cellStart;  // columns * rows + 1 offsets into triangles
        std::vector<int> triangles;
        std::vector<int> large;
    };

    UiMesh mesh_;
    UiMesh wrapped_;
    bool useWrapped_ = false;
    bool valid_ = false;
    bool dirty_ = true;
    int version_ = 0;
    int preparedVersion_ = -1;
    const Texture* preparedTexture_ = nullptr;
    CacheKey cached_;
    std::vector<platform::Vertex> screen_;
    CullGrid cullGrid_;
    std::vector<int> culled_;
    std::vector<platform::Vertex> culledVertices_;
    std::vector<int> culledIndices_;
    int screenRebuilds_ = 0;
};

}  // namespace engine
