#pragma once
// The dragon offer (72 hours from the second super manager, bought at most once) and the
// daily fragment packs of the shop (a small and a big one, shown from the first change of the
// briefcase tokens, replaced every day at 12:00 device time by the next entry of their
// lists). Starts the elemental offer once the offers' bundle is there.
//
// The rotation index never leaves the pack lists: past the last entry of the shorter list it
// wraps to 0, and an index saved under a longer list wraps into the current one.
#include <memory>
#include <optional>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Testing/ITestPanelShowOffer.h"
#include "core/Timer/TweenTimer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/LimitedOffers/FragmentsOfferConfig.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "shop/LimitedOffers/LimitedOffersData.h"
#include "shop/LimitedOffers/LimitedOffersServices.h"

class SuperManagersElementalsOfferController;

class SuperManagersFragmentsOfferController final : public engine::Component,
                                                    public MasterFSM::IControlEntity,
                                                    public IDataController,
                                                    public IForceSaveRequester,
                                                    public ITestPanelShowOffer, public Hollin::Injectable {
public:
    static constexpr const char* kBundle = "briefcase/offers";
    static constexpr const char* kSpecialOffersTimer = "SpecialOffers";
    static constexpr const char* kFragmentsOffersTimer = "fragmentOffers";
    static constexpr int kOfferSeconds = 259200;
    static constexpr int kOldPricePercent = 20;
    static constexpr const char* kDragonWindow = "DragonOffer";
    static constexpr const char* kDragonCard = "DragonShopOffer";
    static constexpr const char* kSmallCard = "SmallFragmentsOffer";
    static constexpr const char* kBigCard = "BigFragmentsOffer";
    // The HUD banner of the dragon offer: its key and picture.
    static constexpr const char* kDragonBanner = "DragonOffer";
    static constexpr const char* kDragonBannerSprite = "dragon_offer_banner";

    // Reads the config, registers what the products give, and asks for the offers' bundle.
    MasterFSM::OperationStatus Initing() override;

    // In place of the running game's (tests); set before Initing or Init.
    void SetServices(LimitedOffersServices services) { m_Services = std::move(services), m_HasServices = true; }
    void SetConfig(std::shared_ptr<const FragmentsOfferConfig> config) { m_Config = std::move(config); }
    // The offers' bundle is there: start the offers.
    void Init(std::shared_ptr<Utility::IDataLoader> dataLoader);

    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "SuperManagersFragmentsOfferController"; }
    std::string RecordTypeName() const override { return SuperManagersFragmentsOfferData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }
    const SuperManagersFragmentsOfferData& Record() const { return m_Data; }

    // Developer aid: starts the dragon offer's 72 hours now and deals the fragment packs again.
    tasks::Task<> OpenOfferPanelInShop() override;
    // The dragon window, when the offer runs.
    void OpenDragonWindow();

    // What a granted purchase gives.
    void GrantDragon();
    void GrantPack(IAppType product);

    // The pack list entry of the current rotation; null without a config or with empty lists.
    const OfferInfo* CurrentPack(bool big) const;
    // Seconds from `now` to 12:00 of the next calendar day.
    static int SecondsToNextRotation(DateTime now);

    IDragonOfferWindow* DragonWindow() const { return m_DragonWindow; }
    IOfferShopCard* DragonCard() const { return m_DragonCard; }
    IOfferShopCard* PackCard(bool big) const { return big ? m_BigCard : m_SmallCard; }
    SuperManagersElementalsOfferController* Elementals() const;

protected:
    void OnDestroy() override;

private:
    LimitedOffersServices& Services();
    void RegisterDeliveries();
    void InitDragonOffer();
    void SpawnAndShowDragon();
    void SpawnDragonOffer();
    void CloseDragonOffer();
    void InitShopOffers();
    void RotateShopOffers();
    void GenerateShopOffers();
    void SpawnOffersShop();
    void SetNewOffersData();
    int PacksCount() const;
    const RefTimer* Timer(const char* id) const;
    void Save() { m_OnForceSave.Invoke(); }

    LimitedOffersServices m_Services;
    bool m_HasServices = false;
    std::shared_ptr<const FragmentsOfferConfig> m_Config;
    std::shared_ptr<Utility::IDataLoader> m_DataLoader;
    SuperManagersFragmentsOfferData m_Data;
    engine::Event<> m_OnForceSave;
    engine::Subscription m_ManagerAdded;
    engine::Subscription m_TokensChanged;
    IDragonOfferWindow* m_DragonWindow = nullptr;
    IOfferShopCard* m_DragonCard = nullptr;
    IOfferShopCard* m_SmallCard = nullptr;
    IOfferShopCard* m_BigCard = nullptr;
    engine::Ref<engine::GameObject> m_DragonWindowObject, m_DragonCardObject, m_SmallCardObject, m_BigCardObject;
    TweenTimer m_DragonCountdown;
    TweenTimer m_ShopCountdown;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IDataLoadRequester> m_DataLoadRequester{this};
    LimitedOffersServices::Neighbours m_Neighbours{this};
};

HOLLIN_CLASS(SuperManagersFragmentsOfferController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester, ITestPanelShowOffer>().Stage("GameScenePhase2", 6000));
