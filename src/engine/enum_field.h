// enumField(): declares an enum-valued field by the names of its values, so
// scene files write "movementType": "Elastic" rather than a number.
//
//   static constexpr engine::EnumName<MovementType> kMovementTypes[] = {
//       {MovementType::Unrestricted, "Unrestricted"}, {MovementType::Elastic, "Elastic"}};
//   engine::enumField(v, "movementType", movementType, kMovementTypes);
//
// An unknown name is logged and leaves the value as it was.
#pragma once
#include <string>

#include "engine/fields.h"
#include "engine/log.h"

namespace engine {

template <class E>
struct EnumName {
    E value;
    const char* name;
};

template <class E, std::size_t N>
void enumField(FieldVisitor& v, const char* field, E& value, const EnumName<E> (&names)[N]) {
    std::string text;
    for (auto& n : names)
        if (n.value == value) text = n.name;
    const std::string before = text;
    v.field(field, text);
    if (text == before) return;
    for (auto& n : names)
        if (text == n.name) {
            value = n.value;
            return;
        }
    std::string known;
    for (auto& n : names) known += std::string(known.empty() ? "" : ", ") + n.name;
    log::error("field '{}': unknown value '{}' (one of: {})", field, text, known);
}

}  // namespace engine
