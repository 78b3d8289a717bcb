#include "coloring/coloring_components.h"

#include "coloring/color_list.h"
#include "coloring/color_list_item.h"
#include "coloring/color_numbers_text.h"
#include "coloring/coloring_dump.h"
#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "coloring/load_manager.h"
#include "coloring/picture_components.h"
#include "engine/runtime.h"

namespace coloring {

void registerColoringComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    r.add<GameManager>("GameManager");
    r.add<LoadManager>("LoadManager");
    r.add<GameEventManager>("GameEventManager");
    r.add<ColorList>("ColorList");
    r.add<ColorListItem>("ColorListItem");
    r.add<ColorNumbersText>("ColorNumbersText");
    registerPictureComponents(r);
    rt.addDumpSection("coloring", describeColoring);
}

}  // namespace coloring
