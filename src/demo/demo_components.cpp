/*
 * Ties the type names that scene files use to the demo behaviour classes, in the registry the
 * caller passes in.
 */
#include "demo/demo_components.h"

#include "demo/demo_list.h"
#include "demo/demo_list_item.h"
#include "demo/demo_progress.h"
#include "demo/demo_spend_on_click.h"
#include "demo/demo_status.h"
#include "demo/gallery_demo_click_counter.h"
#include "demo/gallery_demo_nested_scroll.h"
#include "demo/gallery_demo_show_on_click.h"
#include "demo/lifecycle_probe.h"
#include "demo/picture_demo.h"
#include "engine/component_registry.h"

namespace demo {

void registerDemoComponents(engine::ComponentRegistry& r) {
    // The text is what a scene writes as "type", and it need not match the class name:
    // "framework.demo.List" creates a DemoList. Renaming an entry therefore means changing the
    // scenes that use it too.
    r.add<engine::GalleryClickCounter>("GalleryClickCounter");
    r.add<engine::GalleryShowOnClick>("GalleryShowOnClick");
    r.add<engine::GalleryNestedScroll>("GalleryNestedScroll");
    r.add<engine::LifecycleProbe>("LifecycleProbe");
    r.add<Quillon::DemoListItem>("framework.demo.ListItem");
    r.add<Quillon::DemoList>("framework.demo.List");
    r.add<Quillon::DemoProgress>("framework.demo.Progress");
    r.add<Quillon::DemoSpendOnClick>("framework.demo.SpendOnClick");
    r.add<Quillon::DemoStatus>("framework.demo.Status");
    r.add<coloring::PictureDemo>("PictureDemo");
}

}  // namespace demo
