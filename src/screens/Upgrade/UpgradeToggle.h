#pragma once
// One choice of the step selector (x1, x10, x50, Max).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Upgrade/UpgradeSteps.h"

namespace Windows::Upgrade {

class UpgradeToggle final : public engine::Component {
public:
    engine::Event<UpgradeToggle*> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Button> btn;
    engine::Ref<ui::Text> lbl;
    // The frame around the chosen toggle.
    engine::Ref<ui::Graphic> outline;
    engine::Ref<ui::Image> img;
    std::string active;
    std::string passive;
    UpgradeSteps type = UpgradeSteps::x1;
    ui::Color colorOutline{1, 1, 1, 1};
    ui::Color colorlbl{1, 1, 1, 1};

    UpgradeSteps Type() const { return type; }
    // Not kept up to date by SetSelected; the selector knows the chosen step.
    bool Selected = false;

    // Binds the button's click, once.
    void Init();
    void SetSelected(bool selected);

private:
    bool m_Bound = false;
};

}  // namespace Windows::Upgrade
