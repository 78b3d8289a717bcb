// MainAnimasyon: a character preview outside the play screen. Like
// Animasyon, but it plays the dance of its own resimNo.
//
// Scene fields: resimNo.
#pragma once
#include "engine/animation/animator.h"
#include "engine/behaviour.h"

namespace soundtest {

class MainAnimasyon : public engine::Behaviour {
public:
    int resimNo = 0;
    engine::Ref<engine::Animator> animator;

    void visitFields(engine::FieldVisitor& v) override { v.field("resimNo", resimNo); }
    void awake() override;
    void start() override;
};

}  // namespace soundtest
