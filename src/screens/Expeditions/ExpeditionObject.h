#pragma once
// One expedition card: its title and colours, its reward slots, its duration and start button
// while it is an offer, and its progress bar and countdown once it runs.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/BigExpeditionConfig.h"
#include "screens/Expeditions/ExpeditionPanel.h"
#include "screens/Expeditions/RewardFirstIcon.h"
#include "screens/Expeditions/RewardIcon.h"

class ExpeditionObject final : public engine::Component, public IExpeditionLayoutItem {
public:
    // The start button was tapped.
    engine::Event<ExpeditionObject*> StartTimerAction;

    // ---- set in the scene ----
    engine::Ref<ui::RectTransform> main_ract;
    // Slot 0 is a RewardFirstIcon.
    std::vector<engine::Ref<RewardIcon>> rewardIcons;
    engine::Ref<engine::GameObject> m_TimerRoot;
    engine::Ref<engine::GameObject> m_OfferRoot;
    engine::Ref<ui::Button> activeExpedition;
    engine::Ref<ui::Text> textExpedition;
    engine::Ref<ui::Text> timerText;
    engine::Ref<ui::Text> timerTextActivate;
    engine::Ref<ui::Image> backGround;
    engine::Ref<ui::Image> titleImage;
    engine::Ref<ui::Image> bar;

    // Fills the card with one offer: `sprites` and `amounts` follow the rewards' order.
    void SetExpeditionObject(const ExpeditionRewards& config, const std::vector<std::string>& sprites, const std::vector<int>& amounts,
                             float timeExpedition, int idExpedition);
    // Shows the first `config.amountRewards` slots: the first reward in colour with its amount,
    // the next two as silhouettes, any further one as a question mark.
    void SetRewardIcons(const ExpeditionRewards& config, const std::vector<std::string>& sprites, int amountFirstIcon);
    // The look of the running expedition: no title band or start button, the timer shown.
    void SetObjectSelected();
    void SetProgress(float passed, float total);

    int IdExpedition() const { return m_IdExpedition; }
    float TimeOnStart() const { return m_TimeOnStart; }

    // Wires the start button; the window calls it once its fields are set.
    void Init();
    // The start button's tap.
    void OnClickActive() { StartTimerAction.Invoke(this); }

    // ---- IExpeditionLayoutItem ----
    float Height() const override;
    ui::RectTransform* RT() const override { return main_ract.Get(); }

private:
    bool m_Initialised = false;
    engine::Color m_TitleColor{1, 1, 1, 1};
    engine::Color m_TitleTextColor{1, 1, 1, 1};
    int m_IdExpedition = 0;
    float m_TimeOnStart = 0;
};
