/*
 * Fills a Runtime with the engine's building blocks in a single pass. Component types go into its
 * registry, each paired with a string name, while systems are built here and handed over as
 * unique_ptrs, so the runtime owns them from then on. Audio and animation are passed the runtime
 * itself and do their own installing at the end.
 */
#include "engine/engine_modules.h"

#include "engine/animation/animation_module.h"
#include "engine/audio/audio_module.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/outline.h"
#include "engine/ui/polygon_mesh.h"
#include "engine/ui/procedural_texture.h"
#include "engine/ui/raster_cache.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toast_overlay.h"

namespace engine {

void installEngineModules(Runtime& rt) {
    auto& r = rt.registry();
    // The string, not the C++ class name, is the key that scene files use. Renaming a class leaves
    // existing scenes loadable as long as its string stays the same; changing the string breaks
    // every scene that mentions it.
    r.add<CanvasGroup>("CanvasGroup");
    r.add<Canvas>("Canvas");
    r.add<Image>("Image");
    r.add<RawImage>("RawImage");
    r.add<MeshGraphic>("MeshGraphic");
    r.add<PolygonMesh>("PolygonMesh");
    r.add<Text>("Text");
    r.add<Outline>("Outline");
    r.add<RectMask>("RectMask");
    r.add<RasterCache>("RasterCache");
    r.add<ProceduralTexture>("ProceduralTexture");
    // The font library receives a bare pointer from get(), so ownership of the fonts stays with
    // the backend.
    rt.addSystem(std::make_unique<FontLibrary>(rt.backend().fonts.get(), rt.resources()));
    rt.addSystem(std::make_unique<CanvasSystem>());
    rt.addSystem(std::make_unique<ToastOverlay>(rt));
    r.add<EventTrigger>("EventTrigger");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add<GridLayoutGroup>("GridLayoutGroup");
    r.add<ContentSizeFitter>("ContentSizeFitter");
    r.add<LayoutElement>("LayoutElement");
    r.add<ScrollRect>("ScrollRect");
    rt.addSystem(std::make_unique<EventSystem>());
    rt.addSystem(std::make_unique<LayoutSystem>());
    // These two take the whole runtime rather than the registry, which lets each reach both add()
    // and addSystem().
    installAudioModule(rt);
    installAnimationModule(rt);
    // Each engine module adds its components and systems here, one line each.
}

}  // namespace engine
