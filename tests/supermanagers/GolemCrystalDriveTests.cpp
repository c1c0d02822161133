// The elemental golems' crystals follow who works with them: two colours with one other
// elemental, three with two, their own colour again when the golem's ability ends.
#include <gtest/gtest.h>

#include "EffectsTestSupport.h"
#include "platform/engine/Component.h"
#include "supermanagers/Effects/IGolemCrystal.h"

namespace golem_crystal_drive_tests_file {

using namespace supermanagers_tests;

const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

std::string Name(engine::Color c) { return c == kRed ? "red" : c == kGreen ? "green" : c == kBlue ? "blue" : "?"; }

// Keeps what it was last told to show. (The engine starts and ends an effect once per
// parameter, so a crystal may be told the same twice.)
class RecordingCrystal final : public engine::Component, public IGolemCrystal {
public:
    engine::Color own;
    std::string shown = "untouched";
    engine::Color ElementalColor() const override { return own; }
    void ResetColor() override { shown = shown == "stopped" ? "own colour" : "reset while " + shown; }
    void PlayTwoColorsSeq(engine::Color other) override { shown = "two " + Name(other); }
    void PlayThreeColorsSeq() override { shown = "three"; }
    void StopColorsSeq() override { shown = "stopped"; }
};

class GolemCrystalDriveTest : public EffectsScene {
protected:
    void SetUp() override {
        EffectsScene::SetUp();
        UseEffectTable(FlatEffectTable("SpeedWorkAndMoveElementalBlue", "Zedo", {2}) + FlatEffectTable("SpeedWorkAndMoveElementalGreen", "Zedo", {2}) +
                       FlatEffectTable("SpeedWorkAndMoveElementalRed", "Zedo", {2}));
        UseManagers({{100, "Mine", "SpeedWorkAndMoveElementalBlue,Zedo,1"}, {101, "Mine", "SpeedWorkAndMoveElementalGreen,Zedo,1"},
                     {102, "Trade", "SpeedWorkAndMoveElementalRed,Zedo,1"}});
    }
    // A seated figure holding a crystal of `own` colour.
    RecordingCrystal* Seat(const LineKey& line, engine::Color own) {
        engine::GameObject* figure = engine::GameObject::Create("figure");
        auto* crystal = figure->AddComponent<RecordingCrystal>();
        crystal->own = own;
        m_World.figures[line] = figure;
        return crystal;
    }
    float Bonus(const LineKey& line) const { return m_Engine->GetBonus("RssPerSec", line); }
};

TEST_F(GolemCrystalDriveTest, CrystalsShowTwoThenThreeColoursAndTheirOwnAgainAsElementalsComeAndGo) {
    RecordingCrystal* blue = Seat(LineKey::Mine(0), kBlue);
    RecordingCrystal* green = Seat(LineKey::Mine(1), kGreen);
    RecordingCrystal* red = Seat(LineKey::Trade(), kRed);

    // Alone: its own colour stays.
    auto blueRecord = Start(100, LineKey::Mine(0));
    EXPECT_EQ(blue->shown, "untouched");
    Seconds(1, 0.25);

    // Each steps between its colour and the other's.
    auto greenRecord = Start(101, LineKey::Mine(1));
    EXPECT_EQ(blue->shown, "two green");
    EXPECT_EQ(green->shown, "two blue");
    Seconds(1, 0.25);

    // The third: all three go round the three colours.
    auto redRecord = Start(102, LineKey::Trade());
    for (RecordingCrystal* crystal : {blue, green, red}) EXPECT_EQ(crystal->shown, "three") << Name(crystal->own);
    Seconds(1, 0.25);

    // The red one leaves: its crystal stops and takes its own colour, the others go back to two.
    m_Managers->DiscardManager(redRecord, LineKey::Trade());
    EXPECT_EQ(red->shown, "own colour");
    EXPECT_EQ(blue->shown, "two green");
    EXPECT_EQ(green->shown, "two blue");

    m_Managers->DiscardManager(greenRecord, LineKey::Mine(1));
    EXPECT_EQ(green->shown, "own colour");
    EXPECT_EQ(blue->shown, "stopped");
    EXPECT_FLOAT_EQ(Bonus(LineKey::Mine(0)), 1 + 2.0f);
    m_Managers->DiscardManager(blueRecord, LineKey::Mine(0));
    EXPECT_EQ(blue->shown, "own colour");
}

TEST_F(GolemCrystalDriveTest, AFigureWithoutItsCrystalStillEarnsTheBonusAndTheOthersKeepTheirs) {
    // The blue golem's figure has no crystal; the green one's has.
    RecordingCrystal* green = Seat(LineKey::Mine(1), kGreen);
    Start(100, LineKey::Mine(0));
    Start(101, LineKey::Mine(1));
    EXPECT_FLOAT_EQ(Bonus(LineKey::Mine(0)), 1 + 2 * 2.0f);
    EXPECT_FLOAT_EQ(Bonus(LineKey::Mine(1)), 1 + 2 * 2.0f);
    // The other's colour cannot be read: the green crystal keeps what it showed.
    EXPECT_EQ(green->shown, "untouched");
}

}  // namespace golem_crystal_drive_tests_file
