// OpenLinkButton: a button that opens a link (a web page, a store page) in
// whatever application the system hands it to. Put it next to the Button
// it listens to.
//
//   { "type": "framework.OpenLinkButton", "url": "https://example.com/privacy" }
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class OpenLinkButton : public engine::Behaviour {
public:
    std::string url;

    // Hands url to the device's link opener.
    void OpenLink();

    void visitFields(engine::FieldVisitor& v) override { v.field("url", url); }
    void start() override;

private:
    platform::Subscription click_;
};

}  // namespace Quillon
