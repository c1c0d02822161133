// The expedition window's parts on their own: the reward slots of a card, the old slot
// layout over reward assets, the list of cards, the plane's loop, the rarity pick and the
// camera buttons.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "screens/Expeditions/ExpeditionModul.h"
#include "screens/Expeditions/ExpeditionObject.h"
#include "screens/Expeditions/ExpeditionPanel.h"
#include "screens/Expeditions/ExpeditionScreensPrefab.h"
#include "screens/Expeditions/ExpeditionUI.h"
#include "screens/Expeditions/Plane.h"
#include "screens/Expeditions/RewardFirstIcon.h"

namespace expedition_widgets_tests_file {

// Fixture for tests that build their own cards, lists and buttons from the prefab builders or bare
// game objects. The helpers hold no state, so what one test passes to another is at most what the
// engine fixture beneath keeps. Frames and m_Log come from that base.
class ExpeditionWidgetsTest : public testing_support::EngineTest {
protected:
    // Gives each of the three colours its own value in the channel a test looks at, so one channel
    // tells them apart: blue is 0.8 for the title against 0.2 and 0.3, green is 0.9 for the
    // question mark against 0.4 and 0.8. Keep them distinct when changing them. The rarity is
    // fixed at Rare; the reward count is the one thing that varies.
    static ExpeditionRewards Rarity(int rewards) {
        ExpeditionRewards config;
        config.rewardType = RarityObject::Rare;
        config.amountRewards = rewards;
        config.colorexpedition.titleCoolor = {0.2f, 0.4f, 0.8f, 1};
        config.colorexpedition.quastionMarkColor = {1, 0.9f, 0.2f, 1};
        config.colorexpedition.getRewardColor = {0.3f, 0.8f, 0.3f, 1};
        return config;
    }
    // Asks for activity in the hierarchy, so a part under a switched-off parent counts as hidden
    // too. A null part also counts as hidden, which means a false result does not prove that the
    // part exists.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject()->ActiveInHierarchy(); }
};

TEST_F(ExpeditionWidgetsTest, AnOfferOfFiveShowsTheFirstInColourTwoSilhouettesAndTwoQuestionMarks) {
    ExpeditionObject* card = ExpeditionScreensPrefab::BuildCard(engine::GameObject::Create("List"), 0);
    ASSERT_EQ(card->rewardIcons.size(), 5u);
    ASSERT_TRUE(dynamic_cast<RewardFirstIcon*>(card->rewardIcons[0].Get())) << "slot 0 is the first-reward slot";
    const ExpeditionRewards config = Rarity(5);
    // Names and amounts run in parallel by slot. Only the first amount differs from one, which is
    // what makes the first slot write a number.
    card->SetExpeditionObject(config, {"booster_x2", "hard_currency", "research", "chest", "card"}, {3, 1, 1, 1, 1}, 600, 1);

    enum class Look { Colour, Silhouette, Question };
    // Indexed by slot: 0 is in colour, 1 and 2 are silhouettes, 3 and 4 are question marks.
    const Look expected[] = {Look::Colour, Look::Silhouette, Look::Silhouette, Look::Question, Look::Question};
    for (std::size_t i = 0; i < 5; ++i) {
        // Adds the slot's number to any failure inside the loop, since the same checks run for all
        // five.
        SCOPED_TRACE(i);
        RewardIcon* slot = card->rewardIcons[i].Get();
        EXPECT_TRUE(Shown(slot));
        EXPECT_EQ(slot->Background()->color.b, config.colorexpedition.titleCoolor.b);
        switch (expected[i]) {
            case Look::Colour:
                EXPECT_TRUE(Shown(slot->icon.Get()));
                EXPECT_EQ(slot->icon->color.r, 1.0f);
                EXPECT_FALSE(Shown(slot->QuastionMark()));
                break;
            case Look::Silhouette:
                EXPECT_TRUE(Shown(slot->icon.Get()));
                // A silhouette is still the icon, but tinted: red falls from 1 to 0 and alpha to
                // one half. The question mark is not checked for this look.
                EXPECT_EQ(slot->icon->color.r, 0.0f);
                EXPECT_FLOAT_EQ(slot->icon->color.a, 0.5f);
                break;
            case Look::Question:
                EXPECT_FALSE(Shown(slot->icon.Get()));
                EXPECT_TRUE(Shown(slot->QuastionMark()));
                EXPECT_EQ(slot->QuastionMark()->color.g, config.colorexpedition.quastionMarkColor.g);
                break;
        }
    }
    auto* first = static_cast<RewardFirstIcon*>(card->rewardIcons[0].Get());
    EXPECT_TRUE(Shown(first->Amount()));
    EXPECT_EQ(first->Amount()->GetText(), "3");

    // Two rewards of one each: two slots, and no amount written on the first.
    card->SetExpeditionObject(Rarity(2), {"booster_x2", "hard_currency"}, {1, 1}, 600, 0);
    // The same card is filled again, going from five rewards to two, so slot 2, visible a moment
    // ago, has to be switched off by the second fill.
    EXPECT_TRUE(Shown(card->rewardIcons[1].Get()));
    EXPECT_FALSE(Shown(card->rewardIcons[2].Get()));
    // The pointer taken after the first fill is used again, so the slots are expected to be
    // reused. The "3" shown before must be hidden now that the amount is one.
    EXPECT_FALSE(Shown(first->Amount()));
}

TEST_F(ExpeditionWidgetsTest, TheOldSlotLayoutShowsTheRewardAssetsAndDrawsTheFirstAmount) {
    ExpeditionObject* card = ExpeditionScreensPrefab::BuildCard(engine::GameObject::Create("List"), 0);
    ExpeditionReward chest;
    chest.icon = "chest";
    // The drawn amount takes the minimum but not the maximum: with 2 and 5 it can be 2, 3 or 4,
    // which the two bounds below check.
    chest.amountRewardMin = 2;
    chest.amountRewardMax = 5;
    ExpeditionReward gems;
    gems.icon = "hard_currency";
    // The list holds plain pointers to the two locals, so both have to outlive every SetIcon call
    // that reads it.
    std::vector<ExpeditionReward*> rewards{&chest, &gems};
    const ExpeditionRewards config = Rarity(2);
    auto* first = static_cast<RewardFirstIcon*>(card->rewardIcons[0].Get());
    RewardIcon* second = card->rewardIcons[1].Get();
    RewardIcon* third = card->rewardIcons[2].Get();

    // The index picks the reward from the list, and the last argument asks for the popup look.
    // Slot 0 shows its icon in full colour even without the popup.
    first->SetIcon(config, 0, rewards, false);
    EXPECT_EQ(first->icon->sprite, "chest");
    EXPECT_EQ(first->icon->color.r, 1.0f);
    const int amount = std::stoi(first->Amount()->GetText());
    EXPECT_GE(amount, 2);
    EXPECT_LT(amount, 5);
    // The reward asset remembers what was drawn. Comparing it with the label proves that the
    // number shown and the number kept come from the same draw.
    EXPECT_EQ(chest.LastAmount(), amount);
    // The later slots keep their question mark, unless they show the popup.
    second->SetIcon(config, 1, rewards, false);
    EXPECT_TRUE(Shown(second->QuastionMark()));
    // The same slot and the same reward, now with the popup flag: the icon replaces the question
    // mark look and the back takes the colour for a reward that can be collected.
    second->SetIcon(config, 1, rewards, true);
    EXPECT_EQ(second->icon->sprite, "hard_currency");
    EXPECT_EQ(second->Background()->color.g, config.colorexpedition.getRewardColor.g);
    // The popup look also sets the icon's anchors, which are fractions of the slot: it starts at
    // 0.2 of the width and reaches 0.95 of the height.
    const auto* rect = second->icon->GetGameObject()->GetComponent<ui::RectTransform>();
    EXPECT_FLOAT_EQ(rect->GetAnchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(rect->GetAnchorMax().y, 0.95f);
    // A slot beyond the rarity's count has no back.
    third->SetIcon(config, 2, rewards, false);
    // Asks for the back's own flag, not the hierarchy's, so a hidden parent could not make this
    // pass. Index 2 is the first one past a count of 2.
    EXPECT_FALSE(third->Background()->GetGameObject()->ActiveSelf());
}

TEST_F(ExpeditionWidgetsTest, APlaneWhoseAnimatorLacksTheFlightIsLoggedAndLeftParked) {
    auto* object = engine::GameObject::Create("Plane");
    auto* plane = object->AddComponent<Plane>();
    plane->planeAnim = object->AddComponent<ui::Animator>();
    auto controller = std::make_shared<ui::AnimatorController>();
    // The controller knows a single state, so there is no flight for StartAnimantion to play.
    controller->defaultState = "Parked";
    controller->states.push_back({"Parked", 1, true, 1, {}});
    plane->planeAnim->SetController(controller);
    // Clears what building the objects may have logged, so the message found below comes from the
    // start itself.
    m_Log.Clear();
    plane->StartAnimantion();
    EXPECT_TRUE(m_Log.Contains("Plane >> no flight state"));
    EXPECT_TRUE(plane->planeAnim->GetCurrentAnimatorStateInfo().IsName("Parked"));
}

TEST_F(ExpeditionWidgetsTest, ThePlaneLoopsRoundItsPlaceWhileItsStatePlaysAndRestsOtherwise) {
    auto* object = engine::GameObject::Create("Plane");
    auto* rect = object->AddComponent<ui::RectTransform>();
    // A place away from the origin tells a loop around the plane's own position from one that
    // writes its offsets as absolute coordinates.
    rect->SetAnchoredPosition({-150, 40});
    auto* plane = object->AddComponent<Plane>();
    plane->planeAnim = object->AddComponent<ui::Animator>();
    ASSERT_TRUE(plane->planeAnim->LoadController("Plane"));
    Frames(10);
    EXPECT_EQ(rect->GetAnchoredPosition(), (ui::Vector2{-150, 40})) << "parked until it flies";

    plane->StartAnimantion();
    // Collects whole-number x positions. More than twenty different ones mean the plane sweeps
    // through its range and does not jump between a few points.
    std::set<int> xs;
    // Starting values beyond any real position, so the first sample replaces both.
    float highest = -1e9f, lowest = 1e9f;
    // Steps one frame at a time to sample the path closely. The run must be long enough for the
    // plane to reach both its top and its bottom, or the height check after the loop would fall
    // short.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const ui::Vector2 at = rect->GetAnchoredPosition();
        xs.insert(static_cast<int>(at.x));
        highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
        // The sway is measured from the resting x of -150, to either side. The extra 0.01 absorbs
        // float rounding.
        EXPECT_LE(std::abs(at.x + 150), Plane::kSwayX + 0.01f);
    }
    EXPECT_GT(xs.size(), 20u) << "it moves";
    // From lowest to highest is twice the sway, once up and once down. A tolerance of 1 is left
    // because a frame may miss the exact peak.
    EXPECT_NEAR(highest - lowest, 2 * Plane::kSwayY, 1.0f);

    // Leaving the flight must put the plane back exactly where it rested within one frame, with no
    // offset left over from the loop.
    plane->planeAnim->Play("Parked");
    Frames(1);
    EXPECT_EQ(rect->GetAnchoredPosition(), (ui::Vector2{-150, 40}));
}

// The list's content is as tall as its cards, the spaces between them and its padding, so the
// scroll view scrolls exactly when the cards outgrow it; the cards stand under the layout.
TEST_F(ExpeditionWidgetsTest, TheListGrowsWithItsCardsAndShrinksWhenOneLeaves) {
    engine::GameObject* list = engine::GameObject::Create("Content");
    auto* content = list->AddComponent<ui::RectTransform>();
    // The width is set and the height is zero, so the checks can show that the panel writes the
    // height and leaves 940 alone.
    content->SetSizeDelta({940, 0});
    auto* panel = list->AddComponent<ExpeditionPanel>();
    panel->sizable_rect = content;
    panel->layoutGroup = list->AddComponent<ui::VerticalLayoutGroup>();
    panel->layoutGroup->spacing = 20;
    // The paddings differ, so both have to be counted: 10 and 6 make the 16 found in every
    // expected height below.
    panel->layoutGroup->padding.top = 10;
    panel->layoutGroup->padding.bottom = 6;
    // The cards begin under another parent; finding them under the list later proves that AddItem
    // moved them.
    engine::GameObject* pool = engine::GameObject::Create("Pool");
    std::vector<ExpeditionObject*> cards;
    for (int i = 0; i < 3; ++i) cards.push_back(ExpeditionScreensPrefab::BuildCard(pool, 0));
    // Every height in the table rests on this number, so the test stops here if a card's height
    // changes.
    ASSERT_FLOAT_EQ(cards[0]->Height(), 330);

    // The steps build on one another, each starting from the list the one before left, so their
    // order matters. Spaces lie between cards only: three cards give 16 + 990 + 40 = 1046, two
    // give 16 + 660 + 20 = 696, and none leave the padding of 16. Adding a listed card again
    // changes neither the count nor the height.
    const struct {
        const char* step;
        std::function<void()> act;
        std::vector<ExpeditionObject*> listed;
        float height;
    } steps[] = {
        {"one", [&] { panel->AddItem(cards[0]); }, {cards[0]}, 16 + 330},
        {"three", [&] {
             panel->AddItem(cards[1]);
             panel->AddItem(cards[2]);
         }, {cards[0], cards[1], cards[2]}, 16 + 3 * 330 + 2 * 20},
        {"the same again", [&] { panel->AddItem(cards[1]); }, {cards[0], cards[1], cards[2]}, 16 + 3 * 330 + 2 * 20},
        {"the middle one leaves", [&] { panel->RemoveItem(cards[1]); }, {cards[0], cards[2]}, 16 + 2 * 330 + 20},
        {"all leave", [&] { panel->RemoveAll(); }, {}, 16},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        // Stops on a wrong count before the loop indexes into Items.
        ASSERT_EQ(panel->Count(), static_cast<int>(s.listed.size()));
        for (std::size_t i = 0; i < s.listed.size(); ++i) {
            EXPECT_EQ(panel->Items()[i], s.listed[i]);
            EXPECT_EQ(s.listed[i]->GetGameObject()->GetParent(), list);
        }
        EXPECT_FLOAT_EQ(content->GetSizeDelta().y, s.height);
        EXPECT_FLOAT_EQ(content->GetSizeDelta().x, 940) << "only the height follows the cards";
    }
}

TEST_F(ExpeditionWidgetsTest, TheRarityPickTakesTheFirstEntryWhoseRunningWeightReachesTheDraw) {
    auto* modul = engine::GameObject::Create("Modul")->AddComponent<ExpeditionModul>();
    modul->rarityObjects = {{RarityObject::Common}, {RarityObject::Rare}, {RarityObject::Legendary}};
    // The entries name just their rarity, so the weights come from the type itself. The limits
    // used below give 45, 25 and 10, which add up to 80.
    EXPECT_EQ(modul->TakeSummWeight(), 80);
    std::set<RarityObject> seen;
    for (int i = 0; i < 200; ++i) {
        const auto picked = modul->TakeObjectByWeight();
        ASSERT_TRUE(picked);
        // Reads back the number behind the pick just made, so the expected rarity can be worked
        // out from the same draw.
        const int r = modul->RandomNumber();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 80);
        // The running sums are 45, 70 and 80, and reaching a sum is enough: 45 is still Common, 46
        // is Rare, 70 is Rare and 71 is Legendary. With draws from 0 to 79, that is 46, 25 and 9
        // values.
        EXPECT_EQ(*picked, r <= 45 ? RarityObject::Common : r <= 70 ? RarityObject::Rare : RarityObject::Legendary) << r;
        seen.insert(*picked);
    }
    EXPECT_EQ(seen.size(), 3u);

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ExpeditionModul>();
    // Nothing here asks for a pick, so the one attempt and its single log line come from the
    // component itself. With no entries the pick stays empty.
    Frames(1);
    EXPECT_FALSE(empty->Picked());
    EXPECT_EQ(m_Log.Count("Пустой лист Объектов с весами"), 1);
}

TEST_F(ExpeditionWidgetsTest, BackLeavesTheExpeditionCameraForTheMapAndChooseHidesItself) {
    auto* ui = engine::GameObject::Create("ExpeditionUI")->AddComponent<ExpeditionUI>();
    // The local variable named ui does not get in the way here: before a double colon, the
    // language looks for namespaces and types and skips variables.
    ui->back = engine::GameObject::Create("Back", ui->GetGameObject())->AddComponent<ui::Button>();
    ui->choose = engine::GameObject::Create("Choose", ui->GetGameObject())->AddComponent<ui::Button>();
    auto* camera = engine::GameObject::Create("ExpeditionCamera");
    Map::CameraEvent cameras;
    std::vector<CameraType> switched;
    // The subscription is held in a variable so that it lasts to the end of the test.
    auto heard = cameras.Subscribe([&](CameraType type) { switched.push_back(type); });

    // Pressed before Init on purpose: with no camera handed over yet, the press must leave the
    // camera object on.
    ui->back->onClick.Invoke();
    EXPECT_TRUE(camera->ActiveSelf()) << "nothing before Init";
    ui->Init(camera, &cameras);
    ui->choose->onClick.Invoke();
    EXPECT_FALSE(ui->choose->GetGameObject()->ActiveSelf());
    // Back undoes the hiding of the choose button as well as switching the camera off, so the next
    // visit finds the button again.
    ui->back->onClick.Invoke();
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_TRUE(ui->choose->GetGameObject()->ActiveSelf());
    // Exactly one switch: neither the press before Init nor the choose button may raise one.
    EXPECT_EQ(switched, (std::vector<CameraType>{CameraType::MapCamera}));
}

}  // namespace expedition_widgets_tests_file
