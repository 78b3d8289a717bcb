// EkranBoyutuDuzenle: when its screen starts, fits the rectangle it sits on
// between a top and a bottom area. secim 1 and 2 (any aspect ratio) set the
// height to the canvas height minus both areas and place it below the top
// area (1) or centred on its anchor (2); secim 0 stretches it to the screen's
// pixel size only on screens taller than the design shape.
//
// Scene fields: secim (0, 1, 2), ustekiAlan and alttakiAlan (optional objects).
#pragma once
#include "engine/behaviour.h"

namespace core {

class EkranBoyutuDuzenle : public engine::Behaviour {
public:
    int secim = 0;
    engine::Ref<engine::Object> ustekiAlan;
    engine::Ref<engine::Object> alttakiAlan;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
};

}  // namespace core
