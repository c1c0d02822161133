#pragma once
// The offers each pass sells in the store (its premium track among them): whether an offer
// may still be bought in this run, its card in the shop's battle-pass section, its overview
// window, its HUD side button with the pass's countdown, and the store purchase whose grant
// the pass orchestration pays out.
#include <map>
#include <memory>
#include <string>

#include "battlepass/Services/IBattlePassNotificationController.h"
#include "battlepass/Services/IBattlePassOfferController.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "content/assets/AssetController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Testing/ITestPanelShowOffer.h"
#include "platform/engine/GameObject.h"
#include "battlepass/Engine/IBattlePassViewManager.h"
#include "shop/Offers/IShopBattlePassGroup.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

class BattlePassOffer;
class BattlePassViewManager;
class WindowPrefab;

class BattlePassOfferController final : public IBattlePassOfferController, public ITestPanelShowOffer, public Hollin::Injectable {
public:
    void SetSetting(BattlePassOfferSettings settings) override;
    bool CheckShowOffer(const ::BattlePassReward& reward) override;
    void StartBattlePass(const std::string& index) override;
    void OffBattlePass(const std::string& index) override;
    void UpdateState(const ::BattlePassReward& reward) override;
    void ShowOfferBattlePass(const ::BattlePassReward& reward) override;
    // Asks the store for the offer's product; its grant reaches the orchestration once.
    // Offline, the no-connection popup instead.
    void BuyButtonCallback(const ::BattlePassReward& reward);
    // The developer panel's test mode: a card for every offer of every pass that has none,
    // whatever the pass's state and the offer's buy count, whose buy button does nothing and
    // whose info button opens its overview window with test settings, without a countdown.
    tasks::Task<> OpenOfferPanelInShop() override;
    // Opens the offer's overview window with the pass's time left.
    void ShowOverviewInappWindow(const ::BattlePassReward& reward) { ShowOfferBattlePass(reward); }

    // Tests: services of their own.
    void SetServices(BattlePassViewManager* view, StorePurchasesController* store, IBattlePassNotificationController* notifications,
                     IBattlePassTimeController* timer) {
        m_ViewGiven = view, m_StoreGiven = store, m_NotificationsGiven = notifications, m_TimerGiven = timer;
    }
    void SetAssets(Common::Assets::AssetController* assets) { m_AssetsGiven = assets; }
    const OverviewWindowSettings* Settings(IAppType type) const;
    // The offer's card in the shop; null when it has none.
    BattlePassOffer* Card(IAppType type) const;

private:
    BattlePassViewManager* View() const;
    StorePurchasesController* Store() const;
    IBattlePassNotificationController* Notifications() const { return m_NotificationsGiven ? m_NotificationsGiven : m_Notifications.Get(); }
    IBattlePassTimeController* Timer() const { return m_TimerGiven ? m_TimerGiven : m_TimeController.Get(); }
    void GenerateMapSettings(const std::string& index, IAppType type);
    // Not awaited by the caller: the icon is taken from the sprites of the pass's skin label.
    tasks::Task<> ShowOfferNotification(std::string index, OfferRewardConfig offer);
    Common::Assets::AssetController* Assets() const;
    // The card of the offer under the shop's battle-pass section; null (logged) when it cannot be made.
    BattlePassOffer* MakeCard(const std::string& index, const OfferRewardConfig& offer);
    void RemoveOffer(IAppType type);
    tasks::Task<> GenerateTestSettings(std::string index, IAppType type);
    void SpawnCard(const std::string& index, const OfferRewardConfig& offer);
    IShopBattlePassGroup* Group() const { return m_Group.Get(); }
    // The card template of that name from the windows bundle; a name the bundle lacks is taken
    // from the templates the game ships.
    std::shared_ptr<const WindowPrefab> CardTemplate(const std::string& name) const;

    Hollin::Inject<IBattlePassNotificationController> m_Notifications{this};
    Hollin::Inject<IBattlePassTimeController> m_TimeController{this};
    // The game scene's parts; each reads as none in a scene without it.
    Hollin::InjectOptional<IBattlePassViewManager> m_Views{this};
    Hollin::InjectOptional<Common::Assets::AssetController> m_Assets{this};
    Hollin::InjectOptional<StorePurchasesController> m_Store{this};
    Hollin::InjectOptional<IShopBattlePassGroup> m_Group{this};
    Hollin::InjectOptional<IWindowsBundlesLoader> m_Bundles{this};
    BattlePassViewManager* m_ViewGiven = nullptr;
    Common::Assets::AssetController* m_AssetsGiven = nullptr;
    StorePurchasesController* m_StoreGiven = nullptr;
    IBattlePassNotificationController* m_NotificationsGiven = nullptr;
    IBattlePassTimeController* m_TimerGiven = nullptr;
    BattlePassOfferSettings m_Settings;
    std::map<IAppType, std::shared_ptr<OverviewWindowSettings>> m_MapSettings;
    std::map<IAppType, engine::Ref<BattlePassOffer>> m_MapBattlePassOffers;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    // The passes whose countdown already writes into their cards.
    std::map<std::string, bool> m_TickAdded;
};
