// Fields whose scene form differs from their C++ form: a fixed-size array
// given as a list of numbers, a rectangle as [x, y, w, h].
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/log.h"

namespace engine {

template <std::size_t N>
void visitFloatArray(FieldVisitor& v, const char* name, std::array<float, N>& value) {
    std::vector<float> list(value.begin(), value.end());
    v.field(name, list);
    if (list.size() == N) std::copy(list.begin(), list.end(), value.begin());
    else log::warning("field '{}' needs {} numbers, got {}; kept the old value", name, N, list.size());
}

inline void visitRect(FieldVisitor& v, const char* name, Rect& value) {
    std::array<float, 4> a{value.x, value.y, value.width, value.height};
    visitFloatArray(v, name, a);
    value = {a[0], a[1], a[2], a[3]};
}

}  // namespace engine
