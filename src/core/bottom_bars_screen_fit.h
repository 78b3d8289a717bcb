// BottomBarsScreenFit: the screen fit of the coloring book and of the
// other-apps screen. On screens taller than the design shape, and for secim
// 2 or 3, when the screen starts it sets the height of its own rectangle to
// the canvas height minus a top bar and one or two bottom bars, and places it
// below its anchor (one bottom bar) or also below the top bar (two).
//
// Scene fields: secim, ustekiAlan, alttakiAlan1 (required), alttakiAlan2 (optional).
#pragma once
#include "engine/behaviour.h"

namespace core {

class BottomBarsScreenFit : public engine::Behaviour {
public:
    int secim = 0;
    engine::Ref<engine::Object> ustekiAlan;
    engine::Ref<engine::Object> alttakiAlan1;
    engine::Ref<engine::Object> alttakiAlan2;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
};

// The coloring book's and the other-apps screen's names for it.
class EkranBoyut_Boyama : public BottomBarsScreenFit {};
class EkranBoyutuDuzenle_DigerUygulamalar : public BottomBarsScreenFit {};

}  // namespace core
