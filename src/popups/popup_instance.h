// PopupInstance<T>: a popup that a manager makes from its template when its
// screen starts: the template is instantiated as a child of the manager's
// object and the popup behaviour found in it is kept (a handle, so it reads
// empty once the screen is gone). Made at most once; a missing template or a
// template without the behaviour leaves it empty.
#pragma once
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace popups {

template <class T>
class PopupInstance {
public:
    // The instance, made from `tmpl` under `owner` on first use.
    T* get(const engine::TemplateRef& tmpl, engine::Object& owner, const char* what) {
        if (made_) return instance_.get();
        made_ = true;
        if (!tmpl) return nullptr;
        engine::Object* o = engine::Runtime::current().instantiate(tmpl, &owner);
        T* popup = o ? o->getComponentInChildren<T>(true) : nullptr;
        if (!popup) {
            engine::log::error("{}: the popup template has no {}", owner.path(), what);
            return nullptr;
        }
        instance_ = popup->template ref<T>();
        return popup;
    }
    T* get() const { return instance_.get(); }

private:
    engine::Ref<T> instance_;
    bool made_ = false;
};

}  // namespace popups
