// MainScreen: the coloring book's home screen "main", a tab container. Each
// sub-screen (the library, My Works) is a Screen with its tab button; one is
// shown at a time, sliding in from the side its tab lies on.
//
//   { "type": "MainScreen", "id": "main",
//     "subScreens": [ {"screen": "Library", "navButton": "Tabs/Library"},
//                     {"screen": "MyWorks", "navButton": "Tabs/MyWorks"} ] }
//
// A tab button's click calls ShowSubScreen with the sub-screen's id as its argument.
#pragma once
#include <string>
#include <vector>

#include "coloring/screens/main_screen_sub_nav_button.h"
#include "engine/fields.h"
#include "framework/screens/screen.h"

namespace coloring {

class MainScreen : public Quillon::Screen {
public:
    struct SubScreen {
        engine::ComponentRef<Quillon::Screen> screen;
        engine::ComponentRef<MainScreenSubNavButton> navButton;

        void visitFields(engine::FieldVisitor& v);
    };

    std::vector<SubScreen> subScreens;

    void Initialize() override;
    void ShowSubScreen(const SubScreen& subScreen, bool immediate);
    void ShowSubScreen(const std::string& subScreenId);
    // The first sub-screen whose screen has the id; nullptr when none has.
    const SubScreen* GetSubScreen(const std::string& screenId) const;
    // The shown sub-screen; nullptr before the first is shown.
    const SubScreen* CurrentSubScreen() const;
    void OnShowing() override;
    void OnHiding() override;

    void visitFields(engine::FieldVisitor& v) override;

private:
    int indexOf(const SubScreen& subScreen) const;

    int currentSubScreen_ = -1;
};

}  // namespace coloring
