/*
 * Runs two offers from one config: a dragon offer that is shown for a limited time, and a pair of
 * fragment packs, one small and one big, that rotates by a daily timer. Initing registers what
 * purchases give and asks for the bundle; when the bundle arrives, Init starts or resumes both
 * offers and then passes loader and config to the elemental controller. Named timers from the
 * services measure the time across runs, m_Data keeps the flags and the rotation index, and local
 * countdowns act on the end of the time while the game runs. Purchases come back through
 * GrantDragon and GrantPack.
 */
#include "shop/LimitedOffers/SuperManagersFragmentsOfferController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/IDataLoadRequester.h"
#include "shop/Offers/PriceGenerator.h"
#include "shop/LimitedOffers/SuperManagersElementalsOfferController.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Core::Ads::TimeService::TimeType;

namespace {
// The component pointers are raw and do not notice when their object is destroyed. The Ref does,
// so each use of a window or card goes through this check.
template <typename T>
T* Alive(const engine::Ref<engine::GameObject>& object, T* component) {
    return object ? component : nullptr;
}
}  // namespace

LimitedOffersServices& SuperManagersFragmentsOfferController::Services() {
    if (!m_HasServices) {
        m_Services = LimitedOffersServices::FromGame(m_Neighbours);
        m_HasServices = true;
    }
    return m_Services;
}

// The elemental controller is looked up on the same game object; null when it is not there, and
// callers then skip it.
SuperManagersElementalsOfferController* SuperManagersFragmentsOfferController::Elementals() const {
    return GetGameObject() ? GetGameObject()->GetComponent<SuperManagersElementalsOfferController>() : nullptr;
}

void SuperManagersFragmentsOfferController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<SuperManagersFragmentsOfferData*>(data.get());
    m_Data = record ? *record : SuperManagersFragmentsOfferData();
}

OperationStatus SuperManagersFragmentsOfferController::Initing() {
    // A config that is already set is kept. Without one the start-up goes on, and the methods that
    // need it return or throw by themselves.
    if (!m_Config) {
        auto* provider = m_ConfigsProvider.Get();
        auto result = provider ? provider->TryGetConfig<FragmentsOfferConfig>() : Utility::Datas::Result<std::shared_ptr<FragmentsOfferConfig>>{};
        if (result.Success) m_Config = result.Value;
        else DebugExtension::LogError(*this, ">> no FragmentsOfferConfig: the dragon and fragment offers are off");
    }
    // Deliveries are registered before the bundle is requested, so granting a purchase does not
    // depend on windows or cards having been loaded.
    RegisterDeliveries();
    if (auto* elementals = Elementals()) elementals->RegisterDeliveries(m_Config);
    if (auto* requester = m_DataLoadRequester.Get()) {
        // The loader arrives through a callback, possibly after this component is gone, hence the
        // Ref. Init runs only from there, while Initing itself reports done without waiting for
        // it.
        engine::Ref<SuperManagersFragmentsOfferController> self(this);
        requester->RequestDataLoader(
            kBundle,
            [self](std::shared_ptr<Utility::IDataLoader> loader) {
                if (self) self->Init(std::move(loader));
            },
            [self] {
                if (self) DebugExtension::LogError(*self, ">> the bundle briefcase/offers cannot be had: no special offers this run");
            });
    } else {
        DebugExtension::LogError(*this, ">> no bundle requester: no special offers this run");
    }
    return MasterFSM::kDone;
}

void SuperManagersFragmentsOfferController::RegisterDeliveries() {
    auto& s = Services();
    if (!s.registerDelivery || !m_Config) return;
    engine::Ref<SuperManagersFragmentsOfferController> self(this);
    s.registerDelivery(m_Config->m_DragonOfferInfo.m_AppType, [self] {
        if (self) self->GrantDragon();
    });
    // Packs that share a product register equal handlers. The handler carries only the product,
    // and GrantPack finds out which pack is meant when the purchase arrives.
    for (const auto* list : {&m_Config->m_SmallFragmentsOffer, &m_Config->m_BigFragmentsOffer})
        for (const OfferInfo& info : *list) {
            const IAppType product = info.m_AppType;
            s.registerDelivery(product, [self, product] {
                if (self) self->GrantPack(product);
            });
        }
}

void SuperManagersFragmentsOfferController::Init(std::shared_ptr<Utility::IDataLoader> dataLoader) {
    m_DataLoader = std::move(dataLoader);
    if (!m_Config) {
        DebugExtension::LogError(*this, ">> no FragmentsOfferConfig: the dragon and fragment offers are off");
    } else {
        InitDragonOffer();
        InitShopOffers();
    }
    if (auto* elementals = Elementals()) {
        // Handed over before Init, which already uses the services; otherwise the elemental
        // controller would fetch its own from the game.
        if (m_HasServices) elementals->SetServices(m_Services);
        elementals->Init(m_DataLoader, m_Config);
    }
}

void SuperManagersFragmentsOfferController::OnDestroy() {
    m_DragonCountdown.KillTimer();
    m_ShopCountdown.KillTimer();
    // Reads m_Services directly, so that no services are fetched from the game during destruction
    // just to remove a banner.
    if (auto& s = m_Services; m_HasServices && s.hudBanners)
        if (IButtonSlider* banners = s.hudBanners()) banners->Remove(kDragonBanner);
}

// Does not fetch the services itself: Services() must have run before, or every timer looks
// absent. The callers that show offers do this first.
const RefTimer* SuperManagersFragmentsOfferController::Timer(const char* id) const {
    return m_Services.time ? m_Services.time->GetTime(id) : nullptr;
}

// ---------------------------------------------------------------- the dragon offer

void SuperManagersFragmentsOfferController::InitDragonOffer() {
    auto& s = Services();
    const RefTimer* timer = Timer(kSpecialOffersTimer);
    const int owned = s.ownedSuperManagers ? s.ownedSuperManagers() : 0;
    // Two super managers are needed to start: with 2 owned the offer starts here, with 1 it waits
    // for the next one below. A player with 2 whose offer has expired also gets here, but
    // SpawnDragonOffer then returns early and there is no window to open.
    if ((timer && m_Data.IsOffersShowed() && !timer->IsCompleted()) || owned > 1) {
        SpawnAndShowDragon();
        return;
    }
    if (!s.onAddSuperManager) return;
    engine::Ref<SuperManagersFragmentsOfferController> self(this);
    m_ManagerAdded = s.onAddSuperManager->Subscribe([self] {
        if (!self) return;
        auto& services = self->Services();
        // The event comes for each added manager, so the count is read again: the first one leaves
        // it at 1 and changes nothing, the second starts the offer.
        if (!services.ownedSuperManagers || services.ownedSuperManagers() <= 1) return;
        if (self->m_Data.IsOffersShowed()) return;  // started and over: the offer does not come back
        if (services.time) services.time->EditOrCreateTime(TimeType::SavedTime, kSpecialOffersTimer, kOfferSeconds);
        self->m_Data.SetIsOffersShowed(true);
        self->Save();
        self->m_ManagerAdded = {};
        // Unlike SpawnAndShowDragon, this does not open the window; the player reaches it through
        // the shop card or the banner.
        self->SpawnDragonOffer();
    });
}

void SuperManagersFragmentsOfferController::SpawnAndShowDragon() {
    // The flag lets the time be set only once. Without it, each launch with two or more super
    // managers would give the offer its full time again.
    if (!m_Data.IsOffersShowed()) {
        if (m_Services.time) m_Services.time->EditOrCreateTime(TimeType::SavedTime, kSpecialOffersTimer, kOfferSeconds);
        m_Data.SetIsOffersShowed(true);
        Save();
    }
    SpawnDragonOffer();
    OpenDragonWindow();
}

void SuperManagersFragmentsOfferController::OpenDragonWindow() {
    if (IDragonOfferWindow* window = Alive(m_DragonWindowObject, m_DragonWindow)) window->Open();
}

void SuperManagersFragmentsOfferController::SpawnDragonOffer() {
    auto& s = Services();
    const RefTimer* timer = Timer(kSpecialOffersTimer);
    // The one gate for showing the offer: bought, expired, never started or without config, it
    // spawns nothing. Callers therefore need not check these cases themselves.
    if (m_Data.IsDragonBuy() || !timer || timer->IsCompleted() || !m_Config) return;
    const OfferInfo& info = m_Config->m_DragonOfferInfo;
    const std::vector<RewardView> views = s.rewardViews ? s.rewardViews(info.m_Reward) : std::vector<RewardView>{};
    const std::string price = s.priceText ? s.priceText(info.m_AppType) : std::string();
    // The old price is computed from the current price text and kOldPricePercent, so it follows
    // the price and has no entry of its own.
    const std::string oldPrice = PriceGenerator::GenerateIncreasePrice(price, kOldPricePercent);
    const IAppType product = info.m_AppType;
    auto buy = [buy = s.buy, product] {
        if (buy) buy(product);
    };
    engine::Ref<SuperManagersFragmentsOfferController> self(this);
    // The window is kept after the first spawn, so another call only fills it with new values. The
    // shop card below works the same way.
    if (!m_DragonWindowObject && s.spawnWindow) {
        m_DragonWindowObject = s.spawnWindow(m_DataLoader.get(), kDragonWindow);
        m_DragonWindow = m_DragonWindowObject ? m_DragonWindowObject->GetComponent<IDragonOfferWindow>() : nullptr;
    }
    if (IDragonOfferWindow* window = Alive(m_DragonWindowObject, m_DragonWindow)) {
        window->SetCallback(buy);
        window->SetInAppInfo(price, oldPrice);
        window->SetRewardsInfo(views);
        window->SetTimer(timer);
    }
    // A copy, since the countdown length and the banner need the timer's state as a value and not
    // the pointer owned by the time service.
    const RefTimer left = *timer;
    // Ends the offer while the game runs. Across launches the completed named timer does it,
    // through the check at the top of this method.
    m_DragonCountdown.SetTimer(0, std::max(0.f, left.TimeLeft()), {}, [self] {
        if (self) self->CloseDragonOffer();
    });
    if (!m_DragonCardObject && s.spawnShopCard) {
        m_DragonCardObject = s.spawnShopCard(m_DataLoader.get(), kDragonCard);
        m_DragonCard = m_DragonCardObject ? m_DragonCardObject->GetComponent<IOfferShopCard>() : nullptr;
    }
    if (IOfferShopCard* card = Alive(m_DragonCardObject, m_DragonCard)) {
        card->SetPrice(price, oldPrice);
        card->SetAction([self] {
            if (self) self->OpenDragonWindow();
        });
        card->SetRewardsInfo(views);
        card->SetTimer(timer);
        card->Show();
    }
    if (s.hudBanners)
        if (IButtonSlider* banners = s.hudBanners())
            banners->Add(BilletInfo(kDragonBanner, kDragonBannerSprite, [self] {
                if (self) self->OpenDragonWindow();
            }, left));
    if (s.updateShopLayout) s.updateShopLayout();
}

// Shared by the purchase and the end of the countdown. The countdown is killed first, so a
// purchase does not lead to a second closing later; each view is looked up again because any of
// them may be missing.
void SuperManagersFragmentsOfferController::CloseDragonOffer() {
    m_DragonCountdown.KillTimer();
    if (IDragonOfferWindow* window = Alive(m_DragonWindowObject, m_DragonWindow))
        if (window->IsOpen()) window->CloseWindow();
    if (IOfferShopCard* card = Alive(m_DragonCardObject, m_DragonCard)) card->Close();
    auto& s = Services();
    if (s.hudBanners)
        if (IButtonSlider* banners = s.hudBanners()) banners->Remove(kDragonBanner);
    if (s.updateShopLayout) s.updateShopLayout();
}

void SuperManagersFragmentsOfferController::GrantDragon() {
    if (!m_Config) throw std::runtime_error("no FragmentsOfferConfig to say what the dragon offer gives");
    if (m_Data.IsDragonBuy()) DebugExtension::LogError(*this, ">> the dragon offer was bought once more: given again");
    // Set even when the offer is bought again, and read by SpawnDragonOffer, which then keeps the
    // offer hidden on later launches.
    m_Data.SetIsDragonBuy(true);
    CloseDragonOffer();
    auto& s = Services();
    if (s.grant) s.grant(m_Config->m_DragonOfferInfo.m_Reward);
    Save();
}

// ---------------------------------------------------------------- the fragment packs

int SuperManagersFragmentsOfferController::PacksCount() const {
    // One index selects both the small and the big pack, so only positions present in both lists
    // count. With 5 small and 4 big packs the result is 4, and the fifth small pack does not come
    // up in the rotation.
    if (!m_Config) return 0;
    return static_cast<int>(std::min(m_Config->m_SmallFragmentsOffer.size(), m_Config->m_BigFragmentsOffer.size()));
}

const OfferInfo* SuperManagersFragmentsOfferController::CurrentPack(bool big) const {
    // Null for an empty config or an index outside the shared range, which callers must check. The
    // pointer leads into m_Config and is valid as long as that config is held.
    const int count = PacksCount();
    if (count <= 0) return nullptr;
    const int index = m_Data.IndexShopOffers();
    if (index < 0 || index >= count) return nullptr;
    const auto& list = big ? m_Config->m_BigFragmentsOffer : m_Config->m_SmallFragmentsOffer;
    return &list[static_cast<std::size_t>(index)];
}

int SuperManagersFragmentsOfferController::SecondsToNextRotation(DateTime now) {
    // The target is noon of the following day, 36 hours after today's midnight. At 10:00 this
    // gives 26 hours or 93600 seconds, at 20:00 it gives 16 hours or 57600, so a rotation lasts
    // between 12 and 36 hours.
    const DateTime target = DateOnly(now) + std::chrono::hours(24 + 12);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(target - now).count());
}

void SuperManagersFragmentsOfferController::InitShopOffers() {
    const int count = PacksCount();
    if (count <= 0) {
        DebugExtension::LogError(*this, ">> FragmentsOfferConfig has no small and big fragment packs: none are offered");
        return;
    }
    // Saved under a longer list: wrapped into this one.
    if (m_Data.IndexShopOffers() < 0 || m_Data.IndexShopOffers() >= count) {
        DebugExtension::LogError(*this, ">> the rotation index " + std::to_string(m_Data.IndexShopOffers()) + " lies outside the " +
                                            std::to_string(count) + " fragment packs: wrapped");
        // The inner addition is for negative values, because the C++ remainder keeps the sign.
        // With 3 packs, 7 becomes 1, and -1 gives -1, then 2, then 2.
        m_Data.SetIndex(((m_Data.IndexShopOffers() % count) + count) % count);
        Save();
    }
    if (m_Data.IsShowShopOffers()) {
        const RefTimer* timer = Timer(kFragmentsOffersTimer);
        if (!timer) {
            // Started, but its timer is gone: a fresh day of the current packs.
            GenerateShopOffers();
            return;
        }
        // However long the player was away, the rotation moves one step: three missed days still
        // lead to the next pair, not the third.
        if (timer->IsCompleted()) {
            RotateShopOffers();
            GenerateShopOffers();
            return;
        }
        SpawnOffersShop();
        return;
    }
    auto& s = Services();
    if (!s.onTokensChanged) return;
    engine::Ref<SuperManagersFragmentsOfferController> self(this);
    // The first change of any token starts the packs; which token and how many does not matter.
    // The flag is saved, so later launches take the timer branch above and do not subscribe again.
    m_TokensChanged = s.onTokensChanged->Subscribe([self](const std::string&, int) {
        if (!self || self->m_Data.IsShowShopOffers()) return;
        self->m_Data.SetIsShowShopOffers(true);
        self->Save();
        self->GenerateShopOffers();
        // Unsubscribed last: this handler is running from the subscription.
        self->m_TokensChanged = {};
    });
}

void SuperManagersFragmentsOfferController::RotateShopOffers() {
    // Both bought marks belong to the pair being left and are cleared together with the step. With
    // 4 packs, index 3 is followed by 0.
    m_Data.SetIsBigOfferBuy(false);
    m_Data.SetIsSmallOfferBuy(false);
    const int next = m_Data.IndexShopOffers() + 1;
    m_Data.SetIndex(next < PacksCount() ? next : 0);
    Save();
}

void SuperManagersFragmentsOfferController::GenerateShopOffers() {
    // The timer is renewed before the cards are built, because SpawnOffersShop reads it for the
    // cards and for the countdown. A caller that wants the next pair must rotate first.
    if (m_Services.time) m_Services.time->EditOrCreateTime(TimeType::SavedTime, kFragmentsOffersTimer, SecondsToNextRotation(DeviceClock::Now()));
    SpawnOffersShop();
}

void SuperManagersFragmentsOfferController::SpawnOffersShop() {
    auto& s = Services();
    const RefTimer* timer = Timer(kFragmentsOffersTimer);
    engine::Ref<SuperManagersFragmentsOfferController> self(this);
    for (const bool big : {false, true}) {
        const OfferInfo* info = CurrentPack(big);
        if (!info) continue;
        // References to the members, so what is spawned below is stored in the controller and used
        // again by the next rotation.
        engine::Ref<engine::GameObject>& object = big ? m_BigCardObject : m_SmallCardObject;
        IOfferShopCard*& card = big ? m_BigCard : m_SmallCard;
        if (!object && s.spawnShopCard) {
            object = s.spawnShopCard(m_DataLoader.get(), big ? kBigCard : kSmallCard);
            card = object ? object->GetComponent<IOfferShopCard>() : nullptr;
        }
        IOfferShopCard* live = Alive(object, card);
        if (!live) continue;
        live->SetRewardsInfo(s.rewardViews ? s.rewardViews(info->m_Reward) : std::vector<RewardView>{});
        live->SetTimer(timer);
        live->SetPrice(s.priceText ? s.priceText(info->m_AppType) : std::string(), "");
        // Product and buy function are copied into the action, so the card's button needs neither
        // the config entry nor this controller.
        const IAppType product = info->m_AppType;
        live->SetAction([buy = s.buy, product] {
            if (buy) buy(product);
        });
        // A pack bought in this rotation keeps its card closed after a restart too, since the
        // marks are saved. The next rotation clears them and the same card is shown again.
        const bool bought = big ? m_Data.IsBigOfferBuy() : m_Data.IsSmallBuy();
        if (bought) live->Close();
        else live->Show();
    }
    const float left = timer ? std::max(0.f, timer->TimeLeft()) : 0.f;
    // Closes the cycle while the game runs: SetNewOffersData rotates, renews the timer and comes
    // back here, which sets the countdown for the next pair.
    m_ShopCountdown.SetTimer(0, left, {}, [self] {
        if (self) self->SetNewOffersData();
    });
    if (s.updateShopLayout) s.updateShopLayout();
}

void SuperManagersFragmentsOfferController::SetNewOffersData() {
    // The same two steps in the same order as InitShopOffers takes for a timer that ran out
    // between launches.
    RotateShopOffers();
    GenerateShopOffers();
    auto& s = Services();
    if (s.isShopShownOnTop && s.isShopShownOnTop() && s.updateShopLayout) s.updateShopLayout();
}

void SuperManagersFragmentsOfferController::GrantPack(IAppType product) {
    if (!m_Config) throw std::runtime_error("no FragmentsOfferConfig to say what " + ToString(product) + " gives");
    // The pack of the current rotation; a purchase that outlived its rotation gets the first
    // pack of its list with that product.
    const OfferInfo* small = CurrentPack(false);
    const OfferInfo* big = CurrentPack(true);
    const OfferInfo* given = nullptr;
    // Small is tried before big, and a pack already bought does not match. If both current packs
    // had the same product, the first purchase would take the small one and the second the big
    // one.
    if (small && small->m_AppType == product && !m_Data.IsSmallBuy()) {
        m_Data.SetIsSmallOfferBuy(true);
        given = small;
        if (IOfferShopCard* card = Alive(m_SmallCardObject, m_SmallCard)) card->Close();
    } else if (big && big->m_AppType == product && !m_Data.IsBigOfferBuy()) {
        m_Data.SetIsBigOfferBuy(true);
        given = big;
        if (IOfferShopCard* card = Alive(m_BigCardObject, m_BigCard)) card->Close();
    } else {
        // Also reached when the current pack is bought a second time. No mark is set here and no
        // card is closed, so the pair now on offer stays as it is.
        for (const auto* list : {&m_Config->m_SmallFragmentsOffer, &m_Config->m_BigFragmentsOffer}) {
            auto it = std::find_if(list->begin(), list->end(), [product](const OfferInfo& info) { return info.m_AppType == product; });
            if (it != list->end()) {
                given = &*it;
                break;
            }
        }
        // Thrown before anything is granted or saved, so an unknown product leaves the record
        // unchanged.
        if (!given) throw std::runtime_error(ToString(product) + " is no fragment pack of FragmentsOfferConfig");
        DebugExtension::LogError(*this, ">> " + ToString(product) + " is not on offer now: the first pack with it is given");
    }
    auto& s = Services();
    // The grant uses the pack chosen above, not the current index, so a late purchase gets its own
    // product's rewards.
    if (s.grant) s.grant(given->m_Reward);
    if (s.updateShopLayout) s.updateShopLayout();
    Save();
}

// Starts both offers without their usual triggers. A dragon offer already bought stays hidden, as
// SpawnDragonOffer checks that mark, and the packs are the current pair with a new timer, not the
// next one.
tasks::Task<> SuperManagersFragmentsOfferController::OpenOfferPanelInShop() {
    m_ManagerAdded = {};
    if (m_Services.time || Services().time) Services().time->EditOrCreateTime(TimeType::SavedTime, kSpecialOffersTimer, kOfferSeconds);
    m_Data.SetIsOffersShowed(true);
    Save();
    SpawnDragonOffer();
    GenerateShopOffers();
    co_return;
}
