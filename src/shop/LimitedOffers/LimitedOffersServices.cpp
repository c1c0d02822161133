/*
 * Fills the table of functions through which the offer controllers reach timers, store, rewards,
 * windows and shop cards. Most entries are lambdas that look their neighbour or singleton up at
 * call time and fall back to an empty, zero, false or null answer when it is absent. The time
 * service and the two event addresses are instead read once, while FromGame runs. Windows and shop
 * cards share one spawning helper and differ in the parent they are put under.
 */
#include "shop/LimitedOffers/LimitedOffersServices.h"

#include "equipment/FragmentsBriefcaseController.h"
#include "platform/engine/Log.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "shop/StorePurchasesController.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowPrefab.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace {

// A null loader, an unknown asset and a null parent all end in the same logged error and a null
// return, so callers have one failure to check.
engine::GameObject* Spawn(Utility::IDataLoader* loader, const std::string& asset, engine::GameObject* parent) {
    std::shared_ptr<WindowPrefab> prefab = loader ? WindowPrefab::Load(*loader, asset) : nullptr;
    engine::GameObject* object = prefab && parent ? prefab->Instantiate(parent) : nullptr;
    if (!object) engine::Debug::LogError("SpecialOffers >> the bundle has no asset " + asset + " (or nowhere to put it)");
    return object;
}

}  // namespace

LimitedOffersServices LimitedOffersServices::FromGame(const Neighbours& from) {
    LimitedOffersServices s;
    s.time = from.time.Get();
    const Neighbours* n = &from;
    s.priceText = [n](IAppType product) {
        StorePurchasesController* store = n->store.Get();
        return store ? store->GetPrice(product) : std::string();
    };
    s.buy = [n](IAppType product) {
        if (StorePurchasesController* store = n->store.Get()) store->Buy(product, {});
        else engine::Debug::LogError("SpecialOffers >> no store: " + ToString(product) + " cannot be bought");
    };
    // Without a store nothing is registered and nothing is logged, unlike buy above.
    s.registerDelivery = [n](IAppType product, std::function<void()> delivery) {
        if (StorePurchasesController* store = n->store.Get()) store->RegisterDelivery(product, std::move(delivery));
    };
    s.rewardViews = [](const std::vector<RewardConfig>& configs) {
        std::vector<RewardView> views;
        auto* configurators = RewardConfiguratorsController::Instance();
        auto* viewConfigurators = RewardViewConfiguratorsContainer::Instance();
        if (!configurators || !viewConfigurators) return views;
        // Rewards without a view are skipped, so positions may differ from `configs`: of three
        // rewards whose second has no view, the result holds the first and third.
        for (const auto& reward : configurators->ConfigureRewards(&configs))
            if (auto view = viewConfigurators->Configure(reward.get())) views.push_back(*view);
        return views;
    };
    s.grant = [n](const std::vector<RewardConfig>& configs) {
        auto* configurators = RewardConfiguratorsController::Instance();
        // Both parts are checked before the loop, so a missing one means no reward is granted, not
        // some of them.
        auto* collectors = n->collectors.Get();
        if (!configurators || !collectors) {
            engine::Debug::LogError("SpecialOffers >> no reward model: nothing granted");
            return;
        }
        for (const auto& reward : configurators->ConfigureRewards(&configs)) collectors->CollectReward(reward.get());
    };
    s.ownedSuperManagers = [] {
        SuperManagersController* managers = SuperManagersController::Instance();
        return managers ? managers->GetCountBaySuperManager() : 0;
    };
    // Taken once: if the singleton does not exist yet, the pointer stays null for the life of this
    // struct, and users must check it.
    if (SuperManagersController* managers = SuperManagersController::Instance()) s.onAddSuperManager = &managers->OnAddSuperManager;
    if (FragmentsBriefcaseController* tokens = FragmentsBriefcaseController::Instance()) s.onTokensChanged = &tokens->OnChangeFragmentsCount;
    s.spawnWindow = [](Utility::IDataLoader* loader, const std::string& asset) -> engine::GameObject* {
        WindowController* windows = WindowController::Instance();
        engine::GameObject* object = Spawn(loader, asset, windows ? windows->GetParent() : nullptr);
        // A tree without a Window component on its object is still returned, but the window
        // manager is not told of it.
        if (object && windows)
            if (auto* window = object->GetComponent<Window>()) windows->AddWindow(window);
        return object;
    };
    s.spawnShopCard = [n](Utility::IDataLoader* loader, const std::string& asset) -> engine::GameObject* {
        auto* group = n->shopCards.Get();
        return Spawn(loader, asset, group ? group->FragmentsGroup() : nullptr);
    };
    s.updateShopLayout = [n] {
        if (auto* group = n->shopCards.Get()) group->UpdateLayout();
    };
    s.isShopShownOnTop = [n] {
        // No shop group counts as the shop not being on top.
        auto* group = n->shopCards.Get();
        return group && group->IsShopShownOnTop();
    };
    s.hudBanners = [n] { return n->hudBanners.Get(); };
    s.superOfferButton = [n] { return n->superOfferButton.Get(); };
    return s;
}
