// ListenerList<Args...>: a list of callbacks that callers add and remove by id,
// called in the order they were added. Used for the events of ad objects, the
// app-state notifier, controls and the framework's event and currency lists.
//
//   platform::ListenerList<platform::AdValue> paid;
//   auto id = paid.add([](platform::AdValue v) { ... });
//   paid.notify(value);
//   paid.remove(id);
//
// A listener that captures an owner which may go first subscribes instead:
// the returned token removes the listener when it is destroyed, and does
// nothing if the list is already gone.
//
//   platform::Subscription sub_ = manager.onChanged.subscribe([this](int v) { ... });
//
// A listener may add or remove listeners (itself included) while it is being
// called: one removed during a notify is not called after that, one added
// during it is first called by the next notify.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;  // 0 is never a valid id

// Ids are unique across all lists, so one remove call can serve a set of lists.
inline ListenerId nextListenerId() {
    static std::atomic<ListenerId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

namespace detail {
// What a subscription needs of its list: a way to remove its entry.
struct ListenerRemover {
    virtual ~ListenerRemover() = default;
    virtual bool remove(ListenerId id) = 0;
};
}  // namespace detail

// Removes one listener when destroyed or reset. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerRemover> list, ListenerId id) : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            list_ = std::move(o.list_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Removes the listener now (if the list still exists).
    void reset() {
        if (id_ != 0)
            if (auto list = list_.lock()) list->remove(id_);
        list_.reset();
        id_ = 0;
    }
    // True while the listener is registered in a list that still exists.
    bool active() const { return id_ != 0 && !list_.expired(); }
    ListenerId id() const { return id_; }

private:
    std::weak_ptr<detail::ListenerRemover> list_;
    ListenerId id_ = 0;
};

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    // A copy has the same listeners but its own identity: subscriptions of the
    // original do not reach it.
    ListenerList(const ListenerList& o) { state_->entries = o.state_->entries; }
    ListenerList& operator=(const ListenerList& o) {
        if (this != &o) state_->entries = o.state_->entries;
        return *this;
    }
    // A moved-from list is left empty and usable.
    ListenerList(ListenerList&& o) : state_(std::exchange(o.state_, std::make_shared<State>())) {}
    ListenerList& operator=(ListenerList&& o) {
        if (this != &o) state_ = std::exchange(o.state_, std::make_shared<State>());
        return *this;
    }

    ListenerId add(Listener listener) {
        if (!listener) return 0;
        ListenerId id = nextListenerId();
        state_->entries.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
        return id;
    }

    // Adds the listener; it stays until the returned token is destroyed or reset.
    [[nodiscard]] Subscription subscribe(Listener listener) {
        ListenerId id = add(std::move(listener));
        if (id == 0) return {};
        return Subscription(std::weak_ptr<detail::ListenerRemover>(state_), id);
    }

    bool remove(ListenerId id) { return state_->remove(id); }

    void clear() { state_->entries.clear(); }
    std::size_t size() const { return state_->entries.size(); }
    bool empty() const { return state_->entries.empty(); }

    void notify(const Args&... args) const {
        auto snapshot = state_->entries;
        for (const auto& [id, listener] : snapshot) {
            if (state_->contains(id)) (*listener)(args...);
        }
    }

private:
    struct State : detail::ListenerRemover {
        std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> entries;
        bool remove(ListenerId id) override {
            auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
            if (it == entries.end()) return false;
            entries.erase(it);
            return true;
        }
        bool contains(ListenerId id) const {
            return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
        }
    };
    // On the heap so that subscriptions can tell when the list is gone.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
