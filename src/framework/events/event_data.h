// EventItem / EventData: the data items an event carries. Each item holds a
// value and the exact run-time type the event manager checks it against.
//
//   Quillon::EventData data{true, 3, std::string("hints")};       // bool, int, std::string
//   Quillon::EventData level{Quillon::EventItem(levelPtr)};        // shared_ptr<LevelData>
//   bool ok = data[0].as<bool>();
//   LevelData& l = *level[0].as<std::shared_ptr<LevelData>>();
//
// A plain value's type is its own type. An object passed by pointer
// (std::shared_ptr<U> or U*) is typed by the object it points at: for a
// polymorphic U that is its dynamic type, so an item holding a derived object
// does not match a declared base type. Declare such items as typeid(U).
// A null pointer has no object and matches no declared type.
#pragma once
#include <any>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillon {

class EventItem {
public:
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, EventItem> &&
                                                !std::is_array_v<std::remove_reference_t<T>>>>
    EventItem(T&& value) : type_(typeOf(value)), value_(std::forward<T>(value)) {}
    // Text literals are stored as std::string.
    EventItem(const char* text) : EventItem(std::string(text)) {}

    // The type the event manager compares with the declared one.
    std::type_index type() const { return type_; }

    // The value as stored (the pointer type for objects); nullptr when it is not a T.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&value_);
    }
    // The value as stored; the type must be right (the manager has checked it).
    template <class T>
    const T& as() const {
        return *get<T>();
    }

private:
    struct NullObject {};

    template <class P>
    static std::type_index pointeeType(const P& p) {
        using U = std::remove_cv_t<std::remove_reference_t<decltype(*p)>>;
        if (!p) return typeid(NullObject);
        if constexpr (std::is_polymorphic_v<U>) return typeid(*p);
        else return typeid(U);
    }
    template <class T>
    static std::type_index typeOf(const T& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_pointer_v<V>) return pointeeType(value);
        else if constexpr (IsSharedPtr<V>::value) return pointeeType(value);
        else return typeid(V);
    }
    template <class V>
    struct IsSharedPtr : std::false_type {};
    template <class U>
    struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

    std::type_index type_;
    std::any value_;
};

using EventData = std::vector<EventItem>;

}  // namespace Quillon
