// OkResimi: one arrow picture of the chosen character. When it starts it
// loads "1_Karakterler/<SecilenResimNo>/2_<imageNo>", keeps it in ownImage,
// puts it into the UI image of `kendisi`, logs the path and hides `kendisi`
// (the arrows show it while they sing).
//
// Scene fields: kendisi, imageNo.
#pragma once
#include <memory>

#include "engine/assets.h"
#include "engine/behaviour.h"

namespace soundtest {

class OkResimi : public engine::Behaviour {
public:
    engine::Ref<engine::Object> kendisi;
    int imageNo = 0;
    std::shared_ptr<engine::Texture> ownImage;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
};

}  // namespace soundtest
