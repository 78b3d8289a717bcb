// HorizontalLayoutGroup: places its children left to right (see
// LinearLayoutGroup for the fields).
#pragma once
#include "engine/ui/layout/linear_layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
