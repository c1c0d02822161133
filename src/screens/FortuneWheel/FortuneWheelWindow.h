#pragma once
// The wheel window: the wheel with its slots placed by grade, one button per try module, the
// spins counter, the strip of extra rewards with their thresholds, the info, close and plus
// buttons and the hard-currency indicator. The view drives it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfig.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Common/ViewPool.h"
#include "screens/FortuneWheel/FortuneWheelEffects.h"
#include "screens/FortuneWheel/FortuneWheelTween.h"
#include "ui/Hud/HardCurrencyIndicator.h"
#include "ui/Windows/Window.h"

class AdvertisingTicketController;
namespace Common::BundlesManagement {
class NoInternetPopup;
}

namespace MetaGame::FortuneWheel {

// A reward's look on the wheel and in the strip.
class FortuneRewardView final : public engine::Component {
public:
    engine::Ref<ui::Image> m_RewardIcon;
    engine::Ref<engine::GameObject> m_TimeContainer;
    engine::Ref<ui::Text> m_TimeText;
    engine::Ref<ui::Text> m_CounterText;

    void SetView(const RewardView* view);
};

// One slot position on the wheel.
class SlotView final : public engine::Component {
public:
    engine::Ref<FortuneRewardView> m_RewardView;
    // The wheel's rotation at which this position stops under the pointer, in degrees.
    float m_CurrentRotate = 0;

    void SetView(std::shared_ptr<ISlotViewConfig> config);
    const ISlotViewConfig* Config() const { return m_SlotViewConfig.get(); }

private:
    std::shared_ptr<ISlotViewConfig> m_SlotViewConfig;
};

struct SlotViewsCollectionByGrade {
    std::vector<engine::Ref<SlotView>> m_Slots;
};

class FortuneWheel final : public engine::Component {
public:
    // Positions by grade, in the order they are filled.
    std::vector<SlotViewsCollectionByGrade> m_SlotsByGrade;

    // Places the slots: each on the next free position of its grade, else of the next higher grade.
    void SetView(std::shared_ptr<ISlotsViewConfig> config);
    SlotView* GetSlotById(int id) const;

private:
    std::shared_ptr<ISlotsViewConfig> m_Config;
    std::vector<int> m_BusySlots;
};

class IWheelAnimator {
public:
    virtual ~IWheelAnimator() = default;
    virtual void StopAnimation() = 0;
    virtual void StartRollAnimation(int selectedSlotId, std::function<void()> completeCallback) = 0;
};

class WheelAnimator final : public IWheelAnimator {
public:
    WheelAnimator(FortuneWheel* wheel, FortuneWheelTween* wheelTweener, services::ISoundPlayer* settingsController)
        : m_Wheel(wheel), m_WheelTweener(wheelTweener), m_SettingsController(settingsController) {}
    ~WheelAnimator() override { StopAnimation(); }
    void StopAnimation() override;
    void StartRollAnimation(int selectedSlotId, std::function<void()> completeCallback) override;

private:
    tween::TweenPtr m_Animation;
    engine::Ref<FortuneWheel> m_Wheel;
    engine::Ref<FortuneWheelTween> m_WheelTweener;
    services::ISoundPlayer* m_SettingsController = nullptr;
};

class FortuneButtonOfGetTry final : public engine::Component {
public:
    engine::Ref<ui::Button> m_GetTryButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_PriceWithoutSellText;
    engine::Ref<ui::Text> m_SpinsText;
    engine::Ref<engine::GameObject> m_SellLabel;
    engine::Ref<engine::GameObject> m_HardModule;
    engine::Ref<engine::GameObject> m_AdsModule;
    engine::Ref<engine::GameObject> m_TicketModule;

    void Init(Common::BundlesManagement::NoInternetPopup* noInternetPopup);
    void SetModule(std::shared_ptr<IFortuneWheelModuleOfTrys> module);
    void Click();
    void SetEnable();
    void SetDisable();
    const IFortuneWheelModuleOfTrys* Module() const { return m_ModuleOfTrys.get(); }

private:
    std::shared_ptr<IFortuneWheelModuleOfTrys> m_ModuleOfTrys;
    Common::BundlesManagement::NoInternetPopup* m_NoInternetPopup = nullptr;
    AdvertisingTicketController* m_TicketController = nullptr;
};

struct AdditionalRewardSettings {
    std::string m_BackSprite;
    ui::Color m_TintColor{0, 0, 0, 0.55f};
    ui::Color m_ShineColor{1, 1, 1, 1};
};

// Indexed by grade; a grade beyond the list takes its last entry.
struct AdditionalRewardSettingsConfig {
    std::vector<AdditionalRewardSettings> m_Settings;
};

class AdditionalRewardModuleView final : public engine::Component {
public:
    engine::Ref<FortuneRewardView> m_RewardView;
    engine::Ref<engine::GameObject> m_CollectedBack;
    engine::Ref<ui::Image> m_BackImage;
    engine::Ref<ui::Image> m_Shine;
    engine::Ref<ui::Text> m_TitleText;

    void SetRewardModule(std::shared_ptr<IAdditionalRewardModule> module, const AdditionalRewardSettings* settings);
    const IAdditionalRewardModule* Module() const { return m_RewardModule.get(); }
    bool IsCollectedShown() const { return m_CollectedBack && m_CollectedBack->ActiveSelf(); }
    // The tile as a milestone of the wheel: its reward, picture, back and spin count, for the
    // flyer that shows the reward when it is won.
    RoulerreElementPerpoul* Milestone() const { return m_Milestone.Get(); }

private:
    std::shared_ptr<IAdditionalRewardModule> m_RewardModule;
    engine::Ref<RoulerreElementPerpoul> m_Milestone;
};

// The strip of extra rewards.
class AdditionalRewardsContainer final : public engine::Component {
public:
    ViewPool<AdditionalRewardModuleView> m_Pool;
    AdditionalRewardSettingsConfig m_ViewConfig;

    void SetViewModules(const AdditionalRewardModules* modules);
    void SetCollected(const std::vector<int>* ids);
    void StopMechanic();
    const std::vector<engine::Ref<AdditionalRewardModuleView>>& Views() const { return m_RewardViews; }

private:
    std::vector<engine::Ref<AdditionalRewardModuleView>> m_RewardViews;
};

class FortuneWheelWindow final : public Window {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<FortuneButtonOfGetTry>> m_GetTryButtons;
    engine::Ref<ui::Button> m_TutorialButton;
    engine::Ref<FortuneWheel> m_Wheel;
    engine::Ref<AdditionalRewardsContainer> m_AdditionalRewards;
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<HardCurrencyIndicator> m_HardCurrencyIndicator;
    engine::Ref<ui::Text> m_CountOfSpinsText;
    engine::Ref<FortuneWheelTween> m_WheelTweener;
    engine::Ref<ui::Button> m_PlusButton;

    void Init(std::function<void()> infoButtonCallback, services::ISoundPlayer* settings, Common::BundlesManagement::NoInternetPopup* noInternetPopup);
    void SetTutorialAction(std::function<void()> callback);
    void SerTutorialMode(bool isTutorial);
    void SetModules(const TryModules* modules);
    void UpdateView();
    void UpdateCountOfSpins(int spins);
    void BlockTryModulesButtons();
    void ActivateTryModulesButtons();
    void StartRoll(int selectedSlotId, std::function<void()> completeCallback);
    void SetView(std::shared_ptr<ISlotsViewConfig> config);
    AdditionalRewardsContainer* GetAdditionalRewardsContainer() const { return m_AdditionalRewards.Get(); }
    bool IsTutorialMode() const { return m_IsTutorialMode; }
    bool IsRolling() const { return m_Rolling; }

protected:
    void OnDestroy() override { m_Animator.reset(); }

private:
    std::unique_ptr<IWheelAnimator> m_Animator;
    TryModules m_ModulesOfTrys;
    std::function<void()> m_InfoButtonClickCallback;
    bool m_IsTutorialMode = false;
    bool m_Rolling = false;
};

}  // namespace MetaGame::FortuneWheel
