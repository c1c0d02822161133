/*
 * Keeps the shop's pass offers in step with the running passes. StartBattlePass goes through a
 * pass's configured offers, registers each one's delivery with the store, spawns its card,
 * prepares its overview settings and may announce it; UpdateState and OffBattlePass take cards
 * away again. Cards and settings sit in two maps keyed by product type, so a product has at most
 * one of each. A tap on buy only asks the store, and the purchase comes back through the
 * registered delivery. OpenOfferPanelInShop fills the same maps with cards that cannot buy.
 */
#include "screens/BattlePass/BattlePassOfferController.h"

#include <optional>
#include <string>

#include "content/InternetChecker.h"
#include "content/assets/AssetController.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "screens/BattlePass/BattlePassSkin.h"
#include "content/bundles/NoInternetPopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "screens/BattlePass/BattlePassOffer.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "shop/Offers/IShopBattlePassGroup.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowPrefab.h"

// A template from the loaded bundles wins over the one registered in code under the same name,
// which serves as the fallback when there is no loader or the bundle lacks it.
std::shared_ptr<const WindowPrefab> BattlePassOfferController::CardTemplate(const std::string& name) const {
    auto* bundles = m_Bundles.Get();
    std::shared_ptr<Utility::IDataLoader> loader = bundles ? bundles->GetLoader() : nullptr;
    if (std::shared_ptr<WindowPrefab> prefab = loader ? WindowPrefab::Load(*loader, name) : nullptr) return prefab;
    return WindowPrefab::Find(name);
}

// Null when no manager is injected or when it is of another class, so callers check the result.
BattlePassViewManager* BattlePassOfferController::View() const {
    if (m_ViewGiven) return m_ViewGiven;
    return dynamic_cast<BattlePassViewManager*>(m_Views.Get());
}

Common::Assets::AssetController* BattlePassOfferController::Assets() const { return m_AssetsGiven ? m_AssetsGiven : m_Assets.Get(); }

StorePurchasesController* BattlePassOfferController::Store() const { return m_StoreGiven ? m_StoreGiven : m_Store.Get(); }

void BattlePassOfferController::SetSetting(BattlePassOfferSettings settings) { m_Settings = std::move(settings); }

// An offer shows while its purchases are below its limit. With a limit of 1, a count of 0 passes
// (0 < 1) and a count of 1 fails (1 < 1). An unknown pass is logged, whereas an offer absent from
// the pass's config is just refused.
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
                // Throws rather than returning, so the delivery cannot end normally with the offer
                // unpaid.
                if (!m_Settings.m_OnBuy) throw std::runtime_error("no pass orchestration");
                m_Settings.m_OnBuy(reward);
            });
        // A card held from an earlier run of the pass: the pass's cards are made again.
        if (m_MapBattlePassOffers.contains(offer.m_IAppType)) OffBattlePass(index);
        SpawnCard(index, offer);
        GenerateMapSettings(index, offer.m_IAppType);
        // Not awaited: the notification may wait for its icon while the other offers get their
        // cards.
        if (offer.m_IsNotification) (void)ShowOfferNotification(index, offer);
    }
    // One layout pass after the loop covers all the cards just added.
    if (auto* group = Group()) group->UpdateLayout();
}

// Makes a card under the shop's group without storing it or giving it actions; SpawnCard and
// OpenOfferPanelInShop do that. Null means that the group or a usable template was not there,
// which has been logged.
BattlePassOffer* BattlePassOfferController::MakeCard(const std::string& index, const OfferRewardConfig& offer) {
    IShopBattlePassGroup* group = Group();
    engine::GameObject* parent = group ? group->BattlePassGroup() : nullptr;
    if (!parent) {
        engine::Debug::LogError("BattlePass >> the shop has no battle-pass group: no card for " + ToString(offer.m_IAppType));
        return nullptr;
    }
    std::shared_ptr<const WindowPrefab> prefab = CardTemplate(offer.m_PrefabName);
    engine::GameObject* object = prefab ? prefab->Instantiate(parent) : nullptr;
    BattlePassOffer* card = object ? object->GetComponent<BattlePassOffer>() : nullptr;
    if (!card) {
        // The instance is already parented to the group, so one without the card component must be
        // destroyed or it would stay there.
        if (object) engine::Object::Destroy(object);
        engine::Debug::LogError("BattlePass >> no card template " + offer.m_PrefabName + " for " + ToString(offer.m_IAppType));
        return nullptr;
    }
    // Only a warning: the card is still used, and its buttons act on the template's offer rather
    // than on the one asked for here.
    if (!card->m_OfferType || card->m_OfferType->IndexBattlePass() != index || card->m_OfferType->InAppType() != offer.m_IAppType)
        engine::Debug::LogWarning("BattlePass >> the card " + offer.m_PrefabName + " sells another offer than " + index + " " + ToString(offer.m_IAppType));
    // A running pass has its skin; a test card gets it once it has loaded.
    if (auto* view = View())
        if (BattlePassSkin* skin = view->GetBattlePassSkin(index)) card->SetSkin(*skin);
    return card;
}

// Completes a sellable card: actions and price, a place in the map, then the time. The text is set
// at once so that the card does not wait for the first tick.
void BattlePassOfferController::SpawnCard(const std::string& index, const OfferRewardConfig& offer) {
    BattlePassOffer* card = MakeCard(index, offer);
    if (!card) return;
    auto* store = Store();
    card->InitOffer([this](const ::BattlePassReward& reward) { BuyButtonCallback(reward); }, store ? store->GetPrice(offer.m_IAppType) : std::string(),
                    [this](const ::BattlePassReward& reward) { ShowOverviewInappWindow(reward); });
    m_MapBattlePassOffers[offer.m_IAppType] = card;
    if (auto* timer = Timer()) {
        card->SetTimeText(timer->GetTimeText(index));
        // One tick serves the whole pass: for a pass with two offers, the first card adds it and
        // the second finds the flag set.
        if (!m_TickAdded[index]) {
            m_TickAdded[index] = true;
            // The tick keeps the index rather than card pointers and finds config and cards anew
            // each time, so removed cards are skipped and later ones are picked up.
            timer->AddTick(index, TimerAction{this, "BattlePassOfferCards", [this, index] {
                                                  auto [data, config] = m_Settings.m_Find ? m_Settings.m_Find(index)
                                                                                          : std::pair<const BattlePassData*, const BattlePassConfig*>{};
                                                  auto* time = Timer();
                                                  if (!config || !time) return;
                                                  // Every card of the pass shows the same time.
                                                  std::optional<std::string> text;
                                                  for (const OfferRewardConfig& o : config->m_Offers)
                                                      if (BattlePassOffer* c = Card(o.m_IAppType)) {
                                                          // Read on the first card found and reused for the
                                                          // rest; with no cards left it is not asked for at
                                                          // all.
                                                          if (!text) text = time->GetTimeText(index);
                                                          c->SetTimeText(*text);
                                                          // The store's prices may come after the card.
                                                          if (c->Price().empty())
                                                              if (auto* store = Store()) c->SetPrice(store->GetPrice(o.m_IAppType));
                                                      }
                                              }});
        }
    }
}

// Leaves existing settings alone, so repeated calls are harmless. Nothing is stored when the view
// is missing or returns none, and ShowOfferBattlePass can then try again.
void BattlePassOfferController::GenerateMapSettings(const std::string& index, IAppType type) {
    if (m_MapSettings.contains(type)) return;
    auto* view = View();
    if (!view) return;
    const ::BattlePassReward reward(index, type);
    if (auto settings = view->ConfigureSettings(index, type, [this, reward] { BuyButtonCallback(reward); })) m_MapSettings[type] = std::move(settings);
}

// Takes its arguments by value because the coroutine can suspend and go on after the caller's
// loop, and its references, are gone.
tasks::Task<> BattlePassOfferController::ShowOfferNotification(std::string index, OfferRewardConfig offer) {
    if (!offer.m_IsNotificationTime) co_return;
    const std::string label = m_Settings.m_SkinLabel ? m_Settings.m_SkinLabel(index) : std::string();
    Common::Assets::AssetController* assets = Assets();
    std::string icon;
    if (assets) {
        // Turns the load's completion callback into something the coroutine can await.
        tasks::TaskCompletionSource<> loaded;
        assets->LoadAssetByLabelAsync<Common::Assets::SpriteAsset>(label)->OnCompleted([loaded](Common::Assets::LabelHandle&) mutable { loaded.TrySetResult(); });
        co_await loaded.GetTask();
        // Taken as it is now: a sprite outside the label has not loaded and gives no icon.
        std::shared_ptr<Common::Assets::AssetHandle> handle;
        assets->TryGetOrLoadObjectAsync(offer.m_ArtName, handle);
        if (handle && handle->IsDone())
            if (auto sprite = handle->As<Common::Assets::SpriteAsset>()) icon = sprite->Sprite();
    } else {
        engine::Debug::LogError("BattlePass >> no asset controller: the notification of " + ToString(offer.m_IAppType) + " has no icon");
    }
    auto* notifications = Notifications();
    if (!notifications) co_return;
    // The product's name is the notification's key; OffBattlePass hides it by the same string, so
    // the two must agree.
    notifications->ShowNotification(BattlePassNotificationConfig(ToString(offer.m_IAppType), index, icon,
                                                                 [] {
                                                                     if (auto* shop = ShopController::Instance()) shop->ShowWindowAt(ShopTabs::BattlePassOffer);
                                                                 },
                                                                 true, true));
}

// Opens the overview of an offer, creating its settings on demand if StartBattlePass could not.
// The map is searched again afterwards because creation can fail.
void BattlePassOfferController::ShowOfferBattlePass(const ::BattlePassReward& reward) {
    if (!m_MapSettings.contains(reward.InAppType())) GenerateMapSettings(reward.IndexBattlePass(), reward.InAppType());
    auto it = m_MapSettings.find(reward.InAppType());
    if (it == m_MapSettings.end()) {
        engine::Debug::LogError("BattlePass >> no offer settings for " + ToString(reward.InAppType()));
        return;
    }
    // The settings are kept between openings, so the remaining time is set afresh on each one.
    if (auto* timer = Timer()) it->second->SetTimer(timer->GetTime(reward.IndexBattlePass()));
    auto* windows = WindowController::Instance();
    auto* window = windows ? windows->GetWindow<OverviewInappWindow>() : nullptr;
    if (!window) {
        engine::Debug::LogError("BattlePass >> no overview window");
        return;
    }
    // The window gets its settings before it is shown, so it does not appear with those of another
    // offer.
    window->SetSettings(it->second);
    window->Show();
}

// Checks the connection first and then the store, ending with a log entry if either is missing.
// Nothing is granted here: the pass is paid by the delivery that StartBattlePass registered.
void BattlePassOfferController::BuyButtonCallback(const ::BattlePassReward& reward) {
    if (!InternetChecker::IsHaveInternetConnection) {
        engine::Debug::LogWarning("BattlePass >> no connection: " + ToString(reward.InAppType()) + " is not bought");
        if (auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true)) popup->Show(nullptr, false);
        return;
    }
    auto* store = Store();
    if (!store) {
        engine::Debug::LogError("BattlePass >> no store: " + ToString(reward.InAppType()) + " cannot be bought");
        return;
    }
    store->Buy(reward.InAppType(), {});
}

// Can only take an offer away, once its limit is reached; a card comes back only through
// StartBattlePass or the developer panel.
void BattlePassOfferController::UpdateState(const ::BattlePassReward& reward) {
    if (!CheckShowOffer(reward)) RemoveOffer(reward.InAppType());
}

// Drops the card and the overview settings of a product. It may be called for a product without a
// card, as StartBattlePass does for one that is sold out.
void BattlePassOfferController::RemoveOffer(IAppType type) {
    if (auto it = m_MapBattlePassOffers.find(type); it != m_MapBattlePassOffers.end()) {
        // The map's reference may already be null if the card was destroyed elsewhere; the entry
        // is erased all the same.
        if (BattlePassOffer* card = it->second.Get()) {
            card->SetInactive();
            engine::Object::Destroy(card->GetGameObject());
        }
        m_MapBattlePassOffers.erase(it);
        if (auto* group = Group()) group->UpdateLayout();
    }
    // Outside the branch above, since settings can exist without a card when MakeCard has failed.
    m_MapSettings.erase(type);
}

// Needs the pass's config to know which products to clear, so it must run while m_Find still finds
// the pass; otherwise it returns with nothing removed.
void BattlePassOfferController::OffBattlePass(const std::string& index) {
    auto [data, config] = m_Settings.m_Find ? m_Settings.m_Find(index) : std::pair<const BattlePassData*, const BattlePassConfig*>{};
    if (!config) return;
    for (const OfferRewardConfig& offer : config->m_Offers) {
        RemoveOffer(offer.m_IAppType);
        if (auto* notifications = Notifications()) notifications->HideNotify(ToString(offer.m_IAppType));
        engine::Debug::Log("Delete offer index:" + index + " IAppType:" + ToString(offer.m_IAppType));
    }
}

// Null both for a product without an entry and for a card that has been destroyed.
BattlePassOffer* BattlePassOfferController::Card(IAppType type) const {
    auto it = m_MapBattlePassOffers.find(type);
    return it == m_MapBattlePassOffers.end() ? nullptr : it->second.Get();
}

// A borrowed pointer: the map shares ownership, and RemoveOffer or newer settings may end the
// object's life.
const OverviewWindowSettings* BattlePassOfferController::Settings(IAppType type) const {
    auto it = m_MapSettings.find(type);
    return it == m_MapSettings.end() ? nullptr : it->second.get();
}

// Shows a card for each configured offer that has none, without looking at purchase counts or
// adding a countdown. Existing cards are kept, so a running pass's real cards are not replaced.
tasks::Task<> BattlePassOfferController::OpenOfferPanelInShop() {
    if (!m_Settings.m_Indexes) return tasks::CompletedTask();
    for (const std::string& index : m_Settings.m_Indexes()) {
        auto [data, config] = m_Settings.m_Find ? m_Settings.m_Find(index) : std::pair<const BattlePassData*, const BattlePassConfig*>{};
        if (!config) continue;
        for (const OfferRewardConfig& offer : config->m_Offers) {
            if (m_MapBattlePassOffers.contains(offer.m_IAppType)) continue;
            BattlePassOffer* card = MakeCard(index, offer);
            // Leaves only this pass's remaining offers; the outer loop goes on with the next pass.
            if (!card) break;
            const IAppType type = offer.m_IAppType;
            auto* store = Store();
            // The empty buy action makes Click do nothing, so these cards cannot start a purchase.
            card->InitOffer({}, store ? store->GetPrice(type) : std::string(), [this](const ::BattlePassReward& reward) {
                auto it = m_MapSettings.find(reward.InAppType());
                auto* windows = WindowController::Instance();
                auto* window = windows ? windows->GetWindow<OverviewInappWindow>() : nullptr;
                // Settings are looked up at the tap, not captured, because they arrive later;
                // until then the info button does nothing.
                if (it == m_MapSettings.end() || !window) return;
                window->SetSettings(it->second);
                window->Show();
            });
            m_MapBattlePassOffers[type] = card;
            (void)GenerateTestSettings(index, type);
        }
    }
    if (auto* group = Group()) group->UpdateLayout();
    // The cards are there; their windows' settings follow once the passes' skins have loaded,
    // so the panel's other offers do not wait on a skin.
    return tasks::CompletedTask();
}

// Loads the settings of a developer-panel card, whose purchase action only writes a log line, and
// then paints the card.
tasks::Task<> BattlePassOfferController::GenerateTestSettings(std::string index, IAppType type) {
    auto* view = View();
    if (!view) co_return;
    // Taken before the wait, since the controller may be destroyed during it; afterwards this
    // local copy is checked before a member is touched.
    std::weak_ptr<bool> alive = m_Alive;
    auto settings = co_await view->ConfigureTestSettings(index, type, [] { engine::Debug::Log("Offer pass was buy"); });
    if (alive.expired() || !settings) co_return;
    m_MapSettings[type] = std::move(settings);
    // Looked up only now, because the card may have been removed or replaced during the wait.
    if (BattlePassOffer* card = Card(type))
        if (BattlePassSkin* skin = view->GetBattlePassSkin(index)) card->SetSkin(*skin);
}
