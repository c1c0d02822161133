#pragma once
// The one place through which the three passes reach the screen: it owns the pass window, the
// pop-ups and the reward pop-up, loads each running pass's skin, queues the soon-over and end
// windows so that they never open over another window, chains the end-of-pass reward
// pop-ups and drives the countdown labels from the pass timers.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Orchestration/BattlePassParameters.h"
#include "battlepass/Services/IBattlePassNotificationController.h"
#include "battlepass/Skins/BattlePassSkinConfig.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "battlepass/View/BattlePassViewParameters.h"
#include "content/assets/AssetController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "screens/BattlePass/BattlePassDashBoardWindow.h"
#include "screens/BattlePass/BattlePassEndWindow.h"
#include "screens/BattlePass/BattlePassGetRewardWindow.h"
#include "screens/BattlePass/BattlePassInfoWindow.h"
#include "screens/BattlePass/BattlePassNewLevelAnimator.h"
#include "screens/BattlePass/BattlePassRewardOfferWindow.h"
#include "screens/BattlePass/BattlePassSkin.h"
#include "screens/BattlePass/BattlePassSkipLevelWindow.h"
#include "screens/BattlePass/BattlePassSoonOverWindow.h"
#include "screens/BattlePass/BattlePassStartWindow.h"
#include "screens/BattlePass/BattlePassWindow.h"
#include "screens/BattlePass/BattlePassWindowOpenPremiumAnimator.h"
#include "screens/BattlePass/BattlePassWindowScrollAnimator.h"
#include "screens/BattlePass/RewardWindow.h"
#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

class WindowController;
namespace Common::Assets {
class AssetController;
}
namespace Utility {
class IDataLoader;
}

class BattlePassViewManager final : public engine::Component, public IBattlePassViewManager, public Hollin::Injectable {
public:
    static constexpr const char* m_LocalizeKey = "training_pass/until_end";
    // The premium offer's overview window: its amount, sub-blocks and reward block texts.
    static constexpr const char* m_OfferInfoWindowConfigAsset = "Data/Offers/BattlePassOfferInfoWindowConfig";
    static constexpr const char* m_OfferInfoWindowConfigEntry = "BattlePass";

    // What a pass is made of, for the manager: its record, config, skin entry and engine.
    struct PassParts {
        BattlePassData* m_Data = nullptr;
        const BattlePassConfig* m_Config = nullptr;
        const IBattlePassSkinConfig* m_SkinConfig = nullptr;
        BattlePassManager* m_Engine = nullptr;
    };
    using FindParts = std::function<PassParts(const std::string&)>;

    // ---- set in the scene ----
    engine::Ref<BattlePassWindow> m_BattlePassWindow;
    engine::Ref<BattlePassInfoWindow> m_InfoWindow;
    engine::Ref<BattlePassStartWindow> m_StartWindow;
    engine::Ref<BattlePassSoonOverWindow> m_SoonOverWindow;
    engine::Ref<BattlePassEndWindow> m_BattlePassEndWindow;
    engine::Ref<RewardWindow> m_BattlePassRewardWindow;
    engine::Ref<BattlePassRewardOfferWindow> m_BattlePassRewardOfferWindow;
    engine::Ref<BattlePassGetRewardWindow> m_BattlePassGetRewardWindow;
    engine::Ref<BattlePassSkipLevelWindow> m_SkipLevelWindow;
    engine::Ref<BattlePassDashBoardWindow> m_BattlePassDashBoardWindow;
    engine::Ref<ui::Button> m_InfoWindowButton;
    std::vector<engine::Ref<Window>> m_WindowsToCloseAtEnd;
    // None: the premium offer's window shows only what the pass's skin gives.
    std::shared_ptr<const OfferInfoWindowConfig> m_OfferInfoWindowConfig;
    // The shipped config's entry of the passes' premium offer; none, logged, when it cannot be read.
    static std::shared_ptr<const OfferInfoWindowConfig> LoadOfferInfoWindowConfig();

    // Sets the windows up; `find` gives a pass's parts (empty: the scene's pass orchestration,
    // without skins). Opening the shop at its pass offers is `openShop` (empty: the shop).
    // The skins load their sprites through `assetController` and their templates from
    // `dataLoader` (none: the scene's asset controller and the windows bundle's loader).
    void Init(FindParts find = {}, std::function<void()> openShop = {}, Common::Assets::AssetController* assetController = nullptr,
              std::shared_ptr<Utility::IDataLoader> dataLoader = nullptr);

    // IBattlePassViewManager
    void InitBattlePass(const ::BattlePassReward& premium, const BattlePassSettings& settings, const BattlePassSettings& premiumSettings,
                        BattlePassViewActions actions, std::optional<DateTime> startPass) override;
    void UpdateStatuses(const std::string& index, const std::vector<LevelStatus>& statuses, const std::vector<LevelStatus>& premiumStatuses) override;
    void NewLevel(const std::string& index) override;
    void ShowBattlePassReward(const std::string& index, int indexReward) override;
    void ShowPremiumBattlePassReward(const std::string& index, int indexReward) override;
    void ShowRewards(const std::string& index, const std::vector<int>& passRewards, const std::vector<int>& premiumPassRewards) override;
    void CloseBuyLevelWindow() override;
    void OffBattlePass(const std::string& index) override;
    void ClearBattlePassSkin(const std::string& index) override;
    tasks::Task<> AddBattlePassSkin(const std::string& index) override;
    void SetStartIndex(const std::string& index) override { m_IndexStartBattlePass = index; }
    void FirstStartBattlePass(const std::string& index) override;
    void FirstSoonOverBattlePass(const std::string& index) override;
    void ShowBattlePassWindow(const std::string& index) override;
    void ShowBattlePassRewardOfferWindow(const std::string& index) override;

    void FirstStartBattlePass() { FirstStartBattlePass(m_IndexStartBattlePass); }
    BattlePassSkin* GetBattlePassSkin(const std::string& index);
    const IBattlePassViewParameters* GetViewParameters(const std::string& index) const;
    // Loads the pass's skin first when it has none.
    tasks::Task<> ShowInfoWindow(std::string key);
    void ShowInfoWindow();
    void ShowBattlePassSkipLevelWindow();
    void ShowBuyLevelWindow() { ShowBattlePassSkipLevelWindow(); }
    void ShowBattlePassGetRewardWindow();
    void ShowOpenPremiumAnimation();
    // The overview window of a pass's premium offer, from the pass's skin and premium rewards;
    // none while the pass has no skin. The test variant loads the skin and shows no rewards.
    std::shared_ptr<OverviewWindowSettings> ConfigureSettings(const std::string& index, IAppType type, std::function<void()> buyCallback);
    tasks::Task<std::shared_ptr<OverviewWindowSettings>> ConfigureTestSettings(std::string index, IAppType type,
                                                                               std::function<void()> buyCallback);
    BattlePassWindowOpenPremiumAnimator* OpenPremiumAnimator() const { return m_OpenPremiumAnimator.get(); }
    BattlePassWindowScrollAnimator* ScrollAnimator() const { return m_ScrollAnimator.get(); }
    BattlePassNewLevelAnimator* NewLevelAnimator() const { return m_NewLevelAnimator.get(); }
    // The last reached free level of the pass's last statuses; -1 when none.
    static int LastReachedLevel(const BattlePassViewLevelsStatuses& statuses);
    // Tests: the services of their own.
    void SetServices(IBattlePassNotificationController* notifications, IBattlePassTimeController* timer, WindowController* windows) {
        m_NotificationsGiven = notifications, m_TimerGiven = timer, m_WindowsGiven = windows;
    }

protected:
    void OnDestroy() override;
    void Update() override;

private:
    struct PassView {
        BattlePassSettings m_Settings;
        BattlePassSettings m_PremiumSettings;
        std::unique_ptr<BattlePassViewParameters> m_Parameters;
    };

    PassParts Parts(const std::string& index) const;
    // Lets the pass's skin go when the pass waits.
    void ReleaseBattlePassSkin(const std::string& index);
    void DeferSkinRelease(const std::string& index);
    bool EndWindowWaits(const std::string& index) const;
    // A coroutine keeps its own copy of the pass id: the caller's may be gone when it resumes.
    tasks::Task<> LoadSkin(std::string index);
    // Completes once the pass's skin load under way, if any, has ended.
    tasks::Task<> SkinReady(const std::string& index);
    IBattlePassNotificationController* Notifications() const;
    IBattlePassTimeController* Timer() const;
    Common::Assets::AssetController* Assets() const;
    std::shared_ptr<Utility::IDataLoader> DataLoader() const;
    WindowController* Windows() const;
    bool HasActiveWindow() const;
    void ShowWaitingStart();
    engine::Event<>* AllWindowsClosed() const;
    bool CheckBuyPass(const std::string& index) const { return m_CheckBuyPass && m_CheckBuyPass(index); }
    void OnEnableBattlePassWindow(const std::string& index);
    void StartCloseBattlePassWindow();
    void ShowFirstInfoWindow(const std::string& index);
    void InitTimer(const std::string& index);
    void UpdateTimer(const std::string& index);
    void OpenEndBattlePassWindow();
    void AnnounceRewards(const std::string& index);
    void ShowSoonOverWindow();
    void OpenShop();
    std::shared_ptr<OverviewWindowSettings> GetConfigureSettings(const std::string& index, IAppType type, std::function<void()> buyCallback,
                                                                 std::optional<RewardsDescriptionSettings> rewardsDescription);

    Hollin::Inject<IBattlePassNotificationController> m_Notifications{this};
    Hollin::Inject<IBattlePassTimeController> m_TimeController{this};
    IBattlePassNotificationController* m_NotificationsGiven = nullptr;
    IBattlePassTimeController* m_TimerGiven = nullptr;
    WindowController* m_WindowsGiven = nullptr;
    FindParts m_FindParts;
    std::function<void()> m_OpenShop;

    std::map<std::string, PassView> m_MapBattlePassViewParameters;
    // Shared with a load under way, which may outlive the skin's place in the map.
    std::map<std::string, std::shared_ptr<BattlePassSkin>> m_MapBattlePassSkin;
    std::map<std::string, tasks::Task<>> m_SkinLoads;
    Common::Assets::AssetController* m_AssetController = nullptr;
    std::shared_ptr<Utility::IDataLoader> m_DataLoader;
    std::map<std::string, std::vector<std::vector<RewardView>>> m_MapRewardView;
    // Passes waiting for the soon-over window, oldest first.
    std::vector<std::string> m_SoonOverStackWindow;
    std::deque<std::string> m_MapIndexEndBattlePassWindow;
    std::map<std::string, TimerAction> m_MapUpdateTimerAction;
    std::string m_LocalizeText;
    std::function<void(const std::string&)> m_OnCloseEndWindowCallback;
    std::unique_ptr<BattlePassWindowScrollAnimator> m_ScrollAnimator;
    std::unique_ptr<BattlePassWindowOpenPremiumAnimator> m_OpenPremiumAnimator;
    std::unique_ptr<BattlePassNewLevelAnimator> m_NewLevelAnimator;
    std::shared_ptr<tween::Sequence> m_BattlePassWindowAnimation;
    std::string m_IndexEndBattlePassWindow;
    std::string m_IndexStartBattlePass;
    std::function<bool(const std::string&)> m_CheckBuyPass;

    engine::Subscription m_EndWindowWait;
    engine::Subscription m_ClearAfterEnd;
    // The passes whose skin goes once the end window has closed.
    std::vector<std::string> m_ClearAfterEndPasses;
    // The pass the end window was last shown for.
    std::string m_EndWindowPass;
    engine::Subscription m_StartWait;
    // The passes whose start window has still to open, first in first out.
    std::deque<std::string> m_StartsWaiting;
    bool m_StartPending = false;
    engine::Subscription m_SoonOverWait;
    engine::Subscription m_AnnounceWait;
    // The reward lists being announced and the next one.
    std::vector<std::vector<RewardView>> m_Announcing;
    std::size_t m_AnnounceNext = 0;
    Hollin::Inject<Common::Assets::AssetController> m_AssetControllerBean{this};
    Hollin::Inject<IWindowsBundlesLoader> m_WindowsBundlesLoader{this};
    Hollin::Inject<StorePurchasesController> m_StorePurchasesController{this};
};

HOLLIN_CLASS(BattlePassViewManager, .MonoController().Implements<IBattlePassViewManager>());
