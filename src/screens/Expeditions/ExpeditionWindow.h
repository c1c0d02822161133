#pragma once
// The expeditions window: the offers as cards, the running expedition's card with its bar and
// countdown under a scrolling landscape, and the reward popup once its time is up. The record
// lives in the expedition controller; the window rebuilds itself from it.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/Expeditions/ExpeditionObject.h"
#include "screens/Expeditions/Plane.h"
#include "screens/Expeditions/PopapRewardEcpedition.h"
#include "ui/Windows/Window.h"

class ExpeditionController;

class ExpeditionWindow final : public Window {
public:
    // A running expedition's countdown ended while the window was open.
    engine::Event<> OnEndTimer;
    // Offer the tutorial expedition alone.
    bool IsTutorialMode = false;

    // ---- set in the scene ----
    engine::Ref<ui::Button> close_btn;
    std::vector<engine::Ref<ExpeditionObject>> cards;
    engine::Ref<PopapRewardEcpedition> popap;
    // Two copies of the landscape side by side, moved left and wrapped round.
    engine::Ref<ui::RectTransform> background;
    float m_LandscapeWidth = 1000;
    float m_LandscapeSpeed = 100;
    engine::Ref<Plane> plane;

    void SetWindow();
    // The card standing for the running expedition; null while offers wait.
    ExpeditionObject* RunningCard() const { return m_Running ? m_Running.Get() : nullptr; }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void Update() override;

private:
    void SetPool(ExpeditionController& controller);
    void SetPoolRunExpedition(ExpeditionController& controller);
    void SetWindowGetReward(ExpeditionController& controller);
    void ListenStartExpedeion(ExpeditionObject* card);
    void ListenEndTimer();
    void ListenClickContinueButton();
    void FillCard(ExpeditionController& controller, ExpeditionObject& card, const ExpeditionData& data, int number);
    void SetLandscapeMoving(bool moving);
    void SetPlaneFlying(bool flying);

    engine::Ref<ExpeditionObject> m_Running;
    float m_LandscapeOffset = 0;
    bool m_LandscapeMoving = false;
    std::vector<engine::Subscription> m_CardTaps;
    engine::Subscription m_Continue;
};
