#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/MinesPrefab.h"
#include "production/Views/LinePartsPrefab.h"

namespace line_parts_prefab_tests_file {

class LinePartsPrefabTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The "de:" mark tells a word that went through the lookup from one written in the code.
        TextLocalizer::Set([](const std::string& key) { return "de:" + key; });
    }
    void TearDown() override {
        // The lookup is static state, so it would otherwise outlast this test.
        TextLocalizer::Set({});
        EngineTest::TearDown();
    }
};

std::string TextOf(engine::GameObject* object) {
    if (auto* mesh = object->GetComponent<ui::TextMesh>()) return mesh->text;
    if (auto* text = object->GetComponent<ui::Text>()) return text->GetText();
    return "<no text>";
}

// The words the mine scene shows on its own parts speak the player's language, not words fixed in the code.
TEST_F(LinePartsPrefabTest, TheScenesOwnWordsComeFromTheLocalizationTable) {
    struct Case {
        const char* key;
        std::function<engine::GameObject*()> build;
    };
    const Case cases[] = {
        {"ManagerSeat_Hire",
         [] { return LinePartsPrefab::ManagerSeat(engine::GameObject::Create("Line"))->empty_view->Find("hire"); }},
        {"LineButton_Level",
         [] { return LinePartsPrefab::UpgradeButton(engine::GameObject::Create("Line"))->GetGameObject()->Find("caption"); }},
        {"NewShaft_Title",
         [] { return MinesPrefab::BuildBuyBlock(engine::GameObject::Create("Mine"))->byMineBlock->Find("title"); }},
    };
    for (const Case& c : cases) {
        engine::GameObject* label = c.build();
        // Must stop here on null, since TextOf dereferences the label.
        ASSERT_NE(label, nullptr) << c.key;
        EXPECT_EQ(TextOf(label), std::string("de:") + c.key);
    }
}

}  // namespace
