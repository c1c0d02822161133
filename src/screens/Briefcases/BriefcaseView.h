#pragma once
// One briefcase on the briefcase window: open one, open five, and the information panel.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "screens/Briefcases/BriefcaseInfoView.h"
#include "screens/Briefcases/BriefcaseOpenButton.h"

class BriefcaseView final : public engine::Component {
public:
    // ---- set in the scene ----
    std::string m_BriefcaseId;
    engine::Ref<BriefcaseOpenButton> m_OpenOneCaseButton, m_OpenFiveCaseButton;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<BriefcaseInfoView> m_BriefcaseInfoView;

    void Init(BriefcaseOpenButton::OpenAction action, FragmentsBriefcaseController* store, const std::vector<BriefcaseChanceInfo>& chances);
};
