// Before a screen change, the character list and the play screen destroy the
// animators on the object whose button was used, so the dance they play (and
// the pictures it holds) goes with them rather than outliving the screen.
// Destruction happens at the end of the frame, as for every destroy.
//
//   soundtest::destroyAnimatorsOn(object());
#pragma once

namespace engine {
class Object;
}

namespace soundtest {

void destroyAnimatorsOn(engine::Object& object);

}  // namespace soundtest
