/*
 * Builds small engine objects by hand, acts on them as a running scene would by tapping, showing,
 * hiding and letting time pass, and checks what the components did to their object or to another
 * one. Showing and hiding matters most: it is what makes the sorting handler apply its values, the
 * arrow pause and the status object swap places with the arrow. Each test destroys the objects it
 * made, and misuse is checked through the fixture's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"
#include "tutorial/Legacy/PlomarkStatusEvent.h"
#include "tutorial/Legacy/TutorialArrow.h"
#include "tutorial/Legacy/TutorialClickCatcher.h"
#include "tutorial/Legacy/WindowSortingHandler.h"
#include "ui/Widgets/SmartButton.h"

namespace legacy_scene_component_tests_file {

using engine::GameObject;

class LegacySceneComponentTest : public testing_support::EngineTest {};

// The catcher hears a tap through whichever control its object carries.
TEST_F(LegacySceneComponentTest, TheClickCatcherHearsATapThroughWhatTakesItOnItsObject) {
    // `control` puts the component on the object and `tap` sends the click to that same component.
    // The catcher itself is never called, so a counted click must have come through the control.
    struct Case {
        const char* name;
        std::function<void(GameObject*)> control;
        std::function<void(GameObject*, ui::PointerEventData&)> tap;
    };
    const Case cases[] = {
        {"a smart button", [](GameObject* o) { o->AddComponent<SmartButton>(); },
         [](GameObject* o, ui::PointerEventData& d) { o->GetComponent<SmartButton>()->OnPointerClick(d); }},
        {"an event trigger", [](GameObject* o) { o->AddComponent<ui::EventTrigger>(); },
         [](GameObject* o, ui::PointerEventData& d) { o->GetComponent<ui::EventTrigger>()->OnPointerClick(d); }},
        {"a plain button", [](GameObject* o) { o->AddComponent<ui::Button>(); },
         [](GameObject* o, ui::PointerEventData& d) { o->GetComponent<ui::Button>()->OnPointerClick(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Target");
        c.control(object);
        // The control has to be on the object before the catcher. The bare object below logs its
        // complaint with no frame run in between, so the search happens while the catcher is being
        // added.
        auto* catcher = object->AddComponent<TutorialClickCatcher>();
        int clicks = 0;
        auto heard = catcher->OnClick.Subscribe([&] { ++clicks; });
        ui::PointerEventData data;
        c.tap(object, data);
        EXPECT_EQ(clicks, 1);
        engine::Object::DestroyImmediate(object);
    }
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<TutorialClickCatcher>();
    EXPECT_TRUE(m_Log.Contains("TutorialClickCatcher >>> nothing on Bare takes a tap"));
    engine::Object::DestroyImmediate(bare);
}

TEST_F(LegacySceneComponentTest, TheSortingHandlerPutsItsCanvasOnTheOverlayEachTimeItsObjectShows) {
    GameObject* object = GameObject::Create("Panel");
    // Hidden before the components go on, so that `_order` can be set ahead of the first show,
    // which is when the handler acts.
    object->SetActive(false);
    auto* canvas = object->AddComponent<ui::Canvas>();
    auto* handler = object->AddComponent<WindowSortingHandler>();
    handler->_order = 7;
    EXPECT_FALSE(canvas->overrideSorting) << "not before it shows";
    object->SetActive(true);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UIOverlay");
    EXPECT_EQ(canvas->sortingOrder, 7);
    // Set while showing, the order reaches the canvas at once. It also replaces the 7 for later
    // shows, as the 12 after the next hide and show proves.
    handler->SetSortingOrder(12);
    EXPECT_EQ(canvas->sortingOrder, 12);
    // Reset by something else while hidden, the next show applies it again.
    object->SetActive(false);
    canvas->overrideSorting = false;
    object->SetActive(true);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 12);

    GameObject* bare = GameObject::Create("NoCanvas");
    bare->AddComponent<WindowSortingHandler>();
    EXPECT_TRUE(m_Log.Contains("No Canvas found NoCanvas"));
    engine::Object::DestroyImmediate(bare);
    engine::Object::DestroyImmediate(object);
}

TEST_F(LegacySceneComponentTest, TheArrowBouncesBetweenItsOffsetsUnderItsTargetAndRestsWhileHidden) {
    GameObject* target = GameObject::Create("Target");
    // The target is turned so that the test can tell the two kinds of rotation apart: the 90 given
    // to Attach is the arrow's rotation in the world, which leaves 60 on the arrow itself.
    target->localRotation = 30;
    GameObject* object = GameObject::Create("Arrow");
    auto* arrow = object->AddComponent<TutorialArrow>();
    // The time covers one way of the bounce: with 1 the arrow goes from 0 to 40 in the first
    // second and is back at 0 after the next.
    arrow->time = 1;
    // The scale is given in percent, so 50 becomes a local scale of 0.5.
    arrow->Attach(target, {0, 0, 0}, {0, 40, 0}, {0, 0, 90}, 50, false);
    EXPECT_EQ(object->GetParent(), target);
    EXPECT_FLOAT_EQ(object->localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(object->localRotation + target->localRotation, 90);
    EXPECT_FLOAT_EQ(object->localPosition.y, 0);
    Seconds(1);
    // Time advances in frames that need not land exactly on the turning point, hence the tolerance
    // of 1.
    EXPECT_NEAR(object->localPosition.y, 40, 1);
    Seconds(1);
    EXPECT_NEAR(object->localPosition.y, 0, 1);
    // Half a second into the rise the arrow is between its two ends, so both a standstill and a
    // restart would show in its height.
    Seconds(0.5);
    const float hiddenAt = object->localPosition.y;
    object->SetActive(false);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(object->localPosition.y, hiddenAt);
    object->SetActive(true);
    // A bounce begun anew would be just 0.3 seconds into its rise and so below `hiddenAt`; one
    // that goes on is 0.8 seconds into it.
    Seconds(0.3);
    EXPECT_GT(object->localPosition.y, hiddenAt + 5) << "the bounce goes on where it stopped";

    arrow->Remove();
    // Gives the removal one frame to take effect before the children are counted.
    Frames(1);
    EXPECT_EQ(target->GetChildCount(), 0u);
    engine::Object::DestroyImmediate(target);
}

TEST_F(LegacySceneComponentTest, WhileRegisteredTheArrowGivesWayToItsStatusObject) {
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    auto* status = panel->AddComponent<PlomarkStatusEvent>();
    GameObject* arrow = GameObject::Create("Arrow");
    status->Register(arrow);
    EXPECT_TRUE(arrow->ActiveSelf());
    panel->SetActive(true);
    EXPECT_FALSE(arrow->ActiveSelf());
    panel->SetActive(false);
    EXPECT_TRUE(arrow->ActiveSelf());
    // Registered while its object shows: the arrow goes at once.
    panel->SetActive(true);
    // Showing the panel has already hidden the arrow. It is unregistered and switched on again, as
    // otherwise the check after Register would pass without Register doing anything.
    status->Unregister();
    arrow->SetActive(true);
    status->Register(arrow);
    EXPECT_FALSE(arrow->ActiveSelf());
    panel->SetActive(false);
    // Hiding the panel has just brought the arrow back, so it is visible when it is unregistered,
    // and the next show must leave it that way.
    status->Unregister();
    panel->SetActive(true);
    EXPECT_TRUE(arrow->ActiveSelf()) << "no longer registered";
    engine::Object::DestroyImmediate(panel);
    engine::Object::DestroyImmediate(arrow);
}

}  // namespace legacy_scene_component_tests_file
