#pragma once
// Owns the shop's offer modules and the smart offer queue. The shop controller drives it:
// its initialisation hands over the shop's record (the modules are set up and the pop-ups of
// the packs on sale queued), and its post-initialisation starts the queue.
#include <map>
#include <memory>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "shop/Offers/IOfferPopupGate.h"
#include "shop/Offers/IShopOfferModule.h"
#include "shop/Offers/SmartOfferStack.h"
#include "shop/ShopData.h"

class ShopOfferModule;

class ShopOfferController final : public SoloController<ShopOfferController>, public Hollin::Injectable, public MasterFSM::IControlEntity {
public:
    // Every module, and those of them bound to a saved pack.
    Hollin::InjectList<IShopOfferModule> m_ShopOfferModules{this};
    Hollin::InjectList<IOldShopOfferModule> m_OldShopOfferModule{this};

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    void Initialization(const ShopData& shopData);
    void PostInitialization();
    void ClearWindowStack();

    // The module of a saved pack; none when no module sells it.
    IOldShopOfferModule* FindModule(ShopPackType type) const;
    // Opens the pack's pop-up (the location offers, when the player first arrives there).
    void ShowSmartOffer(ShopPackType type);
    SmartOfferStack* Stack() const { return m_ISmartOfferStack.get(); }

    static constexpr float kRetryPeriod = 0.5f;

protected:
    // A pop-up that waited for a busy screen is tried again now and then.
    void Update() override;

private:
    void ConfigurationMapShopOfferModules();

    std::map<ShopPackType, IOldShopOfferModule*> m_MapShopOfferModules;
    std::unique_ptr<SmartOfferStack> m_ISmartOfferStack;
    float m_SinceRetry = 0;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IPrestigeController> m_PrestigeController{this};
    // The first mine's shafts that start the queue; without them the queue never starts (logged).
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    // What else holds the queue's pop-ups back (a forced tutorial step); may be none.
    Hollin::InjectOptional<IOfferPopupGate> m_PopupGate{this};
};

HOLLIN_CLASS(ShopOfferController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 5100));
