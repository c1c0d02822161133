/*
 * Checks the prestige line, confirmation window, side panel and reset button, along with the
 * research stars and node, mostly against real currency and prestige controllers fed with small
 * tables. The fixture wires in stub bonuses, a three-step price table and a localizer that keeps
 * its keys readable. Tests then move money with Pay, raise a level with ResetPrestige or set the
 * research points, and read the outcome from labels, colours, sprites and active flags. Slides are
 * checked by letting time pass and comparing anchored positions.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiDriver.h"
#include "WindowTestScene.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "production/Research/ResearchDescription.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/Interfaces/IResearchPoints.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeScreensPrefab.h"
#include "ui/Prestige/PrestigeItem.h"
#include "ui/Prestige/PrestigeLine.h"
#include "ui/Prestige/PrestigePanel.h"
#include "ui/Research/ResearchLine.h"
#include "ui/Research/ResearchStars.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Prestige/PrestigeController.h"

namespace prestige_screens_tests_file {

using CoreGameplay::BalancePrestige::PrestigeConfig;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;
using Windows::Prestige::PrestigeLine;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kIsland3{Island::Island3, Location::Location1};

// Supplies a fixed card bonus of 1.25, chosen so that rounding to one decimal hits an exact half.
// The events are members because the interface hands them out by reference, so they must live as
// long as the stub.
class Cards final : public ICardsCollection {
public:
    float GetPassiveBonus() const override { return 1.25f; }
    engine::Event<CharacterKey>& OnCardSelected() override { return selected; }
    engine::Event<CharacterKey>& OnCardLevelUp() override { return levelUp; }
    engine::Event<CharacterKey> selected, levelUp;
};
// One object stands behind two interfaces: the line gets it as a source of the 1.1 location bonus,
// and the research node sees it as the holder of points, which a test changes directly.
class Research final : public IResearchLocationBonus, public IResearchPoints {
public:
    float GetLocationProductionBonus(const LocationKey&) const override { return 1.1f; }
    int PointsAmount() const override { return points; }
    int points = 0;
};

class PrestigeScreensTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The trailing {0} leaves a place for the formatted value in texts looked up by key;
        // without it a label would show only its key and the number checks would find nothing.
        TextLocalizer::Set([](const std::string& key) -> std::string {
            if (key == "Research_Level") return "Level {0}";
            return key + " {0}";
        });
        // The research node is never handed m_Research, so this entry in the container is how it
        // comes to see the points.
        m_Subscriptions.push_back(Hollin::Beans::Provide<IResearchPoints>(&m_Research));
        m_Soft = engine::GameObject::Create("Soft")->AddComponent<SoftCurrencyController>();
        m_Soft->PreInit();
        m_Soft->Load(nullptr);
        m_Soft->AddOpenLocation(LocationKey(Island::Island2, Location::Location1));
        m_Soft->AddOpenLocation(kIsland3);
        m_Prestige = engine::GameObject::Create("Prestige")->AddComponent<PrestigeController>();
        m_Prestige->m_PrestigeConfigs = [this](const LocationKey& key) {
            // Index 0 holds the price of opening a location and the factor of level 0; a higher
            // index holds the price of reaching that level and its factor. Going from level 0 to 1
            // thus costs 1000 and turns x1 into x2, and level 2 with x3 is the end. The lambda
            // reads m_OpenPrice when it is called, not when it is set.
            return std::make_shared<PrestigeConfig>(key, std::vector<double>{m_OpenPrice, 1000, 5000}, std::vector<float>{1, 2, 3}, 0, 50, 10);
        };
        m_Prestige->m_LocationConfigs = [](const LocationKey& key) {
            auto config = std::make_shared<LocationConfig>();
            config->location = key;
            return config;
        };
        // Both config sources are assigned before PreInit and Load, so they are already in place
        // if either step asks for a config.
        m_Prestige->PreInit();
        m_Prestige->Load(nullptr);
    }
    void TearDown() override {
        // The localizer is set through a static call and would outlive the fixture, so it is
        // emptied here to keep these texts out of later tests.
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    PrestigeLine* Line() {
        PrestigeLine* line = PrestigeScreensPrefab::BuildLine(Root());
        // As the prestige window hands a popped line its multipliers' sources.
        line->Init(nullptr, {&m_Cards, &m_Research, nullptr});
        Frames(1);
        return line;
    }
    std::shared_ptr<LocationConfig> Config(const LocationKey& key) { return m_Prestige->GetLocationConfig(key); }
    // Credits one island's wallet only, which lets a test tell the paying wallet from the others.
    void Pay(Island island, long long amount) { m_Soft->AddValueAtIsland(BigIntegerWrapper(amount), island); }

    Cards m_Cards;
    Research m_Research;
    SoftCurrencyController* m_Soft = nullptr;
    PrestigeController* m_Prestige = nullptr;
    double m_OpenPrice = 500;
};

TEST_F(PrestigeScreensTest, TheFirstLocationOfAnIslandIsPaidFromThePreviousIsland) {
    struct Case {
        LocationKey key;
        Island paying;
    };
    // Island 1 has no island before it and pays for itself. Islands 2 and 3 lean on 1 and 2 for
    // their first location, while a second location and the event location use their own wallet.
    for (const Case& c : std::vector<Case>{{kFirst, Island::Island1},
                                           {{Island::Island2, Location::Location1}, Island::Island1},
                                           {kIsland3, Island::Island2},
                                           {{Island::Island3, Location::Location2}, Island::Island3},
                                           {{Island::EventLocation, Location::Location1}, Island::EventLocation}})
        EXPECT_EQ(PrestigeLine::GetCurrencyIsland(c.key), c.paying) << c.key.ToString();
}

TEST_F(PrestigeScreensTest, AnOwnedLineShowsItsMultipliersRoundedAndItsButtonBelowLevelSix) {
    PrestigeLine* line = Line();
    // At level 1 the prestige factor is entry 1 of the table, 2. The three bonuses give 1.25 x 1.1
    // x 2 = 2.75, and the expected total of 2.8325 is 1.03 times that, so the total takes in more
    // than those three. It also starts from the unrounded 1.25, not from the 1.2 on the label.
    line->SetActiveState(Config(kFirst), 1, 3);
    EXPECT_EQ(line->prestige_lvl_lbl->GetText(), "1");
    // 1.25 keeps one decimal, half-way to the even digit; the total keeps four.
    EXPECT_NE(line->cards_bonus->GetText().find(">1.2<"), std::string::npos) << line->cards_bonus->GetText();
    // The angle brackets belong to the markup around the number; including them pins the whole
    // value, so 1.15 or 11.1 would not match.
    EXPECT_NE(line->research_bonus->GetText().find(">1.1<"), std::string::npos);
    EXPECT_NE(line->prestige_bonus->GetText().find(">2<"), std::string::npos);
    EXPECT_NE(line->total_bonus->GetText().find(">2.8325<"), std::string::npos) << line->total_bonus->GetText();
    EXPECT_TRUE(line->PrestigeButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(line->active_part->ActiveSelf());
    EXPECT_FALSE(line->passive_part->ActiveSelf());
    line->SetActiveState(Config(kFirst), 6, 0);
    EXPECT_FALSE(line->PrestigeButton()->GetGameObject()->ActiveSelf());
    // For the event location the line hides its whole object, not just the button.
    line->SetActiveState(Config(LocationKey(Island::EventLocation, Location::Location1)), 0, 0);
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf());
}

TEST_F(PrestigeScreensTest, ALocationToBuyIsGreenFromTheExactPriceOnAndOnlyItsPayingWalletRecoloursIt) {
    PrestigeLine* line = Line();
    int bought = 0;
    auto buy = line->OnBuy.Subscribe([&](PrestigeLine*) { ++bought; });
    Pay(Island::Island2, 489);  // 10 of a new game's island wallet, one short of 500
    line->SetPassiveState(Config(kIsland3));
    EXPECT_FALSE(line->active_part->ActiveSelf());
    EXPECT_EQ(line->open_price_lbl->GetText(), "500");
    EXPECT_EQ(line->open_price_lbl->color, line->price_colors.bad);
    EXPECT_EQ(line->m_PricePrestigeText->GetText(), "0/0");
    // The click has to land for the next check to mean anything: the count stays 0 because the
    // line refuses to sell, not because the tap missed.
    ASSERT_TRUE(UiDriver::Click(line->buy_button.Get()));
    EXPECT_EQ(bought, 0);
    // The island's own wallet does not pay for its first location.
    Pay(Island::Island3, 1000000);
    EXPECT_EQ(line->open_price_lbl->color, line->price_colors.bad);
    // 10 + 489 + 1 makes exactly 500, so a balance equal to the price is enough. The state is not
    // set again, so the new colour comes from the wallet's change.
    Pay(Island::Island2, 1);
    EXPECT_EQ(line->open_price_lbl->color, line->price_colors.good);
    ASSERT_TRUE(UiDriver::Click(line->buy_button.Get()));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(line->SoftIsland, Island::Island2);
}

TEST_F(PrestigeScreensTest, TheConfirmationOfLevelZeroShowsLevelsZeroAndOneAndIsNeverStacked) {
    auto* confirm = PrestigeScreensPrefab::BuildConfirmWindow(Root())->GetComponent<PrestigeConfirmWindow>();
    StartUp();
    confirm->SetLocation(kFirst);
    EXPECT_EQ(confirm->lbl_lvl_now->GetText(), "0");
    // Level 0 reads entry 0 for the current factor and entry 1 for both the next factor and the
    // price, hence x1, x2 and 1000 written as 1k.
    EXPECT_EQ(confirm->lbl_lvl_next->GetText(), "1");
    EXPECT_EQ(confirm->lbl_profin_now->GetText(), "x1");
    EXPECT_EQ(confirm->lbl_profin_next->GetText(), "x2");
    EXPECT_EQ(confirm->lbl_price->GetText(), "1k");
    // The setter is asked for the opposite on purpose: the window still answers true, so a caller
    // cannot make it stackable.
    confirm->SetIsNotNeedAddToStack(false);
    EXPECT_TRUE(confirm->IsNotNeedAddToStack());
    // Past the end of the price table there is nothing to buy, whatever the wallet holds.
    m_Prestige->ResetPrestige(kFirst);
    Pay(Island::Island1, 1000000000);
    // The reset raised the level from 0 to 1, and SetLocation is called again to fill the labels
    // from it. The next step is now entry 2, x3 for 5000, which the wallet covers.
    confirm->SetLocation(kFirst);
    EXPECT_EQ(confirm->lbl_profin_next->GetText(), "x3");
    EXPECT_TRUE(confirm->ValidatePrice());
    // This reset brings level 2. The next entry would be index 3 in a table of three, so
    // validation has to fail before any comparison with the wallet.
    m_Prestige->ResetPrestige(kFirst);
    confirm->SetLocation(kFirst);
    EXPECT_FALSE(confirm->ValidatePrice());
    EXPECT_FALSE(confirm->button->interactable);
    // Level 2 is the table's last factor: the next one is not a -1 multiplier.
    EXPECT_EQ(confirm->lbl_profin_next->GetText(), "x3");
}

TEST_F(PrestigeScreensTest, ASideSlideCutOffByAnotherGoesOnFromWhereItWas) {
    auto* object = engine::GameObject::Create("PrestigePanel", Root());
    object->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 600});
    auto* panel = object->AddComponent<PrestigePanel>();
    auto* body = engine::GameObject::Create("Body", object)->AddComponent<ui::RectTransform>();
    auto* target = engine::GameObject::Create("Right", object)->AddComponent<ui::RectTransform>();
    target->SetSizeDelta({120, 0});
    panel->rect_to_hide = body;
    panel->right_rect = target;
    // Init places the body at minus the panel's width, -400, so the sizes and both rects must be
    // set first. The open position is the width of right_rect, 120.
    panel->Init();
    EXPECT_EQ(body->GetAnchoredPosition().x, -400);
    panel->ShowPrestige();
    Seconds(0.5);
    const float midway = body->GetAnchoredPosition().x;
    EXPECT_GT(midway, -400);
    panel->ShowPrestige();
    EXPECT_EQ(body->GetAnchoredPosition().x, midway);
    // A single playing tween proves that the second show replaced the first; two running together
    // would both write the body's position.
    EXPECT_EQ(tween::Tween::TotalPlaying(), 1);
    panel->HidePrestige();
    Seconds(0.1);
    EXPECT_LT(body->GetAnchoredPosition().x, midway);
    // With the 0.1 above this makes 0.6 seconds, enough for the slide out to finish even when it
    // starts midway.
    Seconds(0.5);
    EXPECT_EQ(body->GetAnchoredPosition().x, -400);
    panel->ShowPrestige();
    Seconds(2.1);
    EXPECT_EQ(body->GetAnchoredPosition().x, 120);
}

TEST_F(PrestigeScreensTest, AResetButtonHandsItsLocationToTheActionItWasGiven) {
    auto* object = engine::GameObject::Create("Item", Root());
    object->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 100});
    auto* item = object->AddComponent<PrestigeItem>();
    item->activePrestigeButton = object->AddComponent<ui::Button>();
    object->AddComponent<ui::Image>();
    item->locationKey = kFirst;
    // The item knows nothing of the controller; the action only raises OnResetPrestige, and the
    // level reaches 1 because the controller listens to its own event.
    item->Init([this](const LocationKey& key) { m_Prestige->OnResetPrestige.Invoke(key); });
    m_Prestige->Initing();
    ASSERT_TRUE(UiDriver::Click(object));
    EXPECT_EQ(m_Prestige->GetPrestigeLevel(kFirst), 1);
    EXPECT_TRUE(m_Log.Contains("StartReset"));
}

TEST_F(PrestigeScreensTest, ResearchStarsFillTwoLevelsEachAndAllFromLevelNine) {
    auto* stars = engine::GameObject::Create("Stars", Root())->AddComponent<ResearchStars>();
    for (int i = 0; i < 5; ++i) stars->stars.emplace_back(engine::GameObject::Create("Star", stars->GetGameObject())->AddComponent<ui::Image>());
    auto fills = [&] {
        std::string out;
        // A hidden star gives '-', a completely filled one '#', and any other fill '/', so the
        // exact half is not checked.
        for (auto& star : stars->stars) out += !star->GetGameObject()->ActiveSelf() ? '-' : star->GetFillAmount() == 1 ? '#' : '/';
        return out;
    };
    // Level 3 is one full star and a half one. By the two-per-star rule level 9 would leave the
    // fifth star half filled, but it is shown full, and higher levels such as 12 stay at five.
    for (const auto& [level, expected] : std::vector<std::pair<int, std::string>>{{0, "-----"}, {1, "/----"}, {3, "#/---"}, {8, "####-"}, {9, "#####"}, {12, "#####"}}) {
        stars->SetCount(level);
        EXPECT_EQ(fills(), expected) << level;
    }
}

TEST_F(PrestigeScreensTest, AResearchNodeMarksWhatThePointsCanImprove) {
    auto* object = engine::GameObject::Create("Node", Root());
    auto* node = object->AddComponent<ResearchLine>();
    node->canUpdateResearch = engine::GameObject::Create("Marker", object)->AddComponent<ui::Image>();
    node->icon = engine::GameObject::Create("Icon", object)->AddComponent<ui::Image>();
    node->lvlLbl = engine::GameObject::Create("Level", object)->AddComponent<ui::Text>();
    ResearchDescription desc;
    desc.Data = {1, 0, true};
    desc.Config.prices = {0, 10, 20};
    desc.Config.arrow = "research_arrow";
    desc.Config.locker = "research_lock";
    node->SetDesc(desc);
    EXPECT_EQ(node->lvlLbl->GetText(), "Level 1");
    // Level 1 improves for the price at its own index, 10, so 9 points are one short and 10 are
    // just enough.
    m_Research.points = 9;
    node->SetCanUpdateResearch();
    EXPECT_FALSE(node->canUpdateResearch->GetGameObject()->ActiveSelf());
    m_Research.points = 10;
    node->SetCanUpdateResearch();
    EXPECT_TRUE(node->canUpdateResearch->GetGameObject()->ActiveSelf());
    EXPECT_EQ(node->canUpdateResearch->sprite, "research_arrow");
    // The last level has no price beyond it: nothing to improve, whatever the points.
    desc.Data.level = 2;
    // Level 2 is the last index of prices, so its entry of 20 is not offered as a step, although
    // 1000 points would cover it.
    node->SetDesc(desc);
    m_Research.points = 1000;
    node->SetCanUpdateResearch();
    EXPECT_FALSE(node->canUpdateResearch->GetGameObject()->ActiveSelf());
    desc.Data = {1, 0, false};
    node->SetDesc(desc);
    EXPECT_FLOAT_EQ(node->icon->color.a, 0.4f);
    // The lock reuses the image of the improvement arrow, so one marker shows either sprite and
    // never both.
    node->SetLocked();
    EXPECT_EQ(node->canUpdateResearch->sprite, "research_lock");
}

}  // namespace
