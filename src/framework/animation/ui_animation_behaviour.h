// UIAnimationBehaviour: a plain UI behaviour for elements that only need the
// base's rectangle, group and effects; its Shake() without arguments is a
// hook for scene bindings that does nothing.
#pragma once
#include "framework/animation/ui_base_behaviour.h"

namespace Quillon {

class UIAnimationBehaviour : public UIBaseBehaviour {
public:
    using UIBaseBehaviour::Shake;
    void Shake() {}
};

}  // namespace Quillon
