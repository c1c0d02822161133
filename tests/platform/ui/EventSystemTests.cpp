/*
 * Sends taps, drags and pinches through the event system and checks which object receives them. A
 * pointer position is resolved to the topmost object that accepts raycasts, by canvas order and
 * then sibling order, with scene colliders coming behind the UI. Clicks, drags and pinches are
 * then delivered to that object or to a parent that handles them. Tests either use UiDriver for
 * whole gestures or call PointerDown, PointerMove and PointerUp themselves when they need frames
 * or checks in between. Positions are given from the screen's centre through FromCenter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "UiTestScene.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/ScrollRect.h"

namespace event_system_tests_file {

using namespace ui;
using namespace ui_test;
using testing_support::UiDriver;

class EventSystemTest : public testing_support::EngineTest {
protected:
    // The button sits at the centre of the canvas and adds to clicks, so a test can detect a click
    // without a listener of its own.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        button = MakeButton("Buy", canvas, {200, 100}, {0, 0}, &clicks);
    }
    engine::GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// Keeps the order of the drag calls apart from their deltas, so a test can check either. The pinch
// data is stored as copies, since the handler is only lent a reference.
class DragRecorder : public engine::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IPinchHandler {
public:
    std::vector<std::string> calls;
    std::vector<Vector2> deltas;
    std::vector<PinchEventData> pinches;
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(PointerEventData& d) override {
        calls.push_back("drag");
        deltas.push_back(d.delta);
    }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
    void OnPinch(PinchEventData& d) override { pinches.push_back(d); }
};

class ClickCounter : public engine::Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(EventSystemTest, ATapOnAButtonClicksItOnce) {
    EXPECT_TRUE(UiDriver::Click(button));
    EXPECT_EQ(clicks, 1);
    // Press on the button, release elsewhere: no click.
    auto& events = EventSystem::Current();
    events.PointerDown(0, FromCenter({0, 0}));
    // The button is 200 wide, so its edge is at 100 and a release at 400 is well outside.
    events.PointerUp(0, FromCenter({400, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(EventSystemTest, AFullScreenOverlayBlocksWhatIsBehindIt) {
    auto* popupCanvas = MakeCanvas("Popup", 10);
    auto* shade = MakeImage("Shade", popupCanvas, {0, 0});
    // Anchors from corner to corner with a size of zero stretch the shade over the whole canvas.
    shade->GetRect()->SetAnchors({0, 0}, {1, 1});
    EXPECT_FALSE(UiDriver::Click(button));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UiDriver::HitAt(FromCenter({0, 0})), shade->GetGameObject());

    // What lets the tap through: no raycast target, a group that does not block, or the
    // overlay sorting below the button's canvas.
    shade->raycastTarget = false;
    EXPECT_TRUE(UiDriver::Click(button));
    shade->raycastTarget = true;
    auto* group = popupCanvas->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_TRUE(UiDriver::Click(button));
    group->blocksRaycasts = true;
    // Sorting order alone decides between canvases: at -1 the popup falls behind the button's
    // canvas although it still blocks raycasts.
    popupCanvas->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_TRUE(UiDriver::Click(button));
    EXPECT_EQ(clicks, 3);

    // Within one canvas, a later sibling is drawn over an earlier one.
    popupCanvas->SetActive(false);
    auto* cover = MakeImage("Cover", canvas, {300, 300});
    EXPECT_FALSE(UiDriver::Click(button));
    // Index 0 is drawn first and so lies beneath its siblings, which uncovers the button.
    cover->GetGameObject()->SetSiblingIndex(0);
    EXPECT_TRUE(UiDriver::Click(button));
    EXPECT_EQ(clicks, 4);
}

TEST_F(EventSystemTest, AButtonThatCannotBeUsedDoesNotFire) {
    button->interactable = false;
    // Click reports whether the tap reached the object, not whether anything came of it. That is
    // why this is true while clicks stays 0.
    EXPECT_TRUE(UiDriver::Click(button));  // the tap lands, the button ignores it
    EXPECT_EQ(clicks, 0);
    // The flag is set directly on the field, so the test asks for the tint to be brought up to
    // date before comparing it.
    button->RefreshTint();
    EXPECT_EQ(button->targetGraphic->stateTint, button->disabledColor);
    button->interactable = true;

    // The group sits on the canvas, not on the button: its flag applies to what lies below it.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    UiDriver::Click(button);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;

    button->SetEnabled(false);
    UiDriver::Click(button);
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);

    button->GetGameObject()->SetActive(false);
    // An inactive object cannot be hit at all, unlike the cases above, where the tap lands and is
    // ignored.
    EXPECT_FALSE(UiDriver::Click(button));
    EXPECT_EQ(clicks, 0);
    button->GetGameObject()->SetActive(true);
    EXPECT_TRUE(UiDriver::Click(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragReportsPerMoveDeltasAndCancelsTheClickBelow) {
    auto* area = MakeImage("Area", canvas, {1080, 1920});
    // Sent behind the button, since as a later sibling this screen-sized image would cover it.
    area->GetGameObject()->SetSiblingIndex(0);
    auto* recorder = area->GetGameObject()->AddComponent<DragRecorder>();
    // The button sits on the draggable area: a drag that starts on it moves the area.
    button->GetGameObject()->SetParent(area->GetGameObject());
    // 100 pixels in 4 moves are 25 each. The first move already passes the drag threshold, so it
    // gives both begin and a drag.
    UiDriver::Drag(FromCenter({0, 0}), FromCenter({0, 100}), 4);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
    for (auto d : recorder->deltas) EXPECT_EQ(d, (Vector2{0, 25}));
    EXPECT_EQ(clicks, 0);

    // Movement within the threshold is still a tap.
    recorder->calls.clear();
    // Five pixels stay below the threshold: no drag begins, and the release still counts as a
    // click.
    UiDriver::Drag(FromCenter({0, 0}), FromCenter({5, 0}), 1);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PinchReportsDistanceAndScaleToTheObjectUnderItsCentre) {
    auto* area = MakeImage("Map", canvas, {1080, 1920});
    area->GetGameObject()->SetSiblingIndex(0);
    auto* recorder = area->GetGameObject()->AddComponent<DragRecorder>();
    std::vector<PinchEventData> global;
    auto sub = EventSystem::Current().OnPinch.Subscribe([&](const PinchEventData& d) { global.push_back(d); });

    // The fingers start 200 apart around (-200, 300), which lies over the map and clear of the
    // button.
    UiDriver::Pinch(FromCenter({-300, 300}), FromCenter({-100, 300}), FromCenter({-400, 300}), FromCenter({0, 300}), 1);
    ASSERT_EQ(recorder->pinches.size(), 4u);  // began, each finger moved, ended
    EXPECT_EQ(recorder->pinches[0].phase, PinchPhase::Began);
    EXPECT_FLOAT_EQ(recorder->pinches[0].distance, 200);
    EXPECT_EQ(recorder->pinches[1].phase, PinchPhase::Moved);
    // The fingers move one after the other, and each move is compared with the one before, not
    // with the start. The first goes from 200 to 300 apart, a scale of 1.5; the second from 300 to
    // 400, a scale of 4/3.
    EXPECT_FLOAT_EQ(recorder->pinches[1].DeltaDistance(), 100);
    EXPECT_FLOAT_EQ(recorder->pinches[1].Scale(), 1.5f);
    EXPECT_FLOAT_EQ(recorder->pinches[2].distance, 400);
    EXPECT_FLOAT_EQ(recorder->pinches[2].Scale(), 400.f / 300.f);
    EXPECT_EQ(recorder->pinches[2].center, FromCenter({-200, 300}));
    EXPECT_EQ(recorder->pinches[3].phase, PinchPhase::Ended);
    // The subscriber on the event system gets the same four reports as the object under the pinch.
    EXPECT_EQ(global.size(), 4u);
    EXPECT_FALSE(EventSystem::Current().IsPinching());

    // Two fingers on a button do not click it.
    UiDriver::Pinch(FromCenter({-10, 0}), FromCenter({10, 0}), FromCenter({-10, 0}), FromCenter({10, 0}), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ScrollRectFollowsTheDragGlidesOnAndMasksItsContent) {
    // The shared button is at the centre too, where the view goes, and would only get in the way.
    button->GetGameObject()->SetActive(false);
    auto* view = MakeImage("View", canvas, {400, 400});
    view->GetGameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = MakeRect("Content", view->GetGameObject(), {400, 1000});
    // Anchors and pivot are at the top edge, so y = 0 shows the start of the content and a growing
    // y scrolls down. Content of 1000 in a view of 400 leaves a range of 600.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    int rowClicks = 0;
    // A row just below the visible part.
    auto* row = MakeButton("Row", content->GetGameObject(), {400, 100}, {0, 0}, &rowClicks);
    row->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // A row 100 high around 450 below the top spans 400 to 500, while the view ends at 400.
    row->GetComponent<RectTransform>()->SetAnchoredPosition({0, -450});
    Frames(1);
    // The normalized position counts from the bottom: 1 is the top of the content and 0 its end.
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1);
    EXPECT_FALSE(UiDriver::Click(row));  // clipped by the viewport
    EXPECT_EQ(rowClicks, 0);

    // Drag up by 200 over a few frames; the content follows once the drag has begun (after
    // the first 50).
    auto& events = EventSystem::Current();
    events.PointerDown(0, FromCenter({0, -100}));
    for (int i = 1; i <= 4; ++i) {
        events.PointerMove(0, FromCenter({0, -100.f + 50 * i}));
        // A frame after each move gives the scroll time to measure its speed against, which the
        // glide after the release starts from.
        Frames(1);
    }
    events.PointerUp(0, FromCenter({0, 100}));
    // Of the 200 pixels dragged, the first 50 went into starting the drag, which leaves 150.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 150);
    EXPECT_GT(scroll->velocity.y, 0);

    // After the release the content glides on, slower each frame, and stops.
    float before = content->GetAnchoredPosition().y;
    Frames(1);
    float step1 = content->GetAnchoredPosition().y - before;
    Frames(1);
    float step2 = content->GetAnchoredPosition().y - before - step1;
    EXPECT_GT(step1, 0);
    EXPECT_LT(step2, step1);
    Seconds(5);
    // The glide has to come to an exact stop, not just to a very low speed.
    EXPECT_EQ(scroll->velocity.y, 0);
    // Elastic edges: it never rests beyond the end of the content.
    EXPECT_LE(content->GetAnchoredPosition().y, 600 + 0.5f);
    // The same allowance as above in other units: half a pixel of the 600 range is about 0.0008.
    EXPECT_GE(scroll->GetVerticalNormalizedPosition(), -0.001f);

    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0, 0.01);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 600, 0.01);
    // Scrolled into view, the row takes taps.
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Halfway is a scroll of 300, which brings the row from 450 to 150 below the top of the view.
    EXPECT_TRUE(UiDriver::Click(row));
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(EventSystemTest, SceneObjectsAreTappedThroughTheCameraUnlessUiCoversThem) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 1920 pixels show 10 units: 192 pixels a unit
    auto* shaft = engine::GameObject::Create("Shaft");
    shaft->localPosition = {2, -3, 0};
    shaft->AddComponent<SpriteRenderer>()->sprite = "Shaft";
    // The box is 2 wide around x = 2 and so reaches from 1 to 3, which is why the tap at 3.2 below
    // misses.
    shaft->AddComponent<BoxCollider2D>()->size = {2, 1};
    auto* counter = shaft->AddComponent<ClickCounter>();
    // From the screen centre (540, 960), 2 units to the right are 384 pixels and 3 units down are
    // 576. The second check goes the other way.
    EXPECT_EQ(camera->WorldToScreenPoint({2, -3}), (Vector2{540 + 384, 960 - 576}));
    EXPECT_EQ(camera->ScreenToWorldPoint({540 + 384, 960 - 576}), (Vector2{2, -3}));

    EXPECT_TRUE(UiDriver::Click(shaft));
    EXPECT_EQ(counter->clicks, 1);
    UiDriver::Tap(camera->WorldToScreenPoint({3.2f, -3}));  // outside the box
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());

    // A height of 800 around -560 covers -960 to -160 from the centre, and the shaft at -576 lies
    // behind it.
    auto* panel = MakeImage("Panel", canvas, {1080, 800}, {0, -560});
    EXPECT_FALSE(UiDriver::Click(shaft));
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(UiDriver::HitAt(camera->WorldToScreenPoint({2, -3})), panel->GetGameObject());
}

TEST_F(EventSystemTest, EventTriggerCallsBackByEventType) {
    auto* trigger = button->GetGameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Each entry listens for one event type, so the two callbacks can be told apart by what they
    // record.
    trigger->AddEntry(EventTriggerType::PointerDown).callback.SubscribeForever([&](BaseEventData&) { seen.push_back("down"); });
    trigger->AddEntry(EventTriggerType::PointerClick).callback.SubscribeForever([&](BaseEventData&) { seen.push_back("click"); });
    UiDriver::Click(button);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click"}));
    // The trigger shares the object with the button and does not take the click away from it.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
