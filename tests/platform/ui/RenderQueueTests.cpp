// The draw list's order and what it hands down, and the first hit of a raycast.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextMesh.h"

namespace render_queue_tests_file {

using namespace ui;
using namespace ui_test;

class RenderQueueTest : public testing_support::EngineTest {};

// The queue as the names of what it holds, each with its alpha when it is not 1.
std::vector<std::string> Names(const std::vector<RenderItem>& items) {
    std::vector<std::string> out;
    for (const RenderItem& item : items) {
        // Names are kept per component, not per object, which lets several components on one
        // object be told apart in the expected lists.
        std::string name = item.component->GetName();
        // The cast cuts off the fraction, so the test alphas should be exact in binary: 0.25 gives
        // "@25".
        if (item.alpha != 1) name += "@" + std::to_string(static_cast<int>(item.alpha * 100));
        out.push_back(name);
    }
    return out;
}

template <typename T>
T* Named(engine::GameObject* go, const std::string& name) {
    // Returns the new component so that the caller can go on to set its fields in the same
    // statement.
    T* c = go->AddComponent<T>();
    c->SetName(name);
    return c;
}

TEST_F(RenderQueueTest, EachObjectListsItsSpritesThenTextsThenCollidersAndCanvasesFollowTheSceneBySortingOrder) {
    // Components of every kind mixed on one object, in the order they were added.
    auto* mixed = engine::GameObject::Create("Mixed");
    Named<SpriteRenderer>(mixed, "sprite1");
    Named<TextMesh>(mixed, "text");
    Named<BoxCollider2D>(mixed, "box");
    Named<SpriteRenderer>(mixed, "sprite2");
    // Neither this mesh renderer nor the disabled sprite after it appears in the expected lists.
    Named<MeshRenderer>(mixed, "mesh");
    Named<SpriteRenderer>(mixed, "off")->SetEnabled(false);
    auto* behind = engine::GameObject::Create("Behind");
    // The order of -1 brings this sprite before those of Mixed, although its object was created
    // later. The child does not inherit it and comes after Mixed.
    Named<SpriteRenderer>(behind, "behind")->sortingOrder = -1;
    Named<SpriteRenderer>(engine::GameObject::Create("Child", behind), "child");

    // Front is made first but has the higher sorting order, so the image of Back is expected ahead
    // of all of Front's.
    auto* front = MakeCanvas("Front", 1);
    Named<Image>(MakeRect("a", front, {10, 10})->GetGameObject(), "imageA");
    auto* faded = MakeRect("b", front, {10, 10})->GetGameObject();
    Named<Image>(faded, "imageB");
    // Two groups on one object multiply: 0.5 * 0.5 = 0.25. Both imageB on the object itself and
    // imageC below it come out as "@25".
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Named<Image>(MakeRect("c", faded, {10, 10})->GetGameObject(), "imageC");
    auto* reset = MakeRect("d", faded, {10, 10})->GetGameObject();
    // Cuts off the 0.25 from above, so imageD is back at 1 and its name carries no alpha.
    reset->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    Named<Image>(reset, "imageD");
    auto* back = MakeCanvas("Back", 0);
    Named<Image>(MakeRect("e", back, {10, 10})->GetGameObject(), "imageE");

    const std::vector<std::string> drawn{"behind",  "sprite1", "sprite2", "text",    "child",
                                         "imageE",  "imageA",  "imageB@25", "imageC@25", "imageD"};
    EXPECT_EQ(Names(RenderQueue::Build()), drawn);
    std::vector<std::string> withColliders = drawn;
    // Index 4 is just after "text", the last thing drawn on Mixed, and before "child", which
    // belongs to the next object.
    withColliders.insert(withColliders.begin() + 4, "box");
    EXPECT_EQ(Names(RenderQueue::Build(true)), withColliders);
}

// The walk skips subtrees that hold nothing it draws: whatever comes to be drawn below one
// after a build (attached deep down, moved in from elsewhere) is in the next build.
TEST_F(RenderQueueTest, WhatComesToBeDrawnDeepInASubtreeIsInTheNextBuild) {
    auto* front = MakeCanvas("Front", 1);
    auto* a = MakeRect("a", front, {10, 10})->GetGameObject();
    auto* b = MakeRect("b", a, {10, 10})->GetGameObject();
    auto* c = MakeRect("c", b, {10, 10})->GetGameObject();
    auto* world = engine::GameObject::Create("World");
    auto* w1 = engine::GameObject::Create("w1", world);
    auto* w2 = engine::GameObject::Create("w2", w1);
    // A rectangle with no canvas above it: an image below it is in neither list until the panel is
    // moved into the canvas.
    auto* panel = MakeRect("panel", nullptr, {10, 10})->GetGameObject();
    auto* loose = engine::GameObject::Create("Loose");
    auto* looseChild = engine::GameObject::Create("looseChild", loose);
    // The steps build on each other, so each pair of lists holds everything drawn so far and not
    // just what the step adds. Moving a step means working out the lists after it again.
    const struct {
        const char* step;
        std::function<void()> change;
        std::vector<std::string> drawn, withColliders;
    } steps[] = {
        {"nothing drawn yet", [] {}, {}, {}},
        {"an image deep in the canvas", [&] { Named<Image>(c, "deep"); }, {"deep"}, {"deep"}},
        {"a sprite deep in the scene", [&] { Named<SpriteRenderer>(w2, "sprite"); }, {"sprite", "deep"}, {"sprite", "deep"}},
        {"a text mesh deep in another root", [&] { Named<TextMesh>(looseChild, "mesh"); }, {"sprite", "mesh", "deep"},
         {"sprite", "mesh", "deep"}},
        {"a collider on an object of its own", [&] { Named<BoxCollider2D>(engine::GameObject::Create("w3", world), "box"); },
         {"sprite", "mesh", "deep"}, {"sprite", "box", "mesh", "deep"}},
        {"an image outside any canvas", [&] { Named<Image>(MakeRect("badge", panel, {5, 5})->GetGameObject(), "badge"); },
         {"sprite", "mesh", "deep"}, {"sprite", "box", "mesh", "deep"}},
        {"that image moved into the canvas", [&] { panel->SetParent(c); }, {"sprite", "mesh", "deep", "badge"},
         {"sprite", "box", "mesh", "deep", "badge"}},
        {"a sorting canvas deep in the canvas",
         [&] {
             auto* overlay = MakeRect("overlay", b, {10, 10})->GetGameObject();
             auto* canvas = overlay->AddComponent<Canvas>();
             // With its own sorting order of 9, this canvas comes after Front, whose order is 1.
             canvas->overrideSorting = true;
             canvas->sortingOrder = 9;
             Named<Image>(MakeRect("top", overlay, {5, 5})->GetGameObject(), "top");
         },
         {"sprite", "mesh", "deep", "badge", "top"}, {"sprite", "box", "mesh", "deep", "badge", "top"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.change();
        // The builds of earlier steps have already walked these subtrees while they were empty.
        // That is what gives the step its point: a subtree once skipped must be entered again.
        EXPECT_EQ(Names(RenderQueue::Build()), step.drawn);
        // Built right after the list without colliders. An object such as w3, which holds only a
        // box, gives nothing to the first build and must still turn up in this one.
        EXPECT_EQ(Names(RenderQueue::Build(true)), step.withColliders);
    }
}

TEST_F(RenderQueueTest, ARaycastGivesTheFirstOfAllHits) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->orthographicSize = 5;
    auto* shaft = engine::GameObject::Create("Shaft");
    shaft->AddComponent<BoxCollider2D>()->size = {4, 4};
    shaft->AddComponent<SpriteRenderer>();
    auto* canvas = MakeCanvas();
    // Covers x 140 to 740 and y 660 to 1260 on a screen of 1080 by 1920. Badge lies wholly inside
    // it, so points there have more than one hit to put in order.
    auto* panel = MakeImage("Panel", canvas, {600, 600}, {-100, 0});
    MakeImage("Badge", panel->GetGameObject(), {200, 200}, {100, 100});
    MakeImage("Blind", canvas, {300, 300}, {300, -300})->raycastTarget = false;
    auto* top = MakeCanvas("Top", 2);
    // A strip over the full height from x 890 to 990, on the canvas with the higher order. Of the
    // columns tried below, 900 and 960 fall inside it.
    auto* group = MakeImage("Hint", top, {100, 1920}, {400, 0})->GetGameObject()->AddComponent<CanvasGroup>();

    auto& events = EventSystem::Current();
    int hits = 0, misses = 0;
    // The same points are tried with the strip taking part in raycasts and with it left out, so
    // both calls must respect blocksRaycasts alike.
    for (bool blocks : {true, false}) {
        group->blocksRaycasts = blocks;
        for (float x = 0; x <= 1080; x += 60)
            for (float y = 0; y <= 1920; y += 80) {
                SCOPED_TRACE(testing::Message() << x << "," << y << (blocks ? " hint blocks" : ""));
                // The full list is the standard here: Raycast must give its front entry, or an
                // invalid result when the list is empty.
                const auto all = events.RaycastAll({x, y});
                const RaycastResult first = events.Raycast({x, y});
                if (all.empty()) {
                    EXPECT_FALSE(first.IsValid());
                    ++misses;
                    continue;
                }
                ++hits;
                EXPECT_EQ(first.target.Get(), all.front().target.Get());
                EXPECT_EQ(first.gameObject.Get(), all.front().gameObject.Get());
                EXPECT_EQ(first.worldPosition, all.front().worldPosition);
                EXPECT_EQ(first.screenPosition, (Vector2{x, y}));
            }
    }
    // Both kinds of point must have come up, or one branch of the loop would have passed without
    // being run.
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, 0);
}

}  // namespace render_queue_tests_file
