// The developer tools of the worker figures: the cold-weather clothes on a rig, the walk test
// and the child check.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "platform/ui/Renderer.h"
#include "screens/Dev/ClothingTools.h"

namespace clothing_tools_tests_file {

using engine::GameObject;
using testing_support::EngineTest;

// Builds figures whose bones and clothes are found by object name, so the names used here are part
// of what is tested.
class ClothingToolsTest : public EngineTest {
protected:
    // A rig as the figures' art has it: the hair on the head bone under the neck bone, two hand
    // bones deep in the arms, and the apron.
    Character* Figure(const std::string& name, Sex sex, bool withHands = true) {
        GameObject* root = GameObject::Create(name);
        auto* character = root->AddComponent<Character>();
        character->sexCharacter = sex;
        GameObject* neck = GameObject::Create("bone_1", GameObject::Create("Body", root));
        GameObject* head = GameObject::Create("bone_2", neck);
        character->hair = GameObject::Create("hair", head)->AddComponent<ui::SpriteRenderer>();
        GameObject* arms = GameObject::Create("Arms", root);
        // Without hands the Arms object is still created but has no bones below it, so the search
        // for a hand bone finds an empty branch.
        if (withHands) {
            // The inner Create runs first and becomes the parent. bone_5 thus lies three levels
            // below Arms and bone_8 only two, so a search of fixed depth could not find both.
            GameObject::Create("bone_5", GameObject::Create("bone_4", GameObject::Create("bone_3", arms)));
            GameObject::Create("bone_8", GameObject::Create("bone_7", arms));
        }
        GameObject::Create("mens apron(Clone)", GameObject::Create("Clothes", root))->AddComponent<ui::SpriteRenderer>()->sprite = "event_apron";
        // One empty entry is there from the start. The tests expect only the garments and the
        // apron afterwards, so AddAll has to replace the list, not append to it.
        character->characterExtraClothes.push_back({});
        return character;
    }
    // The sprite's name doubles as the object's name. The template hangs under m_Templates, which
    // must exist before this is called.
    ui::SpriteRenderer* Template(const std::string& sprite) {
        auto* renderer = GameObject::Create(sprite, m_Templates)->AddComponent<ui::SpriteRenderer>();
        renderer->sprite = sprite;
        return renderer;
    }
    AddHatAndAddedClothes* Tool() {
        // Created before the first Template call; otherwise the templates would have no parent and
        // the check that they stay in place would mean nothing.
        m_Templates = GameObject::Create("Templates");
        auto* tool = GameObject::Create("Tool")->AddComponent<AddHatAndAddedClothes>();
        tool->Scarf = Template("scarf_m");
        tool->Hat = Template("hat_m");
        tool->GlovesRight = Template("glove_r_m");
        tool->GlovesLeft = Template("glove_l_m");
        tool->WomenScarf = Template("scarf_f");
        tool->WomenHat = Template("hat_f");
        tool->WomenGlovesRight = Template("glove_r_f");
        tool->WomenGlovesLeft = Template("glove_l_f");
        return tool;
    }
    GameObject* m_Templates = nullptr;
};

TEST_F(ClothingToolsTest, EachFigureGetsItsSexesClothesOnItsBonesAndTheApronAsExtraClothes) {
    AddHatAndAddedClothes* tool = Tool();
    Character* man = Figure("Man", Sex::Male);
    Character* woman = Figure("Woman", Sex::Female);
    tool->characters = {man, woman};
    tool->AddAll();

    // One expected garment: its sprite, the bone it hangs from, its local place and angle, its
    // sorting order and its kind.
    struct Expect {
        std::string sprite, anchor;
        float x, y, radians;
        int order;
        ExtraClothes kind;
    };
    const auto check = [](Character& figure, const std::vector<Expect>& expected) {
        const auto& clothes = figure.CharacterExtraClothes();
        // The extra one is the apron. A failed ASSERT leaves only this lambda, so the other figure
        // is still checked.
        ASSERT_EQ(clothes.size(), expected.size() + 1) << figure.GetGameObject()->GetName();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Expect& e = expected[i];
            ui::SpriteRenderer* renderer = clothes[i].renderer.Get();
            ASSERT_TRUE(renderer) << e.sprite;
            GameObject* garment = renderer->GetGameObject();
            EXPECT_EQ(renderer->sprite, e.sprite);
            EXPECT_EQ(garment->GetParent()->GetName(), e.anchor) << e.sprite;
            EXPECT_FLOAT_EQ(garment->localPosition.x, e.x) << e.sprite;
            EXPECT_FLOAT_EQ(garment->localPosition.y, e.y) << e.sprite;
            EXPECT_FLOAT_EQ(garment->localPosition.z, 0) << e.sprite;
            // The table is in radians and the engine's rotation in degrees: the hat's -1.4922565
            // becomes -85.5.
            EXPECT_NEAR(garment->localRotation, e.radians * 180 / M_PI, 1e-3) << e.sprite;
            EXPECT_EQ(renderer->sortingOrder, e.order) << e.sprite;
            EXPECT_EQ(clothes[i].type, e.kind) << e.sprite;
        }
        // The apron the figure already wore is listed last, after the new garments, and is
        // recognised although it had no filled entry before.
        EXPECT_EQ(clothes.back().type, ExtraClothes::Apron);
        EXPECT_EQ(clothes.back().renderer->GetGameObject()->GetName(), "mens apron(Clone)");
    };
    // The rows are in the order the clothes must have in the list, as entries are compared by
    // position. Both figures use the same bones, but the sprites and offsets differ by sex, as do
    // some angles and orders.
    check(*man, {{"scarf_m", "bone_1", 1.1f, 0.07f, -1.6371189f, 88, ExtraClothes::Scarf},
                 {"hat_m", "bone_2", 1.879f, 0.272f, -1.4922565f, 63, ExtraClothes::Hat},
                 {"glove_r_m", "bone_5", 0.111f, 0.017f, 1.3461725f, 96, ExtraClothes::GlovesRight},
                 {"glove_l_m", "bone_8", 0.179f, 0.009f, 1.3274974f, 37, ExtraClothes::GlovesLeft}});
    check(*woman, {{"scarf_f", "bone_1", 0.96f, -0.06f, -1.6353735f, 90, ExtraClothes::Scarf},
                   {"hat_f", "bone_2", 1.62f, 0.24f, -1.4922565f, 63, ExtraClothes::Hat},
                   {"glove_r_f", "bone_5", 0.106f, 0.022f, 1.4032447f, 96, ExtraClothes::GlovesRight},
                   {"glove_l_f", "bone_8", 0.08f, -0.01f, 1.1285648f, 38, ExtraClothes::GlovesLeft}});
    // The templates stay as they were.
    EXPECT_EQ(tool->Hat->GetGameObject()->GetParent(), m_Templates);
}

// A missing bone costs only the garment that needs it. Scarf, hat and apron make three entries
// with no empty slot for the gloves, and each skipped glove is logged with the figure, the bone
// and the kind.
TEST_F(ClothingToolsTest, AFigureWithoutHandBonesIsDressedWithoutGlovesAndSaysSo) {
    AddHatAndAddedClothes* tool = Tool();
    Character* figure = Figure("NoHands", Sex::Male, false);
    tool->characters = {figure};
    tool->AddAll();
    const auto& clothes = figure->CharacterExtraClothes();
    ASSERT_EQ(clothes.size(), 3u);
    EXPECT_EQ(clothes[0].type, ExtraClothes::Scarf);
    EXPECT_EQ(clothes[1].type, ExtraClothes::Hat);
    EXPECT_EQ(clothes[2].type, ExtraClothes::Apron);
    EXPECT_TRUE(m_Log.Contains("NoHands: no bone_5 for the GlovesRight"));
    EXPECT_TRUE(m_Log.Contains("NoHands: no bone_8 for the GlovesLeft"));
}

TEST_F(ClothingToolsTest, TheSearchTakesAGrandchildBeforeGoingDeeperAndTheChildCheckLooksOneLevelDown) {
    auto* tool = GameObject::Create("Tool")->AddComponent<AddHatAndAddedClothes>();
    GameObject* root = GameObject::Create("Root");
    GameObject* deep = GameObject::Create("target", GameObject::Create("b", GameObject::Create("a", root)));
    GameObject* near = GameObject::Create("target", GameObject::Create("c", root));
    // The first child's branch is searched to its end before the second's, so the target three
    // levels down under "a" wins over the one two levels down under "c".
    EXPECT_EQ(tool->FindDeep(*root, "target"), deep);
    // From "c" the target is a direct child, and a direct child is not matched: the search starts
    // with the grandchildren of the object it is given.
    EXPECT_EQ(tool->FindDeep(*root->GetChild(1), "target"), nullptr);
    EXPECT_EQ(tool->FindDeep(*root, "none"), nullptr);
    (void)near;

    auto* check = GameObject::Create("Checked")->AddComponent<test>();
    EXPECT_FALSE(check->Find());
    // This ASD is two levels below the checked object, so the check still fails until one is added
    // directly under it.
    GameObject::Create("ASD", GameObject::Create("Inner", check->GetGameObject()));
    EXPECT_FALSE(check->Find());
    GameObject::Create("ASD", check->GetGameObject());
    EXPECT_TRUE(check->Find());
    // Each Find logs its own result. These are the only log lines, so the searches above, even the
    // one for a missing name, log nothing.
    EXPECT_EQ(m_Log.Texts(), (std::vector<std::string>{"False", "False", "True"}));
}

}  // namespace
