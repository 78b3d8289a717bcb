// ScrollYPozisyonAyarla: brings the character list back to where it was
// left. When it starts it sets the anchored position of the list's content
// object to (-540, GameInfo::ScrollYPosition()), the value the picture
// buttons save when a character is chosen.
//
// Scene fields: kendisi (the list's content object).
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class ScrollYPozisyonAyarla : public engine::Behaviour {
public:
    static constexpr float kContentX = -540;

    engine::Ref<engine::Object> kendisi;

    void visitFields(engine::FieldVisitor& v) override { v.field("kendisi", kendisi); }
    void start() override;
};

}  // namespace soundtest
