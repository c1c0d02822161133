#pragma once
// Drives the chest cards of the shop page. Every chest can be bought for hard currency; with
// free chests switched on ("EnableAdsForChests"), a chest of the "ChestAdsConfig" table can
// also be taken for a rewarded video a number of times a day, with a wait between two views.
// The views are kept by ChestDataController; the days and waits follow the game clock.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/IRewardedAds.h"
#include "shop/ChestsAdsConfig.h"
#include "shop/ChestsData.h"
#include "shop/IChestCard.h"
#include "progression/Cards/CardDescription.h"

class ChestsShopModule final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    static constexpr const char* m_EnableModuleKey = "EnableAdsForChests";
    static constexpr const char* m_AnalyticsKey = "Chest";
    static constexpr const char* m_FreeChestCommon = "FreeChestCommon";
    static constexpr const char* m_FreeChestRare = "FreeChestRare";

    // A chest was paid for (false) or its video watched (true), and its cards are the
    // player's: the shop window shows them.
    engine::Event<const CheastConfig&, const std::vector<CardProgressResult>&, bool> OnChestOpened;
    // The free button was pressed without a connection.
    engine::Event<> OnNoInternet;

    MasterFSM::OperationStatus Initing() override {
        Init();
        return MasterFSM::kDone;
    }

    // The cards of the shop page; `owner` is the component whose life the card shares.
    void AddChest(engine::Component* owner, IChestCard* card);
    // In place of the container's table and constants (tests); an unset one is looked up.
    void SetConfig(std::shared_ptr<const ChestsAdsConfig> config) { m_Config = std::move(config); }
    void SetEnableAds(std::optional<bool> enable) { m_EnableOverride = enable; }
    // Gives a chest's cards; nothing when they cannot be drawn. The shop controller's unless set.
    using Opener = std::function<std::optional<std::vector<CardProgressResult>>(const CheastConfig&)>;
    void SetOpener(Opener opener) { m_Opener = std::move(opener); }

    void Init();
    void InitChests();
    void InitChest(IChestCard& card);
    void BuyCallback(IChestCard& card);
    // The chest info window's buy: paid under the chest's own name, opened without the
    // purchase sound; `paid` runs between the payment and the opening. False when it was not
    // paid or could not be opened (the gems go back).
    bool BuyFromInfo(const CheastConfig& chest, const std::function<void()>& paid = {});
    void AdsButtonCallback(IChestCard& card);

    bool EnableAds() const { return m_EnableAds; }
    // Seconds left of the countdown of a chest; nothing when none runs.
    std::optional<double> CountdownLeft(int chestId) const;

    // The placement of a chest's rewarded video.
    static std::string Placement(const CheastConfig& chest);

protected:
    void Update() override;

private:
    struct Slot {
        engine::Ref<engine::Component> owner;
        IChestCard* card = nullptr;
    };
    struct Countdown {
        std::optional<DateTime> endsAt;
        std::function<void()> onEnd;
    };

    ChestData& GetChestData(const ChestAdsConfig* entry, int chestId);
    void ResetChest(const ChestAdsConfig& entry, ChestData& data) const;
    long long GetCurrentTime(const ChestData& data) const;
    long long GetDuration(const ChestAdsConfig& entry, const ChestData& data) const;
    void CreateTweenTimer(int id, long long seconds, std::function<void()> onEnd);
    ChestsData& Data();
    IChestCard* FindCard(int chestId) const;
    std::optional<std::vector<CardProgressResult>> Open(const CheastConfig& chest);

    std::vector<Slot> m_Chests;
    std::shared_ptr<const ChestsAdsConfig> m_Config;
    std::optional<bool> m_EnableOverride;
    Opener m_Opener;
    bool m_EnableAds = false;
    std::map<int, Countdown> m_TimerMap;
    // Without a data controller (tests of the cards alone): the views of this run.
    ChestsData m_LocalData;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::Inject<services::IRewardedAds> m_RewardedAds{this};
};

HOLLIN_CLASS(ChestsShopModule, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 6700));
