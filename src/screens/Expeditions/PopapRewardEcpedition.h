#pragma once
// The popup of a finished expedition: its rewards with their amounts and the continue button
// that collects them.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "progression/Expeditions/GeneralExpeditionData.h"
#include "screens/Expeditions/RewardFirstIcon.h"

class PopapRewardEcpedition final : public engine::Component {
public:
    engine::Event<> OnClickContinue;

    // ---- set in the scene ----
    std::vector<engine::Ref<RewardFirstIcon>> rewardIcons;
    engine::Ref<ui::Button> continueButton;

    void Init();
    void SetPopap(const ExpeditionData& data, const ExpeditionRewards* config, const std::vector<std::string>& sprites);
    void Hide() { GetGameObject()->SetActive(false); }

private:
    void OnclickContinue();
    bool m_Initialised = false;
};
