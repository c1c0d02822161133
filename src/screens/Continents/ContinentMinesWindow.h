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
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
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

class MinePanel final : public engine::Component {
public:
    static constexpr float m_OpenedAlpha = 0.4f;
    static constexpr const char* m_LevelKey = "Mine_Level";

    engine::Ref<ui::Image> m_Background;
    // The mine picture and the block of texts, rewards and buttons change sides on odd mines.
    TwoSidedParent m_MineRoots, m_RewardsRoots;
    engine::GameObject* m_RewardsRoot = nullptr;
    engine::Ref<ui::Image> m_Mine;
    engine::Ref<ui::Image> m_IconCurrency;
    engine::Ref<ui::Text> m_LevelText;
    engine::Ref<engine::GameObject> m_PriceRoot;
    engine::Ref<ui::Image> m_PriceCurrencyIcon;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Button> m_RestartButton, m_TasksButton, m_OpenButton, m_EnterButton, m_BuyButton, m_BackButton, m_OpenLevelButton;
    ViewPool<TaskRewardView> m_RewardsPool;

    void SetSettings(const ContinentMineSettings* settings, bool direction, bool isOpenCheats);
    ui::Button* BuyButton() const { return m_BuyButton.Get(); }
};

class ThemesSeparator final : public engine::Component {
public:
    engine::Ref<ui::Text> m_RibbonText;
    engine::Ref<engine::GameObject> m_Lock;
    engine::Ref<engine::GameObject> m_ComingSoonImage;
    void SetSettings(const ContinentTitleSettings* settings, int theme);
    void SetComingSoon(bool isActive);
};

class CompleteThemePanel final : public engine::Component {
public:
    engine::Ref<ui::Image> m_RewardIcon;
    engine::Ref<ui::Text> m_AmountText;
    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Button> m_CollectButton;
    engine::Ref<ui::Button> m_BackButton;
    void SetSettings(const CompleteThemePanelSettings* settings);
};

// The short banner that tells why a button is refused.
class AlertTape final : public engine::Component {
public:
    float m_ShowTime = 0.25f;
    float m_WaitTime = 1.5f;
    engine::Ref<ui::Text> m_Text;
    void Show(const std::string& text);
    const std::string& LastText() const { return m_Last; }

protected:
    void Update() override;

private:
    std::string m_Last;
    float m_Left = 0;
};

// The continent's rules: three texts and a close button.
class ContinentInfoWindow final : public Window {
public:
    static constexpr const char* m_Keys[] = {"mainland/mainland_rules/body_1", "mainland/mainland_rules/body_2", "mainland/mainland_rules/body_3"};
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_DescriptionsTop, m_DescriptionsMiddle, m_DescriptionsBottom;
    void InitWindow();

protected:
    void AtInit() override {}
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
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
    ViewPool<MinePanel> m_PanelsPool;
    ViewPool<ThemesSeparator> m_ThemesPool;
    ViewPool<CompleteThemePanel> m_CompleteThemePanelsPool;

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
    void AtInit() override {}
    void AtShow() override;
    void AtClose() override;

private:
    void UpdatePanels(const ContinentMinesWindowSettings& settings, bool isOpenCheats);
    engine::GameObject* UpperTarget() const;
    engine::GameObject* LowerTarget() const;
    void ScrollTo(engine::GameObject* target);
    tween::TweenPtr m_ScrollAnimation;
    engine::Subscription m_ScrollListener;
};
