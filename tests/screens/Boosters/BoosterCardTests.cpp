// The booster card's three looks and their colours, and the card config's asset check.
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "screens/Boosters/BoosterCard.h"
#include "screens/Boosters/BoosterScreensPrefab.h"

namespace booster_card_tests_file {

// Compares the channels exactly, without a tolerance. That holds because both sides come from the
// same config or constant, or from numbers such as 0.5 that a float stores exactly.
bool Same(ui::Color a, ui::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Builds a booster that differs between tests just in its value, the number owned and whether
// today's pool offers it. Config and data carry the same id, and the 1800 seconds are what the
// card writes as "30m".
BoosterDescriptionPtr Desc(BoosterValue value, int count, bool pool) {
    auto config = std::make_shared<BoosterConfig>();
    config->id = 4;
    config->value = value;
    config->time = 1800;
    config->icon = "booster_x2";
    auto desc = std::make_shared<BoosterDescription>();
    desc->config = config;
    desc->data = std::make_shared<BoosterData>();
    desc->data->id = 4;
    desc->data->count = count;
    desc->daily_pool_flag = pool;
    return desc;
}

class BoosterCardTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The button texts are kept as keys, "Booster_Buy" for example, while the tests expect
        // "Buy"; the localizer has to be in place before a card writes a label.
        Localization::LocalizeMain::Install();
        card = BoosterScreensPrefab::BuildCard(Root());
        card->GetGameObject()->SetActive(true);
        // Expected colours and sprites are read from the card's own config, so a change of the
        // shipped looks does not break the look tests.
        looks = card->config;
    }
    void TearDown() override {
        // The localizer is set through a static call and would outlive this fixture, so it is
        // emptied for the tests that follow.
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    BoosterCard* card = nullptr;
    std::shared_ptr<const BoosterCardConfig> looks;
};

TEST_F(BoosterCardTest, TheStockAndTheDailyPoolChooseTheLook) {
    // Owning one beats the pool: with 1 owned and the pool open the card offers "Use", not "Buy".
    // The count badges start at 2, since a single booster needs no number.
    struct Case {
        int count;
        bool pool;
        CardState state;
        bool badges;
        const char* button;
    };
    const Case cases[] = {
        {0, true, CardState::Buy, false, "Buy"},
        {1, false, CardState::CanActivate, false, "Use"},
        {1, true, CardState::CanActivate, false, "Use"},
        {2, true, CardState::CanActivate, true, "Use"},
    };
    for (const Case& c : cases) {
        // Names the failing row by one number: 21 is two owned and in the pool, 10 is one owned
        // and not in it.
        SCOPED_TRACE(c.count * 10 + c.pool);
        // One card is dressed again for each row, so a look has to set all its parts itself;
        // whatever it left out would keep the colours of the row before.
        card->SetNotActiveDesctiption(Desc(BoosterValue::x2, c.count, c.pool));
        EXPECT_EQ(card->GetCardState(), c.state);
        EXPECT_EQ(card->notify->ActiveSelf(), c.badges);
        EXPECT_EQ(card->notify_inst->ActiveSelf(), c.badges);
        if (c.badges) {
            // The label is read just where the badge is shown, as a hidden one may hold any text.
            EXPECT_EQ(card->notify_lbl->GetText(), std::to_string(c.count));
        }
        EXPECT_EQ(card->btn_lbl->GetText(), c.button);
        EXPECT_TRUE(card->btn->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(card->icon_small->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(card->icon_big->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(card->hypno->ActiveSelf());
        EXPECT_EQ(card->timer_lbl->GetText(), "30m");
        const bool buy = c.state == CardState::Buy;
        const ColorPair& colors = buy ? looks->BuyColors() : looks->CanActivateColors();
        EXPECT_TRUE(Same(card->back_head->color, colors.title));
        EXPECT_TRUE(Same(card->back_main->color, colors.main));
        EXPECT_EQ(card->btn_image->sprite, buy ? looks->BuyBtnSprt() : looks->ActivateBtnSprt());
        // This colour comes from constants of the card class, unlike the others, which come from
        // the config.
        EXPECT_TRUE(Same(card->back_head_value_inst->color, buy ? BoosterCard::kCanBuyColor : BoosterCard::kCanActivateColor));
        // The names are easy to mix up: the Buy look takes OutLineColorActive, the look of an
        // owned booster OutLineColorActivate.
        EXPECT_TRUE(Same(card->ButtonOutline(), buy ? looks->OutLineColorActive() : looks->OutLineColorActivate()));
    }
}

TEST_F(BoosterCardTest, ABoosterNeitherOwnedNorInThePoolLeavesTheCardAsItWas) {
    // Puts the card into a known look first, so that the next call has something to leave
    // untouched.
    card->SetNotActiveDesctiption(Desc(BoosterValue::x2, 2, false));
    ASSERT_EQ(card->GetCardState(), CardState::CanActivate);
    // None owned and not in the pool matches neither look, so state and label stay those of the
    // booster shown before; a caller has to filter such boosters out itself.
    card->SetNotActiveDesctiption(Desc(BoosterValue::x2, 0, false));
    EXPECT_EQ(card->GetCardState(), CardState::CanActivate);
    EXPECT_EQ(card->btn_lbl->GetText(), "Use");
}

TEST_F(BoosterCardTest, ARunningBoosterShowsItsBigIconAndCountsDownToItsEnd) {
    int ended = 0;
    auto sub = card->OnActiveTimerEnd.Subscribe([&](BoosterCard*) { ++ended; });
    card->SetActivated("booster_x2", 90);
    EXPECT_EQ(card->GetCardState(), CardState::Active);
    EXPECT_TRUE(card->hypno->ActiveSelf());
    EXPECT_FALSE(card->btn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->icon_small->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->icon_big->GetGameObject()->ActiveSelf());
    EXPECT_EQ(card->icon_big->sprite, "booster_x2");
    EXPECT_TRUE(Same(card->back_head->color, looks->ActiveColors().title));
    EXPECT_TRUE(Same(card->back_main->color, looks->ActiveColors().main));
    // 90 - 31 leaves 59 seconds, just under a minute, where the label counts in seconds.
    Seconds(31, 0.5);
    EXPECT_EQ(card->timer_lbl->GetText(), "59s");
    EXPECT_EQ(ended, 0);
    // 91 seconds in all, one past the end: the event has been raised, and the steps after the end
    // did not raise it again.
    Seconds(60, 0.5);
    EXPECT_EQ(ended, 1);
}

TEST_F(BoosterCardTest, InstantCashShowsItsOwnFaceAndTheMultiplierItsOwn) {
    // Both calls have the same stock and pool, so the booster's value alone decides the face.
    // Showing one must hide the other, as a card is reused for either kind.
    card->SetNotActiveDesctiption(Desc(BoosterValue::InstantCash, 0, true));
    EXPECT_TRUE(card->m_Inst->ActiveSelf());
    EXPECT_FALSE(card->m_Booster->ActiveSelf());
    card->SetNotActiveDesctiption(Desc(BoosterValue::x2, 0, true));
    EXPECT_FALSE(card->m_Inst->ActiveSelf());
    EXPECT_TRUE(card->m_Booster->ActiveSelf());
    EXPECT_EQ(card->m_ValueText->GetText(), "x2");
}

TEST(BoosterCardConfigTest, TheShippedLooksReadAndABrokenAssetFallsBackToTheBuiltInOnes) {
    // A default-constructed config holds the built-in looks, the yardstick for the fallback below.
    const BoosterCardConfig builtIn;
    const auto shipped = BoosterCardConfig::Load();
    // The config gives the key of the text, not the translated label.
    EXPECT_EQ(shipped->BuyBtnText(), "Booster_Buy");
    EXPECT_EQ(shipped->ActivateBtnSprt(), "button_blue");
    // In turn: not an object, a colour of three channels, and a channel above 1. The title of the
    // last is well formed and still must not be taken over, so a bad asset is dropped as a whole
    // instead of being mixed with the built-in looks.
    const std::string broken[] = {
        "[]",
        R"({"active_colors": {"title": [1, 1, 1], "main": [1, 1, 1, 1]}})",
        R"({"active_colors": {"title": [0, 0, 0, 1], "main": [2, 0, 0, 1]}})",
    };
    for (const std::string& text : broken) {
        const auto config = BoosterCardConfig::Parse("test.json", text);
        EXPECT_TRUE(Same(config->ActiveColors().title, builtIn.ActiveColors().title)) << text;
        EXPECT_EQ(config->BuyBtnText(), builtIn.BuyBtnText()) << text;
    }
    // A complete asset, with values unlike one another, so that a field read from the wrong key
    // would show.
    const auto good = BoosterCardConfig::Parse("test.json", R"({
      "active_colors": {"title": [0, 0, 0, 1], "main": [0.5, 0.5, 0.5, 1]},
      "activate_colors": {"title": [0, 0, 1, 1], "main": [0, 0, 1, 1]},
      "buy_colors": {"title": [0, 1, 0, 1], "main": [0, 1, 0, 1]},
      "activate_btn_sprt": "a", "buy_btn_sprt": "b", "activate_btn_text": "c", "buy_btn_text": "d",
      "outLineColorActive": [1, 0, 0, 1], "outLineColorActivate": [0, 1, 1, 1]})");
    EXPECT_TRUE(Same(good->ActiveColors().main, {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(good->BuyBtnText(), "d");
    EXPECT_TRUE(Same(good->OutLineColorActivate(), {0, 1, 1, 1}));
}

}  // namespace booster_card_tests_file
