/*
 * Takes a small figure template through the whole depth calculation: FigureDepthFile lists the
 * sprites of the JSON tree as records, CharacterSetDistanceZ works out their depths, and Apply
 * puts the results back into the document that is then inspected.
 */
#include <gtest/gtest.h>

#include "FigureDepthFile.h"

TEST(FigureDepthFileTest, ASmallFigureGetsItsDepthsWrittenBackIntoTheTemplate) {
    auto document = nlohmann::json::parse(R"({
      "root": {"name": "Miner", "children": [
        {"name": "Shadow", "sprite": {"sprite": "shadow", "order": 0}},
        {"name": "Body", "children": [
          {"name": "B_Arm_R1", "sprite": {"sprite": "arm", "order": 2}},
          {"name": "D_Arm_R1", "sprite": {"sprite": "arm", "order": 3}},
          {"name": "B_Arm_R3", "sprite": {"sprite": "arm", "order": 5}, "children": [
            {"name": "kirka", "sprite": {"sprite": "pick", "order": 6}}]},
          {"name": "Off", "active": false, "children": [{"name": "Hidden", "sprite": {"sprite": "x", "order": 9}}]}]}]},
      "character": {"sex": "Male", "equipment": "Body/B_Arm_R3/kirka"}})");
    FigureDepthFile figure(document);
    // Paths run depth first and leave out the root's own name. Body and Off have no sprite and so
    // no entry, while Hidden is listed although its parent is switched off.
    EXPECT_EQ(figure.Paths(), (std::vector<std::string>{"Shadow", "Body/B_Arm_R1", "Body/D_Arm_R1", "Body/B_Arm_R3", "Body/B_Arm_R3/kirka", "Body/Off/Hidden"}));
    CharacterSetDistanceZ tool;
    auto records = tool.SetDistanceZ(figure.Records());
    figure.Apply(records);
    auto out = figure.Document();
    // The indexes below follow the order of the children in the template, so a part inserted there
    // shifts them.
    const auto& body = out["root"]["children"][1]["children"];
    // A node without a position counts as depth 0, so the check on Shadow accepts both a missing
    // position and a written zero.
    auto z = [](const nlohmann::json& node) { return node.contains("position") ? node["position"][2].get<float>() : 0.0f; };
    EXPECT_FLOAT_EQ(z(out["root"]["children"][0]), 0.0f);
    EXPECT_EQ(body[0]["active"], false);  // its front part exists
    EXPECT_FLOAT_EQ(z(body[1]), -0.002f);
    EXPECT_FLOAT_EQ(z(body[2]), -0.003f);
    EXPECT_FLOAT_EQ(z(body[2]["children"][0]), -0.002f);  // the pick, just behind the forearm
    EXPECT_FALSE(body[2]["sprite"].contains("order"));
    // A part under a switched-off object keeps its order and depth.
    EXPECT_EQ(body[3]["children"][0]["sprite"]["order"], 9);
    EXPECT_EQ(out["character"]["equipment"], "Body/B_Arm_R3/kirka");
}
