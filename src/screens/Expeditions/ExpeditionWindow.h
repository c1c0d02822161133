#pragma once
// The expeditions window: the offers as cards in a scrolling list under a landscape, the
// running expedition's card with its bar and countdown while the landscape, grown to most of
// the window, scrolls under a flying plane, and the reward popup once its time is up. The
// record lives in the expedition controller; the window rebuilds itself from it.
#include <functional>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/Expeditions/ExpeditionObject.h"
#include "screens/Expeditions/ExpeditionPanel.h"
#include "screens/Expeditions/Plane.h"
#include "screens/Expeditions/PopapRewardEcpedition.h"
#include "ui/Windows/Window.h"

class ExpeditionController;
struct ExpeditionData;

class ExpeditionWindow final : public Window {
public:
    using CardTemplate = std::function<ExpeditionObject*(engine::GameObject* parent)>;

    // Where the landscape meets the list, as a share of the window's body from its bottom:
    // the offers' list holds three cards, the running card leaves the most to the landscape.
    static constexpr float kOffersSplit = 0.745f;
    static constexpr float kRunningSplit = 0.3f;
    static constexpr float kSplitSeconds = 1.0f;

    // A running expedition's countdown ended while the window was open.
    engine::Event<> OnEndTimer;
    // Offer the tutorial expedition alone.
    bool IsTutorialMode = false;

    // ---- set in the scene ----
    engine::Ref<ui::Button> close_btn;
    engine::Ref<ExpeditionPanel> panel;
    // Makes a card; free cards wait, hidden, under the pool's root.
    CardTemplate m_CardTemplate;
    engine::Ref<engine::GameObject> m_PoolRoot;
    engine::Ref<PopapRewardEcpedition> popap;
    // The lower part holding the list and the upper one framing the landscape.
    engine::Ref<ui::RectTransform> mainPart, topPart;
    engine::Ref<ui::RectTransform> content;
    engine::Ref<ui::ScrollRect> scrollRect;
    // Two copies of the landscape side by side, moved left and wrapped round.
    engine::Ref<ui::RectTransform> background;
    float m_LandscapeWidth = 1000;
    float m_LandscapeSpeed = 100;
    engine::Ref<Plane> plane;

    void SetWindow();
    // The card standing for the running expedition; null while offers wait.
    ExpeditionObject* RunningCard() const { return m_Running ? m_Running.Get() : nullptr; }
    // The cards on show, top first.
    std::vector<ExpeditionObject*> Cards() const;
    ExpeditionPanel* GetExpeditionPanel() const { return panel.Get(); }
    // Where the landscape meets the list now.
    float Split() const { return m_Split; }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void Update() override;

private:
    void SetPool(ExpeditionController& controller);
    void SetPoolByData(ExpeditionController& controller);
    void SetObjectsByData(ExpeditionController& controller, ExpeditionObject& card, const ExpeditionData& data, int numberExpedition);
    void SetPoolRunExpedition(ExpeditionController& controller);
    void StartExpedeiosnFormData(ExpeditionController& controller, ExpeditionObject& card);
    void SetWindowGetReward(ExpeditionController& controller);
    void ListenStartExpedeion(ExpeditionObject* card);
    void ListenEndTimer();
    void ListenClickContinueButton();

    // A card from the pool, at the end of the list.
    ExpeditionObject* TakeCard();
    // Every card but `keep` back to the pool.
    void ReturnCards(const ExpeditionObject* keep = nullptr);
    // The landscape grows over the list, which stops scrolling and shows its top; then the
    // plane takes off and the landscape starts to scroll.
    void AnimationStart();
    // The list grows back and scrolls again.
    void AnimationStopExp();
    void MoveSplit(float target, std::function<void()> done);
    void SetSplit(float split);
    // The landscape at rest.
    void SetDefaultBackGround();
    void SetPlaneFlying(bool flying);

    engine::Ref<ExpeditionObject> m_Running;
    std::vector<engine::Ref<ExpeditionObject>> m_Made;
    float m_Split = kOffersSplit;
    tween::TweenPtr m_SplitTween;
    float m_LandscapeOffset = 0;
    bool m_LandscapeMoving = false;
    std::vector<engine::Subscription> m_CardTaps;
    engine::Subscription m_Continue;
};
