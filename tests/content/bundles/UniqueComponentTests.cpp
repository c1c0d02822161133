/*
 * Checks that one live object at a time holds a given tag: a component takes its tag on waking and
 * frees it when its object goes, and an object that asks for a held tag is destroyed. The tests
 * watch this through UniqueComponent::IsHeld, the log and weak handles to the objects.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/bundles/UniqueComponent.h"
#include "platform/engine/GameObject.h"

namespace unique_component_tests_file {

using Common::AssetBundles::UniqueComponent;

class UniqueComponentTest : public testing_support::EngineTest {
protected:
    // An object whose tag is set before it wakes, as a scene sets it.
    static engine::GameObject* Tagged(const char* name, const char* tag, bool log = true) {
        // The object sleeps while the component is added, since the tag is claimed on waking and
        // must be set by then. If the tag is already held, the returned pointer is to a destroyed
        // object.
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* unique = object->AddComponent<UniqueComponent>();
        unique->m_UniquenessTag = tag;
        unique->m_EnableLog = log;
        object->SetActive(true);
        return object;
    }
};

TEST_F(UniqueComponentTest, TheSecondObjectOfATagDestroysItselfAndTheFirstFreesTheTagWhenItGoes) {
    engine::GameObject* first = Tagged("First", "bundles");
    EXPECT_TRUE(UniqueComponent::IsHeld("bundles"));
    EXPECT_EQ(m_Log.Count("Uniqie component: Add tag bundles"), 1);

    auto* second = engine::GameObject::Create("Second");
    auto* child = engine::GameObject::Create("Child", second);
    // Refs turn false once their object is destroyed; the raw pointers could not be tested after
    // that.
    engine::Ref<engine::GameObject> secondRef(second), childRef(child);
    second->SetActive(false);
    auto* duplicate = second->AddComponent<UniqueComponent>();
    duplicate->m_UniquenessTag = "bundles";
    duplicate->m_EnableLog = true;
    second->SetActive(true);
    EXPECT_FALSE(secondRef) << "destroyed at once, with its children";
    EXPECT_FALSE(childRef);
    EXPECT_EQ(m_Log.Count("Uniqie component: Destroyed"), 1);
    EXPECT_TRUE(UniqueComponent::IsHeld("bundles")) << "the duplicate does not free the first one's tag";

    engine::Object::DestroyImmediate(first);
    EXPECT_FALSE(UniqueComponent::IsHeld("bundles"));
    EXPECT_EQ(m_Log.Count("Uniqie component: Remove tag bundles"), 1);
    engine::Ref<engine::GameObject> third(Tagged("Third", "bundles"));
    EXPECT_TRUE(third);
}

TEST_F(UniqueComponentTest, ANewTagIsTakenAndTheOldOneFreedAndTheLogFollowsItsSwitch) {
    engine::GameObject* object = Tagged("Keeper", "a", false);
    auto* unique = object->GetComponent<UniqueComponent>();
    unique->SetTag("b");
    EXPECT_FALSE(UniqueComponent::IsHeld("a"));
    EXPECT_TRUE(UniqueComponent::IsHeld("b"));
    EXPECT_EQ(unique->uniquenessTag(), "b");
    EXPECT_FALSE(m_Log.Contains("Uniqie component")) << "silent without its log switch";

    // Taking a tag another object holds destroys the one that takes it.
    engine::Ref<engine::GameObject> other(Tagged("Other", "c"));
    // The object loses on both sides: it is destroyed over "b", and its old tag "c" comes free as
    // well.
    other->GetComponent<UniqueComponent>()->SetTag("b");
    EXPECT_FALSE(other);
    EXPECT_TRUE(UniqueComponent::IsHeld("b"));
    EXPECT_FALSE(UniqueComponent::IsHeld("c"));
}

}  // namespace unique_component_tests_file
