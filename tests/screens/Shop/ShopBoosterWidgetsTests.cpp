// The shop's booster widgets and chest details built as the scene holds them: the odds
// window's groups and their pooled lines, the booster pop-up's refusals and texts, the
// sealed booster card's range, and the chest info window's rounding and rows.
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "data/Localization/LocalizeMain.h"
#include "core/TextLocalizer.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/ShopBoostersPrefab.h"
#include "screens/Shop/SuperBoosterCard.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"

namespace shop_booster_widgets_tests_file {

// Builds booster and chest widgets under a test root, hands them configs made in code, and reads
// back the labels, sprites, active flags and sizes they end up with. Two small builders make the
// boosters and the ranked groups that fill the box configs. The fixture puts the localized texts
// in place before a test and empties them after it, so the checks compare finished sentences.
// Prefab windows go through StartUp between being built and being given data; the sealed card is
// put together by hand with just the labels its checks read.
BoosterConfigPtr Booster(int id, BoosterValue value, float time) {
    auto config = std::make_shared<BoosterConfig>();
    config->id = id;
    config->value = value;
    config->time = time;
    config->icon = "booster_" + ToString(value);
    return config;
}

// The weight is shown as a percentage just as it is given: 7.5 and 65 do not add up to 100, yet
// the headers read 7.5% and 65%.
SuperBoosterConfig::ChanceGroup Group(BoosterAwesomeness rank, float weight, std::vector<BoosterConfigPtr> boosters) {
    SuperBoosterConfig::ChanceGroup group;
    group.group_awesomeness = rank;
    group.weight = weight;
    group.boosters = std::move(boosters);
    return group;
}

class ShopBoosterWidgetsTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
    }
    // The localizer is reached through a static call and not owned by the fixture, so it is
    // emptied here, before the base class tears down.
    void TearDown() override {
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
};

TEST_F(ShopBoosterWidgetsTest, TheOddsWindowShowsTheBoxsGroupsAndReusesItsLines) {
    auto* window = ShopBoostersPrefab::BuildSuperBoosterInfoWindow(Root())->GetComponent<SuperBoosterInfoWindow>();
    StartUp();
    auto box = std::make_shared<SuperBoosterConfig>();
    box->id = 1;
    box->groups = {Group(BoosterAwesomeness::Awesome, 7.5f, {Booster(7, BoosterValue::x50, 600), Booster(8, BoosterValue::x20, 3600)}),
                   Group(BoosterAwesomeness::Poor, 65, {Booster(1, BoosterValue::x2, 1800), Booster(2, BoosterValue::x4, 900), Booster(3, BoosterValue::x5, 60),
                                                        Booster(11, BoosterValue::InstantCash, 3600)})};
    window->SetConfig(box)->Show();
    Settle();
    // Slots go by rank, not by place in the box: 0 is poor, 1 normal, 2 awesome, though the box
    // lists awesome first. It has no normal group, so slot 1 has to be off.
    ShopChancesGroup* poor = window->groups[0].Get();
    ShopChancesGroup* normal = window->groups[1].Get();
    ShopChancesGroup* awesome = window->groups[2].Get();
    EXPECT_FALSE(normal->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(poor->GetGameObject()->ActiveSelf() && awesome->GetGameObject()->ActiveSelf());
    EXPECT_EQ(awesome->header->GetText(), "Awesome boosters: 7.5%");
    EXPECT_EQ(poor->header->GetText(), "Common boosters: 65%");
    ASSERT_EQ(poor->Lines().size(), 4u);
    // Separators stand only between neighbours, so 4 lines need 3. They add nothing to the height,
    // which is 4 times one line.
    EXPECT_EQ(poor->Separators(), 3);
    const float line = poor->Lines()[0]->RT()->GetSizeDelta().y;
    EXPECT_FLOAT_EQ(poor->root->GetSizeDelta().y, 4 * line);
    EXPECT_FLOAT_EQ(poor->Height(), poor->header->GetGameObject()->GetComponent<ui::RectTransform>()->GetSizeDelta().y + 4 * line);
    EXPECT_EQ(poor->Lines()[0]->label->GetText(), "x2 for 30m");
    EXPECT_EQ(poor->Lines()[0]->icon->sprite, "booster_x2");
    // The groups stack in the order of the box, the awesome one first here.
    const float awesomeY = awesome->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y;
    const float poorY = poor->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y;
    // Y falls going down, so the upper group's y less the lower one's equals the upper group's
    // height plus one gap.
    EXPECT_FLOAT_EQ(awesomeY - poorY, awesome->Height() + SuperBoosterInfoWindow::kGroupSpacing);

    // A smaller box: the lines and separators left over go back to the pool, none is made anew.
    const std::size_t made = poor->root->GetGameObject()->GetChildCount();
    auto small = std::make_shared<SuperBoosterConfig>();
    small->groups = {Group(BoosterAwesomeness::Poor, 100, {Booster(1, BoosterValue::x2, 1800), Booster(2, BoosterValue::x4, 900)})};
    window->SetConfig(small);
    EXPECT_FALSE(awesome->GetGameObject()->ActiveSelf());
    ASSERT_EQ(poor->Lines().size(), 2u);
    EXPECT_EQ(poor->Separators(), 1);
    EXPECT_FLOAT_EQ(poor->root->GetSizeDelta().y, 2 * line);
    EXPECT_EQ(poor->root->GetGameObject()->GetChildCount(), made);
    int shown = 0;
    for (std::size_t i = 0; i < made; ++i) shown += poor->root->GetGameObject()->GetChild(i)->ActiveSelf() ? 1 : 0;
    // Two lines and one separator.
    EXPECT_EQ(shown, 3);
}

// A refused Set returns null and logs its reason, while an accepted one returns the pop-up itself.
// The three refusals look for different messages, so an earlier log entry can't satisfy a later
// check.
TEST_F(ShopBoosterWidgetsTest, TheBoosterPopUpRefusesWhatItCannotShowAndWordsWhatItGives) {
    auto* popap = ShopBoostersPrefab::BuildGetShopBoostPopap(Root())->GetComponent<GetShopBoostPopap>();
    StartUp();
    auto desc = std::make_shared<BoosterDescription>();
    desc->config = Booster(1, BoosterValue::x2, 1800);
    desc->data = std::make_shared<BoosterData>();
    EXPECT_EQ(popap->Set("", desc), nullptr);
    EXPECT_TRUE(m_Log.Contains("sprite == null"));
    EXPECT_EQ(popap->Set("booster_x2", nullptr), nullptr);
    EXPECT_TRUE(m_Log.Contains("boosterDescription == null"));
    EXPECT_EQ(popap->Set(nullptr, desc->config, desc), nullptr);
    EXPECT_TRUE(m_Log.Contains("sender == null"));
    ASSERT_EQ(popap->Set("booster_x2", desc), popap);
    EXPECT_EQ(popap->m_Description->GetText(), "x2 income for 30m");
    // For InstantCash the time is an amount and not a duration: 3600 seconds are worded as coins
    // worth 1h of income.
    EXPECT_EQ(GetShopBoostPopap::DescriptionOf(*Booster(11, BoosterValue::InstantCash, 3600)), "Instant coins worth 1h of income");
}

TEST_F(ShopBoosterWidgetsTest, TheSealedBoosterCardReadsTheRangeOfItsBoostersAndNamesItsAnalytics) {
    engine::GameObject* root = Root();
    auto* card = root->AddComponent<SuperBoosterCard>();
    card->value_text = ScreenBuilder::Label("Value", root, {400, 60}, {}, 30);
    card->price_text = ScreenBuilder::Label("Price", root, {400, 60}, {}, 30);
    auto box = std::make_shared<SuperBoosterConfig>();
    box->price = 400;
    // The lowest value, x4, stands last in its group and the highest, x100, first in the other, so
    // the range has to come from comparing boosters across both groups. Taking the first and the
    // last would read x10 to x20.
    box->groups = {Group(BoosterAwesomeness::Normal, 60, {Booster(4, BoosterValue::x10, 60), Booster(5, BoosterValue::x4, 60)}),
                   Group(BoosterAwesomeness::Awesome, 40, {Booster(7, BoosterValue::x100, 60), Booster(8, BoosterValue::x20, 60)})};
    card->SetConfig(box);
    EXPECT_EQ(card->value_text->GetText(), "A booster from x4 to x100");
    EXPECT_EQ(card->price_text->GetText(), "400");
    const std::pair<int, const char*> names[] = {{1, "SecretBoost"}, {2, "SuperSecretBoost"}, {3, "SuperSecretBoostTutor"}, {4, nullptr}, {0, nullptr}};
    for (const auto& [id, name] : names) {
        const char* got = SuperBoosterCard::AnalyticsName(id);
        // A std::string must not be made from a null pointer, so a missing name becomes the word
        // none on both sides before comparing.
        EXPECT_EQ(got ? std::string(got) : std::string("none"), name ? std::string(name) : std::string("none")) << id;
    }
}

TEST_F(ShopBoosterWidgetsTest, TheChestInfoWindowRoundsTheLegendaryChanceToEvenAndShowsOneRowPerRarity) {
    // An exact half goes to the even neighbour: 12.5 gives 12 and 2.5 gives 2, where rounding
    // halves up would give 13 and 3. The 13.5 goes to 14 under either rule.
    const std::pair<float, long long> rounding[] = {{12.5f, 12}, {13.5f, 14}, {0.4f, 0}, {99.6f, 100}, {2.5f, 2}};
    for (const auto& [chance, whole] : rounding) EXPECT_EQ(LegendaryChanceBlock::Rounded(chance), whole) << chance;

    auto* info = ShopBoostersPrefab::BuildCheastInfoWindow(Root())->GetComponent<CheastInfoWindow>();
    StartUp();
    CheastConfig chest;
    chest.cards_per_chest = 9;
    chest.price = 250;
    // A zero chance hides the legendary block even though the chest's values include a Legendary
    // row.
    chest.legendary_chance = 0;
    chest.values = {{RarityObject::Rare, 5, 50}, {RarityObject::Legendary, 1, 10}};
    info->SetCheast(chest);
    EXPECT_FALSE(info->legendary_block->GetGameObject()->ActiveSelf());
    EXPECT_EQ(info->cards_count_label->GetText(), "9 cards");
    EXPECT_EQ(info->price_lbl->GetText(), "250");
    // Two rarities fill the first two blocks and leave the third off; the size is asserted first
    // because index 2 is read below.
    ASSERT_GE(info->promise_blocks.size(), 3u);
    EXPECT_TRUE(info->promise_blocks[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(info->promise_blocks[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(info->promise_blocks[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(info->promise_blocks[0]->card_image->sprite, "chest_promise_rare");
    EXPECT_EQ(info->promise_blocks[1]->card_type_label->GetText(), "Legendary");
    EXPECT_EQ(info->promise_blocks[1]->card_count_label->GetText(), "1");
    chest.legendary_chance = 13.5f;
    info->SetCheast(chest);
    EXPECT_TRUE(info->legendary_block->GetGameObject()->ActiveSelf());
    EXPECT_EQ(info->legendary_block->legendary_chance_label->GetText(), "Legendary card chance: 14%");
}

}  // namespace shop_booster_widgets_tests_file
