#include <gtest/gtest.h>

#include "production/Characters/CharacterSetDistanceZ.h"

namespace character_set_distance_z_tests_file {

FigureRendererRecord R(std::string name, int order, std::string parent = "Body") {
    FigureRendererRecord r;
    r.name = std::move(name);
    r.parent = std::move(parent);
    r.sortingOrder = order;
    return r;
}

std::vector<float> Depths(const CharacterSetDistanceZ::Records& records) {
    std::vector<float> out;
    for (const auto& r : records) out.push_back(r.position.z);
    return out;
}

TEST(CharacterSetDistanceZTest, EachNewDrawingOrderStepsOneThousandthDeeper) {
    CharacterSetDistanceZ tool;
    // The first keeps step 0: its order equals the starting previous order, 0.
    auto out = tool.SetDistanceZ({R("a", 0), R("b", 5), R("c", 5)});
    EXPECT_EQ(Depths(out), (std::vector<float>{0.0f, -0.001f, -0.001f}));
    for (const auto& r : out) EXPECT_EQ(r.sortingOrder, 0);

    // Unsorted input comes back in its own order; equal orders keep their order.
    CharacterSetDistanceZ fresh;
    out = fresh.SetDistanceZ({R("late", 9), R("first", 1), R("second", 1), R("mid", 4)});
    EXPECT_EQ(Depths(out), (std::vector<float>{-0.003f, -0.001f, -0.001f, -0.002f}));
}

TEST(CharacterSetDistanceZTest, TheToolGoesBehindTheRightForearmAndHiddenBackPartsAreSwitchedOff) {
    CharacterSetDistanceZ tool;
    auto pick = R("kirka", 2);
    pick.isEquipment = true;
    auto hidden = R("ignored", 1);
    hidden.active = false;
    hidden.position.z = 0.5f;
    auto out = tool.SetDistanceZ({R("B_Arm_R1", 1), R("D_Arm_R1", 1), R("B_Leg_R2", 3), pick, R("B_Arm_R3", 4), hidden});
    EXPECT_FALSE(out[0].active);  // its front part exists
    EXPECT_TRUE(out[1].active);
    EXPECT_TRUE(out[2].active);  // no "D_Leg_R2"
    EXPECT_FLOAT_EQ(out[4].position.z, -0.004f);
    EXPECT_FLOAT_EQ(out[3].position.z, -0.003f);  // arm + 0.001
    EXPECT_FLOAT_EQ(out[5].position.z, 0.5f);      // inactive renderers are left alone
    EXPECT_EQ(out[5].sortingOrder, 1);
}

TEST(CharacterSetDistanceZTest, TheDepthReachedCarriesOverToTheNextFigure) {
    CharacterSetDistanceZ tool;
    tool.SetDistanceZ({R("a", 1), R("b", 2)});
    EXPECT_DOUBLE_EQ(tool.CurrentStep(), 0.002);
    auto out = tool.SetDistanceZ({R("c", 2), R("d", 3)});
    EXPECT_EQ(Depths(out), (std::vector<float>{-0.002f, -0.003f}));
}

TEST(CharacterSetDistanceZTest, RigNamesAreNormalisedBeforeTheirDepthIsLookedUp) {
    struct Case {
        std::string name, parent, expected;
    };
    const Case cases[] = {
        {"Arm_L1(Clone)", "Hand_4", "B_Arm_R2"},      // left turns right, last digit from the parent, then "B_"
        {"D_Arm_R1 (1)(Clone)", "bone_7", "D_Arm_L2"},  // right turns left
        {"Leg_L3", "bone_13", "B_Leg_L2"},              // "g_R" absent: only the digit changes
        {"D_skirt", "Body", "D_Skirt"},
        {"anything", "Shadow", "Shadow"},
        {"\xD0\x92_Body", "Body", "B_Body"},  // a Cyrillic letter in place of B
        {"D_Hair_1", "Head", "D_Hair"},       // "_1" dropped when that names a part
        {"Hat", "Head", "Hat"},               // unknown parts keep their name
    };
    for (const auto& c : cases) {
        CharacterSetDistanceZ tool;
        EXPECT_EQ(tool.FixName(R(c.name, 0, c.parent)), c.expected) << c.name << " under " << c.parent;
    }
    // A second part of the same name is taken for the left one.
    CharacterSetDistanceZ tool;
    EXPECT_EQ(tool.FixName(R("D_Leg_R1", 0, "Legs")), "D_Leg_R1");
    EXPECT_EQ(tool.FixName(R("D_Leg_R1", 0, "Legs")), "D_Leg_L1");
}

TEST(CharacterSetDistanceZTest, MappedDepthsAndFixedPartsPlaceKnownPartsAndSwitchOffEmptyOnes) {
    CharacterSetDistanceZ tool;
    auto empty = R("Holder", 0);
    empty.hasSprite = false;
    empty.hasChildren = true;
    auto leaf = R("Spare", 0);
    leaf.hasSprite = false;
    auto pick = R("kirka", 0);
    pick.hasSprite = false;
    auto out = tool.SetMapDistanceZ({R("Beard", 0, "Head"), R("D_Leg_R3", 0), empty, leaf, pick, R("Unknown", 0)});
    EXPECT_FLOAT_EQ(out[0].position.z, -0.012f);
    EXPECT_FLOAT_EQ(out[1].position.z, -0.007f);
    EXPECT_FALSE(out[2].rendererEnabled);
    EXPECT_TRUE(out[2].active);
    EXPECT_FALSE(out[3].active);
    EXPECT_FLOAT_EQ(out[4].position.z, -0.011f);  // the tool keeps its place even without a sprite
    EXPECT_FLOAT_EQ(out[5].position.z, 0.0f);

    out = tool.FixLeg(tool.FixKirka(tool.FixGlove({R("D_Arm_R3", 0), R("kirka", 0), R("D_Leg_R3", 0), R("D_Leg_L2", 0), R("D_Leg_L3", 0)})));
    EXPECT_EQ(Depths(out), (std::vector<float>{-0.012f, -0.009f, -0.005f, -0.002f, -0.001f}));
}

}  // namespace
