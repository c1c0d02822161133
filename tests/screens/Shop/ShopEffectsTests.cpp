// The shop's small effects on the manual clock: a currency icon bursting out and flying home
// to its HUD counter, and a won card hopping into place from a pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Cards/CardsController.h"
#include "screens/Shop/TweenAnimDollarFly.h"
#include "screens/Shop/TweenAnimFlyerCard.h"
#include "screens/Shop/TweenFluyerShop.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GameUI.h"
#include "ui/Hud/CurrencyIndicators.h"

namespace shop_effects_tests_file {

using engine::GameObject;
using engine::Vector3;

// Runs the shop's flying effects on a clock that the tests move by hand, and checks where a moving
// object is at chosen moments. The first fixture holds a canvas, a source picture and two currency
// counters, and the shop flyer's fixture builds on it by wrapping the same counters in a HUD with
// two buttons. The card fixture stands apart, with a card controller and a grid. Pulses and
// landings are brief, so the tests sample scales and distances in small steps and keep the extreme
// value.
class Counter final : public CurrencyIndicator {
public:
    void ListenClick() override {}
};

class DollarFlyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Canvas");
        root->AddComponent<ui::RectTransform>();
        root->AddComponent<ui::Canvas>();
        source = GameObject::Create("Dollars", root);
        source->SetPosition({0, -300, 0});
        auto* picture = source->AddComponent<ui::Image>();
        picture->sprite = "hard_currency";
        fly = root->AddComponent<TweenAnimDollarFly>();
        fly->dollars_icon = picture;
        fly->scale = 0.8f;
        GameObject* row = GameObject::Create("Indicators", root);
        auto* indicators = row->AddComponent<CurrencyIndicators>();
        for (IndicatorType type : {IndicatorType::Soft, IndicatorType::Hard}) {
            GameObject* object = GameObject::Create("Counter", row);
            auto* counter = object->AddComponent<Counter>();
            counter->type = type;
            GameObject* icon = GameObject::Create("Icon", object);
            counter->icon = icon->AddComponent<ui::Image>();
            indicators->tepls.emplace_back(counter);
            (type == IndicatorType::Hard ? hard : soft) = counter;
        }
        // The counters share a height and lie 400 apart in x, so an icon close to one is far from
        // the other, and a landing on the wrong one shows.
        hard->GetGameObject()->SetPosition({200, 900, 0});
        soft->GetGameObject()->SetPosition({-200, 900, 0});
        fly->indicators = indicators;
        // The canvas takes the screen's place first.
        Seconds(0.02);
    }
    // The largest scale `object` reaches over the next `seconds`.
    float PeakScale(GameObject* object, double seconds) {
        // Starts from the current scale, so an object at rest returns just that. Small steps are
        // needed because a pulse that rises and settles within the span would not show in the last
        // value.
        float peak = object->localScale.x;
        for (double t = 0; t < seconds; t += 0.02) {
            Seconds(0.02);
            peak = std::max(peak, object->localScale.x);
        }
        return peak;
    }
    // Finds the flying copy by name among the canvas's direct children. A destroyed object is
    // skipped, as it may still be listed; null means nothing is in the air.
    GameObject* Flying() const {
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (GameObject* child = root->GetChild(i); child->GetName() == TweenAnimDollarFly::m_ObjectName && !child->IsDestroyed()) return child;
        return nullptr;
    }

    float DistanceTo(GameObject* object, GameObject* target) const {
        const Vector3 a = object->GetPosition(), b = target->GetPosition();
        return std::hypot(a.x - b.x, a.y - b.y);
    }

    GameObject* root = nullptr;
    GameObject* source = nullptr;
    TweenAnimDollarFly* fly = nullptr;
    Counter* hard = nullptr;
    Counter* soft = nullptr;
};

TEST_F(DollarFlyTest, AnIconBurstsOutWithinItsRadiusThenLandsOnTheHardCounterWhichPings) {
    fly->start_radius = 80;
    fly->start_time = 0.25f;
    fly->end_time = 0.6f;
    // The flight lasts start_time + end_time = 0.25 + 0.6 = 0.85 s. The first check, at 0.2 s,
    // still falls inside the burst.
    auto s = fly->DoFly();
    ASSERT_TRUE(s);
    GameObject* dollar = Flying();
    ASSERT_NE(dollar, nullptr);
    EXPECT_EQ(dollar->GetComponent<ui::Image>()->sprite, "hard_currency");
    EXPECT_FLOAT_EQ(dollar->localScale.x, 0.8f);
    auto* canvas = dollar->GetComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName, "UIOverlay");
    EXPECT_EQ(canvas->sortingOrder, 100);
    EXPECT_EQ(fly->FlyingCount(), 1);
    Seconds(0.2);
    // The burst ends on the circle around the start (a sphere's point seen from the front:
    // never further than the radius).
    EXPECT_LE(DistanceTo(dollar, source), 80.5f);
    // Lands at 0.85 s: gone, and the counter's icon pulses.
    EXPECT_GT(PeakScale(hard->icon->GetGameObject(), 0.8), 1.01f);
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_EQ(fly->FlyingCount(), 0);
    EXPECT_FLOAT_EQ(soft->icon->GetGameObject()->localScale.x, 1);
}

TEST_F(DollarFlyTest, JustBeforeLandingTheIconIsAlmostOnTheCounterOfItsKind) {
    // The test above leaves the kind alone and its icon lands on the hard counter; here the
    // destination must follow this field to the other one.
    fly->_indicatorType = IndicatorType::Soft;
    fly->DoFly();
    GameObject* dollar = Flying();
    // Stops 0.05 s short of landing, while the icon still exists. The 0.3 s watched afterwards
    // cover the landing and the pulse.
    Seconds(fly->start_time + fly->end_time - 0.05);
    ASSERT_EQ(Flying(), dollar);
    EXPECT_LT(DistanceTo(dollar, soft->GetGameObject()), 150);
    EXPECT_GT(DistanceTo(dollar, hard->GetGameObject()), 300);
    EXPECT_GT(PeakScale(soft->icon->GetGameObject(), 0.3), 1.01f);
    EXPECT_FLOAT_EQ(hard->icon->GetGameObject()->localScale.x, 1);
}

TEST_F(DollarFlyTest, AKilledFlightLeavesNoIconAndWithoutACounterTheIconOnlyBurstsOut) {
    auto s = fly->DoFly();
    Seconds(0.1);
    // A killed flight never reaches its landing, so the kill itself has to lead to the icon's
    // removal and bring the count back to 0.
    s->Kill();
    Seconds(0.1);
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_EQ(fly->FlyingCount(), 0);
    // No counter of that kind on the row: out and removed after the burst, nothing pings.
    fly->_indicatorType = IndicatorType::EventCoins;
    fly->DoFly();
    // Watches 0.1 s longer than the burst: the hard icon must stay at 1 throughout, and the flying
    // one must be gone afterwards.
    EXPECT_FLOAT_EQ(PeakScale(hard->icon->GetGameObject(), fly->start_time + 0.1), 1);
    EXPECT_EQ(Flying(), nullptr);
    // Without a picture there is nothing to fly.
    fly->dollars_icon = nullptr;
    EXPECT_EQ(fly->DoFly(), nullptr);
}

TEST(DollarFlyRadius, APointOfTheSphereSeenFromTheFrontLiesInsideTheRadiusInTheScreensPlane) {
    RandomSource random(7);
    float farthest = 0;
    for (int i = 0; i < 500; ++i) {
        // Dropping z shortens a sphere's point to its length in the plane: with radius 50, a point
        // at z = 30 lands 40 from the centre, as 50 * 50 - 30 * 30 = 40 * 40. So the radius is an
        // upper bound, not the expected distance.
        const Vector3 p = TweenAnimDollarFly::GetRandomOnRadius(50, random);
        EXPECT_EQ(p.z, 0);
        const float r = std::hypot(p.x, p.y);
        EXPECT_LE(r, 50.001f);
        farthest = std::max(farthest, r);
    }
    // Points bunched near the middle would pass the upper bound too; this check rules them out.
    EXPECT_GT(farthest, 45) << "the points spread out to the rim";
}

class FlyerCardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cards = GameObject::Create("Cards")->AddComponent<CardsController>();
        cards->PreInit();
        cards->Load(nullptr);
        GameObject* grid = GameObject::Create("Grid");
        // The grid's place, (100, 50), is where a card lands. The start has the same x and lies
        // 500 lower, so only y matters when the hop's height is worked out.
        grid->SetPosition({100, 50, 0});
        GameObject* templ = GameObject::Create("Card", grid);
        auto* view = templ->AddComponent<CardsCard>();
        GameObject* plus = GameObject::Create("Plus", templ);
        view->plusAmountCard = plus->AddComponent<ui::Text>();
        GameObject* start = GameObject::Create("Start", grid);
        start->SetPosition({100, -450, 0});
        flyer = grid->AddComponent<TweenAnimFlyerCard>();
        flyer->card = view;
        flyer->startPosition = start;
        templView = view;
    }
    // Returns the first active card other than the template, or null. Children with no CardsCard,
    // such as the start marker, are passed over.
    CardsCard* Shown() const {
        GameObject* grid = flyer->GetGameObject();
        for (std::size_t i = 0; i < grid->GetChildCount(); ++i) {
            GameObject* child = grid->GetChild(i);
            if (auto* view = child->GetComponent<CardsCard>(); view && view != templView && child->ActiveSelf()) return view;
        }
        return nullptr;
    }

    // The template is not excluded here, so one left visible would raise the count and fail the
    // pool test.
    int ShownCount() const {
        int shown = 0;
        GameObject* grid = flyer->GetGameObject();
        for (std::size_t i = 0; i < grid->GetChildCount(); ++i)
            if (GameObject* child = grid->GetChild(i); child->GetComponent<CardsCard>() && child->ActiveSelf() && !child->IsDestroyed()) ++shown;
        return shown;
    }

    CardsController* cards = nullptr;
    TweenAnimFlyerCard* flyer = nullptr;
    CardsCard* templView = nullptr;
};

TEST_F(FlyerCardTest, ACardHopsFromTheStartToTheMiddleShowingTheCopiesWon) {
    const CardProgressResult won = cards->AddCardProgress(*cards->GetDescription(1), 2);
    auto s = flyer->FlyCard(won);
    ASSERT_TRUE(s);
    CardsCard* view = Shown();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(templView->GetGameObject()->ActiveSelf()) << "the template stays hidden";
    EXPECT_EQ(view->plusAmountCard->GetText(), "+2");
    EXPECT_NEAR(view->GetGameObject()->GetPosition().y, -450, 1);
    Seconds(0.5);
    // Half way the hop is at its top: above the straight line from the start to the middle.
    const Vector3 mid = view->GetGameObject()->GetPosition();
    // The straight line's middle is (-450 + 50) / 2 = -200, and at that moment the jump adds its
    // full m_JumpPower on top.
    EXPECT_NEAR(mid.y, (-450 + 50) / 2.0 + TweenAnimFlyerCard::m_JumpPower, 5);
    // That makes 1.1 s in all, past the end of the hop; the card has to rest on the grid's place
    // and stay visible.
    Seconds(0.6);
    const Vector3 end = view->GetGameObject()->GetPosition();
    EXPECT_NEAR(end.x, 100, 0.5);
    EXPECT_NEAR(end.y, 50, 0.5);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
}

TEST_F(FlyerCardTest, EachCardInTheAirHasAViewOfItsOwnFromThePool) {
    // No time passes between the two calls, so the second card starts while the first is still in
    // the air and can't take over its view.
    flyer->FlyCard(cards->AddCardProgress(*cards->GetDescription(0), 1));
    flyer->FlyCard(cards->AddCardProgress(*cards->GetDescription(1), 1));
    EXPECT_EQ(ShownCount(), 2);
    // No template, no card.
    auto* other = GameObject::Create("Other")->AddComponent<TweenAnimFlyerCard>();
    EXPECT_EQ(other->FlyCard(cards->AddCardProgress(*cards->GetDescription(0), 1)), nullptr);
}

// Reuses the base fixture's counters inside a HUD, so gems landing can be seen on the same hard
// counter. The flyer is built last, when the HUD it is given already has its counters and buttons.
class ShopFluyerTest : public DollarFlyTest {
protected:
    void SetUp() override {
        DollarFlyTest::SetUp();
        GameObject* hud = GameObject::Create("HUD");
        hud->AddComponent<ui::RectTransform>();
        auto* gameUI = hud->AddComponent<GameUI>();
        gameUI->indicators = fly->indicators;
        auto* bottom = GameObject::Create("Bottom", hud)->AddComponent<BottonPanelModul>();
        for (const char* name : {"Shop", "Boost"}) {
            GameObject* button = GameObject::Create(name, bottom->GetGameObject());
            button->AddComponent<ui::RectTransform>();
            (std::string(name) == "Shop" ? bottom->shopButton : bottom->boostButton) = button->AddComponent<ui::Button>();
        }
        bottom->boostButton->GetGameObject()->SetPosition({-300, -900, 0});
        gameUI->bottonPanelModul = bottom;
        windows = GameObject::Create("Windows");
        windows->AddComponent<ui::RectTransform>();
        flyer = TweenFluyerShop::Build(windows, hud);
    }
    GameObject* windows = nullptr;
    TweenFluyerShop* flyer = nullptr;
};

TEST_F(ShopFluyerTest, TheShopsFlyerLandsBoostersOnTheBoostersButtonAndGemsOnTheGemCounter) {
    ASSERT_EQ(flyer->_keys, (std::vector<std::string>{"hard", "soft", "chest", "booster"}));
    EXPECT_EQ(flyer->GetTransformByReward("hard")->GetParent(), hard->GetGameObject());
    EXPECT_FALSE(flyer->GetGameObject()->ActiveSelf()) << "hidden until a play";
    flyer->PlayBoosterReward("shop_booster", {0, 0, 0}, false);
    Seconds(0.5);
    EXPECT_TRUE(flyer->backGround->GetGameObject()->ActiveSelf());
    // The picture comes to the boosters button at the end of its flight.
    float nearest = 1e9f;
    // Samples 250 steps of 0.02 s, 5 s in all, and keeps the smallest distance, since the state
    // after the play does not tell how close the icon came.
    for (int i = 0; i < 250; ++i) {
        Seconds(0.02);
        nearest = std::min(nearest, DistanceTo(flyer->icon->GetGameObject(), flyer->GetTransformByReward("booster")));
    }
    EXPECT_LT(nearest, 40);
    // Done: the flyer and its dimmer are gone, the overlay
    // that holds them stays for the next play.
    EXPECT_FALSE(flyer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(flyer->backGround->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(flyer->GetGameObject()->GetParent()->ActiveSelf());
    flyer->PlayReward("hard_currency", {0, 0, 0}, "currency", "hard", "");
    EXPECT_GT(PeakScale(hard->icon->GetGameObject(), 6), 1.01f) << "gems landing ping their counter";
}

}  // namespace shop_effects_tests_file
