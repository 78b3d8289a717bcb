// SaveValue: what a saveable hands the save manager. At any depth a value is
// a text, a single character, a boolean, an integer, a list of values or a
// map from text keys to values; there is no null. Maps keep the order in
// which entries were added, because the save file lists them in that order.
//
//   Quillon::SaveMap section;
//   section.add("is_music_on", true);
//   section.add("amounts", Quillon::SaveMap{{"hints", 3}});
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quillon {

struct SaveValue;

using SaveList = std::vector<SaveValue>;

// An insertion-ordered map from text keys to values that refuses a key it
// already holds.
class SaveMap {
public:
    using Entry = std::pair<std::string, SaveValue>;
    SaveMap() = default;
    SaveMap(std::initializer_list<Entry> entries);

    // Appends the entry; false (and nothing changes) when the key is present.
    bool add(std::string key, SaveValue value);
    const SaveValue* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // Defined below, once SaveValue is complete (clang needs the entry type whole here).
    std::size_t size() const;
    bool empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

private:
    std::vector<Entry> entries_;
};

struct SaveValue {
    using Variant = std::variant<std::string, char, bool, std::int64_t, SaveList, SaveMap>;
    Variant value;

    SaveValue(std::string s) : value(std::move(s)) {}
    SaveValue(const char* s) : value(std::string(s)) {}
    SaveValue(char c) : value(c) {}
    SaveValue(bool b) : value(b) {}
    SaveValue(int i) : value(static_cast<std::int64_t>(i)) {}
    SaveValue(std::int64_t i) : value(i) {}
    SaveValue(SaveList l) : value(std::move(l)) {}
    SaveValue(SaveMap m) : value(std::move(m)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(value);
    }
};

inline std::size_t SaveMap::size() const { return entries_.size(); }
inline bool SaveMap::empty() const { return entries_.empty(); }
inline std::vector<SaveMap::Entry>::const_iterator SaveMap::begin() const { return entries_.begin(); }
inline std::vector<SaveMap::Entry>::const_iterator SaveMap::end() const { return entries_.end(); }

inline SaveMap::SaveMap(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) add(e.first, e.second);
}

inline bool SaveMap::add(std::string key, SaveValue value) {
    if (contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
}

inline const SaveValue* SaveMap::find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

}  // namespace Quillon
