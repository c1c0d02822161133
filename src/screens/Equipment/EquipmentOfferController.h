#pragma once
// The equipment offers in the shop: which offer shows (unlocked by the continent mines
// started, in the shown part of its period, not bought in it), its card in the shop's
// battle-pass section with its countdown, its overview window, and the store purchase whose
// grant pays the offer's reagents and items once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "equipment/Offer/EquipmentOfferConfig.h"
#include "equipment/Offer/EquipmentOfferTimeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/Offers/IShopBattlePassGroup.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "shop/StorePurchasesController.h"

class EquipmentOffer;
class EquipmentSuperManagersData;

class EquipmentOfferController final : public engine::Component, public Hollin::Injectable {
public:
    // What the game gives; tests put their own.
    struct Services {
        std::function<double()> now;
        std::function<int()> countOpenLocation;
        std::function<std::string(IAppType)> price;
        std::function<void(IAppType)> buy;
        std::function<bool()> online;
        std::function<void()> showNoInternet;
        std::function<bool(const IReward&)> collect;
        std::function<std::optional<RewardView>(const IReward&)> view;
        std::function<void(const OverviewSettingsPtr&)> showOverview;
        std::function<void(const OverviewSettingsPtr&)> showReward;
        std::function<void()> refreshEquipmentWindow;
        std::function<IShopBattlePassGroup*()> group;

        // The game's parts the controller takes through its fields, each of which a scene may lack.
        struct Neighbours {
            explicit Neighbours(Hollin::Injectable* owner) : store(owner), configs(owner), record(owner), equipment(owner), group(owner) {}
            Hollin::InjectOptional<StorePurchasesController> store;
            Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> configs;
            Hollin::InjectOptional<EquipmentSuperManagersDataController> record;
            Hollin::InjectOptional<EquipmentSuperManagersController> equipment;
            Hollin::InjectOptional<IShopBattlePassGroup> group;
        };
        // The services over `from`, which must outlive them (the controller holds both); each
        // call reads the neighbour anew, so one destroyed since reads as none.
        static Services FromGame(const Neighbours& from);
    };

    // Binds the tables and the record (asked for at each use: a load puts a new one in
    // place); registers the offers' store deliveries.
    void Init(std::shared_ptr<const EquipmentOfferConfigs> configs, std::shared_ptr<const EquipmentOfferViewConfigs> views,
              std::function<EquipmentSuperManagersData*()> record, Services services);
    bool IsInitialized() const { return m_Configs != nullptr; }

    void UpdateSateOffer();
    void SpawnOffer(const std::string& indexOffer);
    void BuyOffer(const std::string& indexOffer);
    void ShowOfferInfo(const std::string& indexOffer);
    void UpdateOfferTime(const std::string& indexOffer, const std::string& text);
    float GetTime(const std::string& indexOffer) const { return m_Time ? m_Time->GetTime(indexOffer) : 0; }
    void ShowReward(const OverviewSettingsPtr& settings);
    // A card is shown in the shop now.
    bool ClickActiveOffer() const;
    // Developer mode: every offer shows, whatever the progress and the time.
    void ShowFakeOffers();
    OverviewSettingsPtr GetOverviewWindowSettings(const std::string& indexOffer);
    // Pays the offer's rewards once its product was granted.
    void GrantOffer(const std::string& indexOffer);

    EquipmentOffer* Card(const std::string& indexOffer) const;
    EquipmentOfferTimeManager* TimeManager() const { return m_Time.get(); }

protected:
    // Waits for the tables, the record and the continents, then starts once.
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<MainDescriptionSettings> GetSubMainDescriptions(const std::string& indexOffer);
    void RemoveCard(const std::string& indexOffer);
    void RefreshShop();
    EquipmentSuperManagersData* Record() const { return m_Record ? m_Record() : nullptr; }

    std::shared_ptr<const EquipmentOfferConfigs> m_Configs;
    std::shared_ptr<const EquipmentOfferViewConfigs> m_Views;
    std::function<EquipmentSuperManagersData*()> m_Record;
    Services m_Services;
    std::unique_ptr<EquipmentOfferTimeManager> m_Time;
    std::map<std::string, engine::Ref<EquipmentOffer>> m_Cards;
    engine::Subscription m_ContinentMine;
    Services::Neighbours m_Neighbours{this};
    bool m_IsFake = false;
    bool m_Updating = false;
    float m_NextTry = 0;
};

HOLLIN_CLASS(EquipmentOfferController, .MonoController());
