#pragma once
// Between the app store and the game: buys a product, shows its price, and gives every
// purchase the store grants exactly once. A granted purchase is given by the delivery
// registered for its product, its transaction is recorded in the shop's record, the game is
// saved, and only then is the store told the purchase is finished; a purchase cut off by a
// kill comes back at the next start and is given then, or, when its save made it to disk
// already, only finished.
#include <functional>
#include <map>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/IStorePurchases.h"
#include "shop/IAppsConfig.h"
#include "shop/IPurchaseNotifier.h"

class ShopController;

class StorePurchasesController final : public engine::Component, public Hollin::Injectable, public MasterFSM::IControlEntity, public IPurchaseNotifier {
public:
    using Delivery = std::function<void()>;
    // Writes the game's records; true when they reached the disk.
    using SaveNow = std::function<bool()>;

    MasterFSM::OperationStatus Initing() override;

    // In place of what the scene holds (tests).
    void SetStore(services::IStorePurchases* store) { m_Store = store; }
    void SetShop(ShopController* shop) { m_Shop = shop; }
    void SetCatalogue(const IAppsConfig* catalogue) { m_Catalogue = catalogue; }
    void SetSaveNow(SaveNow save) { m_SaveNow = std::move(save); }
    // Takes the store's purchases from now on: the shop's packs and the hard-currency packs
    // are delivered here; offers add their own products with RegisterDelivery.
    void Start();

    // What a granted purchase of `product` gives; the last registration holds.
    void RegisterDelivery(IAppType product, Delivery delivery) { m_Deliveries[product] = std::move(delivery); }

    // Asks the store for the product; `done` hears how it ended (granted: already given).
    void Buy(IAppType product, services::IStorePurchases::Callback done);
    // The store's price text of the product; empty when there is no store or no such product.
    std::string GetPrice(IAppType product) const;
    // The number of that price text; 0 when it has none.
    double GetPriceValue(IAppType product) const;

    engine::Event<const IAppConfig&>& OnPurchaseCompleted() override { return m_OnPurchaseCompleted; }

protected:
    // The store may outlive the scene's controllers: it must not call back into this one.
    void OnDestroy() override;

private:
    // `done`, then the player hears how the purchase ended: a failure or a grant on the HUD's
    // toast.
    static services::IStorePurchases::Callback Told(services::IStorePurchases::Callback done);
    void Deliver(const services::StorePurchase& purchase);
    const IAppsConfig& Catalogue() const;
    void RegisterShopDeliveries();

    services::IStorePurchases* m_Store = nullptr;
    ShopController* m_Shop = nullptr;
    const IAppsConfig* m_Catalogue = nullptr;
    SaveNow m_SaveNow;
    // Writes a granted purchase down before it is reported done; without it nothing is saved.
    Hollin::InjectOptional<Controllers::DataLoading::DataController> m_Data{this};
    std::map<IAppType, Delivery> m_Deliveries;
    engine::Event<const IAppConfig&> m_OnPurchaseCompleted;
};

// After the spender cohorts, which count every purchase given, even one from an earlier run.
HOLLIN_CLASS(StorePurchasesController, .MonoController().Implements<MasterFSM::IControlEntity, IPurchaseNotifier>().Stage("GameSceneEndPhase", 5600));
