/*
 * Binds the demo behaviours to the type names that scene files use, so a name changed here must
 * change in the scenes too. Each class's header shows its scene entry.
 */
#include "framework/demo/demo_components.h"

#include "engine/component_registry.h"
#include "framework/demo/demo_list.h"
#include "framework/demo/demo_list_item.h"
#include "framework/demo/demo_progress.h"
#include "framework/demo/demo_spend_on_click.h"
#include "framework/demo/demo_status.h"

namespace Quillon {

void registerDemoComponents(engine::ComponentRegistry& r) {
    r.add<DemoListItem>("framework.demo.ListItem");
    r.add<DemoList>("framework.demo.List");
    r.add<DemoProgress>("framework.demo.Progress");
    r.add<DemoSpendOnClick>("framework.demo.SpendOnClick");
    r.add<DemoStatus>("framework.demo.Status");
}

}  // namespace Quillon
