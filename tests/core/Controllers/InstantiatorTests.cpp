/*
 * Checks how a component is copied together with its object, and what happens to the copy's name,
 * parent and transform. SetUp builds a template whose position, scale and rotation all differ from
 * the defaults, plus a parent away from the origin, so a reset that is left out shows up as a
 * wrong number. Each test then creates copies or calls the resets directly and reads the resulting
 * transforms.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "core/Controllers/Instantiator.h"
#include "platform/engine/GameObject.h"

namespace instantiator_tests_file {

// Carries one value, so a real copy (7) can be told from a freshly made component (0).
class Marker final : public engine::Component {
public:
    ENGINE_CLONEABLE(Marker)
    Marker() = default;
    Marker(const Marker& other) = default;
    int value = 0;
};

class InstantiatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("Item");
        object->localPosition = {5, 6, 0};
        object->localScale = {2, 2, 2};
        object->localRotation = 30;
        original = object->AddComponent<Marker>();
        original->value = 7;
        parent = engine::GameObject::Create("List");
        parent->localPosition = {100, 0, 0};
    }
    Marker* original = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(InstantiatorTest, ACopyByIdOrNameSitsCleanAtItsParentsOrigin) {
    struct Case {
        Marker* copy;
        const char* name;
    };
    // Both copies are made while this array is filled, before any check runs. An id is appended to
    // the template's name, "Item" and 3 giving "Item3", while a string replaces the name
    // altogether.
    const Case cases[] = {{Instantiator::Create(*original, parent, 3), "Item3"}, {Instantiator::Create(*original, parent, std::string("Card")), "Card"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.copy);
        engine::GameObject* object = c.copy->GetGameObject();
        EXPECT_EQ(object->GetName(), c.name);
        EXPECT_EQ(object->GetParent(), parent);
        EXPECT_EQ(c.copy->value, 7);
        EXPECT_FLOAT_EQ(object->localPosition.x, 0);
        EXPECT_FLOAT_EQ(object->localPosition.y, 0);
        EXPECT_FLOAT_EQ(object->localScale.x, 1);
        EXPECT_FLOAT_EQ(object->localScale.z, 1);
        EXPECT_FLOAT_EQ(object->localRotation, 0);
    }
    // The template shares no transform with its copies: resetting them must leave its scale at 2.
    EXPECT_EQ(original->GetGameObject()->GetName(), "Item") << "the template keeps its own";
    EXPECT_FLOAT_EQ(original->GetGameObject()->localScale.x, 2);
}

TEST_F(InstantiatorTest, ACopyAtATargetStandsWhereTheTargetStandsAtScaleOne) {
    auto* target = engine::GameObject::Create("Target");
    target->localPosition = {40, -20, 0};
    Marker* copy = Instantiator::Create(*original, parent, *target, "Flyer");
    ASSERT_TRUE(copy);
    engine::GameObject* object = copy->GetGameObject();
    EXPECT_EQ(object->GetName(), "Flyer");
    EXPECT_FLOAT_EQ(object->GetPosition().x, 40);
    EXPECT_FLOAT_EQ(object->GetPosition().y, -20);
    // The parent stands at x = 100 and the target at x = 40, so the local x has to be 40 - 100 =
    // -60 for the copy to stand on the target.
    EXPECT_FLOAT_EQ(object->localPosition.x, -60) << "under the parent, not at its origin";
    EXPECT_FLOAT_EQ(object->localScale.y, 1);
    EXPECT_FLOAT_EQ(object->localRotation, 0);
}

TEST_F(InstantiatorTest, TheResetsTakeObjectsAndComponentsAndLeaveNothingAlone) {
    auto* object = engine::GameObject::Create("Loose");
    object->localScale = {3, 3, 3};
    object->localPosition = {1, 1, 0};
    Instantiator::ValidateScale(object);
    EXPECT_FLOAT_EQ(object->localScale.x, 1);
    EXPECT_FLOAT_EQ(object->localPosition.x, 1) << "only the scale";
    Instantiator::ValidateTransform(original);
    EXPECT_FLOAT_EQ(original->GetGameObject()->localPosition.x, 0);
    EXPECT_FLOAT_EQ(original->GetGameObject()->localRotation, 0);
    // The resets also accept pointers to things that have no transform, and null. Both calls must
    // return without touching anything.
    int notAnObject = 5;
    Instantiator::ValidateTransform(&notAnObject);
    Instantiator::ValidateTransform(static_cast<engine::GameObject*>(nullptr));
    EXPECT_EQ(notAnObject, 5);
}

}  // namespace instantiator_tests_file
