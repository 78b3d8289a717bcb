// Ref<T>: a reference to an object or component that reads empty once the
// target has been destroyed (at the end of the frame in which it was asked to
// be destroyed). Keep these, never raw pointers, across frames.
//
//   engine::Ref<engine::Object> popup = scene.find("Popup");
//   if (auto* p = popup.get()) p->setActive(true);
#pragma once
#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    // The target, or nullptr once it is gone.
    T* get() const { return ptr_.lock().get(); }
    std::shared_ptr<T> lock() const { return ptr_.lock(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool empty() const { return ptr_.expired(); }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    bool operator==(const Ref& o) const {
        return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_) && get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
