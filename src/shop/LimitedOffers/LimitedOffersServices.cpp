#include "shop/LimitedOffers/LimitedOffersServices.h"

#include "core/Hollin/Beans.h"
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

StorePurchasesController* Store() { return Hollin::Beans::Find<StorePurchasesController>(); }

engine::GameObject* Spawn(Utility::IDataLoader* loader, const std::string& asset, engine::GameObject* parent) {
    std::shared_ptr<WindowPrefab> prefab = loader ? WindowPrefab::Load(*loader, asset) : nullptr;
    engine::GameObject* object = prefab && parent ? prefab->Instantiate(parent) : nullptr;
    if (!object) engine::Debug::LogError("SpecialOffers >> the bundle has no asset " + asset + " (or nowhere to put it)");
    return object;
}

}  // namespace

LimitedOffersServices LimitedOffersServices::FromGame() {
    LimitedOffersServices s;
    s.time = Hollin::Beans::Find<Core::Ads::TimeService::ITimeService>();
    s.priceText = [](IAppType product) {
        StorePurchasesController* store = Store();
        return store ? store->GetPrice(product) : std::string();
    };
    s.buy = [](IAppType product) {
        if (StorePurchasesController* store = Store()) store->Buy(product, {});
        else engine::Debug::LogError("SpecialOffers >> no store: " + ToString(product) + " cannot be bought");
    };
    s.registerDelivery = [](IAppType product, std::function<void()> delivery) {
        if (StorePurchasesController* store = Store()) store->RegisterDelivery(product, std::move(delivery));
    };
    s.rewardViews = [](const std::vector<RewardConfig>& configs) {
        std::vector<RewardView> views;
        auto* configurators = RewardConfiguratorsController::Instance();
        auto* viewConfigurators = RewardViewConfiguratorsContainer::Instance();
        if (!configurators || !viewConfigurators) return views;
        for (const auto& reward : configurators->ConfigureRewards(&configs))
            if (auto view = viewConfigurators->Configure(reward.get())) views.push_back(*view);
        return views;
    };
    s.grant = [](const std::vector<RewardConfig>& configs) {
        auto* configurators = RewardConfiguratorsController::Instance();
        auto* collectors = Hollin::Beans::Find<IRewardCollectorsContainer>();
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
    if (SuperManagersController* managers = SuperManagersController::Instance()) s.onAddSuperManager = &managers->OnAddSuperManager;
    if (FragmentsBriefcaseController* tokens = FragmentsBriefcaseController::Instance()) s.onTokensChanged = &tokens->OnChangeFragmentsCount;
    s.spawnWindow = [](Utility::IDataLoader* loader, const std::string& asset) -> engine::GameObject* {
        WindowController* windows = WindowController::Instance();
        engine::GameObject* object = Spawn(loader, asset, windows ? windows->GetParent() : nullptr);
        if (object && windows)
            if (auto* window = object->GetComponent<Window>()) windows->AddWindow(window);
        return object;
    };
    s.spawnShopCard = [](Utility::IDataLoader* loader, const std::string& asset) -> engine::GameObject* {
        auto* group = Hollin::Beans::Find<IShopFragmentsGroup>();
        return Spawn(loader, asset, group ? group->FragmentsGroup() : nullptr);
    };
    s.updateShopLayout = [] {
        if (auto* group = Hollin::Beans::Find<IShopFragmentsGroup>()) group->UpdateLayout();
    };
    s.isShopShownOnTop = [] {
        auto* group = Hollin::Beans::Find<IShopFragmentsGroup>();
        return group && group->IsShopShownOnTop();
    };
    s.hudBanners = [] { return Hollin::Beans::Find<IButtonSlider>(); };
    s.superOfferButton = [] { return Hollin::Beans::Find<ISuperOfferButton>(); };
    return s;
}
