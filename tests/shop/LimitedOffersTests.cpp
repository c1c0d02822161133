// The special offers on the manual clock: when the dragon, elemental, fragment-pack and skin
// offers appear and come back, what one purchase gives, and the daily rotation of the packs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuietNeighbours.h"
#include "EngineFixture.h"
#include "FakeBeans.h"
#include "FolderDataLoadRequester.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shop/LimitedOffers/FragmentsOfferConfig.h"
#include "shop/LimitedOffers/SkinOfferController.h"
#include "shop/LimitedOffers/SuperManagersElementalsOfferController.h"
#include "shop/LimitedOffers/SuperManagersFragmentsOfferController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

namespace limited_offers_tests_file {

using Core::Ads::TimeService::ITimeService;
using Core::Ads::TimeService::TimeType;

// In seconds, the unit of the named timers and of Pass.
constexpr float kHour = 3600;

// Named timers kept for the whole test, as the saved ones survive a restart.
class FakeTimes final : public ITimeService {
public:
    // An id may show when it has no timer or when its timer has run out. The two cases look the
    // same here; GetTime tells them apart, as it gives null only for an unknown id.
    bool CheckPossibilityShowing(const std::string& id) override {
        auto it = timers.find(id);
        return it == timers.end() || it->second.IsCompleted();
    }
    // A second call with the same id starts the countdown again from the full length. The length
    // is also kept on its own, because TimeLeft shrinks as the test passes time and could not tell
    // what was asked for.
    void EditOrCreateTime(TimeType, const std::string& id, int seconds) override {
        timers[id] = RefTimer(static_cast<float>(seconds));
        lengths[id] = seconds;
    }
    // The pointer leads into the map. Entries of a std::map stay where they are when others are
    // added, and nothing here erases one, so it remains valid while the fixture lives.
    const RefTimer* GetTime(const std::string& id) override {
        auto it = timers.find(id);
        return it == timers.end() ? nullptr : &it->second;
    }
    bool CheckPossibilityShowingOrCreateTime(const std::string&, TimeType, int) override { return false; }
    std::map<std::string, RefTimer> timers;
    std::map<std::string, int> lengths;
};

// The base is virtual so that a window interface which also derives virtually from
// ILimitedOfferWindow shares one base object with this class, and the three overrides here serve
// both sides.
class FakeWindow : public virtual ILimitedOfferWindow {
public:
    void Open() override { open = true, ++opens; }
    void CloseWindow() override { open = false; }
    bool IsOpen() const override { return open; }
    bool open = false;
    int opens = 0;
};

// Keeps the last values the controller pushed in. A test reads the prices from it and presses the
// button by calling buy.
class FakeDragonWindow final : public engine::Component, public FakeWindow, public IDragonOfferWindow {
public:
    void SetRewardsInfo(const std::vector<RewardView>& v) override { views = v.size(); }
    void SetInAppInfo(const std::string& p, const std::string& o) override { price = p, oldPrice = o; }
    void SetCallback(std::function<void()> b) override { buy = std::move(b); }
    // The comma expression first stores the time left, or -1 without a timer, and then returns
    // whether there was one. The stored value is a snapshot: it changes only when the controller
    // calls again.
    bool SetTimer(const RefTimer* t) override { return (left = t ? t->TimeLeft() : -1), t != nullptr; }
    std::size_t views = 0;
    std::string price, oldPrice;
    std::function<void()> buy;
    float left = -1;
};

// Takes a single price and no reward list, unlike the dragon window; the timer is handled in the
// same way.
class FakeSkinWindow final : public engine::Component, public FakeWindow, public ISkinOfferWindow {
public:
    void SetPrice(const std::string& p) override { price = p; }
    void SetCallback(std::function<void()> b) override { buy = std::move(b); }
    bool SetTimer(const RefTimer* t) override { return (left = t ? t->TimeLeft() : -1), t != nullptr; }
    std::string price;
    std::function<void()> buy;
    float left = -1;
};

class FakeElementalWindow final : public engine::Component, public FakeWindow, public IElementalOfferWindow {
public:
    void SetTimer(const RefTimer* t) override { left = t ? t->TimeLeft() : -1; }
    // The callback takes the product, so this one function serves the single packs and the whole
    // set alike.
    void SetPanels(const std::vector<ElementalPanelInfo>& p, const ElementalPanelInfo& a, std::function<void(IAppType)> b) override {
        panels = p, all = a, buy = std::move(b);
    }
    std::vector<ElementalPanelInfo> panels;
    ElementalPanelInfo all;
    std::function<void(IAppType)> buy;
    float left = -1;
};

// Stands in for the dragon card and both fragment packs. The class cannot tell them apart; only
// the name of the game object does, which is how Card finds the right one.
class FakeCard final : public engine::Component, public IOfferShopCard {
public:
    void SetPrice(const std::string& p, const std::string&) override { price = p; }
    void SetAction(std::function<void()> a) override { action = std::move(a); }
    void SetRewardsInfo(const std::vector<RewardView>& v) override { views = v.size(); }
    void SetTimer(const RefTimer*) override {}
    void Show() override { shown = true; }
    void Close() override { shown = false; }
    bool IsShown() const override { return shown; }
    std::string price;
    std::function<void()> action;
    std::size_t views = 0;
    bool shown = false;
};

// Stays null in Elementals()->ShopPanel() terms until an offer spawns it; from then on shown tells
// whether the elemental offer is in the shop.
class FakePanel final : public engine::Component, public IElementalsShopPanel {
public:
    void Show(const RefTimer*, std::function<void()> info) override { shown = true, onInfo = std::move(info); }
    void Hide() override { shown = false; }
    void KillTween() override {}
    bool shown = false;
    std::function<void()> onInfo;
};

// The amount is passed on as text. The sub type is the part the tests look at, since granting
// notes nothing else.
RewardConfig Reward(const std::string& sub, int amount) { return RewardConfig("FragmentsBriefcase", "", sub, std::to_string(amount)); }

// Each entry carries its position in its sub type, so a granted name tells which entry it came
// from: the second small pack gives "Small1". All small packs share one product and all big packs
// another, so the product alone does not say which pack is current.
std::shared_ptr<FragmentsOfferConfig> Config(int smallCount, int bigCount) {
    auto config = std::make_shared<FragmentsOfferConfig>();
    config->m_DragonOfferInfo = {IAppType::DragonOffer, {RewardConfig("superManager", "", "4", "1"), Reward("Zedo", 3)}};
    for (int i = 0; i < 3; ++i) config->m_ElementalsOfferInfo.push_back({IAppType::None, {Reward("Elemental" + std::to_string(i), 1)}});
    for (int i = 0; i < smallCount; ++i) config->m_SmallFragmentsOffer.push_back({IAppType::FirstSmallTokensOffer, {Reward("Small" + std::to_string(i), 1)}});
    for (int i = 0; i < bigCount; ++i) config->m_BigFragmentsOffer.push_back({IAppType::FirstBigTokensOffer, {Reward("Big" + std::to_string(i), 1)}});
    return config;
}

// The HUD's slide-in button: in sight between Init and HideSuperOffer.
class FakeSuperButton final : public ISuperOfferButton {
public:
    // A repeated Init replaces the earlier click handler and brings the button back in sight.
    void Init(std::function<void()> onClick) override {
        shown = true;
        click = std::move(onClick);
    }
    void HideSuperOffer() override { shown = false; }
    // The player taps it.
    void Tap() {
        // The click runs first and the button hides afterwards, so it ends up hidden even if the
        // handler calls Init again.
        if (click) click();
        HideSuperOffer();
    }
    bool shown = false;
    std::function<void()> click;
};

// The timers, the config and the two saves belong to the fixture and not to a controller, which is
// what lets Quit and Start play a restart. The fake store works without waiting, so the outcome of
// a purchase can be checked on the next line.
class LimitedOffersTest : public testing_support::EngineTest {
protected:
    // The game's side: named timers, an instant store, the reward model and the views.
    LimitedOffersServices Services() {
        // Can be called as often as needed: each result is a new set of callbacks over the same
        // fixture members, so the controllers share timers, deliveries and the list of grants.
        LimitedOffersServices s;
        s.time = &times;
        // The whole part of the price is the enum value of the product, so a price in a window
        // shows which product it was asked for. The dragon offer has the value 51 and reads
        // "$51.99".
        s.priceText = [](IAppType product) { return "$" + std::to_string(static_cast<int>(product)) + ".99"; };
        // Registering a product again replaces its earlier delivery.
        s.registerDelivery = [this](IAppType product, std::function<void()> delivery) { deliveries[product] = std::move(delivery); };
        // The purchase succeeds at once, and its delivery runs before this call returns. A product
        // with no registered delivery is noted as bought and gives nothing.
        s.buy = [this](IAppType product) {
            bought.push_back(product);
            if (deliveries.count(product)) deliveries[product]();
        };
        s.rewardViews = [](const std::vector<RewardConfig>& configs) { return std::vector<RewardView>(configs.size()); };
        // The lists are flattened into one sequence of sub types, so the order of the grants can
        // be checked as well as their content.
        s.grant = [this](const std::vector<RewardConfig>& configs) {
            for (const RewardConfig& c : configs) granted.push_back(c.RewardSubType());
        };
        s.ownedSuperManagers = [this] { return owned; };
        s.onAddSuperManager = &managerAdded;
        s.onTokensChanged = &tokensChanged;
        // The asset name alone picks the fake; the loader is ignored, as Start passes null to
        // Init. An unlisted name comes back as an object without a window on it.
        s.spawnWindow = [](Utility::IDataLoader*, const std::string& asset) -> engine::GameObject* {
            auto* go = engine::GameObject::Create(asset);
            if (asset == "DragonOffer") go->AddComponent<FakeDragonWindow>();
            else if (asset == "ElementalsOffer") go->AddComponent<FakeElementalWindow>();
            else if (asset == "SkinOffer") go->AddComponent<FakeSkinWindow>();
            return go;
        };
        // The object is named after its asset, and Card relies on that name.
        s.spawnShopCard = [](Utility::IDataLoader*, const std::string& asset) -> engine::GameObject* {
            auto* go = engine::GameObject::Create(asset);
            if (asset == "ElementalsShopOfferPanel") go->AddComponent<FakePanel>();
            else go->AddComponent<FakeCard>();
            return go;
        };
        s.updateShopLayout = [] {};
        s.isShopShownOnTop = [] { return false; };
        s.superOfferButton = [this] { return &superButton; };
        return s;
    }

    // The game closes: what it saved stays for the next start.
    void Quit() {
        if (!offers) return;
        // Both saves are taken while the controllers still exist, since both sit on the object
        // destroyed below.
        fragmentsSave = offers->GetSave();
        elementalsSave = offers->Elementals()->GetSave();
        engine::Object::DestroyImmediate(offers->GetGameObject());
        offers = nullptr;
        // Cards and panels are objects of their own, so destroying the controllers' object is not
        // relied on to remove them. One left behind would be found by name after the next start
        // and pass for a new card.
        for (auto* card : engine::Engine::Get().FindObjectsOfType<FakeCard>(true)) engine::Object::DestroyImmediate(card->GetGameObject());
        for (auto* panel : engine::Engine::Get().FindObjectsOfType<FakePanel>(true)) engine::Object::DestroyImmediate(panel->GetGameObject());
        // The next start registers its own deliveries; those of the destroyed controllers must not
        // be called any more.
        deliveries.clear();
    }
    // A start of the game over the last saves.
    void Start() {
        // Does nothing on the first start. A test may also call Quit itself, change a save or pass
        // time, and then call Start: this call then returns at once and leaves the changed save
        // alone.
        Quit();
        auto* go = engine::GameObject::Create("SpecialOffers");
        offers = go->AddComponent<SuperManagersFragmentsOfferController>();
        // Shares the object with the first controller, so Quit removes the pair in one step. The
        // tests reach it through offers->Elementals().
        auto* elemental = go->AddComponent<SuperManagersElementalsOfferController>();
        offers->SetServices(Services());
        elemental->SetServices(Services());
        // The config is handed over at each start, so a test that wants lists of other lengths has
        // to replace it before calling Start.
        offers->SetConfig(config);
        // Moving leaves the fixture's pointers null until the next Quit fills them. On the very
        // first start they are null already, which stands for a player without a save.
        offers->Load(std::move(fragmentsSave));
        elemental->Load(std::move(elementalsSave));
        offers->Initing();  // registers the deliveries; there is no bundle requester
        offers->Init(nullptr);
    }
    // Casting a null window gives null, so a test can check for a missing offer by comparing with
    // nullptr.
    FakeDragonWindow* Dragon() const { return dynamic_cast<FakeDragonWindow*>(offers->DragonWindow()); }
    // Searches again on each call, so it finds the new card after a restart. Null means that no
    // card of that name has been spawned; a closed card is still found and has shown set to false.
    FakeCard* Card(const char* name) const {
        for (auto* card : engine::Engine::Get().FindObjectsOfType<FakeCard>(true))
            if (card->GetGameObject()->GetName() == name) return card;
        return nullptr;
    }
    FakeElementalWindow* Elemental() const { return dynamic_cast<FakeElementalWindow*>(offers->Elementals()->Window()); }
    FakePanel* ElementalPanel() const { return dynamic_cast<FakePanel*>(offers->Elementals()->ShopPanel()); }
    // Passes time in ten-minute frames, as a long session would.
    void Pass(float seconds) { Seconds(seconds, 600); }

    FakeTimes times;
    FakeSuperButton superButton;
    std::shared_ptr<FragmentsOfferConfig> config = Config(3, 3);
    std::map<IAppType, std::function<void()>> deliveries;
    std::vector<IAppType> bought;
    std::vector<std::string> granted;
    int owned = 0;
    engine::Event<> managerAdded;
    engine::Event<const std::string&, int> tokensChanged;
    // Not owned here: the component belongs to the object made in Start. It is null before the
    // first start and after Quit.
    SuperManagersFragmentsOfferController* offers = nullptr;
    std::unique_ptr<Data> fragmentsSave, elementalsSave;
};

// ---------------------------------------------------------------- the dragon offer

TEST_F(LimitedOffersTest, TwoManagersAtTheFirstStartOpenTheDragonWindowForSeventyTwoHours) {
    owned = 2;
    Start();
    ASSERT_NE(Dragon(), nullptr);
    EXPECT_TRUE(Dragon()->open);
    // 72 * 3600 seconds.
    EXPECT_EQ(times.lengths["SpecialOffers"], 259200);
    // The dragon's list has two rewards, the manager and the "Zedo" fragments.
    EXPECT_EQ(Dragon()->views, 2u);
    EXPECT_EQ(Dragon()->price, "$51.99");
    // 51.99 / 0.8 = 64.9875, which ends up as 64.99.
    EXPECT_EQ(Dragon()->oldPrice, "$64.99");  // the price as if it were 20 per cent off, at .99
    ASSERT_NE(Card("DragonShopOffer"), nullptr);
    EXPECT_TRUE(Card("DragonShopOffer")->shown);

    Pass(71 * kHour);
    EXPECT_TRUE(Card("DragonShopOffer")->shown);
    // 73 hours in all, one past the end of the offer.
    Pass(2 * kHour);
    EXPECT_FALSE(Card("DragonShopOffer")->shown);
    EXPECT_FALSE(Dragon()->open);
    // Over: the next start shows nothing, however many managers.
    Start();
    EXPECT_EQ(Dragon(), nullptr);
    EXPECT_EQ(Card("DragonShopOffer"), nullptr);
}

TEST_F(LimitedOffersTest, ASecondManagerDuringPlayStartsTheDragonOfferAndTheNextStartOpensItsWindow) {
    owned = 1;
    Start();
    EXPECT_EQ(Dragon(), nullptr);
    owned = 2;
    // The event carries no count, so owned has to be raised before it fires.
    managerAdded.Invoke();
    ASSERT_NE(Dragon(), nullptr);
    // During play the offer only puts its card in the shop. The window exists but waits for the
    // next start to open.
    EXPECT_FALSE(Dragon()->open);
    EXPECT_TRUE(Card("DragonShopOffer")->shown);
    Pass(kHour);
    Start();
    ASSERT_NE(Dragon(), nullptr);
    EXPECT_TRUE(Dragon()->open);
    // One of the 72 hours is gone. The tolerance of 700 seconds leaves room for one ten-minute
    // frame.
    EXPECT_NEAR(Dragon()->left, 71 * kHour, 700);
}

TEST_F(LimitedOffersTest, TheDragonIsGrantedOnceAndThenNotOfferedAgain) {
    owned = 2;
    Start();
    ASSERT_TRUE(Dragon() && Dragon()->buy);
    // The press goes through the fake store to the delivery registered in Initing, so the grant,
    // the record and the closed views are all in place when it returns.
    Dragon()->buy();
    EXPECT_EQ(bought, std::vector<IAppType>{IAppType::DragonOffer});
    EXPECT_EQ(granted, (std::vector<std::string>{"4", "Zedo"}));
    EXPECT_TRUE(offers->Record().IsDragonBuy());
    EXPECT_FALSE(Dragon()->open);
    EXPECT_FALSE(Card("DragonShopOffer")->shown);
    Start();
    EXPECT_EQ(Dragon(), nullptr);
    // Still the two grants of the one purchase: the restart gave nothing again.
    EXPECT_EQ(granted.size(), 2u);
}

// ---------------------------------------------------------------- the fragment packs

TEST(LimitedOffersRotation, TheNextRotationIsAtNoonOfTheNextDay) {
    // Only the date comes from the clock, so the result does not depend on the hour at which the
    // test runs.
    const DateTime day = DateOnly(DeviceClock::Now());
    // The target is noon of the following day even when today's noon is still ahead. From 11:59
    // that is 24 hours and a minute, from midnight 12 + 24 = 36 hours, and from 23:59 only 12
    // hours and a minute.
    const struct {
        int hour, minute, seconds;
    } cases[] = {{11, 59, 24 * 3600 + 60}, {12, 1, 24 * 3600 - 60}, {0, 0, 36 * 3600}, {23, 59, 12 * 3600 + 60}};
    for (const auto& c : cases)
        EXPECT_EQ(SuperManagersFragmentsOfferController::SecondsToNextRotation(day + std::chrono::hours(c.hour) + std::chrono::minutes(c.minute)), c.seconds)
            << c.hour << ":" << c.minute;
}

TEST_F(LimitedOffersTest, ThePacksShowFromTheFirstTokenChangeAndRotateDailyBackToTheFirst) {
    Start();
    EXPECT_EQ(Card("SmallFragmentsOffer"), nullptr);
    // Until some token count changes, the packs have no cards at all, as the check above shows.
    tokensChanged.Invoke("Common", 3);
    ASSERT_TRUE(Card("SmallFragmentsOffer") && Card("BigFragmentsOffer"));
    EXPECT_TRUE(Card("SmallFragmentsOffer")->shown);
    EXPECT_TRUE(offers->Record().IsShowShopOffers());
    std::vector<int> indexes{offers->Record().IndexShopOffers()};
    for (int day = 0; day < 3; ++day) {
        // The 601 extra seconds are just over one ten-minute frame, so the timer has surely run
        // out by the end. The timer is read anew on each pass, because each rotation sets another
        // one.
        Pass(static_cast<float>(times.timers["fragmentOffers"].TimeLeft()) + 601);
        indexes.push_back(offers->Record().IndexShopOffers());
    }
    // With three packs in each list the index goes 0, 1, 2 and then back to 0.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(LimitedOffersTest, BuyingTheSmallPackHidesOnlyItUntilTheNextRotation) {
    Start();
    tokensChanged.Invoke("Common", 1);
    // The card's action buys the pack at the current index, which is 0 here, hence "Small0" below.
    Card("SmallFragmentsOffer")->action();
    EXPECT_EQ(granted, std::vector<std::string>{"Small0"});
    EXPECT_FALSE(Card("SmallFragmentsOffer")->shown);
    EXPECT_TRUE(Card("BigFragmentsOffer")->shown);
    // Still bought at the next start of the same day.
    Start();
    // The card is spawned at the new start but kept closed, because the purchase is part of the
    // save.
    EXPECT_FALSE(Card("SmallFragmentsOffer")->shown);
    EXPECT_TRUE(Card("BigFragmentsOffer")->shown);
    Pass(static_cast<float>(times.timers["fragmentOffers"].TimeLeft()) + 601);
    EXPECT_TRUE(Card("SmallFragmentsOffer")->shown);
    // The rotation moves on to the next pack and also clears the purchase, so the small card shows
    // again with other content.
    EXPECT_EQ(offers->Record().IndexShopOffers(), 1);
}

TEST_F(LimitedOffersTest, ARotationThatEndedWhileTheGameWasClosedMovesOnceAtTheNextStart) {
    Start();
    tokensChanged.Invoke("Common", 1);
    Card("SmallFragmentsOffer")->action();
    Quit();
    Pass(5 * 24 * kHour);  // closed for five days
    Start();
    // Five days went by, yet the index moves by one, from 0 to 1, and not once for each day
    // missed.
    EXPECT_EQ(offers->Record().IndexShopOffers(), 1);
    EXPECT_FALSE(offers->Record().IsSmallBuy());
    EXPECT_TRUE(Card("SmallFragmentsOffer")->shown);
    // Noon of the next day is never less than 12 hours away, the shortest wait being the one from
    // just before midnight. One second is left as slack.
    EXPECT_GE(times.timers["fragmentOffers"].TimeLeft(), 12 * kHour - 1);
}

// The rotation index never leaves the lists: it wraps at the end of the shorter list, and an
// index saved under a longer list wraps into the current one.
TEST_F(LimitedOffersTest, TheRotationIndexWrapsAtTheEndOfTheShorterList) {
    // Has to come before Start, which passes the config on.
    config = Config(2, 3);
    Start();
    tokensChanged.Invoke("Common", 1);
    std::vector<int> indexes{offers->Record().IndexShopOffers()};
    for (int day = 0; day < 3; ++day) {
        Pass(static_cast<float>(times.timers["fragmentOffers"].TimeLeft()) + 601);
        indexes.push_back(offers->Record().IndexShopOffers());
    }
    // The small list has two packs, so index 2 is never used, although the big list has an entry
    // there.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(LimitedOffersTest, AnIndexSavedUnderALongerListWrapsIntoTheCurrentOne) {
    Start();
    tokensChanged.Invoke("Common", 1);
    Quit();
    // The save is held as plain Data, so it is copied through its own type to get at the index.
    // The copy then replaces the save that the next Start loads.
    auto record = std::make_unique<SuperManagersFragmentsOfferData>(*dynamic_cast<SuperManagersFragmentsOfferData*>(fragmentsSave.get()));
    record->SetIndex(7);
    fragmentsSave = std::move(record);
    Start();
    // 7 % 3 = 1 with the three packs of the current lists.
    EXPECT_EQ(offers->Record().IndexShopOffers(), 1);
    ASSERT_NE(offers->CurrentPack(true), nullptr);
    // The correction is also written to the log, so it does not pass unnoticed.
    EXPECT_TRUE(m_Log.Contains("wrapped"));
}

// ---------------------------------------------------------------- the elemental offer

TEST_F(LimitedOffersTest, TheFirstManagerStartsTheElementalOfferWhichOpensAtEachStartUntilItExpires) {
    Start();
    EXPECT_EQ(Elemental(), nullptr);
    owned = 1;
    managerAdded.Invoke();
    ASSERT_NE(Elemental(), nullptr);
    // As with the dragon, an offer that begins during play leaves its window closed, and the next
    // start opens it.
    EXPECT_FALSE(Elemental()->open);
    EXPECT_TRUE(ElementalPanel()->shown);
    EXPECT_EQ(times.lengths["ElementalSpecialOffers"], 259200);
    Start();
    ASSERT_NE(Elemental(), nullptr);
    EXPECT_TRUE(Elemental()->open);
    ASSERT_EQ(Elemental()->panels.size(), 3u);
    // The config gives these entries the product None, so the product of a panel follows from its
    // position and not from the config.
    EXPECT_EQ(Elemental()->panels[0].product, IAppType::CaeruleusOffer);
    EXPECT_EQ(Elemental()->panels[2].product, IAppType::RuberOffer);
    Pass(73 * kHour);
    EXPECT_FALSE(Elemental()->open);
    EXPECT_FALSE(ElementalPanel()->shown);
    Start();
    EXPECT_EQ(Elemental(), nullptr);
}

TEST_F(LimitedOffersTest, ThreeSinglePacksBoughtOneByOneEndTheElementalOfferAfterTheThird) {
    owned = 1;
    Start();
    ASSERT_NE(Elemental(), nullptr);
    // Bought from the last panel to the first, so the order of the grants at the end proves that
    // each product gives its own list: Ruber the third, Viridis the second and Caeruleus the
    // first.
    for (IAppType product : {IAppType::RuberOffer, IAppType::ViridisOffer}) {
        Elemental()->buy(product);
        // Two of three packs do not finish the offer; the flag turns true with the third.
        EXPECT_FALSE(offers->Elementals()->Record().m_IsBuyAllPanel);
    }
    EXPECT_TRUE(Elemental()->all.bought);  // the set is off once a pack is bought
    Elemental()->buy(IAppType::CaeruleusOffer);
    EXPECT_TRUE(offers->Elementals()->Record().m_IsBuyAllPanel);
    EXPECT_FALSE(ElementalPanel()->shown);
    EXPECT_EQ(granted, (std::vector<std::string>{"Elemental2", "Elemental1", "Elemental0"}));
}

TEST_F(LimitedOffersTest, TheSetEndsTheElementalOfferAtOnceAndGrantsAllThreeLists) {
    owned = 1;
    Start();
    Elemental()->buy(IAppType::SetElementals);
    EXPECT_TRUE(offers->Elementals()->Record().m_IsBuyAllPanel);
    // One purchase hands out the three lists in panel order.
    EXPECT_EQ(granted, (std::vector<std::string>{"Elemental0", "Elemental1", "Elemental2"}));
    // The set also marks each single pack as bought in the saved record.
    for (const OfferPanelConfig& entry : offers->Elementals()->Record().m_Config.m_OfferPanelConfigs) EXPECT_TRUE(entry.IsBuy);
    Start();
    EXPECT_EQ(Elemental(), nullptr);
}

TEST_F(LimitedOffersTest, TheHudButtonSlidesInWithTheElementalOfferOpensItAndLeavesWhenTheOfferEnds) {
    Start();
    EXPECT_FALSE(superButton.shown) << "no offer, no button";
    // Raised before the event, because the controller reads the number of managers through the
    // services.
    owned = 1;
    managerAdded.Invoke();
    ASSERT_TRUE(superButton.shown);
    superButton.Tap();
    ASSERT_NE(Elemental(), nullptr);
    EXPECT_TRUE(Elemental()->open) << "the button opens the elemental offer";
    EXPECT_FALSE(superButton.shown);
    Start();
    EXPECT_TRUE(superButton.shown) << "it slides in again at the next start";
    Pass(73 * kHour);
    EXPECT_FALSE(superButton.shown) << "the offer ran out";

    // The end of the offer has just hidden the button, so it is put back by hand to give the
    // purchase below something to hide.
    superButton.shown = true;
    offers->Elementals()->OpenOfferPanelInShop();
    ASSERT_TRUE(superButton.shown);
    Elemental()->buy(IAppType::SetElementals);
    EXPECT_FALSE(superButton.shown) << "everything bought";
}

// ---------------------------------------------------------------- the skin offer

// Never has the windows bundle: the offer's window comes from the test (Init) or the debug start.
using testing_support::NoWindowsBundle;

// The skin offer waits for a tutorial block and not for a number of managers, and its controller
// is wired through a bean context on top of the services. The fixture adds both to the timers,
// store and fake views of the base class.
class SkinOfferTest : public LimitedOffersTest {
protected:
    void SetUp() override {
        LimitedOffersTest::SetUp();
        // The fakes are added here, before StartSkin creates the context that is to use them.
        m_Fakes.Add<IWindowsBundlesLoader>(windowsBundle);
        m_Fakes.Add<IDataLoadRequester>(bundles);
        // Made once for each test and kept when StartSkin replaces the controller, so the block's
        // state carries over a restart as tutorial progress would.
        block = engine::GameObject::Create("SecondShaft")->AddComponent<Tutorial::TutorialBlock>();
    }
    void TearDown() override {
        // The context was set up around the skin component, so it is dropped before the base class
        // tears down.
        m_Context.reset();
        LimitedOffersTest::TearDown();
    }
    void StartSkin() {
        // The save is taken before the old controller is destroyed; on the first call there is
        // none and Load gets null. The named timers are untouched, so a running offer goes on with
        // the time it has left.
        std::unique_ptr<Data> saved = skin ? skin->GetSave() : nullptr;
        if (skin) engine::Object::DestroyImmediate(skin->GetGameObject());
        skin = engine::GameObject::Create("SkinOfferController")->AddComponent<SkinOfferController>();
        skin->SetServices(Services());
        skin->m_TutorialBlock = block;
        skin->m_GiveSkin = [this] { ++skins; };
        // Reads busy at the moment of the call, so a test can block or free the screen after the
        // start.
        skin->m_HasActiveWindow = [this] { return busy; };
        skin->m_ShowReward = [this](OverviewSettingsPtr) { ++rewards; };
        skin->Load(std::move(saved));
        // Wired as the game scene's boot wires it, the fakes above its beans.
        Hollin::Register<SkinOfferController>();
        // Lets go of the previous context, which was built around the destroyed controller, before
        // a new one is created.
        m_Context.reset();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({skin});
        skin->Initing();
        skin->Init(nullptr);
    }
    // Null while no offer has started, and null again when a restart finds the offer over.
    FakeSkinWindow* Window() const { return skin ? dynamic_cast<FakeSkinWindow*>(skin->Offer()) : nullptr; }

    NoWindowsBundle windowsBundle;
    // The bundles of the test data folder, for the debug start.
    FolderDataLoadRequester bundles;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    Tutorial::TutorialBlock* block = nullptr;
    SkinOfferController* skin = nullptr;
    int skins = 0, rewards = 0;
    bool busy = false;
};

TEST_F(SkinOfferTest, ABlockAlreadyCompletedStartsTheOfferAtOnceForTwelveHoursAndItIsGoneAfter) {
    block->SetState(Tutorial::BlockState::Completed);
    StartSkin();
    // Fired after StartSkin, once the controller is in place to hear it. The block is already
    // completed, so this event is enough to start the offer.
    block->OnInit.Invoke();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->open);
    // 12 * 3600 seconds.
    EXPECT_EQ(times.lengths["SkinOffer"], 43200);
    EXPECT_TRUE(skin->Record().IsShowed());
    EXPECT_TRUE(skin->CountdownRunning());
    Pass(12 * kHour + 601);
    EXPECT_FALSE(Window()->open);
    EXPECT_TRUE(skin->Record().IsOfferEnd());
    StartSkin();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SkinOfferTest, TheOfferStartsWhenItsBlockCompletesAndComesBackWithTheRemainingTime) {
    block->SetState(Tutorial::BlockState::InProgress);
    StartSkin();
    // The same event with an unfinished block starts nothing.
    block->OnInit.Invoke();
    EXPECT_EQ(Window(), nullptr);
    block->SetState(Tutorial::BlockState::Completed);
    // The state is already Completed when the event fires, so a listener that checks the block
    // sees the final state.
    block->OnComplete.Invoke(block);
    ASSERT_NE(Window(), nullptr);
    Pass(2 * kHour);
    StartSkin();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->open);
    // 12 hours less the 2 that passed, with room for one ten-minute frame.
    EXPECT_NEAR(Window()->left, 10 * kHour, 700);
}

TEST_F(SkinOfferTest, AfterTwelveHoursWithTheGameClosedNothingShowsThoughTheOfferNeverEnded) {
    block->SetState(Tutorial::BlockState::Completed);
    StartSkin();
    block->OnInit.Invoke();
    // The restart is written out here because StartSkin destroys and creates in one go and leaves
    // no gap in which the hours could pass.
    auto saved = skin->GetSave();
    engine::Object::DestroyImmediate(skin->GetGameObject());
    skin = nullptr;
    Pass(13 * kHour);
    skin = engine::GameObject::Create("SkinOfferController")->AddComponent<SkinOfferController>();
    skin->SetServices(Services());
    skin->m_TutorialBlock = block;
    skin->Load(std::move(saved));
    skin->Init(nullptr);
    EXPECT_EQ(Window(), nullptr);
    // No controller was alive when the time ran out, so the end was never recorded. It is the
    // finished timer that keeps the offer away, not this flag.
    EXPECT_FALSE(skin->Record().IsOfferEnd());
}

TEST_F(SkinOfferTest, BuyingGivesTheSkinOnceEndsTheOfferAndShowsTheRewardOnceTheScreenIsFree) {
    block->SetState(Tutorial::BlockState::Completed);
    StartSkin();
    block->OnInit.Invoke();
    // Set before the purchase, so the reward finds another window in its way and has to wait.
    busy = true;
    Window()->buy();
    EXPECT_EQ(bought, std::vector<IAppType>{IAppType::SkinOffer});
    EXPECT_EQ(skins, 1);
    EXPECT_FALSE(Window()->open);
    EXPECT_TRUE(skin->Record().IsOfferEnd());
    EXPECT_FALSE(skin->CountdownRunning());
    // The skin itself is given at once; only the display of the reward is held back.
    EXPECT_EQ(rewards, 0);
    busy = false;
    skin->m_HasActiveWindow = {};
    StartSkin();
    EXPECT_EQ(Window(), nullptr);
    // The count belongs to the fixture and spans both starts, so a second delivery after the
    // restart would show here.
    EXPECT_EQ(skins, 1);
}

TEST_F(SkinOfferTest, TheDebugStartFindsTheWindowInTheBundleItAsksFor) {
    // With the block unfinished the offer does not begin by itself, so the window below can only
    // come from TestInit.
    block->SetState(Tutorial::BlockState::InProgress);
    StartSkin();
    std::vector<std::string> loaded;
    LimitedOffersServices s = Services();
    // Only the requested bundle may make the window here: no windows bundle is loaded.
    s.spawnWindow = [&loaded, spawn = s.spawnWindow](Utility::IDataLoader* loader, const std::string& asset) -> engine::GameObject* {
        // A null loader, or one without the asset, gives no window, so the test passes only if the
        // bundle that was asked for holds it.
        if (!loader || !loader->LoadText(asset)) return nullptr;
        loaded.push_back(asset);
        return spawn(loader, asset);
    };
    skin->SetServices(std::move(s));
    skin->TestInit();
    Frames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"SkinOffer"});
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->open);
    EXPECT_EQ(times.lengths["SkinOffer"], 43200);
}

TEST_F(SkinOfferTest, WithTheScreenFreeTheRewardShowsAtOnce) {
    block->SetState(Tutorial::BlockState::Completed);
    StartSkin();
    block->OnInit.Invoke();
    // No window is active, so the reward is shown before this call returns.
    Window()->buy();
    EXPECT_EQ(rewards, 1);
}

}  // namespace limited_offers_tests_file
