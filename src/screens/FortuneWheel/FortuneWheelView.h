#pragma once
// The wheel's presentation: the HUD button that opens the wheel, the wheel window, and every
// won reward shown once, one at a time, from the two queues the save record keeps (slot
// rewards and extra rewards), so a reward won before a restart is still shown after it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/NoInternetPopup.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/FortuneWheel/FortuneWheelInfoWindow.h"
#include "ui/Hud/CurrencyIndicator.h"

namespace MetaGame::FortuneWheel {

class FortuneWheelWindow;
class FortuneWheelGetRewardPopup;
class SpinSpinYouWinWindow;
class FortunePurchaseConfirmationWindow;

class FortuneWheelView final : public engine::Component, public IFortuneWheelView, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_MechanicButton;
    engine::Ref<ui::Text> m_MechanicButtonTimer;
    engine::Ref<FortuneWheelWindow> m_FortuneWheelWindow;
    engine::Ref<FortuneWheelGetRewardPopup> m_RewardWindow;
    engine::Ref<SpinSpinYouWinWindow> m_SpinSpinYouWin;
    engine::Ref<FortuneWheelInfoWindow> m_InfoWindow;
    FortuneWheelInfoGroupsSettings m_GroupsSettings;
    engine::Ref<FortunePurchaseConfirmationWindow> m_ConfirmationWindow;
    // What a try button opens when no video can be shown.
    engine::Ref<Common::BundlesManagement::NoInternetPopup> m_NoInternetPopup;

    void InitMechanic() override;
    void LaunchMechanic() override;
    void StartRoll(const std::vector<int>* selectedSlotIds, int index) override;
    void SetTryModules(const TryModules* modules) override;
    void StopMechanic(std::function<void()> completeCallback) override;
    void ShowAdditionalReward(int additionalRewardId, int index) override;
    void TickTimer(const TweenTimer& timer) override;
    void ShowConfirmationWindow(const std::string& price, std::function<void()> confirmCallback) override;
    void CloseConfirmationWindow() override;
    void OpenMechanic() override;
    void SetTutorialAction(std::function<void()> callback) override;

    FortuneWheelWindow* GetFortuneWheelWindow() const { return m_FortuneWheelWindow.Get(); }
    // The spins counter: spins of the cycle, less those waiting, plus the one being animated.
    int SpinsShown() const;

protected:
    void OnDestroy() override;

private:
    IFortuneWheelDataController* Data() const { return m_Data.Get(); }
    IFortuneWheelAdditionalRewardsController* Additional() const { return m_Additional.Get(); }
    void ShowReward(bool useWheel, int index);
    void ShowRewardedWindow(int index, bool useWheel);
    void ShowAdditionalQueue(int index);
    void RefreshStrip();
    void RefreshButtons();
    void SwitchOff();
    bool IsWheelWindowOpen() const;

    std::shared_ptr<ISlotsViewConfig> m_SlotsViewConfig;
    std::function<void()> m_CompleteOffMechanicCallback;
    std::unique_ptr<FortuneWheelInfoGroupSettingsConfigurator> m_InfoGroupSettingsConfigurator;
    engine::Subscription m_AllClosedSubscription;
    engine::Subscription m_GreetingSubscription;
    bool m_Animating = false;
    bool m_PopupPending = false;
    // The counters of the prizes queued to be turned to, oldest first: a spin pays its prizes
    // at once, the player sees each won when the wheel stops on it and its pop-up opens.
    std::deque<std::pair<int, std::vector<std::unique_ptr<CurrencyIndicator::Hold>>>> m_PrizeCounters;
    void HoldPrizeCounters(int slotId);
    void ReleasePrizeCounters(int slotId);

    // The wheel's record (spins, prizes not yet shown), its milestones and its slots' looks;
    // without one the view shows that part empty.
    Hollin::InjectOptional<IFortuneWheelDataController> m_Data{this};
    Hollin::InjectOptional<IFortuneWheelAdditionalRewardsController> m_Additional{this};
    Hollin::InjectOptional<IFortuneWheelConfigsProvider> m_Configs{this};
};

HOLLIN_CLASS(FortuneWheelView, .MonoController().Implements<IFortuneWheelView>());

}  // namespace MetaGame::FortuneWheel
