#include "coloring/coloring_components.h"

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
    registerPictureComponents(r);
    rt.addDumpSection("coloring", describeColoring);
}

}  // namespace coloring
