/*
 * Enters the continent classes in the container's table, builds the continent part of the game
 * scene and connects its controllers to their windows. Controllers come first, then the screens
 * under the windows root and the HUD canvas, then the callbacks that join the two sides.
 * Controllers receive actions that open and refresh windows, while windows receive actions that
 * lead back to the controllers. Many callbacks look up their singleton or bean only when they run
 * and test it for null, so an absent one turns the action into a no-op or a default value. The gem
 * offers get their callbacks as one bundle of services, and what they paid is shown through the
 * same reward window as the progress slider's rewards.
 */
#include "scenes/Continents.h"

#include "scenes/GameSceneParts.h"

#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksConfigsParser.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/ContinentController.h"
#include "continents/ContinentCurrencyOfferController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Managers/ManagersWindow.h"
#include "content/InternetChecker.h"
#include "content/bundles/NoInternetPopup.h"
#include "shop/StorePurchasesController.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/FlyCurrency/FlyCurrencyController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "core/TextLocalizer.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Locations/PotentialBundlesChecker.h"
#include "continents/SuperManagerShopController.h"
#include "core/Hollin/Beans.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/Continents/ContinentScreensPrefab.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Continents/SuperManagerShopPrefab.h"
#include "screens/BattlePass/RewardWindow.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/Map/MapWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Prestige/PrestigeController.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "continents/ContinentSliderController.h"
#include "screens/Continents/ContinentCurrencyOfferViews.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "continents/ContinentRewardsConfigParser.h"
#include "continents/ContinentRules.h"
#include "world/Rewards/RewardModel.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

namespace {

// The gem offers reach the store, the wallets, the reward model and the super managers here.
ContinentCurrencyOfferController::Services GemOfferServices(IContinentCurrencyOfferViews* views) {
    using Utility::Datas::BigIntegerWrapper;
    // The callbacks below look their controllers up on each call, so those controllers need not
    // exist yet when the bundle is filled. Where a controller is absent, a getter answers with a
    // neutral value such as false or an empty string.
    ContinentCurrencyOfferController::Services s;
    s.frontierMine = [] { return ContinentRules::FrontierMineId(); };
    // An empty outer optional means there are no sums at all, as when the tasks controller is
    // absent. That differs from a list that is present but has empty entries, so a caller has to
    // test both levels.
    s.rewardSums = []() -> std::optional<std::vector<std::optional<BigIntegerWrapper>>> {
        auto* tasks = ContinentTasksController::Instance();
        return tasks ? tasks->GetAllRewardsLastActiveLocation() : std::nullopt;
    };
    s.isOnline = [] { return InternetChecker::IsHaveInternetConnection; };
    s.showNoInternet = [] {
        if (auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true)) popup->Show();
    };
    // False covers two cases, no wallet and a purchase the wallet turned down. Goods may be handed
    // over only on true.
    s.tryBuyHard = [](const BigIntegerWrapper& price, const std::string& type, const std::string& item) {
        auto* hard = HardCurrencyController::Instance();
        return hard && hard->TryBuy(price, type, item);
    };
    s.addHard = [](const BigIntegerWrapper& value) {
        if (auto* hard = HardCurrencyController::Instance()) hard->AddValue(value);
    };
    s.addGems = [](const BigIntegerWrapper& value, ContinentCurrencyType type) {
        if (auto* gems = ContinentCurrencyController::Instance()) gems->AddValue(value, type);
    };
    s.gemIcon = [](ContinentCurrencyType type) {
        auto* gems = ContinentCurrencyController::Instance();
        return gems ? gems->GetIcon(type) : std::string();
    };
    s.localize = [](const std::string& key) { return TextLocalizer::Localize(key); };
    // The store's outcome is narrowed to a yes or no: Granted gives true and every other outcome
    // gives false. The callback is moved into the store's own handler, so it runs when the store
    // reports and not when this function returns. With no store the function returns early and
    // done is not called.
    s.buy = [](IAppType product, std::function<void(bool)> done) {
        auto* store = Hollin::Beans::Find<StorePurchasesController>();
        if (!store) return;
        store->Buy(product, [done = std::move(done)](services::PurchaseOutcome outcome) {
            if (done) done(outcome == services::PurchaseOutcome::Granted);
        });
    };
    s.priceText = [](IAppType product) {
        auto* store = Hollin::Beans::Find<StorePurchasesController>();
        return store ? store->GetPrice(product) : std::string();
    };
    // The delivery is handed to the store that exists at this moment. With none it is dropped, and
    // nothing here tries again, so the store bean has to be there by the time the offers register
    // their products.
    s.registerDelivery = [](IAppType product, std::function<void()> delivery) {
        if (auto* store = Hollin::Beans::Find<StorePurchasesController>()) store->RegisterDelivery(product, std::move(delivery));
    };
    // Turning a config into a reward needs the configurators, and paying it out needs the
    // collectors' container, so both are checked before anything is configured. If one is absent,
    // an error is logged and nothing is paid. A config that yields no reward is passed over
    // silently.
    s.collectReward = [](const RewardConfig& config) {
        if (!RewardConfiguratorsController::Instance() || !Hollin::Beans::Find<IRewardCollectorsContainer>())
            return engine::Debug::LogError("ContinentCurrencyOfferController >>> no reward model: nothing granted");
        if (auto reward = RewardModel::Configure(config)) RewardModel::Collect(*reward);
    };
    s.ownsManager = [](int id) { return ContinentRules::OwnsSuperManager(id); };
    s.removeManager = [](int id) {
        if (auto* managers = SuperManagersController::Instance()) managers->RemoveManager(id);
    };
    s.refreshSuperManagerShop = [] {
        if (auto* shop = SuperManagerShopController::Instance()) shop->UpdateShopWindowSettings();
    };
    // Unlike the callbacks above, this is looked up once, while the bundle is being filled. The
    // offers keep whatever was found then, which may be null.
    s.analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    // May be null, since the caller passes on whatever the shop window holds for its gem offers.
    s.views = views;
    return s;
}

}  // namespace

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ContinentsClasses() {
    Hollin::Register<::ContinentTaskBoostersHandler,
                     ::ContinentTasksConfigsParser,
                     ::ContinentTasksDataController,
                     ::ContinentTasksController,
                     ::ContinentSliderDataController,
                     ::ContinentController,
                     ::ContinentCurrencyOfferController,
                     ::SuperManagerShopController,
                     ::ContinentTasksViewController,
                     ::ContinentCurrencyGemsOfferViewManager,
                     ::DeliveryCard,
                     ::ContinentCurrencyOfferViewManager,
                     ::SuperManagerShopWindow,
                     ::SuperManagerShopViewController,
                     ::ContinentRewardsConfigParser>();
}

void ContinentsGameScene(engine::Scene&, GameSceneParts& parts) {
    engine::GameObject* windowsRoot = parts.windowsRoot;
    engine::GameObject* hudCanvas = parts.hudCanvas;
    using engine::GameObject;
    // These controllers share one object. The shop controller is fetched from it again further
    // down by GetComponent, and the gem offers controller joins it once the shop window exists.
    GameObject* tasks = GameObject::Create("ContinentTasks");
    tasks->AddComponent<ContinentTasksController>();
    tasks->AddComponent<ContinentTasksDataController>();
    tasks->AddComponent<ContinentTaskBoostersHandler>();
    tasks->AddComponent<ContinentSliderDataController>();
    tasks->AddComponent<SuperManagerShopController>();
    auto* map = GameObject::Create("ContinentMap")->AddComponent<ContinentController>();
    SuperManagerScreensController* superManagerScreens = nullptr;
    // The last one found is kept: with two in the scene, the second wins. With none the pointer
    // stays null, and each later use of it in this function tests for that.
    for (auto* screens : engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true)) superManagerScreens = screens;
    ContinentTasksViewController* view = ContinentScreensPrefab::Build(windowsRoot, hudCanvas, superManagerScreens);
    auto* shopView = GameObject::Create("SuperManagerShopViewController")->AddComponent<SuperManagerShopViewController>();
    // The shop callbacks below hold this reference and test it on every call, instead of keeping
    // the bare pointer.
    engine::Ref<SuperManagerShopViewController> shopViewRef(shopView);
    // Has to run before the steps that follow, because the gem offers, the card builder and the
    // window order are all reached through this window.
    shopView->m_SuperManagerShopWindow = SuperManagerShopPrefab::BuildShopWindow(windowsRoot);
    {
        // Added later than the other controllers on this object because its services need the
        // offer views, which come with the shop window built just above.
        auto* offers = tasks->AddComponent<ContinentCurrencyOfferController>();
        ContinentCurrencyOfferViewManager* offerViews = shopView->m_SuperManagerShopWindow->m_GemOffers.Get();
        offers->SetServices(GemOfferServices(offerViews));
        if (offerViews) {
            // Each card that is present gets its own copy of the animation callback, and empty
            // slots are skipped. The card supplies both the object the icon flies from and the
            // icon's name.
            for (auto& card : offerViews->m_Gems->m_ShopCardGems)
                if (card)
                    card->m_Fly = [](engine::GameObject* from, const std::string& icon) {
                        if (auto* fly = FlyCurrencyController::Instance()) fly->RunAnimationUI(icon, from, nullptr, nullptr, true);
                    };
        }
    }
    // The rules are the super managers' own window.
    if (superManagerScreens) shopView->m_SuperManagerShopWindow->m_InfoWindow = superManagerScreens->m_InfoWindow;
    // Drawn under the super managers' windows and popups, which open over it.
    if (superManagerScreens && superManagerScreens->m_SuperManagersWindow)
        shopView->m_SuperManagerShopWindow->GetGameObject()->SetSiblingIndex(superManagerScreens->m_SuperManagersWindow->GetGameObject()->GetSiblingIndex());
    // The last window found wins here too. If there is none, the field keeps its initial value.
    for (auto* got : engine::Engine::Get().FindObjectsOfType<GetSuperManagerWindow>(true)) shopView->m_GetSuperManagerWindow = got;
    {
        // The reference may be made from a null pointer. The builder then answers with an empty
        // optional for every id, so the shop has to accept an id without a card.
        engine::Ref<SuperManagerScreensController> screens(superManagerScreens);
        shopView->m_SuperManagerShopWindow->m_CardBuilder = [screens](int id) -> std::optional<SuperManagerCardSettings> {
            return screens ? screens->BuildCard(id) : std::nullopt;
        };
    }
    // This action and the two after it capture nothing and find their target on each call. That
    // lets the same lambda be given to several receivers, such as the shop controller and the
    // continent view, without tying their lifetimes together.
    auto openEquipment = [] {
        if (auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>()) equipment->ShowWindow();
    };
    auto openBriefcase = [] {
        for (auto* briefcases : engine::Engine::Get().FindObjectsOfType<BriefcaseScreensController>(true)) briefcases->ShowWindow();
    };
    auto updateMines = [] {
        if (auto* continents = ContinentController::Instance()) continents->UpdateMinesWindow();
    };
    shopView->m_UpdateMinesWindow = updateMines;
    // Leaving the shop for the mines closes the shop first and then opens the continent window. A
    // shop window that is already gone skips only the first step.
    shopView->m_SuperManagerShopWindow->m_OpenMinesWindow = [shopViewRef] {
        if (shopViewRef && shopViewRef->ShopWindow()) shopViewRef->ShopWindow()->Close();
        if (auto* continents = ContinentController::Instance()) continents->OpenContinentWindow();
    };
    // The actions are matched by position, with the briefcase before the equipment. Both take no
    // arguments, so swapping them would still compile but would send the player to the wrong
    // window.
    tasks->GetComponent<SuperManagerShopController>()->SetViewActions(
        [shopViewRef] {
            if (shopViewRef) shopViewRef->ViewBuy();
        },
        [shopViewRef] {
            if (shopViewRef) shopViewRef->ViewChange();
        },
        openBriefcase, openEquipment, updateMines,
        [shopViewRef](const SuperManagerShopViewSettings& settings) {
            if (!shopViewRef) return;
            auto* shop = SuperManagerShopController::Instance();
            // The view gets two sources to ask, one for the element and one for the price change.
            // If the shop controller was absent when they were made, they answer with null and
            // 0.0. The settings go in by address, so the view is given the caller's own object.
            // The window is updated only after this, so that it works from the new sources.
            shopViewRef->Initialization([shop] { return shop ? shop->GetRandomElement() : nullptr; },
                                        [shop] { return shop ? shop->PriceChange() : 0.0; }, &settings);
            shopViewRef->UpdateSettingsShopWindow();
        });
    // The continent screen's super-manager buttons follow the super managers' state each time the map opens.
    if (view && view->m_MinesWindow)
        for (auto* tab : {view->m_MinesWindow->m_ManagerTab.Get(), view->m_MinesWindow->m_EquipmentTab.Get(), view->m_MinesWindow->m_BriefcaseTab.Get()})
            if (tab) shopView->m_ContinentLocations.emplace_back(tab->GetGameObject());
    // The managers window's super-manager button, held back by the same tutorial block as the shop's panel.
    {
        // One validator is shared by the managers windows and the manager controller, so they
        // decide by the same rule. A block that has been started passes even if it is not
        // completed; a block that is neither fails, and so does any block while there is no
        // tutorial controller.
        auto validator = std::make_shared<const SuperManagersButtonValidator>(
            [](const std::string& block) {
                auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
                return tutorial && (tutorial->IsTutorialBlockCompleted(block) || tutorial->IsTutorialBlockStarted(block));
            },
            shopView->m_TargetTutorialBlock);
        for (auto* managers : engine::Engine::Get().FindObjectsOfType<Windows::Managers::ManagersWindow>(true)) managers->SetButtonValidator(validator);
        if (auto* managers = engine::Engine::Get().FindObjectOfType<ManagerController>(true)) {
            managers->m_SuperManagersButtonValidator = validator;
            // The same ownership test the gem offers use, so both agree on which super managers
            // the player has.
            managers->m_IsSuperManagerBought = [](int id) { return ContinentRules::OwnsSuperManager(id); };
        }
    }
    // With the feature off (its tables or its switch) the buttons would lead nowhere.
    shopView->m_ActiveSuperManagersStatus = [] { return ContinentRules::SuperManagersActive(); };
    // Only the actions that need the continent view depend on it. Without a view they are left
    // unset, while the reward window and the map button further down are connected all the same.
    if (view) {
        view->m_OpenEquipment = openEquipment;
        view->m_OpenBriefcase = openBriefcase;
        view->m_OpenShopWindow = [shopViewRef] {
            if (shopViewRef) shopViewRef->OpenWindow();
        };
        // These callbacks, like those in the next two calls, hold the view itself and not a
        // checked reference, so the view has to live for as long as the map controller may call
        // them.
        map->SetViewActions([view] { view->CloseAllWindows(); }, [view](std::function<void()> confirm) { view->ShowMineConfirmationPopup(std::move(confirm)); },
                            [view] { view->OpenContinentWindow(); });
        map->SetMinesWindow([view](const ContinentMinesWindowSettings& settings, bool cheats) { view->UpdateContinentWindow(settings, cheats); },
                            [view](std::function<void()> complete, std::function<void()> enter, const LocationKey& key) {
                                view->OpenTasksWindow(std::move(complete), std::move(enter), key);
                            });
        map->SetSceneActions(
            [] {
                if (auto* windows = WindowController::Instance()) windows->CloseAll();
            },
            [](const LocationKey& key) {
                if (auto* prestige = PrestigeController::Instance()) prestige->ResetLocation(key);
            },
            [view](const std::string& text) { view->ShowContinentAlertTape(text); });
    }
    // The continent mine to be played next and the one after it download ahead.
    for (auto* checker : engine::Engine::Get().FindObjectsOfType<PotentialBundlesChecker>(true))
        checker->m_ContinentLocations = [] { return ContinentRules::LocationsAhead(); };
    // What a row of the progress slider or a gem offer paid, each reward with its amount.
    // The game has one general reward window, which the passes show their levels in too.
    auto showRewards = [](const std::vector<RewardView>& rewards) {
        // The window is checked before the list, so a missing window is logged even when there is
        // nothing to show. An empty list then leaves the window closed and its contents untouched.
        auto* windows = WindowController::Instance();
        RewardWindow* rewardWindow = windows ? windows->GetWindow<RewardWindow>() : nullptr;
        if (!rewardWindow) return engine::Debug::LogError("ContinentController >> no reward window to show what was paid");
        if (rewards.empty()) return;
        // The window is shared, so a close callback set by its previous user could still be
        // attached. It is cleared before the new rewards go in, or closing this window would run
        // that other user's action.
        rewardWindow->SetCloseCallback({});
        rewardWindow->SetRewards(ContinentRules::ShownRewards(rewards));
        rewardWindow->Show();
    };
    // A single reward is wrapped in a list of one, so it takes the same path as a gem offer that
    // paid several.
    map->SetRewardWindow([showRewards](const RewardView& reward) { showRewards({reward}); });
    if (ContinentCurrencyOfferViewManager* offerViews = shopView->m_SuperManagerShopWindow->m_GemOffers.Get())
        offerViews->m_ShowReward = [showRewards](int index) {
            // Both the reward configurators and their view configurators must exist before the
            // offer's views are requested. An index that gives no views shows nothing.
            if (!RewardConfiguratorsController::Instance() || !RewardViewConfiguratorsContainer::Instance()) return;
            if (const auto views = ContinentRules::GemOfferRewardViews(index)) showRewards(*views);
        };
    engine::Ref<ContinentController> mapRef(map);
    // Two actions are handed over: the first puts the button on the map windows, the second tells
    // the existing buttons that the map is closing.
    map->SetMapButton(
        [mapRef] {
            if (!mapRef) return;
            for (auto* window : engine::Engine::Get().FindObjectsOfType<MapWindow>(true)) {
                ContinentButtonManager* button = ContinentButtonManager::Build(window->GetGameObject());
                // A map window for which no button could be built is passed over, and the loop
                // goes on to the next one.
                if (!button) continue;
                ContinentController* controller = mapRef.Get();
                // The open state is passed as a function, so the button can ask for it again
                // later. The price and its type are read now and keep these values until this
                // action runs again. Init comes before ShowButton so that the button has its click
                // action and price by the time it appears.
                button->Init([controller] { controller->ClickMapContinentOpen(); }, [controller] { return controller->IsOpen(); }, controller->PriceOpenType(),
                             controller->PriceToOpen());
                button->ShowButton();
            }
        },
        [] {
            for (auto* button : engine::Engine::Get().FindObjectsOfType<ContinentButtonManager>(true)) button->CloseMapWindow();
        });
}

}  // namespace game::scenes
