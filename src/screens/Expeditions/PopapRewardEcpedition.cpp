/*
 * Fills the reward slots of a finished expedition and passes the continue click on to its
 * subscribers.
 */
#include "screens/Expeditions/PopapRewardEcpedition.h"

#include "core/Hollin/Beans.h"
#include "core/SoundType.h"
#include "platform/services/ISoundPlayer.h"

void PopapRewardEcpedition::Init() {
    // Repeated calls add no second listener, which would fire the event twice per click.
    if (m_Initialised || !continueButton) return;
    m_Initialised = true;
    engine::Ref<PopapRewardEcpedition> self(this);
    continueButton->onClick.AddListener([self] {
        if (self) self->OnclickContinue();
    });
}

void PopapRewardEcpedition::SetPopap(const ExpeditionData& data, const ExpeditionRewards* config, const std::vector<std::string>& sprites) {
    GetGameObject()->SetActive(true);
    if (auto* sounds = Hollin::Beans::Find<services::ISoundPlayer>()) sounds->PlaySoudByType(SoundType::popup_reward);
    for (std::size_t i = 0; i < rewardIcons.size(); ++i) {
        RewardFirstIcon* slot = rewardIcons[i].Get();
        if (!slot) continue;
        const bool used = i < data.rewardExpeditionData.size();
        slot->GetGameObject()->SetActive(used);
        // A reward without a sprite is still shown, with an empty name. Rewards beyond the last
        // slot are not displayed.
        if (used) slot->SetRewardPopap(config, i < sprites.size() ? sprites[i] : std::string(), data.rewardExpeditionData[i].Amount);
    }
}

void PopapRewardEcpedition::OnclickContinue() {
    // Hidden before the event, so a listener that opens the popup again is not undone.
    Hide();
    OnClickContinue.Invoke();
}
