// HideAndShow: trims a long character list. When it starts it records the
// local vertical position of its rectangle in yKonumu; below 1 it hides the
// buttons "ResimButon16" to "ResimButon70" that exist. Every frame it logs
// "Y-Pozisyonu : " and its current local vertical position.
//
// Scene fields: kendisi (default: its own object), yKonumu.
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class HideAndShow : public engine::Behaviour {
public:
    static constexpr int kFirstHidden = 16;
    static constexpr int kLastHidden = 70;

    engine::Ref<engine::Object> kendisi;
    float yKonumu = 0;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;

private:
    float localY() const;
};

}  // namespace soundtest
