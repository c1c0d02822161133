#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TextMesh.h"
#include "production/Views/LinePartsPrefab.h"

namespace {

class LinePartsPrefabTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        TextLocalizer::Set({});
        EngineTest::TearDown();
    }
};

// The empty seat's call to hire speaks the player's language, not a word fixed in the code.
TEST_F(LinePartsPrefabTest, TheEmptySeatAsksToHireInThePlayersLanguage) {
    TextLocalizer::Set([](const std::string& key) { return key == "ManagerSeat_Hire" ? std::string("EINSTELLEN") : "#" + key + "#"; });
    Manager* seat = LinePartsPrefab::ManagerSeat(engine::GameObject::Create("Line"));
    auto* hire = seat->empty_view->Find("hire");
    ASSERT_NE(hire, nullptr);
    EXPECT_EQ(hire->GetComponent<ui::TextMesh>()->text, "EINSTELLEN");
}

}  // namespace
