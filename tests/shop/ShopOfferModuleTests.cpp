// The offer modules with the shop controller and the sandbox store: what a fresh save queues
// and fills, what a grant gives (once), purchases that cannot be doubled, the texts of each
// offer's windows, and an offer without its authored config, which is refused with a log.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/TextLocalizer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "shop/Offers/DeliveryLogoProcessor.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/ShopOfferController.h"
#include "shop/Offers/ShopOfferModules.h"
#include "shop/ShopRewardViewConfigurator.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace shop_offer_module_tests_file {

using services::SandboxStore;

// Goes before a row's Android product id to form the key of the store's price list.
const std::string kPrefix = "com.idlemine.game.";

// Stands in for a card on the shop page. An amount above zero also makes it a daily card; the
// doubler's card is built with 0.
class FakeCard final : public IShopPackCard {
public:
    FakeCard(ShopPackType type, IAppType product, int daily) : m_Type(type), m_Product(product), m_Daily(daily) {}
    ShopPackType CardType() const override { return m_Type; }
    IAppType CardProduct() const override { return m_Product; }
    bool IsDaily() const override { return m_Daily > 0; }
    int RewardAmout() const override { return m_Daily; }
    // Replaces the handlers instead of adding to them, so a card set up twice still buys once per
    // click. The counter lets a test see the second setup.
    void Init(std::function<void()> buy, std::function<void()> info) override {
        m_Buy = std::move(buy);
        m_Info = std::move(info);
        ++inits;
    }
    void SetPurchasing(bool purchasing) override { this->purchasing = purchasing; }
    void Click() {
        // Clicks are dropped before Init and while a purchase runs, as a disabled button would do.
        if (m_Buy && !purchasing) m_Buy();
    }
    void Info() {
        if (m_Info) m_Info();
    }
    int inits = 0;
    bool purchasing = false;

private:
    ShopPackType m_Type;
    IAppType m_Product;
    int m_Daily;
    std::function<void()> m_Buy, m_Info;
};

class FakeBanner final : public IOfferBanner {
public:
    void SetSettings(OverviewSettingsPtr s, std::function<void()> info) override {
        settings = std::move(s);
        infoClick = std::move(info);
    }
    // Empty until a module fills the banner, which is how the tests tell a refused offer from a
    // working one.
    OverviewSettingsPtr settings;
    std::function<void()> infoClick;
};

// Every window shown, as "Kind:title" lines.
class FakeWindows final : public IOfferWindows {
public:
    void ShowOverview(OverviewSettingsPtr s) override { Note("overview", s); }
    void ShowSmartOffer(OverviewSettingsPtr s) override { Note("smart", s); }
    void ShowReward(OverviewSettingsPtr s, std::function<void()> onEndShow) override {
        Note("reward", s);
        // The end of the reward window is reported at once, so whatever follows it happens within
        // the same call.
        if (onEndShow) onEndShow();
    }
    void RemoveSmartOfferFromStack() override { shown.push_back("unstack smart"); }
    // The fake keeps ownership of the card. An offer without a card gets null, as most of the
    // offers here do.
    IShopPackCard* FindPackCard(ShopPackType type) override {
        auto it = cards.find(type);
        return it == cards.end() ? nullptr : it->second.get();
    }
    std::vector<IOfferBanner*> FindBanners(const std::string& place) override {
        auto it = banners.find(place);
        // Points into the map, whose nodes do not move when other places are added.
        return it == banners.end() ? std::vector<IOfferBanner*>{} : std::vector<IOfferBanner*>{&it->second};
    }
    void Note(const std::string& kind, const OverviewSettingsPtr& s) {
        // A window opened without settings is still recorded, as "none", so it shows up in a
        // comparison.
        shown.push_back(kind + ":" + (s ? s->TitleText() : std::string("none")));
        last = s;
    }
    std::map<ShopPackType, std::unique_ptr<FakeCard>> cards;
    std::map<std::string, FakeBanner> banners;
    std::vector<std::string> shown;
    OverviewSettingsPtr last;
};

// The shipped configs, or those of the offers named.
std::shared_ptr<OfferInfoWindowConfigs> Configs(const std::vector<std::string>& only = {}) {
    // A copy, so a test can narrow its set of offers without touching the built-in one.
    auto all = std::make_shared<OfferInfoWindowConfigs>(*OfferInfoWindowConfigs::BuiltIn());
    if (only.empty()) return all;
    auto some = std::make_shared<OfferInfoWindowConfigs>();
    for (const std::string& name : only)
        if (const OfferInfoWindowConfig* c = all->Find(name)) some->Set(name, *c);
    // Names that the built-in set does not know are skipped silently, so a misspelt name looks
    // like an offer without a config.
    return some;
}

// Hands out an empty constants table: every constant takes its default.
class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    FakeConfigs() {
        ConstantsBalance::ConstantsParser parser;
        // The table is valid but has no rows, which differs from a failed lookup: the provider
        // still answers with success.
        constants = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\n").Value;
    }
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        if (type != typeid(ConstantsBalance::ConstantsConfig) || !constants) return {};
        return {true, constants};
    }
    std::shared_ptr<Common::ConfigsProviding::IConfig> constants;
};

class ShopOfferModuleTest : public shop_tests::ShopTest {
protected:
    // Everything the modules look up has to be in place before StartOffers: the fakes, the
    // catalogue, the prices, the cards and the banners.
    void SetUp() override {
        ShopTest::SetUp();
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(m_Configs);
        m_Fakes.Add<IOfferWindows>(windows);
        // Wraps each key in angle brackets. An expected text then shows which key was used and
        // that it went through the localizer, without depending on a translation.
        TextLocalizer::Set([](const std::string& key) { return "<" + key + ">"; });
        catalogue = std::make_shared<IAppsConfig>(std::vector<IAppConfig>{
            {IAppType::ActiveX2Forefer, "x2_active", "", StoreProductType::NonConsumable, 4.99f},
            {IAppType::PassiveX2Forefer, "x2_passive", "", StoreProductType::NonConsumable, 4.99f},
            {IAppType::AllX2Forefer, "x2_all", "", StoreProductType::NonConsumable, 7.99f},
            {IAppType::EveryDayDelivery0, "delivery_0", "", StoreProductType::Consumable, 4.99f},
            {IAppType::EveryDayDelivery1, "delivery_1", "", StoreProductType::Consumable, 9.99f},
            {IAppType::MegaInap0, "mega_0", "", StoreProductType::Consumable, 19.99f},
            {IAppType::LocationInap2, "location_2", "", StoreProductType::Consumable, 4.99f},
            {IAppType::LocationInap3, "location_3", "", StoreProductType::Consumable, 4.99f}});
        // All products carry the same label whatever their catalogue price, so the old prices
        // checked later start from $4.99.
        for (const auto& row : catalogue->IappConfigs()) products[kPrefix + row.AndroidProductId()] = "$4.99";
        windows.cards[ShopPackType::Delivery1] = std::make_unique<FakeCard>(ShopPackType::Delivery1, IAppType::EveryDayDelivery0, 10);
        windows.cards[ShopPackType::Delivery2] = std::make_unique<FakeCard>(ShopPackType::Delivery2, IAppType::EveryDayDelivery1, 20);
        windows.cards[ShopPackType::x2Active] = std::make_unique<FakeCard>(ShopPackType::x2Active, IAppType::ActiveX2Forefer, 0);
        // Indexing creates an empty banner at that place; a place not named here has none.
        windows.banners[OfferBannerPlaces::CollectMoney];
        windows.banners[OfferBannerPlaces::Boosters];
        windows.banners[OfferBannerPlaces::ActiveBoostPopup];
        StartOffers();
    }
    void TearDown() override {
        // The context goes before the store, and the localizer, which is global, is cleared so
        // that later tests do not get bracketed keys.
        m_Context.reset();
        store.reset();
        TextLocalizer::Set({});
        ShopTest::TearDown();
    }
    // A start of the game with the offers: the shop controller's start drives them.
    void StartOffers(std::shared_ptr<const OfferInfoWindowConfigs> configs = Configs()) {
        // The ledger lies in the test's data folder, so a second store opened on it finds the
        // purchases of the first.
        store = std::make_unique<SandboxStore>(products, m_DataDir / SandboxStore::LedgerFileName);
        GameObject* object = GameObject::Create("Offers");
        purchases = object->AddComponent<StorePurchasesController>();
        purchases->SetStore(store.get());
        purchases->SetShop(shop);
        purchases->SetCatalogue(catalogue.get());
        // Reports each save as done, so no grant waits for a write to disk.
        purchases->SetSaveNow([] { return true; });
        controller = object->AddComponent<ShopOfferController>();
        modules = {object->AddComponent<x2ActiveShopOfferModule>(),  object->AddComponent<x2PassiveShopOfferModule>(),
                   object->AddComponent<x2AllShopOfferModule>(),     object->AddComponent<Delivery1ShopOfferModule>(),
                   object->AddComponent<Delivery2ShopOfferModule>(), object->AddComponent<SuperShopOfferModule>(),
                   object->AddComponent<Location2ShopOfferModule>(), object->AddComponent<Location3ShopOfferModule>()};
        // Handed over before the context is initialised; a module whose entry is absent from the
        // set is refused during the start.
        for (ShopOfferModule* module : modules) module->m_Configs = configs;
        rewardViews = object->AddComponent<ShopRewardViewConfigurator>();
        // The wallet, master and shop of the base fixture join the offer components in one
        // context, so that they are wired to each other.
        std::vector<engine::Component*> beans{wallet, master, shop, purchases, controller, rewardViews};
        for (ShopOfferModule* module : modules) beans.push_back(module);
        Hollin::Register<StorePurchasesController, ShopOfferController, x2ActiveShopOfferModule, x2PassiveShopOfferModule,
                         x2AllShopOfferModule, Delivery1ShopOfferModule, Delivery2ShopOfferModule, SuperShopOfferModule,
                         Location2ShopOfferModule, Location3ShopOfferModule, ShopRewardViewConfigurator, ConstantsBalance::ConstantsParser>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext(beans);
        // The offer controller is initialised before the shop, because the shop's own start drives
        // the offers. The purchases start last, when there is a shop ready to receive what the
        // store hands over.
        controller->PreInit();
        controller->Initing();
        shop->Initing();
        purchases->Start();
    }
    template <typename T>
    T* Module() {
        // Gives the first module of the wanted type, or null if the list has none.
        for (ShopOfferModule* m : modules)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }
    using GameObject = engine::GameObject;

    // Owned here and passed on as a bare pointer, as the store is, so both have to outlive their
    // use by the purchases component.
    std::shared_ptr<IAppsConfig> catalogue;
    std::map<std::string, std::string> products;
    std::unique_ptr<SandboxStore> store;
    StorePurchasesController* purchases = nullptr;
    ShopOfferController* controller = nullptr;
    // Not owned: the modules live on the same game object as the controller and go with it.
    std::vector<ShopOfferModule*> modules;
    ShopRewardViewConfigurator* rewardViews = nullptr;
    FakeWindows windows;
    FakeConfigs m_Configs;
};

TEST_F(ShopOfferModuleTest, AFreshSaveQueuesTheThreeDoublersInPackOrderAndFillsTheirBanners) {
    SmartOfferStack& stack = *controller->Stack();
    // Active, passive and all-income, the three doublers a new player is offered.
    EXPECT_EQ(stack.Queued(), 3u);
    EXPECT_TRUE(windows.banners[OfferBannerPlaces::CollectMoney].settings) << "the passive doubler's";
    EXPECT_TRUE(windows.banners[OfferBannerPlaces::Boosters].settings) << "the all-income doubler's";
    EXPECT_TRUE(windows.banners[OfferBannerPlaces::ActiveBoostPopup].settings);
    EXPECT_EQ(windows.banners[OfferBannerPlaces::CollectMoney].settings->TitleText(), "<Offer_x2Passive_Title>");
    // A module in both lists is set up twice and its card still buys once per click.
    EXPECT_EQ(windows.cards[ShopPackType::x2Active]->inits, 2);
    // The stack opens its pop-ups through the window manager, so a window layer is built and
    // initialised before the stack starts.
    WindowSystemObjects layer = WindowSystemBuilder::Build();
    layer.controller->PreInit();
    layer.controller->Initing();
    layer.controller->PostInit();
    for (int i = 0; i < 6; ++i) mines.AddShaft();
    stack.InitSmartOfferStack();
    ASSERT_EQ(windows.shown, (std::vector<std::string>{"smart:<Offer_x2Active_Title>"}));
    // The rest come one at a time, as the queue of the window manager allows (tested with the stack).
    EXPECT_EQ(stack.Queued(), 2u);
    // The banner opens its own offer's pop-up directly, without waiting for that offer's turn in
    // the queue.
    windows.banners[OfferBannerPlaces::CollectMoney].infoClick();
    EXPECT_EQ(windows.shown.back(), "smart:<Offer_x2Passive_Title>");

    // Once the all-income doubler is bought, nothing is queued at the next start.
    shop->ListenInappBought(ShopPackType::x2All);
    // The record is taken while the old run still stands; the new run gets a clone of it.
    const auto record = shop->GetSave();
    m_Context.reset();
    // The controller shares its object with the purchases and the modules, so this one call
    // removes them all, before StartOffers builds the next set.
    for (engine::Component* c : std::vector<engine::Component*>{controller}) engine::Object::DestroyImmediate(c->GetGameObject());
    StartRun(record->Clone());
    StartOffers();
    // The all-income pack takes both single doublers off sale along with itself, which leaves no
    // pop-up to queue.
    EXPECT_EQ(controller->Stack()->Queued(), 0u);
}

TEST_F(ShopOfferModuleTest, AGrantedOfferPaysOnceAndShowsItsReward) {
    FakeCard& card = *windows.cards[ShopPackType::x2Active];
    card.Click();
    card.Click();  // the store has not answered yet
    // The first click marks the card as busy, so the second never reaches the purchases. The mark
    // is lifted when the store answers, within two frames.
    EXPECT_TRUE(card.purchasing);
    Frames(2);
    EXPECT_FALSE(card.purchasing);
    EXPECT_EQ(Pack(ShopPackType::x2Active).buy_count, 1);
    EXPECT_EQ(wallet->granted, (std::vector<std::string>{"MoneyHard:0 x1"}));
    EXPECT_EQ(std::count(windows.shown.begin(), windows.shown.end(), "reward:<Offer_x2Active_Title>"), 1);
    // The doubler's pop-up is taken off the window stack once its reward has shown.
    EXPECT_EQ(windows.shown.back(), "unstack smart");
    // The store hands the same purchase over again (a restart before it was finished): refused.
    ASSERT_FALSE(shop->Data().given_purchases.empty());
    const std::string transaction = shop->Data().given_purchases.back();
    // The first store is closed before another opens the same ledger, and no frame runs until
    // SetStore has passed the new one on.
    store.reset();
    store = std::make_unique<SandboxStore>(products, m_DataDir / SandboxStore::LedgerFileName);
    purchases->SetStore(store.get());
    purchases->Start();
    Frames(2);
    // The transaction is among the given purchases, so handing it over again changes neither the
    // count nor the wallet.
    EXPECT_EQ(Pack(ShopPackType::x2Active).buy_count, 1);
    EXPECT_EQ(wallet->granted.size(), 1u);
}

TEST_F(ShopOfferModuleTest, APackRewardShowsOnePackWithItsOffersIconWhereItHasOne) {
    const std::string active = Module<x2ActiveShopOfferModule>()->GetIcon(), passive = Module<x2PassiveShopOfferModule>()->GetIcon();
    ASSERT_FALSE(active.empty());
    // The two icons have to differ, or a mix-up between the doublers would go unnoticed below.
    ASSERT_NE(active, passive);
    // The scene holds no no-ads offer here: its packs show no picture.
    const std::pair<ShopPackType, std::string> cases[] = {{ShopPackType::x2Active, active},
                                                          {ShopPackType::x2Passive, passive},
                                                          {ShopPackType::x2All, ""},
                                                          {ShopPackType::Delivery1, ""},
                                                          {ShopPackType::NoAdsOld, ""}};
    for (const auto& [type, icon] : cases) {
        // The view is built for a single pack, hence the amount of 1 for each type, and a missing
        // picture gives an empty icon rather than no view.
        auto view = static_cast<IRewardViewConfigurator*>(rewardViews)->Configure(ShopOfferReward(type));
        ASSERT_TRUE(view) << ToString(type);
        EXPECT_EQ(view->RewardIcon(), icon) << ToString(type);
        EXPECT_EQ(view->Amount(), 1);
        EXPECT_EQ(view->RewardType(), "shop");
        EXPECT_EQ(view->RewardSubType(), ToString(type));
    }
}

TEST_F(ShopOfferModuleTest, ADeliveryBoughtTwiceIsDeliveredTwiceAndADoubleClickIsRefused) {
    FakeCard& card = *windows.cards[ShopPackType::Delivery2];
    card.Click();
    Module<Delivery2ShopOfferModule>()->Buy();  // from its overview, while the card's purchase runs
    // The card's own guard does not cover this path, so the purchases component has to refuse the
    // second request for the same product itself.
    EXPECT_TRUE(m_Log.Contains("is already with the store"));
    Frames(2);
    // The first purchase is answered by now, so this click is a new one. The delivery is a
    // consumable and may be bought again.
    card.Click();
    Frames(2);
    EXPECT_EQ(Pack(ShopPackType::Delivery2).buy_count, 2) << "each purchase the store granted is given";
    // Two runs of 30 collections add up to 60, with a reward window for each purchase.
    EXPECT_EQ(Pack(ShopPackType::Delivery2).peeks_left, 2 * ShopController::DeliveryPeeks);
    EXPECT_EQ(std::count(windows.shown.begin(), windows.shown.end(), "reward:<Offer_Delivery2_Title>"), 2);
}

TEST_F(ShopOfferModuleTest, EachOfferBuildsItsTextsOnce) {
    // A delivery of 10 a day: the text has the day's amount, the logo the thirty days'.
    const auto& delivery = Module<Delivery1ShopOfferModule>()->Settings();
    ASSERT_TRUE(delivery && delivery->MainDescription());
    EXPECT_EQ(delivery->MainDescription()->m_DescriptionText, "<Offer_Delivery_Main>");
    auto* processor = dynamic_cast<DeliveryLogoProcessor*>(delivery->MainDescription()->m_LogoProcessor.get());
    ASSERT_NE(processor, nullptr);
    // The card's 10 a day times 30 days.
    EXPECT_EQ(processor->Count(), "300");
    // The super offer's bottom shield is upper case, its size tag included.
    const auto& super = Module<SuperShopOfferModule>()->Settings();
    ASSERT_TRUE(super && super->BottomShieldText());
    // The upper case is applied after the text is put together, so it reaches the key and the
    // markup alike.
    EXPECT_EQ(*super->BottomShieldText(), "<OFFER_DISCOUNT>\r\n<SIZE=60PX>X2!");
    // $4.99 raised back by 60 percent is 4.99 / 0.4 = 12.475, and a middle fraction is priced at
    // .49.
    EXPECT_EQ(super->BottomOldPriceText(), "$12.49");
    // The location offers have their own pop-up title; the doublers a shield.
    const auto& location = Module<Location2ShopOfferModule>()->Settings();
    EXPECT_EQ(location->SmartOfferTitleText(), "<offer_booster_all_newmine_popup_head>");
    // Unlike the super offer's shield, this one keeps its case, size tag included.
    EXPECT_EQ(location->BottomShieldText(), "<Offer_Discount>\r\n<size=60px>60%</size>");
    EXPECT_EQ(Module<x2AllShopOfferModule>()->Settings()->MainDescription()->m_ShieldText, "<Offer_BestValue>\r\n<size=82px>60%</size>");
    EXPECT_EQ(Module<x2ActiveShopOfferModule>()->Settings()->MainDescription()->m_ShieldText, "<OFFER_FOREVER>");
    EXPECT_EQ(Module<x2ActiveShopOfferModule>()->Settings()->SubMainDescriptions()->at(0).m_DescriptionText, "<supercash>");
    // Without a pop-up of its own, the super offer does not enter the stack.
    EXPECT_FALSE(Module<SuperShopOfferModule>()->HasSmartOffer());
    // The card's info button opens the overview with those texts.
    windows.cards[ShopPackType::Delivery1]->Info();
    EXPECT_EQ(windows.shown.back(), "overview:<Offer_Delivery1_Title>");
}

TEST_F(ShopOfferModuleTest, OffersWithoutTheirConfigAreRefusedWithALog) {
    m_Context.reset();
    // The run made by SetUp is taken down, context first, so that only the modules of the second
    // start are found.
    engine::Object::DestroyImmediate(controller->GetGameObject());
    m_Log.Clear();
    windows.shown.clear();
    // The first start filled these banners. Left as they were, the passive doubler's settings
    // would still be there and hide that the offer is now refused.
    for (auto& [place, banner] : windows.banners) banner = FakeBanner();
    // The authored list holds fewer entries than there are offers.
    StartRun();
    // Of all the offers, only the active doubler keeps its config.
    StartOffers(Configs({"x2ActiveShopOfferModule"}));
    EXPECT_TRUE(m_Log.Contains("x2PassiveShopOfferModule >> no OfferInfoWindowConfig for this offer: it is refused"));
    EXPECT_TRUE(m_Log.Contains("Delivery1ShopOfferModule >> no OfferInfoWindowConfig"));
    EXPECT_TRUE(Module<x2PassiveShopOfferModule>()->Refused());
    EXPECT_FALSE(Module<x2ActiveShopOfferModule>()->Refused());
    // The passive and all-income doublers are still on offer as packs, but without texts they have
    // no pop-up to queue.
    EXPECT_EQ(controller->Stack()->Queued(), 1u) << "only the offer with its config queues its pop-up";
    EXPECT_FALSE(windows.banners[OfferBannerPlaces::CollectMoney].settings);
    Module<x2PassiveShopOfferModule>()->Show();
    Module<x2PassiveShopOfferModule>()->ShowSmartOffer();
    EXPECT_TRUE(windows.shown.empty()) << "a refused offer opens no window";
    // Its pack still sells, and a grant of it is still given.
    shop->ListenInappBought(ShopPackType::x2Passive);
    // The refusal covers the windows and not the purchase: the grant goes through the shop
    // controller, which does not need the window config.
    EXPECT_TRUE(shop->x2PassiveFlag());
}

}  // namespace
