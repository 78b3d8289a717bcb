/*
 * Loads one picture of the chosen character at start, hands it to the target's image and hides the
 * target.
 */
#include "soundtest/ok_resimi.h"

#include <string>

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"

namespace soundtest {

void OkResimi::visitFields(engine::FieldVisitor& v) {
    v.field("kendisi", kendisi);
    v.field("imageNo", imageNo);
}

void OkResimi::start() {
    // With character 7 and imageNo 2 the path is "1_Karakterler/7/2_2".
    const std::string path = "1_Karakterler/" + std::to_string(core::GameInfo::SecilenResimNo()) + "/2_" +
                             std::to_string(imageNo);
    ownImage = engine::Runtime::current().resources().load<engine::Texture>(path);
    // Checked after the load, so ownImage is assigned even when kendisi is missing; only the
    // display steps are skipped.
    engine::Object* target = kendisi.get();
    if (!target) {
        engine::log::error("OkResimi on '{}' has no kendisi for '{}'", object().path(), path);
        return;
    }
    if (auto* image = target->getComponent<engine::Image>()) image->setTexture(ownImage);
    engine::log::info("{}", path);
    target->setActive(false);
}

}  // namespace soundtest
