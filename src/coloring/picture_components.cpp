/*
 * Ties the type names that scene files use to the picture component classes, so a renamed string
 * no longer matches the scenes that already use it.
 */
#include "coloring/picture_components.h"

#include "coloring/picture_area.h"
#include "coloring/picture_creator.h"
#include "coloring/picture_demo.h"
#include "coloring/picture_image.h"
#include "coloring/picture_scroll_area.h"
#include "engine/component_registry.h"

namespace coloring {

void registerPictureComponents(engine::ComponentRegistry& r) {
    r.add<PictureCreator>("PictureCreator");
    r.add<PictureImage>("PictureImage");
    r.add<PictureScrollArea>("PictureScrollArea");
    r.add<PictureArea>("PictureArea");
    r.add<PictureDemo>("PictureDemo");
}

}  // namespace coloring
