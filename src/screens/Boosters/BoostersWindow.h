#pragma once
// The boosters window: the running boosters with their countdowns, the owned ones that can
// be used and the ones of today's pool that can be bought, instant cash in a grid of its
// own, the combined multiplier and a button to the shop's offers. A tap on an owned card
// uses the booster, a tap on any other opens the shop.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/IBoosterScreens.h"
#include "screens/Boosters/ActivateBoosterTween.h"
#include "screens/Boosters/BoosterCard.h"
#include "screens/Boosters/BoosterGridPanel.h"
#include "ui/Windows/Window.h"

class OfferBannerExtension;

class BoostersWindow final : public Window, public IBoostersWindow {
public:
    using CardTemplate = std::function<BoosterCard*(engine::GameObject* parent)>;
    static constexpr const char* m_ShopBoostActivateRewardKey = "Shop_Boost_Activate_Reward";

    // ---- set in the scene ----
    engine::Ref<BoosterGridPanel> m_BoostersGrid;
    engine::Ref<BoosterGridPanel> instances_grid;
    CardTemplate m_CardTemplate;
    engine::Ref<engine::GameObject> m_PoolRoot;  // where free cards wait, hidden
    engine::Ref<ui::Button> continueButton;
    engine::Ref<ui::Button> foreverBoostMoneyButton;
    engine::Ref<ui::Button> close_btn;
    engine::Ref<ui::Image> m_IconImage;
    engine::Ref<ui::Image> m_IconImageFly;
    engine::Ref<ui::Image> activeBossters;
    engine::Ref<ui::Text> activeBosstersText;
    engine::Ref<ui::Text> amountText;
    engine::Ref<ActivateBoosterTween> m_ActivateBoosterTween;
    // The scrolled content: the timed title and grid, then the instant-cash title and grid,
    // stacked to the grids' heights.
    engine::Ref<ui::RectTransform> m_Content;
    engine::Ref<engine::GameObject> m_TimedTitle;
    engine::Ref<engine::GameObject> m_InstantTitle;
    // Covers the window while a booster's card is shown, until it has flown.
    engine::Ref<engine::GameObject> m_ActivateOverlay;
    // The strip of the x2-for-everything offer under the cards, shown while it is on sale.
    engine::Ref<OfferBannerExtension> m_OfferBanner;

    // IBoostersWindow
    bool IsWindowOpen() const override { return IsOpen(); }
    bool IsWindowStack() const override { return IsStack(); }
    void SetBoosts(const std::vector<BoosterDescriptionPtr>& descriptions) override;
    void ActivateBooster(const BoosterDescriptionPtr& desc, engine::Vector3 startPos) override;
    void ValidateActiveBoost(float effect) override;
    void ShowAlone() override;
    void CloseWindow() override { Close(); }
    engine::Event<BoosterDescriptionPtr, engine::Vector3>& OnBoosterActivated() override { return m_OnBoosterActivated; }

    const std::vector<engine::Ref<BoosterCard>>& ActivatedBoosts() const { return m_ActivatedBoosts; }
    const std::vector<engine::Ref<BoosterCard>>& NotActivatedBoosts() const { return m_NotActivatedBoosts; }
    const std::vector<engine::Ref<BoosterCard>>& Instants() const { return m_Instants; }
    // The text of the activation animation for a booster.
    static std::string ActivationText(const BoosterDescription& desc);

protected:
    void AtInit() override;
    void AtShow() override;
    void GetOutBackground() override { ValidateNotActiveCards(); }

private:
    BoosterCard* PopCard(bool* created = nullptr);
    void Return(const engine::Ref<BoosterCard>& card);
    void ValidateNotActiveCards();
    void ClearNotActive();
    void HideActiveCards();
    void AddActiveCard(const BoosterDescriptionPtr& desc);
    void SortCardsSibling();
    void LayoutSections();
    void ListenCardClick(BoosterCard* card);
    void ListenCardTimerEnd(BoosterCard* card);
    void ActivatedBoostTween(const BoosterDescription& desc, engine::Vector3 startPos);
    void OnClickContinue();

    engine::Event<BoosterDescriptionPtr, engine::Vector3> m_OnBoosterActivated;
    std::vector<engine::Ref<BoosterCard>> m_Free;
    std::vector<engine::Ref<BoosterCard>> m_ActivatedBoosts;
    std::vector<engine::Ref<BoosterCard>> m_NotActivatedBoosts;
    std::vector<engine::Ref<BoosterCard>> m_Instants;
    std::vector<BoosterDescriptionPtr> m_Descriptions;
    std::vector<engine::Subscription> m_CardSubscriptions;
};

HOLLIN_CLASS(BoostersWindow, .MonoController().Implements<IBoostersWindow>());
