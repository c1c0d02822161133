#pragma once
// The gem offers: three gem cards that trade hard currency for the gems the current continent
// mine pays, one gem pack at a time whose tier follows the player through the continent mines
// (each pack sold once), and the daily delivery, a store product that adds super manager 12
// and lets the player collect hard currency once a day for 30 days. Keeps the offers' record,
// gives a granted store purchase what it holds, and hands the offers' state to their cards.
//
// When the delivery's 30 days end, it takes back only the super managers that its own grant
// added: a manager the player already had (won, bought or unlocked from fragments) stays.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "continents/ContinentOfferDatas.h"
#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Currency/ContinentCurrencyType.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/RewardConfig.h"

struct ContinentOffersConstants {
    // A product's position here is its offer index everywhere.
    static constexpr std::array<IAppType, 4> InApps{IAppType::OfferGems1, IAppType::OfferGems2, IAppType::OfferGems3, IAppType::DayVIPDelivery};
    static constexpr std::array<int, 3> m_LevelsSettings{5, 11, 15};
    static constexpr std::array<int, 3> m_CauseOffOfferLevels{0, 6, 26};
    static constexpr int m_CountDays = 30;
    static constexpr int m_IndexDeliveryOffer = 3;
    static constexpr int m_RewardAmout = 200;
    static constexpr const char* m_SupercashCount = "300";
    static constexpr const char* m_LogoCount = "6000";
    static constexpr int m_IndexOfferManager = 12;
    static constexpr const char* m_BoostText = "5X";
    static constexpr const char* m_AmountText = "x1";
};

// One gem card: a disabled card (no gems for that colour in the current mine) has no buy action.
struct ShopCardGemSettings {
    float m_Price = 0;
    Utility::Datas::BigIntegerWrapper m_RewardCount;
    std::string m_NameOffer;
    std::string m_CauseOffOffer;
    ContinentCurrencyType m_ContinentCurrencyType = ContinentCurrencyType::BlueGems;
    std::string m_Icon;
    std::function<void(std::function<void()> done)> m_Buy;
};

struct ContinentCurrencyGemsOfferSettings {
    std::map<ContinentCurrencyType, ShopCardGemSettings> m_Settings;
    void AddSettings(ShopCardGemSettings settings) {
        const ContinentCurrencyType type = settings.m_ContinentCurrencyType;
        m_Settings[type] = std::move(settings);
    }
};

// A gem pack or the delivery as its card shows it; -1 as the index: nothing to offer.
struct ContinentCurrencyOfferSettings {
    int m_LastAvailableIndex = -1;
    int m_IappIndex = -1;
    // The continent mine past which the pack is offered (its description's number).
    int m_TargetMine = -1;
    std::string m_PriceText;
    std::function<void(std::function<void()> done)> m_Buy;
    std::function<void(int amount, int index)> m_Collect;
};

// Where the delivery's card stands at a moment.
struct DeliveryState {
    enum class Look { Buy, CollectReady, CollectWaiting, Hidden };
    Look m_Look = Look::Buy;
    DateTime m_End{};
    DateTime m_NextCollect{};
    int m_CountCollected = 0;
};

// The cards of the offers; the screens implement it.
class IContinentCurrencyOfferViews {
public:
    virtual ~IContinentCurrencyOfferViews() = default;
    virtual void SetGemSettings(const ContinentCurrencyGemsOfferSettings& settings) = 0;
    virtual void SetOfferSettings(const ContinentCurrencyOfferSettings& settings, bool isFakeShow) = 0;
    virtual void SetDeliverySettings(const ContinentCurrencyOfferSettings& settings, const DeliveryState& state, int countDays) = 0;
    // What a granted offer gave.
    virtual void ShowReward(int offerIndex) = 0;
};

class ContinentCurrencyOfferController final : public SoloController<ContinentCurrencyOfferController>,
                                               public MasterFSM::IControlEntity,
                                               public IDataController,
                                               public IForceSaveRequester {
public:
    static constexpr float m_Price = 1500;
    static constexpr const char* m_CauseKey = "mainland/shop/offer_gems/CauseOffOffer";
    static constexpr const char* m_GemsNameKey = "mainland/gems_";

    struct Services {
        // The number (from 1) of the first continent mine whose chain is not done; none without a table.
        std::function<std::optional<int>()> frontierMine;
        // What the first unfinished continent mine pays, by gem colour.
        std::function<std::optional<std::vector<std::optional<Utility::Datas::BigIntegerWrapper>>>()> rewardSums;
        std::function<bool()> isOnline;
        std::function<void()> showNoInternet;
        std::function<bool(const Utility::Datas::BigIntegerWrapper&, const std::string& type, const std::string& item)> tryBuyHard;
        std::function<void(const Utility::Datas::BigIntegerWrapper&)> addHard;
        std::function<void(const Utility::Datas::BigIntegerWrapper&, ContinentCurrencyType)> addGems;
        std::function<std::string(ContinentCurrencyType)> gemIcon;
        std::function<std::string(const std::string&)> localize;
        // Asks the store for the product; `done` hears whether it was granted (already given then).
        std::function<void(IAppType, std::function<void(bool granted)>)> buy;
        std::function<std::string(IAppType)> priceText;
        std::function<void(IAppType, std::function<void()>)> registerDelivery;
        std::function<void(const RewardConfig&)> collectReward;
        std::function<bool(int id)> ownsManager;
        std::function<void(int id)> removeManager;
        std::function<void()> refreshSuperManagerShop;
        services::IAnalyticEvents* analytics = nullptr;
        IContinentCurrencyOfferViews* views = nullptr;
    };

    // The rewards of each offer, by offer index.
    static std::map<int, std::vector<RewardConfig>> GetConfig();
    // The pack tier for a continent mine number: -1 up to 5, then 0, 1, 2 past 5, 11, 15.
    static int GetOfferIndexByLevel(int level);
    // The delivery's card at `now` for its record, bought or not.
    static DeliveryState GetDeliveryState(const ContinentOfferData& record, DateTime now);

    // Registers what the store's products give; call before the store hands over purchases.
    void Init(Services services);
    // The running game's services, taken up by Initing.
    void SetServices(Services services) {
        m_PendingServices = std::move(services);
        m_HasPendingServices = true;
    }
    void SetViews(IContinentCurrencyOfferViews* views) { m_Services.views = views; }

    void ShopBeginShow() { UpdateSettings(); }
    void UpdateSettings();
    // Hard currency for gems: needs a connection, and spends before it gives.
    void BuyGem(std::optional<float> price, std::optional<Utility::Datas::BigIntegerWrapper> count, ContinentCurrencyType type,
                std::function<void()> callback);
    // One daily collection of the delivery; refused while the delivery is not ready.
    bool Collect(int count, int index);
    // What a granted store purchase of the offer at `index` gives.
    void Grant(int index);
    // Takes back what an ended delivery gave; true when it had ended.
    bool CheckDeliveryEnd();
    // Developer aid: every pack card shows on the next update.
    void OpenOfferPanelInShop() { m_IsFakeShow = true; }

    const ContinentCurrencyGemsOfferSettings& GemSettings() const { return m_GemSettings; }
    const ContinentCurrencyOfferSettings& OfferSettings() const { return m_OfferSettings; }
    const ContinentCurrencyOfferSettings& DeliverySettings() const { return m_DeliverySettings; }
    const ContinentOfferDatas& Record() const { return *m_Data; }
    bool IsFakeShow() const { return m_IsFakeShow; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "ContinentCurrencyOfferController"; }
    std::string RecordTypeName() const override { return ContinentOfferDatas().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

protected:
    void Update() override;

private:
    ContinentOfferData& RecordAt(int index);
    std::string Localize(const std::string& key) const;
    void StartPurchase(int index, std::function<void()> done);
    ContinentCurrencyGemsOfferSettings BuildGemSettings();
    ContinentCurrencyOfferSettings BuildOfferSettings(int index, bool available);
    ContinentCurrencyOfferSettings BuildDeliverySettings();

    std::unique_ptr<ContinentOfferDatas> m_Data;
    Services m_Services;
    std::map<int, std::vector<RewardConfig>> m_Configs;
    ContinentCurrencyGemsOfferSettings m_GemSettings;
    ContinentCurrencyOfferSettings m_OfferSettings;
    ContinentCurrencyOfferSettings m_DeliverySettings;
    Services m_PendingServices;
    bool m_HasPendingServices = false;
    bool m_IsFakeShow = false;
    float m_SinceCheck = 0;
    engine::Event<> m_OnForceSave;
};

HOLLIN_CLASS(ContinentCurrencyOfferController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester>().Stage("GameScenePhase2", 5400));
