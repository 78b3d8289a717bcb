// Panel: a popup that other code opens and closes by name. The popup's
// manager behaviour implements it; callers find the manager's object by name
// and skip it when it is missing.
//
//   if (auto* p = core::findPanel("OyundanCikisManager")) p->PanelAc();
#pragma once
#include <string_view>

namespace core {

class Panel {
public:
    virtual ~Panel() = default;
    // Opening an open popup does nothing.
    virtual void PanelAc() = 0;
    virtual void PanelKapat() = 0;
};

// The Panel on the active scene object with that name, or nullptr.
Panel* findPanel(std::string_view objectName);

}  // namespace core
