#pragma once
// The advertising tickets: each one replaces one rewarded video. Tickets come as rewards and
// in ticket packs from the store; the router spends one per rewarded request. The buy pop-up
// is asked for when one ticket is left after spending, and after every third rewarded video
// that paid out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Tickets/AdvertisingTicketConfig.h"
#include "ads/Tickets/AdvertisingTicketData.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/Cohort/CohortController.h"
#include "shop/StorePurchasesController.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/Views/RewardView.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

class AdvertisingTicketController final : public engine::Component, public MasterFSM::IControlEntity, public IDataController, public Hollin::Injectable {
public:
    static constexpr const char* m_TikenEndText = "tickets_oneleft";
    static constexpr const char* m_RewardText = "tickets_info_2";

    int LoadOrder() const override { return 1111; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "AdvertisingTicketController"; }
    std::string RecordTypeName() const override { return AdvertisingTicketData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override;

    int TicketCount() const { return m_Data.m_TicketCount; }
    bool IsTicketAvailable() const { return m_Data.m_TicketCount - 1 >= 0; }
    // Spends `count` tickets when there are that many; `source` names the place for analytics.
    bool TryDecreaseTickets(int count, const std::string& source);
    void IncreaseTickets(int count);
    // Developer aid: no tickets, without an event.
    void ResetTicket() { m_Data.m_TicketCount = 0; }
    // The feature is on: a config that says so, and the old no-ads product not owned.
    bool IsEnabled() const { return m_Enabled; }
    const AdvertisingTicketData& Data() const { return m_Data; }

    // One pack of the buy pop-up: the product, the views of its rewards (tickets first, then
    // hard currency), the crossed-out amount and the store's price text.
    struct PackOffer {
        IAppType product = IAppType::start_pack_ticket;
        std::vector<RewardView> views;
        int oldReward = 0;
        std::string price;
    };
    // The two packs the pop-up offers the player's cohort; none without an entry for it.
    std::vector<PackOffer> PopUpOffers() const;
    // The packs of the shop's tickets section, one per config row, in order.
    std::vector<PackOffer> ShopOffers() const;

    // The rewards a ticket pack gives, in the config's order.
    std::vector<std::shared_ptr<IReward>> PackRewards(IAppType product) const;
    // Buys a ticket pack in the store; its rewards are given when the store grants it.
    void Buy(IAppType product, std::function<void(bool)> done = nullptr);

    // In place of what the scene holds (tests).
    void SetConfig(std::shared_ptr<AdvertisingTicketConfig> config) { m_Config = std::move(config); }
    // Runs once the config is read: switches the feature on or off.
    void Init();

    engine::Event<int>& OnTicketCountChange() { return m_OnTicketCountChange; }
    // The buy pop-up is asked for, with the localization key of its header.
    engine::Event<const std::string&>& OnShowTicketPopUp() { return m_OnShowTicketPopUp; }

private:
    void RewardedAdShown();
    void ShowTicketPopUp(const std::string& text);
    void GivePack(IAppType product);
    PackOffer MakeOffer(IAppType product) const;

    AdvertisingTicketData m_Data;
    std::shared_ptr<AdvertisingTicketConfig> m_Config;
    bool m_Enabled = false;
    engine::Event<int> m_OnTicketCountChange;
    engine::Event<const std::string&> m_OnShowTicketPopUp;
    engine::Subscription m_RewardedShown;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<StorePurchasesController> m_StorePurchasesController{this};
    Hollin::Inject<Сohort::CohortController> m_CohortController{this};
    Hollin::Inject<RewardViewConfiguratorsContainer> m_RewardViewConfiguratorsContainer{this};
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
};

HOLLIN_CLASS(AdvertisingTicketController, .MonoController()
                                              .Implements<MasterFSM::IControlEntity, IDataController>()
                                              .Stage("GameScenePhase2", 5150));
