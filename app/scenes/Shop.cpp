/*
 * Sets up the shop in the game scene: a sandbox store, the purchase, chest, cohort and offer
 * controllers, and then the windows and HUD slider that show them. The store is offered to the
 * container through its interface by a small component that also withdraws it. Unlike builders
 * that take the shared parts, this one searches the scene for the window controller, the HUD and
 * its canvas, so these must already exist when it runs.
 */
#include "scenes/Shop.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/services/Desktop/SandboxStoreSheet.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "screens/Offers/OffersScreensPrefab.h"
#include "screens/Shop/ShopScreensPrefab.h"
#include "screens/Shop/TweenFluyerShop.h"
#include "shop/Offers/ShopOfferController.h"
#include "shop/Offers/ShopOfferModules.h"
#include "shop/ChestDataController.h"
#include "shop/ChestsAdsConfig.h"
#include "shop/ChestsShopModule.h"
#include "shop/Cohort/CohortConfigParser.h"
#include "shop/Cohort/CohortController.h"
#include "shop/IAppsConfig.h"
#include "shop/ShopController.h"
#include "shop/ShopOfferRewardCollector.h"
#include "shop/ShopRewardViewConfigurator.h"
#include "shop/ChestRewardCollector.h"
#include "shop/ChestRewardViewConfigurator.h"
#include "shop/StorePurchasesController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "ui/Windows/WindowController.h"
#include "screens/Shop/ShopBattlePassGroup.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Offers/LimitedOfferWindows.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "screens/Offers/OfferWindows.h"
#include "screens/Offers/SuperOfferButton.h"
#include "screens/Shop/BuyDollarsWindow.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"
#include "screens/Shop/ShopScreensController.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

namespace {
// The desktop's sandbox store, and its confirm sheet in a window, for as long as the game
// scene lives.
class SandboxStoreHolder final : public engine::Component {
protected:
    // Creates the store, then publishes it and the catalogue; OnDestroy undoes this in the
    // opposite order.
    void Awake() override {
        // Has to come first, since the sheet and the container are both given the raw pointer from
        // m_Store.get().
        m_Store = std::make_unique<services::SandboxStore>();
        // A player is there to answer: the store asks on its sheet.
        if (services::SandboxStore::DefaultAnswer() == services::SandboxStore::Answer::Ask)
            services::SandboxStoreSheet::Create(m_Store.get(), GetGameObject());
        // Registered under the interface, so code that asks for IStorePurchases does not depend on
        // the sandbox class. The container gets a plain pointer and ownership stays with m_Store.
        m_Provided = Hollin::Beans::Provide<services::IStorePurchases>(m_Store.get());
        // The game's catalogue of store products.
        m_Catalogue = Hollin::Beans::Provide<IAppsConfig>(IAppsConfig::BuiltIn().get());
    }
    // The subscriptions are cleared before the store is freed. With m_Store reset first, the
    // registration would for a moment point at a deleted store.
    void OnDestroy() override {
        m_Catalogue = {};
        m_Provided = {};
        m_Store.reset();
    }

private:
    // Sole owner of the store. Being declared before the subscriptions, it is also destroyed after
    // them, as members go in reverse order of declaration; keep it first.
    std::unique_ptr<services::SandboxStore> m_Store;
    engine::Subscription m_Provided;
    // Holds the registration of the catalogue, not the catalogue itself, which this component does
    // not own.
    engine::Subscription m_Catalogue;
};
}  // namespace

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ShopClasses() {
    // SandboxStoreHolder is left out: it is private to this source, and it publishes its store
    // itself through Beans::Provide. A new offer module needs an entry here as well as an
    // AddComponent call in ShopGameScene.
    Hollin::Register<::ShopBattlePassGroup,
                     ::ShopWindow,
                     ::StorePurchasesController,
                     ::ShopOfferController,
                     ::Delivery1ShopOfferModule,
                     ::Delivery2ShopOfferModule,
                     ::SuperShopOfferModule,
                     ::Location2ShopOfferModule,
                     ::Location3ShopOfferModule,
                     ::x2ActiveShopOfferModule,
                     ::x2PassiveShopOfferModule,
                     ::x2AllShopOfferModule,
                     ::ChestDataController,
                     ::ChestsAdsConfigParser,
                     ::ChestsShopModule,
                     ::Сohort::CohortConfigParser,
                     ::Сohort::CohortController,
                     ::ShopController,
                     ::ShopOfferRewardCollector,
                     ::ShopRewardViewConfigurator,
                     ::ChestRewardCollector,
                     ::ChestRewardViewConfigurator,
                     ::ShopFragmentsGroup,
                     ::OverviewInappWindow,
                     ::RewardOfferWindow,
                     ::RewardMineWindow,
                     ::ButtonSlider,
                     ::SmartOfferWindow,
                     ::OfferWindows,
                     ::SuperOfferButton,
                     ::BuyDollarsWindow,
                     ::CheastInfoWindow,
                     ::CheastStorageWindow,
                     ::OpenCheastWindow,
                     ::GetShopBoostPopap,
                     ::SuperBoosterInfoWindow,
                     ::ShopScreensController>();
}

// Leaves the ShopWindow that LimitedOffersGameScene later looks up, which is why that builder
// follows this one.
void ShopGameScene(engine::Scene&) {
    using engine::GameObject;
    // Goes ahead of the shop's controllers because its Awake provides IStorePurchases and
    // IAppsConfig. Moved down, it would let them be added before either was provided.
    GameObject::Create("StorePurchases")->AddComponent<SandboxStoreHolder>();
    // One object carries the shop and purchase controllers together with the collectors and view
    // configurators for offer and chest rewards, so they share one lifetime.
    GameObject* shop = GameObject::Create("ShopController");
    shop->AddComponent<ShopController>();
    shop->AddComponent<StorePurchasesController>();
    shop->AddComponent<ShopOfferRewardCollector>();
    shop->AddComponent<ShopRewardViewConfigurator>();
    shop->AddComponent<ChestRewardCollector>();
    shop->AddComponent<ChestRewardViewConfigurator>();
    // The first letter of this namespace is a Cyrillic one, so the same word typed in Latin
    // letters does not name it.
    GameObject::Create("CohortController")->AddComponent<Сohort::CohortController>();
    // The free chests, and the shop's windows under the window root.
    GameObject::Create("ChestDataController")->AddComponent<ChestDataController>();
    // Kept in a variable because the shop's windows are built around this module further down.
    auto* chests = GameObject::Create("ChestsShopModule")->AddComponent<ChestsShopModule>();
    // The offers: their controller and one module per store pack.
    GameObject* offers = GameObject::Create("ShopOfferController");
    // The controller is added ahead of its eight modules, all on the same object.
    offers->AddComponent<ShopOfferController>();
    offers->AddComponent<x2ActiveShopOfferModule>();
    offers->AddComponent<x2PassiveShopOfferModule>();
    offers->AddComponent<x2AllShopOfferModule>();
    offers->AddComponent<Delivery1ShopOfferModule>();
    offers->AddComponent<Delivery2ShopOfferModule>();
    offers->AddComponent<SuperShopOfferModule>();
    offers->AddComponent<Location2ShopOfferModule>();
    offers->AddComponent<Location3ShopOfferModule>();
    auto* windows = engine::Engine::Get().FindObjectOfType<WindowController>();
    // The new windows become siblings of the window controller, under its parent. If there is no
    // controller, or it has no parent, no shop or offer windows are built, while the controllers
    // above stay in place.
    if (windows && windows->GetParent()) {
        ShopScreensPrefab::Build(windows->GetParent(), chests);
        OffersScreensPrefab::Build(windows->GetParent());
        // The shop's reward fly-in, landing on this HUD.
        auto* gui = engine::Engine::Get().FindObjectOfType<GUIController>();
        // && binds tighter than ?:, so the whole test comes first and stops at the first null.
        // With no GUIController, or one without a game UI, the fly-in is still built but receives
        // nullptr as its HUD.
        TweenFluyerShop::Build(windows->GetParent(), gui && gui->GetGameUI() ? gui->GetGameUI()->GetGameObject() : nullptr);
    }
    // Stands outside the check above, so the slider does not depend on the window controller. The
    // canvas is matched by its exact name: renaming that object drops the slider without an error,
    // and two canvases of that name would get one each. LimitedOffersGameScene relies on the same
    // name.
    for (ui::Canvas* canvas : engine::Engine::Get().FindObjectsOfType<ui::Canvas>(true))
        if (canvas->GetGameObject()->GetName() == "GameUICanvas") OffersScreensPrefab::BuildHudSlider(canvas->GetGameObject());
}

}  // namespace game::scenes
