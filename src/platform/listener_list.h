// ListenerList<Args...>: a list of callbacks that callers add and remove by id,
// called in the order they were added. Used for the events of ad objects and
// the app-state notifier.
//
//   platform::ListenerList<platform::AdValue> paid;
//   auto id = paid.add([](platform::AdValue v) { ... });
//   paid.notify(value);
//   paid.remove(id);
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

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId add(Listener listener) {
        if (!listener) return 0;
        ListenerId id = nextListenerId();
        entries_.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
        return id;
    }

    bool remove(ListenerId id) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e.first == id; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void notify(const Args&... args) const {
        auto snapshot = entries_;
        for (const auto& [id, listener] : snapshot) {
            if (contains(id)) (*listener)(args...);
        }
    }

private:
    bool contains(ListenerId id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e.first == id; });
    }

    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> entries_;
};

}  // namespace platform
