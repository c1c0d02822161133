#pragma once
// The information panel of one briefcase: its drop chances and its own two open buttons. It
// grows in over a darkened background each time it is shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/Briefcases/BriefcaseOpenButton.h"
#include "screens/Briefcases/ChancePopUp.h"

class BriefcaseInfoView final : public engine::Component {
public:
    // ---- set in the scene ----
    std::string m_BriefcaseId;
    engine::Ref<BriefcaseOpenButton> m_OpenOneCaseButton, m_OpenFiveCaseButton;
    engine::Ref<ChancePopUp> m_ChancePopUp;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<ui::Button> m_CloseButton;

    void Init(BriefcaseOpenButton::OpenAction action, FragmentsBriefcaseController* store, const std::vector<BriefcaseChanceInfo>& chances);
    void Show();
    void Hide();

private:
    std::shared_ptr<tween::Sequence> m_Seq;
};
