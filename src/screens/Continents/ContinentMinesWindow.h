#pragma once
// The continent's map screen: a scrolled road of mine panels grouped in themes of fifteen,
// with the theme titles and theme reward panels, the gem counters, the progress slider and
// the tabs to the super-manager screens.
#include <functional>
#include <string>
#include <vector>

#include "continents/ContinentMinesWindowSettings.h"
#include "continents/ContinentSliderController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/Continents/ContinentMinesViewConfig.h"
#include "screens/Continents/ContinentTasksWindow.h"
#include "screens/Views/ContinentCurrencyIndicator.h"
#include "ui/Windows/Window.h"

// The bar towards the next gem reward and its buy button.
class SuperManagerSlider final : public engine::Component, public ISuperManagerSlider {
public:
    ui::Color m_CanBuyColor{1, 1, 1, 1};
    ui::Color m_NotYetColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<ui::Image> m_SliderProgress;
    engine::Ref<ui::Text> m_ValueText;
    engine::Ref<ui::Button> m_GetRewardButton;
    engine::Ref<ui::Image> m_RewardIcon;
    engine::Ref<ui::Image> m_CurrencyIcon;

    void SetSettings(const SliderSettings* settings) override;
};

// Two places for one part of a panel: upper for mines at even positions, lower for the
// mirrored layout of the odd ones.
struct TwoSidedParent {
    engine::Ref<engine::GameObject> upper, lower;
};

// One reward of a mine panel: its icon on the theme's plate, the amount, and a tick once the
// mine's chain has paid it.
class ContinentTasksReward final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Icon, m_IconInText;
    engine::Ref<engine::GameObject> m_CollectedMark;
    engine::Ref<ui::Text> m_AmountText;
    engine::Ref<ui::Image> m_Background;
    // lower: paid or not reachable yet; upper: still to earn.
    ContinentMinesView::ColorRange m_IconColors{{0.55f, 0.55f, 0.55f, 1}, {1, 1, 1, 1}};

    void SetRewardView(const RewardView* rewardView, const std::string& rewardBackground);
    void SetCollected();
    void SetNotCollected();
    void SetDisable();

private:
    void Tint(const ui::Color& color);
};

class MinePanel final : public engine::Component {
public:
    static constexpr float m_OpenedAlpha = 0.4f;
    static constexpr const char* m_LevelKey = "Mine_Level";

    engine::Ref<ui::Image> m_Background;
    // The mine picture, its roads and the block of texts, rewards and buttons change sides on
    // odd mines.
    TwoSidedParent m_MineRoots, m_RewardsRoots, m_RoadRoots, m_LittleRoadRoots;
    engine::GameObject* m_RewardsRoot = nullptr;
    engine::Ref<ui::Image> m_Mine, m_Road, m_LittleRoad;
    engine::Ref<ui::Image> m_IconCurrency;
    engine::Ref<ui::Text> m_LevelText;
    engine::Ref<ui::Image> m_LevelBackground;
    engine::Ref<engine::GameObject> m_PriceRoot;
    engine::Ref<ui::Image> m_PriceCurrencyIcon;
    engine::Ref<ui::Text> m_PriceText, m_ButtonPriceText;
    engine::Ref<ui::Button> m_RestartButton, m_TasksButton, m_OpenButton, m_EnterButton, m_BuyButton, m_BackButton, m_OpenLevelButton;
    ViewPool<ContinentTasksReward> m_RewardsPool;
    // The theme of the last drawing.
    const ContinentMinesView::ContinentMineThemeConfig* m_ThemeConfig = nullptr;

    void SetSettings(const ContinentMineSettings* settings, const ContinentMinesView::ContinentMineThemeConfig* themeConfig, bool direction, bool isOpenCheats);
    ui::Button* BuyButton() const { return m_BuyButton.Get(); }
    std::vector<ContinentTasksReward*> Rewards() const { return m_RewardsPool.Shown(); }

private:
    void SetConfig(const ContinentMineSettings& settings, bool direction);
    void UpdateView(const ContinentMineViewSettings& view);
    void UpdateState(const ContinentMineStateSettings& state);
};

class ThemesSeparator final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Road, m_Background, m_Ribbon;
    engine::Ref<ui::Text> m_RibbonText;
    engine::Ref<engine::GameObject> m_Lock;
    // lower: the theme is locked; upper: available.
    ContinentMinesView::ColorRange m_Colors{{0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 1}};
    engine::Ref<engine::GameObject> m_ComingSoonImage;
    void SetView(const ContinentMinesView::ContinentMineThemeConfig* themeConfig);
    void SetSettings(const ContinentTitleSettings* settings);
    void SetComingSoon(bool isActive);
};

class CompleteThemePanel final : public engine::Component {
public:
    static constexpr const char* m_CompleteKey = "mainland/complete_lvl_n";
    engine::Ref<ui::Image> m_Background, m_RewardBackground, m_RewardIcon;
    engine::Ref<ui::Text> m_AmountText;
    engine::Ref<engine::GameObject> m_DescriptionRoot;
    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Button> m_CollectButton;
    engine::Ref<ui::Button> m_BackButton;
    engine::Ref<ui::Image> m_Road;
    // lower: the theme is not finished; upper: its reward can be or was collected.
    ContinentMinesView::ColorRange m_AlphaColors{{1, 1, 1, 0.5f}, {1, 1, 1, 1}};
    ContinentMinesView::ColorRange m_DarkColors{{0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 1}};
    void SetViewConfig(const ContinentMinesView::MineViewConfig* mineViewConfig);
    void SetSettings(const CompleteThemePanelSettings* settings);
};

// The short banner that tells why a button is refused: it fades and grows in, stays a
// moment and goes the way it came. A second one restarts it with its own text.
class AlertTape final : public engine::Component {
public:
    static constexpr float m_DefaultAlpha = 0.8f;
    engine::Ref<ui::Image> m_BackImage;
    engine::Ref<engine::GameObject> m_ScalableTransform;
    engine::Ref<ui::Text> m_Text;
    float m_ShowTime = 0.25f;
    float m_WaitTime = 1.5f;
    void Show(const std::string& text);
    const std::string& LastText() const { return m_Last; }

protected:
    void OnDestroy() override;

private:
    std::string m_Last;
    tween::TweenPtr m_Tween;
};

// The continent's rules: three texts and a close button.
class ContinentInfoWindow final : public Window {
public:
    static constexpr const char* m_Keys[] = {"mainland/mainland_rules/body_1", "mainland/mainland_rules/body_2", "mainland/mainland_rules/body_3"};
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_DescriptionsTop, m_DescriptionsMiddle, m_DescriptionsBottom;
    void InitWindow();
};

class ContinentMinesWindow final : public Window {
public:
    static constexpr int m_BundleCountElements = 15;
    static constexpr int m_OpenLCountElements = 2;
    static constexpr int m_DeltaUpperChilds = 3;
    static constexpr int m_DeltaLowerChilds = 2;
    static constexpr float m_HeightDivider = 2;
    static constexpr float m_ScrollTime = 1;

    engine::Ref<ContinentInfoWindow> m_InfoWindow;
    engine::Ref<ui::Button> m_Info, m_ToUpperButton, m_ToLowerButton;
    engine::Ref<ui::ScrollRect> m_Scroll;
    // Catches taps while the road scrolls by itself.
    engine::Ref<engine::GameObject> m_TouchArea;

    std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> m_Indicators;
    engine::Ref<engine::GameObject> m_MinePanelsRoot;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<SuperManagerSlider> m_Slider;
    engine::Ref<ui::Button> m_ManagerTab, m_BriefcaseTab, m_EquipmentTab;
    engine::Ref<engine::GameObject> m_Cloud;
    engine::Ref<AlertTape> m_AlertTape;
    std::shared_ptr<const ContinentMinesView::ContinentMinesViewConfig> m_ViewConfig;
    ViewPool<MinePanel> m_PanelsPool;
    ViewPool<ThemesSeparator> m_ThemesPool;
    ViewPool<CompleteThemePanel> m_CompleteThemePanelsPool;
    // The gap after the coming-soon title.
    ViewPool<ui::RectTransform> m_CompleteSpacePool;

    // The three tabs; a tab without an action can't be pressed.
    void Init(std::function<void()> openManager, std::function<void()> openBriefcase, std::function<void()> openEquipment);
    void SetSettings(const ContinentMinesWindowSettings* settings, bool isOpenCheats);
    MinePanel* GetElementPool(int index) const;
    // Scroll the road to its far ends; a new scroll or closing the window stops one.
    void ToUpper();
    void ToLower();
    void StopAnimation();
    void OnScrollValueChange();
    void UpdateCloudState(const ContinentMinesWindowSettings& settings);
    std::vector<MinePanel*> Panels() const { return m_PanelsPool.Shown(); }

protected:
    void AtShow() override;
    void AtClose() override;

private:
    void InitPools();
    void UpdatePanels(const ContinentMinesWindowSettings& settings, bool isOpenCheats);
    engine::GameObject* UpperTarget() const;
    engine::GameObject* LowerTarget() const;
    void ScrollTo(engine::GameObject* target);
    tween::TweenPtr m_ScrollAnimation;
    engine::Subscription m_ScrollListener;
};
