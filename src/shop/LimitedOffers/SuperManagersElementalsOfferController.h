#pragma once
// The elemental offer: three elemental packs and the set of all three, for 72 hours from the
// first super manager, until everything is bought. Started by the fragment offers'
// controller once the offers' bundle is there.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Testing/ITestPanelShowOffer.h"
#include "core/Timer/TweenTimer.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/LimitedOffers/FragmentsOfferConfig.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "shop/LimitedOffers/LimitedOffersData.h"
#include "shop/LimitedOffers/LimitedOffersServices.h"

class SuperManagersElementalsOfferController final : public engine::Component,
                                                     public MasterFSM::IControlEntity,
                                                     public IDataController,
                                                     public IForceSaveRequester,
                                                     public ITestPanelShowOffer,
                                                     public Hollin::Injectable {
public:
    static constexpr const char* kTimer = "ElementalSpecialOffers";
    static constexpr int kOfferSeconds = 259200;
    static constexpr const char* kWindow = "ElementalsOffer";
    static constexpr const char* kShopPanel = "ElementalsShopOfferPanel";
    // The products: small, medium, big and the set.
    static constexpr IAppType kSmall = IAppType::RuberOffer;
    static constexpr IAppType kMedium = IAppType::ViridisOffer;
    static constexpr IAppType kBig = IAppType::CaeruleusOffer;
    static constexpr IAppType kAll = IAppType::SetElementals;

    void SetServices(LimitedOffersServices services) { m_Services = std::move(services), m_HasServices = true; }
    // What the four products give; called by the fragment offers' controller at start-up.
    void RegisterDeliveries(std::shared_ptr<const FragmentsOfferConfig> config);
    void Init(std::shared_ptr<Utility::IDataLoader> dataLoader, std::shared_ptr<const FragmentsOfferConfig> config);

    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "SuperManagersElementalsOfferController"; }
    std::string RecordTypeName() const override { return ElementalsOfferBuyData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }
    const ElementalsOfferBuyData& Record() const { return m_Data; }

    // A granted product: marks its entry bought (the set marks all four), grants the reward
    // list of every single panel it marked, then checks whether the offer is over.
    void GrantProduct(IAppType product);
    // Ends the offer once the set or all three packs are bought.
    void CheckBuyPanel();
    void OpenWindow();
    // Developer aid: starts the offer now, as the first super manager does.
    tasks::Task<> OpenOfferPanelInShop() override;

    IElementalOfferWindow* Window() const { return m_WindowObject ? m_Window : nullptr; }
    IElementalsShopPanel* ShopPanel() const { return m_PanelObject ? m_Panel : nullptr; }

protected:
    void OnDestroy() override { m_Countdown.KillTimer(); }

private:
    LimitedOffersServices& Services();
    void StartOffer();
    void SpawnAllOffers();
    void RefreshPanels();
    void EndOffer();
    // The reward list of panel i; empty when the config has none.
    const std::vector<RewardConfig>& Rewards(std::size_t panel) const;
    void Save() { m_OnForceSave.Invoke(); }

    LimitedOffersServices m_Services;
    bool m_HasServices = false;
    LimitedOffersServices::Neighbours m_Neighbours{this};
    std::shared_ptr<const FragmentsOfferConfig> m_Config;
    std::shared_ptr<Utility::IDataLoader> m_DataLoader;
    ElementalsOfferBuyData m_Data;
    engine::Event<> m_OnForceSave;
    engine::Subscription m_ManagerAdded;
    IElementalOfferWindow* m_Window = nullptr;
    IElementalsShopPanel* m_Panel = nullptr;
    engine::Ref<engine::GameObject> m_WindowObject, m_PanelObject;
    TweenTimer m_Countdown;
};

HOLLIN_CLASS(SuperManagersElementalsOfferController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester, ITestPanelShowOffer>().Stage("GameScenePhase2", 6100));
