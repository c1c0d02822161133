/*
 * Runs a timed offer of three packs and a set: it decides whether the offer starts, resumes or is
 * over, shows its views and hands out what was bought. RegisterDeliveries needs no view, while
 * Init takes the loader and picks the path: SpawnAllOffers for a running timer, StartOffer for an
 * owned super manager, or a subscription that waits for one. The saved record m_Data ties these
 * together, holding the timer, the bought marks and the mark that ends the offer. Purchases come
 * back through GrantProduct, which refreshes the window and lets CheckBuyPanel end the offer.
 */
#include "shop/LimitedOffers/SuperManagersElementalsOfferController.h"

#include <algorithm>

#include "core/DebugExtension.h"

using Core::Ads::TimeService::TimeType;

LimitedOffersServices& SuperManagersElementalsOfferController::Services() {
    if (!m_HasServices) {
        m_Services = LimitedOffersServices::FromGame(m_Neighbours);
        m_HasServices = true;
    }
    return m_Services;
}

// A null record or one of another type gives the defaults, so m_Data is usable either way.
void SuperManagersElementalsOfferController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<ElementalsOfferBuyData*>(data.get());
    m_Data = record ? *record : ElementalsOfferBuyData();
    // A list that lost entries is repaired, keeping what was bought.
    for (const OfferPanelConfig& entry : ElementalsOfferBuyConfig::Default().m_OfferPanelConfigs)
        if (!m_Data.m_Config.Find(entry.AppType)) {
            DebugExtension::LogError(*this, ">> the saved purchase list lacks " + ToString(entry.AppType) + ": added, not bought");
            m_Data.m_Config.m_OfferPanelConfigs.push_back(entry);
        }
}

// The result is a reference, so the empty answer is a static list that outlives the call. A
// missing config and an index past the end both give it.
const std::vector<RewardConfig>& SuperManagersElementalsOfferController::Rewards(std::size_t panel) const {
    static const std::vector<RewardConfig> kNone;
    if (!m_Config || panel >= m_Config->m_ElementalsOfferInfo.size()) return kNone;
    return m_Config->m_ElementalsOfferInfo[panel].m_Reward;
}

void SuperManagersElementalsOfferController::RegisterDeliveries(std::shared_ptr<const FragmentsOfferConfig> config) {
    if (config) m_Config = std::move(config);
    auto& s = Services();
    if (!s.registerDelivery) return;
    // The handlers hold a Ref instead of this, so a delivery that comes after the component is
    // gone does nothing.
    engine::Ref<SuperManagersElementalsOfferController> self(this);
    for (IAppType product : {kSmall, kMedium, kBig, kAll})
        s.registerDelivery(product, [self, product] {
            if (self) self->GrantProduct(product);
        });
}

void SuperManagersElementalsOfferController::Init(std::shared_ptr<Utility::IDataLoader> dataLoader, std::shared_ptr<const FragmentsOfferConfig> config) {
    m_DataLoader = std::move(dataLoader);
    if (config) m_Config = std::move(config);
    if (!m_Config) {
        DebugExtension::LogError(*this, ">> no FragmentsOfferConfig: the elemental offer is off");
        return;
    }
    if (m_Config->m_ElementalsOfferInfo.size() < 3)
        DebugExtension::LogError(*this, ">> FragmentsOfferConfig has " + std::to_string(m_Config->m_ElementalsOfferInfo.size()) +
                                            " elemental reward lists for 3 panels: the missing ones give nothing");
    auto& s = Services();
    const RefTimer* timer = s.time ? s.time->GetTime(kTimer) : nullptr;
    // Resumes an offer started earlier. The timer must be copied into the record before
    // SpawnAllOffers, which returns without one. The window opens by itself here, whereas
    // StartOffer leaves it closed.
    if (!m_Data.m_IsBuyAllPanel && timer && m_Data.m_OffersShowed && !timer->IsCompleted()) {
        m_Data.m_SpecialOffersTimer = *timer;
        SpawnAllOffers();
        OpenWindow();
        return;
    }
    const int owned = s.ownedSuperManagers ? s.ownedSuperManagers() : 0;
    if (m_Data.m_IsBuyAllPanel) return;
    // A started offer is over whether its timer has completed or is gone. What is left for
    // StartOffer is a player who owns a super manager but has not had the offer yet.
    if (owned >= 1) {
        if (m_Data.m_OffersShowed && timer && timer->IsCompleted()) return;
        if (m_Data.m_OffersShowed && !timer) return;  // started once and its timer is gone: over
        StartOffer();
        return;
    }
    if (!s.onAddSuperManager) return;
    engine::Ref<SuperManagersElementalsOfferController> self(this);
    m_ManagerAdded = s.onAddSuperManager->Subscribe([self] {
        if (self && !self->m_Data.m_OffersShowed) self->StartOffer();
    });
}

void SuperManagersElementalsOfferController::StartOffer() {
    m_ManagerAdded = {};
    auto& s = Services();
    if (!s.time) {
        DebugExtension::LogError(*this, ">> no named timers: the elemental offer cannot start");
        return;
    }
    // Timer, record and flag are set and saved before anything is shown: SpawnAllOffers reads the
    // timer from the record, and m_OffersShowed lets a later Init resume the offer instead of
    // starting the time again.
    s.time->EditOrCreateTime(TimeType::SavedTime, kTimer, kOfferSeconds);
    if (const RefTimer* timer = s.time->GetTime(kTimer)) m_Data.m_SpecialOffersTimer = *timer;
    m_Data.m_OffersShowed = true;
    Save();
    SpawnAllOffers();
}

void SuperManagersElementalsOfferController::SpawnAllOffers() {
    if (m_Data.m_IsBuyAllPanel || !m_Data.m_SpecialOffersTimer || m_Data.m_SpecialOffersTimer->IsCompleted()) return;
    auto& s = Services();
    engine::Ref<SuperManagersElementalsOfferController> self(this);
    // Spawned once; a later call finds the object and only refreshes it.
    if (!m_WindowObject && s.spawnWindow) {
        m_WindowObject = s.spawnWindow(m_DataLoader.get(), kWindow);
        m_Window = m_WindowObject ? m_WindowObject->GetComponent<IElementalOfferWindow>() : nullptr;
    }
    const RefTimer timer = *m_Data.m_SpecialOffersTimer;
    if (IElementalOfferWindow* window = Window()) window->SetTimer(&timer);
    RefreshPanels();
    if (!m_PanelObject && s.spawnShopCard) {
        m_PanelObject = s.spawnShopCard(m_DataLoader.get(), kShopPanel);
        m_Panel = m_PanelObject ? m_PanelObject->GetComponent<IElementalsShopPanel>() : nullptr;
    }
    if (IElementalsShopPanel* panel = ShopPanel())
        panel->Show(&timer, [self] {
            if (self) self->OpenWindow();
        });
    if (ISuperOfferButton* button = s.superOfferButton ? s.superOfferButton() : nullptr)
        button->Init([self] {
            if (self) self->OpenWindow();
        });
    // The end of the time only takes down the views. m_IsBuyAllPanel stays false, and a later Init
    // knows the offer is over from m_OffersShowed together with the completed timer.
    m_Countdown.SetTimer(0, std::max(0.f, timer.TimeLeft()), {}, [self] {
        if (!self) return;
        if (IElementalOfferWindow* window = self->Window())
            if (window->IsOpen()) window->CloseWindow();
        if (IElementalsShopPanel* panel = self->ShopPanel()) panel->Hide();
        if (ISuperOfferButton* button = self->m_Services.superOfferButton ? self->m_Services.superOfferButton() : nullptr) button->HideSuperOffer();
        if (self->m_Services.updateShopLayout) self->m_Services.updateShopLayout();
    });
    if (s.updateShopLayout) s.updateShopLayout();
}

void SuperManagersElementalsOfferController::RefreshPanels() {
    IElementalOfferWindow* window = Window();
    if (!window) return;
    auto& s = Services();
    auto& entries = m_Data.m_Config.m_OfferPanelConfigs;
    // The set bought marks every entry.
    if (const OfferPanelConfig* all = m_Data.m_Config.Find(kAll); all && all->IsBuy)
        for (OfferPanelConfig& entry : entries) entry.IsBuy = true;
    std::vector<ElementalPanelInfo> panels;
    // The position here is also the index into the config's reward lists. It must agree with
    // listOf in GrantProduct, or the window would show other rewards than the purchase gives.
    const IAppType order[] = {kBig, kMedium, kSmall};
    for (std::size_t i = 0; i < 3; ++i) {
        ElementalPanelInfo info;
        info.product = order[i];
        const OfferPanelConfig* entry = m_Data.m_Config.Find(order[i]);
        info.bought = entry && entry->IsBuy;
        info.price = s.priceText ? s.priceText(order[i]) : std::string();
        info.rewards = s.rewardViews ? s.rewardViews(Rewards(i)) : std::vector<RewardView>{};
        panels.push_back(std::move(info));
    }
    ElementalPanelInfo all;
    all.product = kAll;
    // One bought entry is enough to mark the set bought: after the small pack alone, the set is
    // passed as bought while big and medium stay unbought.
    all.bought = std::any_of(entries.begin(), entries.end(), [](const OfferPanelConfig& e) { return e.IsBuy; });
    all.price = s.priceText ? s.priceText(kAll) : std::string();
    window->SetPanels(panels, all, [buy = s.buy](IAppType product) {
        if (buy) buy(product);
    });
}

void SuperManagersElementalsOfferController::GrantProduct(IAppType product) {
    auto& entries = m_Data.m_Config.m_OfferPanelConfigs;
    // The reward list of a product is the one of its panel: big 0, medium 1, small 2.
    auto listOf = [](IAppType p) -> std::size_t { return p == kBig ? 0 : p == kMedium ? 1 : 2; };
    auto& s = Services();
    // For the set every entry matches: the packs grant lists 0, 1 and 2, and the set's own entry
    // is only marked. For kMedium one entry matches and grants list 1.
    for (OfferPanelConfig& entry : entries) {
        if (entry.AppType != product && product != kAll) continue;
        if (entry.IsBuy && entry.AppType != kAll)
            DebugExtension::LogError(*this, ">> " + ToString(entry.AppType) + " was bought once more: given again");
        entry.IsBuy = true;
        if (entry.AppType != kAll && s.grant) s.grant(Rewards(listOf(entry.AppType)));
    }
    // The marks are saved before the views change. CheckBuyPanel comes last because it may close
    // the window that RefreshPanels has just updated.
    Save();
    RefreshPanels();
    CheckBuyPanel();
}

void SuperManagersElementalsOfferController::CheckBuyPanel() {
    // An unbought set is skipped, so three bought packs reach EndOffer without it. An unbought
    // pack standing before a bought set would return early, which is why GrantProduct marks every
    // entry for the set.
    for (const OfferPanelConfig& entry : m_Data.m_Config.m_OfferPanelConfigs) {
        if (entry.AppType == kAll) {
            if (entry.IsBuy) break;
            continue;
        }
        if (!entry.IsBuy) return;
    }
    EndOffer();
}

void SuperManagersElementalsOfferController::EndOffer() {
    // The lasting end mark: Init, SpawnAllOffers and OpenWindow do nothing more for the offer once
    // it is set.
    m_Data.m_IsBuyAllPanel = true;
    m_Countdown.KillTimer();
    if (IElementalOfferWindow* window = Window())
        if (window->IsOpen()) window->CloseWindow();
    if (IElementalsShopPanel* panel = ShopPanel()) panel->Hide();
    if (ISuperOfferButton* button = Services().superOfferButton ? Services().superOfferButton() : nullptr) button->HideSuperOffer();
    if (Services().updateShopLayout) Services().updateShopLayout();
    Save();
}

void SuperManagersElementalsOfferController::OpenWindow() {
    if (m_Data.m_IsBuyAllPanel) return;
    RefreshPanels();
    if (IElementalOfferWindow* window = Window()) window->Open();
}

tasks::Task<> SuperManagersElementalsOfferController::OpenOfferPanelInShop() {
    // Cleared first, since SpawnAllOffers shows nothing while the mark is set. Entries already
    // bought stay marked in the restarted offer.
    m_Data.m_IsBuyAllPanel = false;
    StartOffer();
    co_return;
}
