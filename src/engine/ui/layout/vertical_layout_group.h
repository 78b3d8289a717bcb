// VerticalLayoutGroup: places its children top to bottom (see
// LinearLayoutGroup for the fields).
#pragma once
#include "engine/ui/layout/linear_layout_group.h"

namespace engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
