/*
 * Checks how the effects of running managers become bonus factors, by comparing the engine's
 * answers with the shipped value table. A manager's row lists entries of kind, rarity and required
 * level; starting its ability on a line makes the engine take the values for the manager's level
 * and stars, and GetBonus then returns 1 plus the kind's answer. The case lists and WhatItIsFor
 * state the expected answers apart from the engine, so a new kind needs a case there too. The
 * tests on EffectRepeatsTest run two counting kinds instead, to see how often an effect is started
 * and ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EffectsTestSupport.h"

namespace effect_engine_tests_file {

using namespace supermanagers_tests;

// The rarity named in the managers' entries must be the one used to look up the table row, or the
// expected value comes from another row.
const std::string kRarity = "Zedo";

// What a kind answers for the value row v of its entry, on the line it is asked on.
using Answer = std::function<float(const EffectValueRow&)>;
// For a cost or a time that shrinks: a value of 25 answers -0.25, so the bonus is 0.75.
Answer MinusPercent() {
    return [](const EffectValueRow& v) { return -v[0] / 100; };
}
// For something that grows by a percentage: a value of 25 answers 0.25, so the bonus is 1.25.
Answer PlusPercent() {
    return [](const EffectValueRow& v) { return v[0] / 100; };
}
// For values already stored as a fraction: 0.5 gives a bonus of 1.5.
Answer Plain() {
    return [](const EffectValueRow& v) { return v[0]; };
}

// The manager is put on one line and the bonus may be read on another, which is how a case shows
// that a kind reaches beyond its own line.
struct KindCase {
    std::string kind;
    std::string group;  // of the manager
    LineKey placed;
    LineKey asked;
    Answer answer;
};

std::vector<KindCase> ModifierCases() {
    const LineKey shaft = LineKey::Mine(0);
    // The BarrierCoast managers all sit on mine 0 and are asked on mines 0 to 3.
    // BlockerOpenTimeDoctor's value is the percentage that remains, not the part taken off: 40
    // answers 0.4 - 1 = -0.6, so the bonus is 0.4.
    std::vector<KindCase> cases = {
        {"ActiveCooldownDoctor", "Mine", shaft, shaft, MinusPercent()},
        {"BarrierCoastDolfVanDerGan", "Mine", shaft, LineKey::Mine(0), MinusPercent()},
        {"BarrierCoastClownNimble", "Mine", shaft, LineKey::Mine(1), MinusPercent()},
        {"BarrierCoastJack", "Mine", shaft, LineKey::Mine(2), MinusPercent()},
        {"BarrierCoastElementalGreen", "Mine", shaft, LineKey::Mine(3), MinusPercent()},
        {"BlockerOpenTimeDoctor", "Mine", shaft, LineKey::Mine(0), [](const EffectValueRow& v) { return v[0] / 100 - 1; }},
        {"SpeedElevatorPirate", "Lift", LineKey::Lift(), LineKey::Lift(), Plain()},
    };
    for (const char* kind : {"DurationAbilityBlue", "DurationAbilityFreeman", "DurationAbilityGreen", "DurationAbilityPirate", "DurationAbilityRed"})
        cases.push_back({kind, "Mine", shaft, shaft, PlusPercent()});
    for (const char* kind : {"ReducedCostUpgradeDwayne", "ReducedCostUpgradeEliasPenny", "ReducedCostUpgradeMissHarris", "ReducedCostUpgradeRoberta",
                             "ReducedCostUpgradeShaftBlue", "ReducedCostUpgradeShaftDragon", "ReducedCostUpgradeShaftGreen",
                             "ReducedCostUpgradeShaftPirate", "ReducedCostUpgradeShaftRed"})
        cases.push_back({kind, "Mine", shaft, shaft, MinusPercent()});
    for (const char* kind : {"SpeedMoveDolfVanDerGan", "SpeedMoveJack", "SpeedMoveMrCooper", "SpeedWorkAndMaxWorkersJack", "SpeedWorkAndMove",
                             "SpeedWorkAndMoveClownNimble", "SpeedWorkAndMoveDwayne", "SpeedWorkAndMoveFreeman", "SpeedWorkAndMoveMissHarris",
                             "SpeedWorkAndMoveRoberta", "SpeedWorkMrCooper", "UpgradeCost", "WorkersCountDragon", "WorkersCountElementalBlue"})
        cases.push_back({kind, "Mine", shaft, shaft, Plain()});
    return cases;
}

// For kinds whose answer does not depend on the table row.
Answer Fixed(float value) {
    return [value](const EffectValueRow&) { return value; };
}

// The kinds that act on the game, on the fake mine: each finds its shaft, lift or warehouse.
std::vector<KindCase> ActingCases() {
    const LineKey shaft = LineKey::Mine(0);
    // An answer of 0 leaves the bonus at 1, so such a kind is seen here by its entries coming and
    // going; -1 brings the bonus down to 0. The last case has its manager on mine 0 and is asked
    // on the lift.
    return {
        {"TeleporLiftResourcesToTrader", "Trade", LineKey::Trade(), LineKey::Trade(), Fixed(0)},
        {"TeleportToTradeClownNimble", "Mine", shaft, shaft, Fixed(-1)},
        {"TeleportToTradeDolfVanDerGan", "Lift", LineKey::Lift(), LineKey::Lift(), Fixed(-1)},
        {"TeleportToTradeEliasPenny", "Mine", shaft, shaft, Fixed(0)},
        {"PiggyBank", "Mine", shaft, shaft, Fixed(-1)},
        {"CargoAmountEliasPenny", "Mine", shaft, shaft, Plain()},
        {"CargoAmountMineDragon", "Mine", shaft, shaft, PlusPercent()},
        {"EmergenceMoleParty", "Mine", shaft, shaft, Fixed(0)},
        {"IncreaseProductivityAllShaftsInMinesAtIslandClownNimble", "Mine", shaft, shaft, Fixed(0)},
        {"IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan", "Mine", shaft, shaft, Fixed(0)},
        {"InstantCash", "Mine", shaft, shaft, Fixed(0)},
        {"MiningSpeedCapacityMinersAround", "Mine", shaft, shaft, Plain()},
        {"SpeedWorkAndMoveElementalBlue", "Mine", shaft, shaft, Plain()},
        {"SpeedWorkAndMoveElementalGreen", "Mine", shaft, shaft, Plain()},
        {"SpeedWorkAndMoveElementalRed", "Trade", LineKey::Trade(), LineKey::Trade(), Plain()},
        {"SpeedWorkAndMoveForTradeAndLiftAndDeepestMine", "Mine", shaft, LineKey::Lift(), Plain()},
    };
}

class EffectEngineTest : public EffectsScene {};

// What production reads of each kind: the names its bonus is asked under.
std::vector<std::string> WhatItIsFor(const std::string& kind) {
    // With a start position of 0, rfind can match at the beginning alone, so this tests for a
    // prefix.
    auto starts = [&](const char* prefix) { return kind.rfind(prefix, 0) == 0; };
    // This exact name also begins with SpeedWork, so it has to be tested before the prefixes or it
    // would lose its two worker names.
    if (kind == "SpeedWorkAndMaxWorkersJack") return {"RssPerSec", "MaxWorkersAndSpeedWork", "WorkersCount"};
    // The longer prefix comes before SpeedWork, which would match the same kinds and drop
    // MoveTime.
    if (starts("SpeedWorkAndMove")) return {"RssPerSec", "MoveTime"};
    if (starts("SpeedWork")) return {"RssPerSec"};
    if (starts("SpeedMove") || starts("SpeedElevator")) return {"MoveTime"};
    if (starts("ActiveCooldown")) return {"SpeedCooldown"};
    if (starts("BarrierCoast")) return {"BarrierCoast"};
    if (starts("BlockerOpenTime")) return {"BarrierTime"};
    if (starts("DurationAbility")) return {"ActiveAbilityTime"};
    if (starts("ReducedCostUpgrade") || kind == "UpgradeCost") return {"UpgradeCost"};
    if (starts("WorkersCount")) return {"WorkersCount"};
    if (starts("CargoAmount") || kind == "MiningSpeedCapacityMinersAround") return {"CargoAmount", "RssPerSec"};
    // The kinds that act on the game are asked under their own name.
    return {kind};
}

// Every name a kind answers, and those the lines, managers and barriers ask besides.
std::vector<std::string> EveryName() {
    // These names are listed by hand so that they are tried even if no kind declares them; the
    // loop below adds the declared ones that are not here yet.
    std::vector<std::string> names = {"MoveTime",     "RssPerSec",     "CargoAmount",       "WorkersCount",
                                      "UpgradeCost",  "BarrierCoast",  "BarrierTime",       "ActiveAbilityTime",
                                      "SpeedCooldown", "ActiveAbilityTimeToCountLine", "MaxWorkersAndSpeedWork"};
    for (const EffectTypeInfo& info : AllEffectTypes())
        for (const std::string& parameter : info.Parameters)
            if (std::find(names.begin(), names.end(), parameter) == names.end()) names.push_back(parameter);
    return names;
}

// Every kind: started on a line its bonus moves by the table's value for the entry's rarity
// and the manager's level and stars, under the names it is for and no other; ended, back to
// exactly 1.
TEST_F(EffectEngineTest, EveryKindAnswersItsTableValueWhileItRunsAndNothingAfter) {
    std::vector<KindCase> cases = ModifierCases();
    for (KindCase& c : ActingCases()) cases.push_back(std::move(c));
    // The lists hold 35 and 16 cases, 51 together. A kind added to the engine without a case stops
    // the test here.
    ASSERT_EQ(cases.size(), kEffectTypeCount);
    std::vector<EffectManagerRow> rows;
    // Each kind gets a manager of its own with id 100 plus its index, so the first row is 100,
    // Mine, "ActiveCooldownDoctor,Zedo,1". The closing 1 is the level the entry needs, which the
    // level 3 used below meets.
    for (std::size_t i = 0; i < cases.size(); ++i) rows.push_back({100 + static_cast<int>(i), cases[i].group, cases[i].kind + "," + kRarity + ",1"});
    UseManagers(rows);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const KindCase& c = cases[i];
        const EffectTypeInfo* info = FindEffectType(c.kind);
        ASSERT_TRUE(info) << c.kind;
        const std::vector<std::string> forWhat = WhatItIsFor(c.kind);
        // Read before the start, so an effect left over from the previous kind would show up here.
        for (const std::string& parameter : forWhat) EXPECT_FLOAT_EQ(m_Engine->GetBonus(parameter, c.asked), 1.0f) << c.kind;

        // Level 3 and two stars, the same pair as in the table lookup below; they must be changed
        // together.
        auto record = Start(100 + static_cast<int>(i), c.placed, 3, 2);
        const auto found = ShippedEffectTable()->FindValueRow(c.kind, kRarity, 3, 2);
        ASSERT_TRUE(found) << c.kind;
        const EffectValueRow row(found->begin(), found->end());
        for (const std::string& parameter : forWhat) {
            // A table value of 30 on a MinusPercent kind, for example, must read 1 - 0.3 = 0.7.
            EXPECT_FLOAT_EQ(m_Engine->GetBonus(parameter, c.asked), 1.0f + c.answer(row)) << c.kind << " " << parameter;
            // A line kind reaches no other line.
            if (!info->IsMass) {
                // Kinds that are not mass kinds are placed on mine 0, the lift or the warehouse in
                // the lists above, so mine 1 is a foreign line for each of them.
                EXPECT_FLOAT_EQ(m_Engine->GetBonus(parameter, LineKey::Mine(1)), 1.0f) << c.kind;
            }
        }
        // Nor does it move what it is not for, on its own line or the one it reaches.
        for (const std::string& other : EveryName()) {
            if (std::find(forWhat.begin(), forWhat.end(), other) != forWhat.end()) continue;
            for (const LineKey& line : {c.placed, c.asked}) EXPECT_FLOAT_EQ(m_Engine->GetBonus(other, line), 1.0f) << c.kind << " " << other;
        }

        // Ended within the same pass, since the next kind may answer under the same name and its
        // check for 1 would fail.
        m_Managers->DiscardManager(record, c.placed);
        for (const std::string& parameter : forWhat) EXPECT_FLOAT_EQ(m_Engine->GetBonus(parameter, c.asked), 1.0f) << c.kind << " ended";
    }
    // A bonus of 1 does not prove that an entry is gone, as kinds that answer 0 read 1 while they
    // run. The empty maps do.
    EXPECT_TRUE(m_Engine->Parameters()->MapCurrentActiveEffects().empty());
    EXPECT_TRUE(m_Engine->Parameters()->MapCurrentAllLineActiveEffects().empty());
}

TEST_F(EffectEngineTest, WithoutRunningEffectsOrBeforeStartEveryBonusIsOne) {
    // This engine is constructed but not started, and must still answer 1 when asked.
    EffectSuperManagersController cold;
    EXPECT_FLOAT_EQ(cold.GetBonus("MoveTime", LineKey::Mine(0)), 1.0f);
    // A manager is set up here, but its ability is not started.
    UseManagers({{100, "Mine", "SpeedMoveJack,Zedo,1"}});
    for (const EffectTypeInfo& info : AllEffectTypes())
        for (const std::string& parameter : info.Parameters)
            for (LineKey line : {LineKey::Mine(0), LineKey::Lift(), LineKey::Trade()}) EXPECT_FLOAT_EQ(m_Engine->GetBonus(parameter, line), 1.0f);
    // Every kind of the table has its creator.
    for (const EffectTypeInfo& info : AllEffectTypes()) EXPECT_TRUE(m_Engine->FindLogic(info.Key)) << info.Key;
}

TEST_F(EffectEngineTest, OnlyEntriesTheManagersLevelHasReachedStart) {
    // The second entry needs level 5 and the manager starts at 4, so MoveTime moves and RssPerSec
    // stays at 1.
    UseManagers({{100, "Mine", "SpeedMoveJack,Zedo,1|SpeedWorkMrCooper,Zedo,5"}});
    Start(100, LineKey::Mine(0), 4);
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("MoveTime", LineKey::Mine(0)), 1.0f + Value("SpeedMoveJack", kRarity, 4, 0));
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("RssPerSec", LineKey::Mine(0)), 1.0f);
}

TEST_F(EffectEngineTest, AnEntryOfAnUnknownKindEndsTheWalkAndIsLoggedAtEveryStart) {
    UseManagers({{100, "Mine", "NoSuchKind,Zedo,1|SpeedMoveJack,Zedo,1"}, {101, "Mine", "SpeedMoveJack,Zedo,1|NoSuchKind,Zedo,1|UpgradeCost,Zedo,1"}});
    // Cleared so that the counts below cover the two starts and nothing logged during setup.
    m_Log.Clear();
    auto first = Start(100, LineKey::Mine(0));
    // The unknown kind stands first, so the valid SpeedMoveJack entry behind it is not reached.
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("MoveTime", LineKey::Mine(0)), 1.0f);
    EXPECT_EQ(m_Log.Count("ActiveEffectLogicActivateManager >>> m_MapLogicEffects does not contain NoSuchKind"), 1);
    // The earlier entries of a manager stay.
    Start(101, LineKey::Mine(1));
    EXPECT_GT(m_Engine->GetBonus("MoveTime", LineKey::Mine(1)), 1.0f);
    // Here the unknown kind stands in the middle: the entry before it runs and the one after it
    // does not.
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("UpgradeCost", LineKey::Mine(1)), 1.0f);
    EXPECT_EQ(m_Log.Count("ActiveEffectLogicActivateManager >>> m_MapLogicEffects does not contain NoSuchKind"), 2);
}

// Counts the calls the engine makes on its kind.
class CountingEffect final : public IEffect {
public:
    // The parameter list is filled from the member, because the argument has already been moved
    // from. This relies on m_Key being declared before m_Parameters. The kind's own name is thus
    // the name its bonus is asked under.
    CountingEffect(std::string key, bool mass) : m_Key(std::move(key)), m_Mass(mass), m_Parameters{m_Key} {}
    bool IsMassEffect() const override { return m_Mass; }
    const std::string& TypeEffect() const override { return m_Key; }
    const std::vector<std::string>& ParameterEffects() const override { return m_Parameters; }
    // The leading colons are needed: inside this class ActiveEffect names the method below, which
    // hides the type of the same name.
    float GetValue(const ::ActiveEffect& effect, const LineKey&) override { return effect.ValueAt(0); }
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>&) override { ++started; }
    void DeactivateEffect(const std::string& reason) override { ended.push_back(reason); }

    int started = 0;
    std::vector<std::string> ended;

private:
    std::string m_Key;
    bool m_Mass;
    std::vector<std::string> m_Parameters;
};

class CountingCreator final : public IEffectCreator {
public:
    CountingCreator(std::string key, bool mass) : m_Key(std::move(key)), m_Mass(mass) {}
    const std::string& TypeEffect() const override { return m_Key; }
    std::unique_ptr<IEffect> GetEffect() override {
        auto effect = std::make_unique<CountingEffect>(m_Key, m_Mass);
        // The caller owns the effect. This plain pointer is for the test to look at, is good for
        // as long as the owner keeps the effect, and moves to the newest one if another is built.
        built = effect.get();
        return effect;
    }
    CountingEffect* built = nullptr;

private:
    std::string m_Key;
    bool m_Mass;
};

class EffectRepeatsTest : public EffectsScene {
protected:
    void SetUp() override {
        EffectsScene::SetUp();
        // Two kinds that take the values of two table kinds, so the shipped rows apply.
        auto table = std::make_shared<SuperManagersEffectsConfig::Map>(ShippedEffectTable()->MapConfigs());
        (*table)["LineCounter"] = table->at("SpeedMoveJack");
        (*table)["MassCounter"] = table->at("SpeedMoveJack");
        // The table with the two added kinds is put in place before the managers and the engine
        // are set up, since their entries are looked up by kind.
        m_Configs.configs[typeid(SuperManagersEffectsConfig)] = std::make_shared<SuperManagersEffectsConfig>(*table);
        // One manager carries both kinds, each from level 1. Its ability lasts 20 seconds, from
        // the time_active_boost column, and the timer test depends on that number.
        m_Supers->Init(true,
                       ParseManagers(std::string("##Header{Columns:2|Start:3}!##,,,,,,,,,,,,\n") +
                                     "id,production_group,active_boost,icon_active_effect,index_active_effect,base_value_active_boost,time_active_boost,"
                                     "cooldown_active_boost,passive_boosts,incrase_from_level,rarity,weight,in_offer\n"
                                     "100,Mine,RssPerSec,,\"LineCounter,Zedo,1|MassCounter,Zedo,1\",2,20,100,{a:1},0.5,Common,10,FALSE\n"),
                       ParsePassive());
        StartEngine({&m_Line, &m_Mass});
    }
    CountingCreator m_Line{"LineCounter", false};
    CountingCreator m_Mass{"MassCounter", true};
};

// The game start reports a running ability again once every manager is set up.
TEST_F(EffectRepeatsTest, AnAbilityReportedTwiceCountsOnce) {
    Start(100, LineKey::Mine(0), 2);
    // The same line is reported again while its ability is still running.
    m_Engine->ActiveEffectStart(LineKey::Mine(0), nullptr);
    const float v = Value("SpeedMoveJack", kRarity, 2, 0);
    EXPECT_EQ(m_Line.built->started, 1);
    EXPECT_EQ(m_Mass.built->started, 1);
    // The value counts once; a second entry for the same start would give 1 + 2v.
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("LineCounter", LineKey::Mine(0)), 1 + v);
    // Asked on mine 1 although the manager sits on mine 0, which shows that the mass kind reaches
    // other lines.
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("MassCounter", LineKey::Mine(1)), 1 + v);
}

// A level bought while the ability runs: the next start takes the new values in place of the
// old entry, and the end takes the entry away whatever values it has.
TEST_F(EffectRepeatsTest, AManagerThatGrewWhileItsAbilityRanLeavesNoStaleEntry) {
    auto record = Start(100, LineKey::Mine(0), 2);
    record->AddLevel();
    // The manager is at level 3 now, and reporting the start again replaces the level 2 entry
    // instead of adding a second.
    m_Engine->ActiveEffectStart(LineKey::Mine(0), nullptr);
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("MassCounter", LineKey::Mine(1)), 1 + Value("SpeedMoveJack", kRarity, 3, 0));
    // The manager moves on to level 4 with one star while the entry still has the values of level
    // 3. An end that searched by the current values would miss it and leave the bonus in place.
    record->AddLevel();
    record->AddStar();
    m_Managers->DiscardManager(record, LineKey::Mine(0));
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("MassCounter", LineKey::Mine(1)), 1.0f);
    EXPECT_TRUE(m_Engine->Parameters()->MapCurrentAllLineActiveEffects().empty());
    // One end for the whole ability, even though its start was reported twice.
    EXPECT_EQ(m_Mass.built->ended, (std::vector<std::string>{"DiscardManager"}));
    EXPECT_EQ(m_Line.built->ended, (std::vector<std::string>{"DiscardManager"}));
}

TEST_F(EffectRepeatsTest, EndsCarryTheirReasonAndTheTimerEndsTheAbility) {
    Start(100, LineKey::Mine(0));
    // Steps of a quarter second up to 20.5, just past the ability's 20 seconds, so the timer ends
    // it and nobody discards the manager. The reason passed to the effect differs accordingly.
    Seconds(20.5, 0.25);
    EXPECT_EQ(m_Line.built->ended, (std::vector<std::string>{"ListenManagerTimerCompleted"}));
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("LineCounter", LineKey::Mine(0)), 1.0f);
}

}  // namespace
