// UygulamalarContent: the list of the other-apps screen. When it starts it
// makes one button from the template uygulamaButon per store address, in a
// random order (the app's shared shuffle), leaving out this app's own entry;
// each button shows the picture "Ortak/digerUygulamalar/<index>" and opens
// that address (UygulamaButon). The buttons are children of this object, so
// list order is display order; each is named after the template with its app
// index appended ("UygulamaButon0").
//
// Scene fields: uygulamaButon (template), uygulamalarArray (the order, filled at start).
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/fields.h"

namespace popups {

class UygulamalarContent : public engine::Behaviour {
public:
    static constexpr const char* kPicturePath = "Ortak/digerUygulamalar/";

    engine::TemplateRef uygulamaButon;
    std::vector<int> uygulamalarArray;

    void visitFields(engine::FieldVisitor& v) override {
        v.field("uygulamaButon", uygulamaButon);
        v.field("uygulamalarArray", uygulamalarArray);
    }
    void start() override { PrepareUygulamaButon(); }

    void PrepareUygulamaButon();
};

}  // namespace popups
