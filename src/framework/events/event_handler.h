// EventHandler: what an event manager calls, with an identity so that it can
// be unregistered again. Two kinds:
//
//   // An operation of an owner: equal to any handler of the same owner and
//   // operation, so the owner can unregister with a fresh one.
//   events->RegisterEventHandler("LevelPlayed", Quillon::EventHandler(this, &LibraryScreen::OnLevelGameEvent));
//   events->UnRegisterEventHandler("LevelPlayed", Quillon::EventHandler(this, &LibraryScreen::OnLevelGameEvent));
//
//   // A free-standing function: equal only to its own copies; keep one to unregister.
//   Quillon::EventHandler h([](const std::string& id, const Quillon::EventData& data) { ... });
//
// When the owner is an engine component, the handler is skipped once the
// component has been destroyed, so a screen that forgot to unregister is
// never called through a dangling pointer. Other owners must unregister
// before they go.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/component.h"
#include "framework/events/event_data.h"

namespace Quillon {

class EventHandler {
public:
    using Function = std::function<void(const std::string& eventId, const EventData& data)>;

    explicit EventHandler(Function function) : function_(std::move(function)), token_(std::make_shared<char>()) {
        target_ = token_.get();
    }

    template <class Self, class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Self>>>
    EventHandler(Self* self, void (Owner::*operation)(const std::string&, const EventData&))
        : target_(static_cast<Owner*>(self)), operation_(std::make_shared<Operation<Owner>>(operation)) {
        Owner* owner = static_cast<Owner*>(self);
        function_ = [owner, operation](const std::string& id, const EventData& data) { (owner->*operation)(id, data); };
        if constexpr (std::is_base_of_v<engine::Component, Self>) {
            if (self) owner_ = static_cast<engine::Component*>(self)->weak_from_this();
            guarded_ = !owner_.expired();
        }
    }

    // Same target and same operation (for free-standing handlers: copies of one handler).
    bool operator==(const EventHandler& o) const {
        if (target_ != o.target_) return false;
        if (!operation_ || !o.operation_) return !operation_ && !o.operation_;
        return operation_->type() == o.operation_->type() && operation_->same(*o.operation_);
    }

    // False once its owner component has been destroyed.
    bool alive() const { return !guarded_ || !owner_.expired(); }

    // Calls the handler unless its owner is gone.
    void operator()(const std::string& eventId, const EventData& data) const {
        if (!alive()) return;
        // Keep the owner alive for the length of the call.
        auto keep = owner_.lock();
        function_(eventId, data);
    }

private:
    struct OperationBase {
        virtual ~OperationBase() = default;
        virtual std::type_index type() const = 0;
        virtual bool same(const OperationBase& o) const = 0;
    };
    template <class Owner>
    struct Operation : OperationBase {
        using Pointer = void (Owner::*)(const std::string&, const EventData&);
        explicit Operation(Pointer p) : pointer(p) {}
        std::type_index type() const override { return typeid(Pointer); }
        bool same(const OperationBase& o) const override { return static_cast<const Operation&>(o).pointer == pointer; }
        Pointer pointer;
    };

    Function function_;
    const void* target_ = nullptr;
    std::shared_ptr<char> token_;                     // identity of a free-standing handler
    std::shared_ptr<const OperationBase> operation_;  // identity of an owner's operation
    std::weak_ptr<engine::Component> owner_;
    bool guarded_ = false;
};

}  // namespace Quillon
