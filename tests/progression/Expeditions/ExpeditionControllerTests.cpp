/*
 * Runs expeditions through their whole course on a clock the tests move by hand: offers are drawn,
 * one is started, its time passes, its rewards are paid once. Start builds the controller with a
 * real reward master over fake grants and takes a stored record; Quit writes the record and
 * destroys the controller, so a Quit followed by a Start is a restart of the game. Draws take
 * their numbers from the shared random source, which the fixture seeds. The remaining tests feed
 * damaged or older records and faulty tables, and load the shipped one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../ProgressionTestSupport.h"
#include "FakeBeans.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/RandomSource.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Localization/Localization.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Object.h"
#include "production/Views/AssetJson.h"
#include "production/Views/ViewAssets.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Expeditions/IExpeditionScreens.h"
#include "world/Rewards/RewardMaster.h"

namespace expedition_controller_tests_file {

using namespace progression_tests;

// Writes each call down as one line with its arguments, so a test can check order and number of
// calls together; raising `clicked` plays a press on the side button.
class FakeScreens final : public IExpeditionScreens {
public:
    void ShowWindow() override { calls.push_back("ShowWindow"); }
    void ShowNotify(const std::string& type, const std::string& icon) override { calls.push_back("ShowNotify " + type + " " + icon); }
    void HideNotify(const std::string& type) override { calls.push_back("HideNotify " + type); }
    engine::Event<const std::string&>& OnNotifyClicked() override { return clicked; }
    std::vector<std::string> calls;
    engine::Event<const std::string&> clicked;
};

class FakeSwitch final : public INotificationSwitch {
public:
    bool NeedSendNotification() const override { return on; }
    bool on = true;
};

// A component, so that it can sit on an object, and a reward controller, so that RewardMaster can
// hand it rewards of its type. `granted` is null until Start points it at the fixture's list,
// which must happen before the first reward, as AddReward writes through it.
class FakeGrants : public engine::Component, public IRewardController {
public:
    explicit FakeGrants(::RewardType type) : m_Type(type) {}
    ::RewardType GetRewardType() const override { return m_Type; }
    void AddReward(const RewardRef& reward, int amount, bool) override { granted->push_back(reward.ToString() + " x" + std::to_string(amount)); }
    std::vector<std::string>* granted = nullptr;

private:
    ::RewardType m_Type;
};
class FakeBoostGrants final : public FakeGrants {
public:
    FakeBoostGrants() : FakeGrants(::RewardType::Boost) {}
};
class FakeHardGrants final : public FakeGrants {
public:
    FakeHardGrants() : FakeGrants(::RewardType::MoneyHard) {}
};

// Two reward types: boosters worth 100 to 900 seconds, and hard currency. The tutorial's entry
// (rarity None) weighs most, and a random draw must never pick it.
const char* kSmallTable = R"({
  "weight_hardmoney": 60,
  "expedition_rewards": [
    {"rarity": "None", "text": "T_None", "amount_rewards": 2, "time": 999, "weight": 500},
    {"rarity": "Common", "text": "T_Common", "amount_rewards": 3, "time": 100, "weight": 45,
     "limits": [{"reward_type": "Boost", "from": 0, "to": 500}, {"reward_type": "MoneyHard", "from": 5, "to": 15}]},
    {"rarity": "Rare", "text": "T_Rare", "amount_rewards": 1, "time": 200, "weight": 25,
     "limits": [{"reward_type": "Boost", "from": 400, "to": 900}]}
  ],
  "reward_type_configs": [{"reward_type": "Boost", "configs": [
    {"id": 1, "icon": "b1", "weight": 100}, {"id": 2, "icon": "b2", "weight": 300},
    {"id": 3, "icon": "b3", "weight": 900}, {"id": 4, "icon": "b4", "weight": 500}]}]
})";

std::shared_ptr<BigExpeditionConfig> Table(const std::string& text) { return BigExpeditionConfig::FromJson(nlohmann::json::parse(text), "test"); }

// "Common Boost:1x1 MoneyHard:0x7 | 580s"
std::string Describe(ExpeditionController& controller, const ExpeditionData& offer) {
    // The duration is worked out from the offer itself: in the first recorded line, 100 for
    // Common, 14 * 60 for the hard currency and 100 for each of two boosters with id 1 make 1140.
    std::ostringstream out;
    out << ToString(offer.rarityObject);
    for (const auto& reward : offer.rewardExpeditionData) out << " " << reward.RewardRef.ToString() << "x" << reward.Amount;
    out << " | " << controller.GetTimeExpedition(offer) << "s";
    return out.str();
}

class ExpeditionControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localization::LocalizeMain::Install();
        // Fixes the draws of tests that set no seed of their own.
        RandomSource::Shared().Seed(7);
        m_Fakes.Add<IExpeditionScreens>(m_Screens);
        m_Fakes.Add<INotificationSwitch>(m_Switch);
        // A default table; a test that wants another replaces it before Start, which passes it to
        // the controller.
        m_Config = Table(kSmallTable);
    }
    void TearDown() override {
        m_Context.reset();
        EngineTest::TearDown();
    }

    // The start-up as the game scene runs it, with a reward master over fake grants.
    ExpeditionController* Start(std::unique_ptr<Data> stored = nullptr) {
        auto* boosts = Make<FakeBoostGrants>("Boosts");
        auto* hard = Make<FakeHardGrants>("Hard");
        boosts->granted = hard->granted = &m_Granted;
        auto* master = Make<RewardMaster>("RewardMaster");
        m_Object = engine::GameObject::Create("ExpeditionController");
        auto* controller = testing_support::AddRegistered<ExpeditionController>(m_Object);
        controller->bigExpeditionConfig = m_Config;
        m_Context = Wire({boosts, hard, master, controller});
        // The reward master is brought up first, so that it is ready whenever the controller pays.
        // The record goes in between the controller's PreInit and Initing, and a null record is a
        // first start.
        master->PreInit();
        master->Initing();
        controller->PreInit();
        controller->Load(std::move(stored));
        controller->Initing();
        controller->PostInit();
        return controller;
    }
    // The game closes: the record is written, the scene goes.
    std::unique_ptr<Data> Quit() {
        // The record is taken while the controller still exists; the frames after Destroy let the
        // object go before a later Start creates the next one.
        auto stored = RoundTrip(m_DataDir, *ExpeditionController::Instance()->GetSave());
        engine::Object::Destroy(m_Object);
        Frames();
        return stored;
    }

    // Makes the two fake classes known to the container as reward controllers for as long as the
    // fixture lives.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeBoostGrants>().MonoController().Implements<IRewardController>(),
                                         Hollin::Describe<FakeHardGrants>().MonoController().Implements<IRewardController>()};
    FakeScreens m_Screens;
    FakeSwitch m_Switch;
    // The screens and the switch as beans of the controller's container; declared after them.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<BigExpeditionConfig> m_Config;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    // Not emptied between Start calls, so a reward paid again after a restart would show up here.
    std::vector<std::string> m_Granted;
    engine::GameObject* m_Object = nullptr;
};

// Pins the exact sequence of random numbers the draw consumes: an additional or reordered draw can
// change these lines even if the rules still hold.
TEST_F(ExpeditionControllerTest, ASeededDrawGivesTheRecordedOffers) {
    ExpeditionController* controller = Start();
    const std::vector<std::vector<std::string>> recorded = {
        {"Common MoneyHard:0x14 Boost:1x1 Boost:1x1 | 1140s", "Common MoneyHard:0x5 Boost:4x1 Boost:1x1 | 1000s",
         "Common Boost:1x1 MoneyHard:0x7 Boost:4x1 | 1120s"},
        {"Rare Boost:3x1 | 1100s", "Rare Boost:3x1 | 1100s", "Rare Boost:4x1 | 700s"},
        {"Common Boost:2x1 MoneyHard:0x5 Boost:1x1 | 800s", "Common MoneyHard:0x10 Boost:4x1 Boost:2x1 | 1500s", "Rare Boost:4x1 | 700s"},
    };
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // The waiting offers must go first, for PrepareOffers leaves a list of three as it is.
        controller->GetData().ClearExpeditionData();
        RandomSource::Shared().Seed(seed);
        controller->PrepareOffers(false);
        std::vector<std::string> offers;
        for (const auto& offer : controller->GetData().CurrentExpeditions()) offers.push_back(Describe(*controller, offer));
        EXPECT_EQ(offers, recorded[seed - 1]);
    }
}

TEST_F(ExpeditionControllerTest, DrawsFollowTheRaritiesLimitsAndWorth) {
    ExpeditionController* controller = Start();
    std::set<RarityObject> rarities;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        RandomSource::Shared().Seed(seed);
        controller->GetData().ClearExpeditionData();
        auto offer = controller->GenerateNewRandomExpedition();
        ASSERT_TRUE(offer);
        const ExpeditionData& saved = controller->GetData().CurrentExpeditions().back();
        rarities.insert(saved.rarityObject);
        ASSERT_NE(saved.rarityObject, RarityObject::None) << "the tutorial entry takes no part in the draw";
        const ExpeditionRewards& entry = *m_Config->GetConfigByType(saved.rarityObject);
        ASSERT_EQ(static_cast<int>(saved.rewardExpeditionData.size()), entry.amountRewards);
        int hard = 0;
        // The duration starts at the rarity's own time and grows with each reward: a booster adds
        // its weight in seconds, hard currency 60 for each unit, as weight_hardmoney says. A Rare
        // offer with booster 4 takes 200 + 500 = 700.
        float worth = entry.time;
        for (const auto& reward : saved.rewardExpeditionData) {
            if (reward.RewardRef.Type() == ::RewardType::MoneyHard) {
                ++hard;
                // For currency the upper limit is left out: 5 to 15 yields 5 to 14. The booster
                // limits further down include both ends, so booster 4 with weight 500 still fits
                // Common's 0 to 500.
                EXPECT_GE(reward.Amount, 5);
                EXPECT_LT(reward.Amount, 15);
                worth += static_cast<float>(reward.Amount * 60);
            } else {
                const RewardWeightConfig* config = m_Config->GetRewardConfig(reward.RewardRef);
                ASSERT_TRUE(config);
                const LiminValueExpedition* limit = entry.Limit(::RewardType::Boost);
                EXPECT_GE(config->weight, limit->LimitFrom);
                EXPECT_LE(config->weight, limit->LimitTo);
                EXPECT_EQ(reward.Amount, 1);
                worth += static_cast<float>(config->weight);
            }
        }
        EXPECT_LE(hard, 1) << "hard currency comes at most once";
        EXPECT_FLOAT_EQ(offer->time, worth);
        EXPECT_FLOAT_EQ(controller->GetTimeExpedition(saved), worth) << "the saved offer gives back the same duration";
    }
    EXPECT_EQ(rarities, (std::set<RarityObject>{RarityObject::Common, RarityObject::Rare}));
}

TEST_F(ExpeditionControllerTest, OffersAreDrawnFromTheNoChestListButSetUpByTheChestList) {
    // Without expedition chests only the no-chest list's weights count: here it offers Rare alone,
    // and the offer still takes its number of rewards from the main list's Rare entry.
    auto json = nlohmann::json::parse(kSmallTable);
    // The nine rewards asked for here are there to be ignored: one reward per offer shows that the
    // main list's entry was used.
    json["expedition_rewards_no_chest"] = nlohmann::json::array({{{"rarity", "Rare"}, {"weight", 5}, {"amount_rewards", 9}}});
    m_Config = BigExpeditionConfig::FromJson(json, "test");
    ExpeditionController* controller = Start();
    ASSERT_FALSE(controller->IsExpeditionCasesEnabled());
    for (int i = 0; i < 20; ++i) {
        controller->GetData().ClearExpeditionData();
        controller->GenerateNewRandomExpedition();
        const ExpeditionData& offer = controller->GetData().CurrentExpeditions().back();
        EXPECT_EQ(offer.rarityObject, RarityObject::Rare);
        EXPECT_EQ(offer.rewardExpeditionData.size(), 1u);
    }
}

TEST_F(ExpeditionControllerTest, OffersAreMadeOnceAndAnyOtherListIsReplacedWhole) {
    ExpeditionController* controller = Start();
    controller->PrepareOffers(false);
    auto& list = controller->GetData().CurrentExpeditions();
    ASSERT_EQ(list.size(), 3u);
    const std::string first = Describe(*controller, list[0]);
    controller->PrepareOffers(false);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Describe(*controller, list[0]), first) << "three waiting offers stay as they are";

    // A tutorial offer left behind once tutorial mode is off: the list is made anew, not grown to four.
    controller->GetData().ClearExpeditionData();
    // Tutorial mode makes a single offer, from the entry with rarity None that the random draw
    // leaves out.
    controller->PrepareOffers(true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].rarityObject, RarityObject::None);
    controller->PrepareOffers(false);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& offer : list) EXPECT_NE(offer.rarityObject, RarityObject::None);
}

TEST_F(ExpeditionControllerTest, StartingAnOfferDropsTheOthersAndRunsForItsDuration) {
    ExpeditionController* controller = Start();
    controller->PrepareOffers(false);
    // Copied before the start, which drops the other offers and moves this one from place 2 to 0.
    const ExpeditionData chosen = controller->GetData().CurrentExpeditions()[2];
    const float duration = controller->GetTimeExpedition(chosen);

    // Indexes outside 0 to 2 are refused and leave the offers waiting, so the valid start after
    // them still works.
    EXPECT_FALSE(controller->ListenStartExpedition(3));
    EXPECT_FALSE(controller->ListenStartExpedition(-1));
    ASSERT_TRUE(controller->ListenStartExpedition(2));
    ASSERT_EQ(controller->GetData().CurrentExpeditions().size(), 1u);
    EXPECT_EQ(Describe(*controller, controller->GetData().CurrentExpeditions()[0]), Describe(*controller, chosen));
    ASSERT_TRUE(controller->GetData().Timer());
    EXPECT_FLOAT_EQ(controller->GetData().Timer()->TimeLeft(), duration);
    EXPECT_TRUE(controller->HasExpedition());
    EXPECT_FALSE(controller->ListenStartExpedition(0)) << "a second start while one runs";
    controller->PrepareOffers(false);
    EXPECT_EQ(controller->GetData().CurrentExpeditions().size(), 1u) << "no offers while an expedition runs";
}

// ListenClickContinue pays in one state alone, after the time is up and before the rewards are
// collected. It is tried with offers waiting, while running and twice after the end, and the list
// of grants shows that a refused click paid nothing.
TEST_F(ExpeditionControllerTest, RewardsAreGrantedOnceWhenTheTimeIsUp) {
    ExpeditionController* controller = Start();
    controller->PrepareOffers(false);
    EXPECT_FALSE(controller->ListenClickContinue()) << "waiting offers pay nothing";
    ASSERT_TRUE(controller->ListenStartExpedition(0));
    const ExpeditionData started = controller->GetData().CurrentExpeditions()[0];
    std::vector<std::string> expected;
    for (const auto& reward : started.rewardExpeditionData) expected.push_back(reward.RewardRef.ToString() + " x" + std::to_string(reward.Amount));

    // Stops about a second short of the end, so the refusal below tests the last moment of the
    // run; two more seconds then cross it.
    Seconds(controller->GetData().Timer()->TimeLeft() - 1, 0.5);
    EXPECT_FALSE(controller->ListenClickContinue());
    EXPECT_TRUE(m_Granted.empty());
    EXPECT_TRUE(m_Screens.calls.empty());

    Seconds(2, 0.5);
    EXPECT_FALSE(controller->HasExpedition());
    EXPECT_TRUE(controller->IsFinished());
    EXPECT_EQ(m_Screens.calls, (std::vector<std::string>{"ShowNotify Expedition Expedition"})) << "announced once";

    ASSERT_TRUE(controller->ListenClickContinue());
    EXPECT_EQ(m_Granted, expected);
    EXPECT_FALSE(controller->ListenClickContinue());
    EXPECT_EQ(m_Granted, expected);
    EXPECT_FALSE(controller->GetData().Timer());
    EXPECT_TRUE(controller->GetData().CurrentExpeditions().empty());
    EXPECT_EQ(m_Screens.calls.back(), "HideNotify Expedition");
}

// With L seconds left at the first Quit, the clock moves L / 2 while no controller exists, so the
// restart finds L / 2 to go. The second closure lasts L and passes the end; the finished
// expedition is announced at start-up, paid on the click and gone from the record written by the
// third Quit.
TEST_F(ExpeditionControllerTest, AnExpeditionThatEndedWhileTheGameWasClosedPaysOnceAfterTheNextStart) {
    ExpeditionController* controller = Start();
    controller->PrepareOffers(false);
    ASSERT_TRUE(controller->ListenStartExpedition(1));
    const ExpeditionData started = controller->GetData().CurrentExpeditions()[0];
    const float left = controller->GetData().Timer()->TimeLeft();
    auto stored = Quit();

    m_Clock->Advance(left / 2);
    controller = Start(std::move(stored));
    EXPECT_TRUE(controller->HasExpedition()) << "half way: still running";
    EXPECT_NEAR(controller->GetData().Timer()->TimeLeft(), left / 2, 0.1);
    EXPECT_TRUE(m_Screens.calls.empty());
    stored = Quit();

    m_Clock->Advance(left);
    // The fake screens outlive the controllers; emptied here, the list holds the calls of the next
    // start alone.
    m_Screens.calls.clear();
    controller = Start(std::move(stored));
    EXPECT_EQ(m_Screens.calls, (std::vector<std::string>{"ShowNotify Expedition Expedition"}));
    Frames(3);
    EXPECT_EQ(m_Screens.calls.size(), 1u) << "the start-up announcement is not repeated";
    ASSERT_TRUE(controller->ListenClickContinue());
    EXPECT_EQ(m_Granted.size(), started.rewardExpeditionData.size());
    stored = Quit();

    controller = Start(std::move(stored));
    EXPECT_FALSE(controller->ListenClickContinue()) << "a collected expedition is not paid again after a restart";
    EXPECT_EQ(m_Granted.size(), started.rewardExpeditionData.size());
}

TEST_F(ExpeditionControllerTest, TheSideButtonOpensTheWindowOnlyForItsType) {
    ExpeditionController* controller = Start();
    (void)controller;
    m_Screens.clicked.Invoke("Prestige");
    EXPECT_TRUE(m_Screens.calls.empty());
    m_Screens.clicked.Invoke("Expedition");
    EXPECT_EQ(m_Screens.calls, (std::vector<std::string>{"ShowWindow"}));
}

TEST_F(ExpeditionControllerTest, ANotificationIsAskedForWhileAnExpeditionRunsOrWaitsToBeCollected) {
    ExpeditionController* controller = Start();
    controller->PrepareOffers(false);
    EXPECT_FALSE(controller->GetPushes()) << "nothing while offers wait";
    ASSERT_TRUE(controller->ListenStartExpedition(0));
    const RarityObject rarity = controller->GetData().CurrentExpeditions()[0].rarityObject;
    const float left = controller->GetData().Timer()->TimeLeft();

    auto pushes = controller->GetPushes();
    ASSERT_TRUE(pushes);
    ASSERT_EQ(pushes->size(), 1u);
    EXPECT_EQ((*pushes)[0].date, DeviceClock::Now() + SecondsToSpan(left));
    EXPECT_EQ((*pushes)[0].title, rarity == RarityObject::Rare ? "The survey team is back" : "Your expedition is back");

    // The switch is asked at each call and not remembered from the start.
    m_Switch.on = false;
    EXPECT_FALSE(controller->GetPushes()) << "the player switched notifications off";
    m_Switch.on = true;
    // The clock moves but no frame runs, so the answer comes from the time itself. Five seconds
    // after the end the date is the present and not a moment in the past.
    m_Clock->Advance(left + 5);
    pushes = controller->GetPushes();
    ASSERT_TRUE(pushes) << "finished and not collected";
    EXPECT_EQ((*pushes)[0].date, DeviceClock::Now());
}

// Rarities without a push text of their own give an empty title and leave a line in the log
// instead of throwing, so a caller has to look at the title.
TEST_F(ExpeditionControllerTest, PushTextsByRarity) {
    EXPECT_EQ(ExpeditionController::GetPushByRare(RarityObject::Legendary).title, "A legendary return!");
    EXPECT_EQ(ExpeditionController::GetPushByRare(RarityObject::Zedo).text, "Your explorers found treasure in the caverns. Come and see!");
    EXPECT_EQ(ExpeditionController::GetPushByRare(RarityObject::None).title, "");
    EXPECT_EQ(ExpeditionController::GetPushByRare(RarityObject::Event).title, "");
    EXPECT_TRUE(m_Log.Contains("Пуш Не найден по редкости"));
}

// The timer of 600 seconds began 480 seconds ago, which leaves 120. The record has rarity 25,
// which is Rare, the old amountReward and no rewards, so the controller draws new ones for that
// rarity, one for Rare, and drops the old field. The new reward does not lengthen the run: the
// time left stays and also becomes the timer's base time.
TEST_F(ExpeditionControllerTest, AnOlderRecordKeepsItsRarityAndTimeLeftWithNewRewards) {
    nlohmann::json old{{"timer", RefTimer(600, DeviceClock::Now() - SecondsToSpan(480))},
                       {"currentExpeditions", nlohmann::json::array({{{"rarityObject", 25},
                                                                      {"rewardExpeditionData", nlohmann::json::array()},
                                                                      {"amountReward", {1, 2}}}})}};
    auto record = std::make_unique<GeneralExpeditionData>();
    record->ReadFields(old);
    ExpeditionController* controller = Start(std::move(record));
    ASSERT_EQ(controller->GetData().CurrentExpeditions().size(), 1u);
    const ExpeditionData& entry = controller->GetData().CurrentExpeditions()[0];
    EXPECT_EQ(entry.rarityObject, RarityObject::Rare);
    EXPECT_EQ(entry.rewardExpeditionData.size(), 1u);
    EXPECT_FALSE(entry.amountReward);
    ASSERT_TRUE(controller->GetData().Timer());
    EXPECT_NEAR(controller->GetData().Timer()->TimeLeft(), 120, 0.01);
    EXPECT_NEAR(controller->GetData().Timer()->BaseTime(), 120, 0.01);
}

// Loading is all or nothing: one field of the wrong kind gives null for the whole record and
// leaves a file ending in .bad, so nothing half read reaches a controller.
TEST_F(ExpeditionControllerTest, ARecordWithFieldsOfTheWrongKindIsKeptAsideWhole) {
    using Controllers::DataLoading::DataLoaderFromFile;
    const nlohmann::json expedition{{"rarityObject", 25}, {"rewardExpeditionData", nlohmann::json::array()}};
    struct Case {
        const char* name;
        nlohmann::json fields;
    };
    // In nlohmann's braces a list of pairs that begin with a string becomes an object and anything
    // else an array, so {7} is a list with one number in it.
    const Case cases[] = {
        {"expeditions not a list", {{"timer", nullptr}, {"currentExpeditions", "three"}}},
        {"an expedition not an object", {{"timer", nullptr}, {"currentExpeditions", {7}}}},
        {"rewards not a list", {{"timer", nullptr}, {"currentExpeditions", {{{"rarityObject", 25}, {"rewardExpeditionData", 4}}}}}},
        {"a reward not an object", {{"timer", nullptr}, {"currentExpeditions", {{{"rarityObject", 25}, {"rewardExpeditionData", {"x"}}}}}}},
        {"rarity not a number", {{"timer", nullptr}, {"currentExpeditions", {{{"rarityObject", "Rare"}}}}}},
    };
    const std::string path = (m_DataDir / "GeneralExpeditionData.data").string();
    for (const Case& c : cases) {
        // The file left by the case before would satisfy the check below, so it goes first.
        std::filesystem::remove(path + ".bad");
        std::string error;
        ASSERT_TRUE(DataLoaderFromFile::WriteEncoded(DataLoaderFromFile::Encode(c.fields, "GeneralExpeditionData"), path, &error)) << error;
        EXPECT_EQ(DataLoaderFromFile().LoadData(path), nullptr) << c.name;
        EXPECT_TRUE(std::filesystem::exists(path + ".bad")) << c.name;
    }
    // The same record with fields of the right kind is read.
    std::string error;
    // Uses the same keys as the cases, to show that they fail for the kind of a value and not for
    // the record's shape.
    const nlohmann::json good{{"timer", nullptr}, {"currentExpeditions", {expedition}}};
    ASSERT_TRUE(DataLoaderFromFile::WriteEncoded(DataLoaderFromFile::Encode(good, "GeneralExpeditionData"), path, &error)) << error;
    auto record = DataLoaderFromFile().LoadData(path);
    auto* read = dynamic_cast<GeneralExpeditionData*>(record.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CurrentExpeditions().size(), 1u);
}

// A timer without an expedition leaves nothing to pay, so start-up drops the timer instead of
// letting it run out.
TEST_F(ExpeditionControllerTest, ARunningRecordWithoutItsOneExpeditionIsCleared) {
    auto record = std::make_unique<GeneralExpeditionData>();
    record->Timer() = RefTimer(60);
    ExpeditionController* controller = Start(std::move(record));
    EXPECT_FALSE(controller->GetData().Timer());
    EXPECT_FALSE(controller->ListenClickContinue());
    EXPECT_TRUE(m_Log.Contains("a running expedition with 0 entries: the record is cleared"));
}

// Works on the table alone, without a controller: a table that would leave a draw with no possible
// answer is stopped when it is loaded. Hard currency comes at most once per offer, so two rewards
// from MoneyHard alone could not be found; the boosters weigh 100 to 900, so 1000..2000 holds
// none.
TEST(BigExpeditionConfigTest, TablesThatADrawCouldNeverFinishAreRefused) {
    struct Case {
        const char* name;
        // Edits a fresh copy of the small table, where expedition_rewards[1] is Common and [2] is
        // Rare.
        std::function<void(nlohmann::json&)> edit;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"two rewards from one non-booster type",
         [](nlohmann::json& j) { j["expedition_rewards"][2]["limits"] = {{{"reward_type", "MoneyHard"}, {"from", 1}, {"to", 2}}}; j["expedition_rewards"][2]["amount_rewards"] = 2; },
         "2 rewards need as many reward types or a booster limit"},
        {"no booster within the limits",
         [](nlohmann::json& j) { j["expedition_rewards"][2]["limits"][0]["from"] = 1000; j["expedition_rewards"][2]["limits"][0]["to"] = 2000; },
         "no Boost reward within 1000..2000"},
        {"a drawn rarity without settings",
         [](nlohmann::json& j) { j["expedition_rewards_no_chest"] = {{{"rarity", "Legendary"}, {"weight", 1}}}; },
         "the rarity has no settings"},
        {"limits upside down", [](nlohmann::json& j) { j["expedition_rewards"][1]["limits"][1]["to"] = 1; }, "\"to\" lies below \"from\""},
        {"an unknown reward type", [](nlohmann::json& j) { j["reward_type_configs"][0]["reward_type"] = "Gold"; }, "unknown value \"Gold\""},
    };
    // The untouched table must pass, or the refusals below would prove nothing about the edits.
    EXPECT_NO_THROW(Table(kSmallTable));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = nlohmann::json::parse(kSmallTable);
        c.edit(json);
        try {
            BigExpeditionConfig::FromJson(json, "Expeditions/BigExpeditionConfig.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The name given to FromJson has to be in the text too, so the reader of a log knows
            // which file to open.
            EXPECT_NE(std::string(e.what()).find("Expeditions/BigExpeditionConfig.json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ExpeditionControllerTest, TheShippedTablesLoadAndEveryRarityCanBeDrawn) {
    auto shipped = ViewAssets::Load<BigExpeditionConfig>(BigExpeditionConfig::DefaultPath);
    ASSERT_TRUE(shipped);
    // The loader hands out a pointer to const, while m_Config, which Start passes on, is not
    // const.
    m_Config = std::const_pointer_cast<BigExpeditionConfig>(shipped);
    ExpeditionController* controller = Start();
    std::set<RarityObject> seen;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        RandomSource::Shared().Seed(seed);
        controller->GetData().ClearExpeditionData();
        controller->PrepareOffers(false);
        ASSERT_EQ(controller->GetData().CurrentExpeditions().size(), 3u);
        for (const auto& offer : controller->GetData().CurrentExpeditions()) {
            seen.insert(offer.rarityObject);
            for (const auto& sprite : controller->GetSpriteById({offer.rewardExpeditionData[0].RewardRef})) EXPECT_FALSE(sprite.empty());
        }
    }
    // A hundred seeds give 300 offers, enough for the rarest of the four to turn up; with fixed
    // seeds the outcome does not vary from run to run.
    EXPECT_EQ(seen.size(), 4u);
    // A key without a text comes back as the key between # signs, so that form means the string is
    // missing.
    for (const auto* key : {"Expedition_Title_Common", "Expedition_Title_Legendary", "Push_ExpeditionComplete_Zedo_Title"})
        EXPECT_NE(Utility::Localization::Localize(key), std::string("#") + key + "#") << key;
}

}  // namespace
