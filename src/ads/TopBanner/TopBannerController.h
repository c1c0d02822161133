#pragma once
// Whether the banner ad is on the screen. The banner is switched on by remote configuration
// only: its thresholds come as the live-ops value "TopBanner" and are saved. It shows once
// the player has played long enough and built up the first mine, hides while an interstitial
// or a rewarded video runs, goes for good once a no-ads product is bought, and moves the
// safe-area panels out of its way whenever it shows or hides. A no-ads product, bought or
// given as a reward, always keeps the banner away.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Interstitial/InterstitialController.h"
#include "ads/ScreenArea/SafeArea.h"
#include "ads/TimeService/TimeService.h"
#include "ads/TopBanner/TopBannerData.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"

namespace BannerController {

class TopBannerController final : public engine::Component, public Hollin::Injectable, public MasterFSM::IControlEntity, public IDataController {
public:
    static constexpr int m_LoadOrder = 1000;
    static constexpr LocationKey m_TargetLocation{Island::Island1, Location::Location1};
    // Subscribes its argument to something after which the banner is looked at again.
    using Trigger = std::function<engine::Subscription(std::function<void()>)>;

    // ---- set in the scene ----
    std::vector<engine::Ref<ScreenArea::SafeArea>> m_SafeArea;
    std::vector<Trigger> m_Triggers;
    // The player's number of store purchases; none counts as 0.
    std::function<int()> m_TotalInApps;

    void UpdateState();
    // The developer panel's switch.
    void ToggleBannerUpdateState(bool isOn);
    void SetBunner(bool isActive);
    bool GetCanShow();
    bool IsShown() const { return m_IsShown; }
    TopBannerData& Data() { return *m_Data; }

    int LoadOrder() const override { return m_LoadOrder; }
    std::unique_ptr<::Data> GetSave() override;
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "BannerController.TopBannerController"; }
    std::string RecordTypeName() const override { return TopBannerData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override;

protected:
    void OnDestroy() override;

private:
    void Show();
    void Hide();

    std::shared_ptr<TopBannerData> m_Data = std::make_shared<TopBannerData>();
    bool m_IsWasOpen = false;
    bool m_IsCanShowBanner = false;
    bool m_IsShown = false;
    std::vector<engine::Subscription> m_Subscriptions;

    Hollin::Inject<InterstitialController> m_Interstitial{this};
    Hollin::Inject<Core::Ads::TimeService::TimeService> m_Times{this};
    Hollin::Inject<IPrestigeController> m_Prestige{this};
    Hollin::Inject<IMinesState> m_Mines{this};
};

HOLLIN_CLASS(TopBannerController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameSceneEndPhase", 5020));

}  // namespace BannerController
