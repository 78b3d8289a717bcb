/*
 * Resolves an object name to its Panel interface, so callers need not know the popup's concrete
 * class.
 */
#include "core/panel.h"

#include "engine/object.h"
#include "engine/runtime.h"

namespace core {

Panel* findPanel(std::string_view objectName) {
    engine::Object* o = engine::Runtime::current().find(objectName);
    return o ? o->getComponent<Panel>() : nullptr;
}

}  // namespace core
