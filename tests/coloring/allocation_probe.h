// The largest single heap allocation made while a probe is alive (this test
// binary replaces the global operator new to see them).
#pragma once
#include <cstddef>

namespace coloringtest {

class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    std::size_t largest() const;
};

}  // namespace coloringtest
