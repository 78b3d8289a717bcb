/*
 * Makes the picture components known to the registry under the names scene files refer to them by;
 * renaming a string here breaks the files that use it.
 */
#include "coloring/picture/picture_components.h"

#include "coloring/picture/picture_area.h"
#include "coloring/picture/picture_creator.h"
#include "coloring/picture/picture_image.h"
#include "coloring/picture/picture_scroll_area.h"
#include "engine/component_registry.h"

namespace coloring {

void registerPictureComponents(engine::ComponentRegistry& r) {
    r.add<PictureCreator>("PictureCreator");
    r.add<PictureImage>("PictureImage");
    r.add<PictureScrollArea>("PictureScrollArea");
    r.add<PictureArea>("PictureArea");
}

}  // namespace coloring
