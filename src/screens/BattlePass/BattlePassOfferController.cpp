#include "screens/BattlePass/BattlePassOfferController.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/WindowController.h"

BattlePassViewManager* BattlePassOfferController::View() const {
    if (m_ViewGiven) return m_ViewGiven;
    return dynamic_cast<BattlePassViewManager*>(Hollin::Beans::Find<IBattlePassViewManager>());
}

StorePurchasesController* BattlePassOfferController::Store() const {
    return m_StoreGiven ? m_StoreGiven : Hollin::Beans::Find<StorePurchasesController>();
}

void BattlePassOfferController::SetSetting(BattlePassOfferSettings settings) { m_Settings = std::move(settings); }

bool BattlePassOfferController::CheckShowOffer(const ::BattlePassReward& reward) {
    auto [data, config] = m_Settings.m_Find ? m_Settings.m_Find(reward.IndexBattlePass()) : std::pair<const BattlePassData*, const BattlePassConfig*>{};
    if (!data || !config) {
        engine::Debug::LogError("m_MapBattlePassParameters dont index " + reward.IndexBattlePass());
        return false;
    }
    const OfferRewardConfig* offer = config->FindOffer(reward.InAppType());
    return offer && data->GetBuyCount(reward.InAppType()) < offer->m_CountMaxBuyEvent;
}

void BattlePassOfferController::StartBattlePass(const std::string& index) {
    auto [data, config] = m_Settings.m_Find ? m_Settings.m_Find(index) : std::pair<const BattlePassData*, const BattlePassConfig*>{};
    if (!config) return;
    for (const OfferRewardConfig& offer : config->m_Offers) {
        const ::BattlePassReward reward(index, offer.m_IAppType);
        if (!CheckShowOffer(reward)) {
            RemoveOffer(offer.m_IAppType);
            continue;
        }
        // A purchase granted by the store, also one cut off by a kill and handed over at the
        // next start, pays the offer through the orchestration exactly once.
        if (auto* store = Store())
            store->RegisterDelivery(offer.m_IAppType, [this, reward] {
                if (!m_Settings.m_OnBuy) throw std::runtime_error("no pass orchestration");
                m_Settings.m_OnBuy(reward);
            });
        GenerateMapSettings(index, offer.m_IAppType);
        if (offer.m_IsNotification) ShowOfferNotification(index, offer);
    }
}

void BattlePassOfferController::GenerateMapSettings(const std::string& index, IAppType type) {
    if (m_MapSettings.contains(type)) return;
    auto* view = View();
    if (!view) return;
    const ::BattlePassReward reward(index, type);
    if (auto settings = view->ConfigureSettings(index, type, [this, reward] { BuyButtonCallback(reward); })) m_MapSettings[type] = std::move(settings);
}

void BattlePassOfferController::ShowOfferNotification(const std::string& index, const OfferRewardConfig& offer) {
    if (!offer.m_IsNotificationTime) return;
    auto* notifications = Notifications();
    if (!notifications) return;
    notifications->ShowNotification(BattlePassNotificationConfig(ToString(offer.m_IAppType), index, offer.m_ArtName,
                                                                 [] {
                                                                     if (auto* shop = ShopController::Instance()) shop->ShowWindowAt(ShopTabs::BattlePassOffer);
                                                                 },
                                                                 true, true));
}

void BattlePassOfferController::ShowOfferBattlePass(const ::BattlePassReward& reward) {
    if (!m_MapSettings.contains(reward.InAppType())) GenerateMapSettings(reward.IndexBattlePass(), reward.InAppType());
    auto it = m_MapSettings.find(reward.InAppType());
    if (it == m_MapSettings.end()) {
        engine::Debug::LogError("BattlePass >> no offer settings for " + ToString(reward.InAppType()));
        return;
    }
    if (auto* timer = Timer()) it->second->SetTimer(timer->GetTime(reward.IndexBattlePass()));
    auto* windows = WindowController::Instance();
    auto* window = windows ? windows->GetWindow<OverviewInappWindow>() : nullptr;
    if (!window) {
        engine::Debug::LogError("BattlePass >> no overview window");
        return;
    }
    window->SetSettings(it->second);
    window->Show();
}

void BattlePassOfferController::BuyButtonCallback(const ::BattlePassReward& reward) {
    auto* store = Store();
    if (!store) {
        engine::Debug::LogError("BattlePass >> no store: " + ToString(reward.InAppType()) + " cannot be bought");
        return;
    }
    store->Buy(reward.InAppType(), {});
}

void BattlePassOfferController::UpdateState(const ::BattlePassReward& reward) {
    if (!CheckShowOffer(reward)) RemoveOffer(reward.InAppType());
}

void BattlePassOfferController::RemoveOffer(IAppType type) { m_MapSettings.erase(type); }

void BattlePassOfferController::OffBattlePass(const std::string& index) {
    auto [data, config] = m_Settings.m_Find ? m_Settings.m_Find(index) : std::pair<const BattlePassData*, const BattlePassConfig*>{};
    if (!config) return;
    for (const OfferRewardConfig& offer : config->m_Offers) {
        RemoveOffer(offer.m_IAppType);
        if (auto* notifications = Notifications()) notifications->HideNotify(ToString(offer.m_IAppType));
        engine::Debug::Log("Delete offer index:" + index + " IAppType:" + ToString(offer.m_IAppType));
    }
}

const OverviewWindowSettings* BattlePassOfferController::Settings(IAppType type) const {
    auto it = m_MapSettings.find(type);
    return it == m_MapSettings.end() ? nullptr : it->second.get();
}
