// InsertionOrderedSet<T>: a set that enumerates its elements in the order
// they were first added. Progress is saved in that order, so the save file
// records the order in which regions were painted and levels unlocked.
//
//   coloring::InsertionOrderedSet<int> painted;
//   painted.insert(12); painted.insert(3); painted.insert(12);   // false: already there
//   for (int id : painted) ...;                                  // 12, 3
#pragma once
#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace coloring {

template <class T>
class InsertionOrderedSet {
public:
    // Adds the element at the end; false (and nothing changes) when it is present.
    bool insert(const T& value) {
        if (!members_.insert(value).second) return false;
        order_.push_back(value);
        return true;
    }
    // Removes the element, keeping the order of the others; false when absent.
    bool erase(const T& value) {
        if (members_.erase(value) == 0) return false;
        order_.erase(std::find(order_.begin(), order_.end(), value));
        return true;
    }
    // Removes every element the predicate holds for, keeping the order of the
    // others; the number removed.
    template <class Predicate>
    std::size_t eraseIf(Predicate remove) {
        const std::size_t before = order_.size();
        std::erase_if(order_, [&](const T& value) {
            if (!remove(value)) return false;
            members_.erase(value);
            return true;
        });
        return before - order_.size();
    }
    bool contains(const T& value) const { return members_.count(value) > 0; }
    void clear() {
        members_.clear();
        order_.clear();
    }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

private:
    std::unordered_set<T> members_;
    std::vector<T> order_;
};

}  // namespace coloring
