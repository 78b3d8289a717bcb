// InstanceCounter<T>: how many objects of a kind are alive, for the dump's
// resource figures (a soak run checks that they stay flat). Hold one as a
// member; copies count as new instances.
//
//   class Texture { ... InstanceCounter<Texture> counted_; };
//   std::size_t n = InstanceCounter<Texture>::alive();
#pragma once
#include <atomic>
#include <cstddef>

namespace engine {

template <class T>
class InstanceCounter {
public:
    InstanceCounter() { count().fetch_add(1, std::memory_order_relaxed); }
    InstanceCounter(const InstanceCounter&) : InstanceCounter() {}
    InstanceCounter& operator=(const InstanceCounter&) { return *this; }
    ~InstanceCounter() { count().fetch_sub(1, std::memory_order_relaxed); }
    // Objects of the kind alive now, on any thread (textures decode on workers).
    static std::size_t alive() { return count().load(std::memory_order_relaxed); }

private:
    static std::atomic<std::size_t>& count() {
        static std::atomic<std::size_t> n{0};
        return n;
    }
};

}  // namespace engine
