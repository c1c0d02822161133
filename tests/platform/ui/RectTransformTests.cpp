/*
 * Checks how rectangles follow their anchors, parents, scale and screen, and how each canvas finds
 * its root. The first tests compare with numbers worked out by hand on a tree under one canvas.
 * The two long ones run a list of tree changes in order, each on top of the last: they read every
 * result before a change, make the change, and compare what is read afterwards with an answer
 * worked out again from the tree. The last test applies single setters to new elements and expects
 * the anchored position to stay put.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/Screen.h"

namespace rect_transform_tests_file {

using namespace ui;
using namespace ui_test;
class RectTransformTest : public testing_support::EngineTest {};

// x and y are the lower left corner. The tolerance leaves room for rounding where scales such as
// 1600/1920 have no exact float.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

TEST_F(RectTransformTest, CanvasCoversTheScreenAndScalesFromTheReferenceResolution) {
    Screen::SetSize(540, 960);
    auto* canvas = MakeCanvas();
    auto* rt = canvas->GetComponent<RectTransform>();
    // The screen is half the reference of 1080 by 1920 both ways. The canvas keeps its 1080 by
    // 1920 units and covers 540 by 960 in the world.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->GetScaleFactor(), 0.5f);
    EXPECT_EQ(rt->GetSize(), (Vector2{1080, 1920}));
    ExpectRect(rt->GetWorldRect(), 0, 0, 540, 960);

    // A full-width bar 100 units high at the top of the canvas.
    auto* bar = MakeRect("bar", canvas, {0, 100});
    // The anchors span the full width, so a size of 0 in x means exactly as wide as the parent. In
    // y they coincide, so 100 is the height itself.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetAnchoredPosition({0, 0});
    ExpectRect(bar->GetWorldRect(), 0, 910, 540, 50);

    // A wider screen with the height matched keeps the height in canvas units.
    Screen::SetSize(1080, 1600);
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = 1;
    Frames(1);
    // Matching the height gives a scale of 1600/1920, about 0.833. The canvas stays 1920 units
    // high, and the bar's 100 units become about 83.3 in the world, just below the top at 1600.
    EXPECT_NEAR(rt->GetSize().y, 1920, 1e-2);
    ExpectRect(bar->GetWorldRect(), 0, 1600 - 100 * 1600.f / 1920, 1080, 100 * 1600.f / 1920);
}

TEST_F(RectTransformTest, AnchoredPositionIsRelativeToTheAnchorsAndSurvivesAParentResize) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("panel", canvas, {400, 300});
    auto* corner = MakeRect("corner", panel->GetGameObject(), {50, 50});
    corner->SetAnchors({1, 0}, {1, 0});  // bottom-right corner of the panel
    corner->SetPivot({1, 0});
    corner->SetAnchoredPosition({-10, 10});
    // The panel is centred at (540, 960), so its right edge is at 740 and its bottom at 810. The
    // corner's pivot sits 10 inside both, at (730, 820), and the rectangle reaches 50 to the left,
    // to 680.
    ExpectRect(corner->GetWorldRect(), 540 + 200 - 60, 960 - 150 + 10, 50, 50);

    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->GetAnchoredPosition(), (Vector2{-10, 10}));
    ExpectRect(corner->GetWorldRect(), 540 + 300 - 60, 960 - 150 + 10, 50, 50);

    // Moving the object itself shows up in the anchored position.
    corner->GetGameObject()->localPosition.x -= 5;
    EXPECT_NEAR(corner->GetAnchoredPosition().x, -15, 1e-4);
}

TEST_F(RectTransformTest, StretchedElementFollowsItsParentAndScaleAppliesToWorldRect) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("panel", canvas, {400, 200});
    auto* fill = MakeRect("fill", panel->GetGameObject(), {-20, -20});  // 10 in from every edge
    fill->SetAnchors({0, 0}, {1, 1});
    // Stretched over the whole panel, the size is the panel's 400 by 200 less 20 each way: 380 by
    // 180 around the centre.
    ExpectRect(fill->GetWorldRect(), 540 - 190, 960 - 90, 380, 180);
    panel->GetGameObject()->localScale = {2, 2, 1};
    ExpectRect(fill->GetWorldRect(), 540 - 380, 960 - 180, 760, 360);
    // Doubled, the half width is 380, so 370 from the centre is inside and 390 outside. Without
    // the parent's scale it would be 190, and the first point would miss.
    EXPECT_TRUE(fill->ContainsWorldPoint({540 + 370, 960}));
    EXPECT_FALSE(fill->ContainsWorldPoint({540 + 390, 960}));
}

// The rectangle worked out from scratch up the parent chain.
Rect Fresh(const RectTransform* rt) {
    // With no rectangle above, the parent counts as 0 by 0, and the size is the size delta alone.
    const RectTransform* parentRect = rt->GetParentRect();
    const Rect parent = parentRect ? Fresh(parentRect) : Rect{};
    // The share of the parent between the anchors plus the size delta. The cell below a row 1040
    // wide has anchors 0 to 0.5 and a delta of -10: 1040 * 0.5 - 10 = 510.
    const float w = parent.width * (rt->GetAnchorMax().x - rt->GetAnchorMin().x) + rt->GetSizeDelta().x;
    const float h = parent.height * (rt->GetAnchorMax().y - rt->GetAnchorMin().y) + rt->GetSizeDelta().y;
    // The rectangle lies in the element's own space with the pivot at the origin, so a centred
    // pivot and a width of 510 give x = -255.
    return {-rt->GetPivot().x * w, -rt->GetPivot().y * h, w, h};
}

struct TreeChange {
    const char* what;
    std::function<void()> change;
};

TEST_F(RectTransformTest, EveryRectangleFollowsEachChangeOfTheRectanglesOrTheTreeAboveIt) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("panel", canvas, {-40, -40});
    panel->SetAnchors({0, 0}, {1, 1});
    auto* row = MakeRect("row", panel->GetGameObject(), {0, 120});
    row->SetAnchors({0, 0.5f}, {1, 0.5f});
    auto* cell = MakeRect("cell", row->GetGameObject(), {-10, -10});
    cell->SetAnchors({0, 0}, {0.5f, 1});
    // A plain object without a rectangle between the panel and the leaf; later steps give it one
    // and take it away again.
    auto* bare = engine::GameObject::Create("bare", panel->GetGameObject());
    auto* leaf = MakeRect("leaf", bare, {0, 0});
    leaf->SetAnchors({0, 0}, {1, 1});
    auto* other = MakeRect("other", nullptr, {300, 200});
    std::vector<RectTransform*> copies;

    const TreeChange changes[] = {
        {"the panel's size", [&] { panel->SetSizeDelta({-100, -60}); }},
        {"the panel's pivot", [&] { panel->SetPivot({0, 1}); }},
        {"the row's anchors", [&] { row->SetAnchors({0.25f, 0}, {0.75f, 1}); }},
        {"the row's lower anchor", [&] { row->SetAnchorMin({0, 0.1f}); }},
        {"the row's upper anchor", [&] { row->SetAnchorMax({0.9f, 0.8f}); }},
        {"the cell's width", [&] { cell->SetSizeWithCurrentAnchors(0, 33); }},
        {"the screen", [&] {
             Screen::SetSize(800, 1000);
             Frames(1);
         }},
        {"a rectangle added to an object between two", [&] { bare->AddComponent<RectTransform>(); }},
        {"the row under another parent", [&] { row->GetGameObject()->SetParent(other->GetGameObject()); }},
        {"the row at the scene's root", [&] { row->GetGameObject()->SetParent(nullptr); }},
        {"the row back under the panel", [&] { row->GetGameObject()->SetParent(panel->GetGameObject()); }},
        {"a copy of the panel under another parent", [&] {
             // Fills copies, which is empty until here, so the copied rectangles are checked in
             // this step and in the ones after it.
             auto* copy = engine::GameObject::Instantiate(*panel->GetGameObject(), other->GetGameObject());
             copy->GetComponentsInChildren<RectTransform>(copies, true);
         }},
        {"the other root's size, over the copies", [&] { other->SetSizeDelta({500, 50}); }},
        {"the rectangle between two destroyed", [&] { engine::Object::DestroyImmediate(bare->GetComponent<RectTransform>()); }},
        {"the panel's rectangle destroyed at the frame's end", [&] {
             // Has to stay the last step, because each pass of the loop builds its list from the
             // raw `panel` again.
             engine::Object::Destroy(panel);  // `panel` is not used after this
             Frames(1);
         }},
    };
    for (const TreeChange& c : changes) {
        SCOPED_TRACE(c.what);
        // Ref handles test as null once their object is destroyed, so a step may destroy a
        // rectangle and the checks below skip it. The list is rebuilt each pass to take in new
        // rectangles.
        std::vector<engine::Ref<RectTransform>> all{canvas->GetComponent<RectTransform>(), panel, row, cell, leaf, other};
        if (auto* between = bare->GetComponent<RectTransform>()) all.emplace_back(between);
        all.insert(all.end(), copies.begin(), copies.end());
        // Without this read, a rectangle might be worked out for the first time after the change,
        // and one that failed to notice the change would go unseen.
        for (auto& rt : all)
            if (rt) rt->GetRect();  // worked out before the change
        c.change();
        for (auto& ref : all) {
            const RectTransform* rt = ref.Get();
            if (!rt) continue;
            const std::string name = rt->GetGameObject()->GetName();
            // Compared exactly below, without a tolerance: GetRect has to arrive at the same
            // floats as the walk up the parents.
            const Rect expected = Fresh(rt), actual = rt->GetRect();
            EXPECT_EQ(actual.x, expected.x) << name;
            EXPECT_EQ(actual.y, expected.y) << name;
            EXPECT_EQ(actual.width, expected.width) << name;
            EXPECT_EQ(actual.height, expected.height) << name;
            EXPECT_EQ(rt->GetSize(), actual.size()) << name;
        }
    }
    // Guards the steps with copies: an empty list would let them pass without checking a single
    // copy.
    EXPECT_FALSE(copies.empty());
}

// The canvas above a canvas, worked out afresh from the tree.
Canvas* AboveFromTheTree(const Canvas* canvas) {
    // The search starts at the parent, so a canvas does not find itself; an object at the scene's
    // root has nothing above.
    auto* parent = canvas->GetGameObject()->GetParent();
    return parent ? FindCanvas(parent) : nullptr;
}

TEST_F(RectTransformTest, EveryCanvasTellsItsRootThroughEachChangeOfTheTreeAboveIt) {
    Screen::SetSize(540, 960);  // a fitted canvas takes the scale 0.5
    auto* outer = MakeCanvas("outer")->GetComponent<Canvas>();
    auto* middle = engine::GameObject::Create("middle", outer->GetGameObject());
    auto* inner = engine::GameObject::Create("inner", middle)->AddComponent<Canvas>();
    auto* bare = engine::GameObject::Create("bare", inner->GetGameObject());
    auto* innermost = engine::GameObject::Create("innermost", bare)->AddComponent<Canvas>();
    auto* other = MakeCanvas("other")->GetComponent<Canvas>();
    std::vector<Canvas*> copies;

    const TreeChange changes[] = {
        {"the outer canvas switched off", [&] { outer->SetEnabled(false); }},
        {"the outer canvas switched on", [&] { outer->SetEnabled(true); }},
        {"a canvas added to the object between", [&] { middle->AddComponent<Canvas>(); }},
        {"that canvas destroyed", [&] { engine::Object::DestroyImmediate(middle->GetComponent<Canvas>()); }},
        {"the inner canvas under the other root", [&] { inner->GetGameObject()->SetParent(other->GetGameObject()); }},
        {"the inner canvas at the scene's root", [&] { inner->GetGameObject()->SetParent(nullptr); }},
        {"the inner canvas back between", [&] { inner->GetGameObject()->SetParent(middle); }},
        {"the object between under the other root", [&] { middle->SetParent(other->GetGameObject()); }},
        {"the object between back under the outer canvas", [&] { middle->SetParent(outer->GetGameObject()); }},
        {"the outer object switched off", [&] { outer->GetGameObject()->SetActive(false); }},
        {"the outer canvas switched off out of play", [&] { outer->SetEnabled(false); }},
        {"the outer canvas switched on out of play", [&] { outer->SetEnabled(true); }},
        {"the outer canvas switched off again out of play", [&] { outer->SetEnabled(false); }},
        {"the outer object switched on", [&] { outer->GetGameObject()->SetActive(true); }},
        {"the outer canvas switched on in play", [&] { outer->SetEnabled(true); }},
        {"the inner canvas switched off", [&] { inner->SetEnabled(false); }},
        {"the inner canvas switched on", [&] { inner->SetEnabled(true); }},
        {"a copy of the outer tree under the other root", [&] {
             // The canvas on `middle` was destroyed in an earlier step, so the copy holds three:
             // outer, inner and innermost. The count at the end of the test relies on that.
             auto* copy = engine::GameObject::Instantiate(*outer->GetGameObject(), other->GetGameObject());
             copy->GetComponentsInChildren<Canvas>(copies, true);
         }},
        {"the outer canvas destroyed at the frame's end", [&] {
             // Only the canvas component goes, its object stays. Like the panel above, this has to
             // be the last step.
             engine::Object::Destroy(outer);  // `outer` is not used after this
             Frames(1);
         }},
    };
    for (const TreeChange& c : changes) {
        SCOPED_TRACE(c.what);
        std::vector<engine::Ref<Canvas>> all{outer, inner, innermost, other};
        all.insert(all.end(), copies.begin(), copies.end());
        for (auto& canvas : all)
            if (canvas) canvas->GetRootCanvas();  // worked out before the change
        c.change();
        for (auto& ref : all) {
            Canvas* canvas = ref.Get();
            if (!canvas) continue;
            const std::string name = canvas->GetGameObject()->GetName();
            Canvas* root = canvas;
            while (Canvas* above = AboveFromTheTree(root)) root = above;
            EXPECT_EQ(canvas->IsRootCanvas(), AboveFromTheTree(canvas) == nullptr) << name;
            EXPECT_EQ(canvas->GetRootCanvas(), root) << name;
        }
        // The frame fits the root canvases in play to the screen and leaves the nested ones.
        for (auto& ref : all)
            if (ref && !ref->IsRootCanvas()) ref->GetGameObject()->localScale = {1, 1, 1};
        // A nested canvas that was a root before may still carry a scale of 0.5. Set to 1 just
        // above, it shows after this frame whether the frame left it alone.
        Frames(1);
        for (auto& ref : all) {
            if (!ref || !ref->IsActiveAndEnabled()) continue;
            const bool root = AboveFromTheTree(ref.Get()) == nullptr;
            EXPECT_EQ(ref->GetGameObject()->localScale.x, root ? 0.5f : 1.f) << ref->GetGameObject()->GetName();
            // A nested canvas reports 0.5 as well, although the scale on its own object is 1.
            EXPECT_FLOAT_EQ(ref->GetScaleFactor(), 0.5f) << ref->GetGameObject()->GetName();
        }
    }
    EXPECT_EQ(copies.size(), 3u);
}

// Each setter keeps the anchored position of the element, with and without elements below it.
TEST_F(RectTransformTest, AnElementKeepsItsAnchoredPositionThroughEachOfItsSetters) {
    auto* canvas = MakeCanvas();
    struct Setter {
        const char* what;
        std::function<void(RectTransform*)> set;
    };
    const Setter setters[] = {
        {"size", [](RectTransform* rt) { rt->SetSizeDelta({70, 30}); }},
        {"anchors", [](RectTransform* rt) { rt->SetAnchors({0, 0}, {1, 0.5f}); }},
        {"lower anchor", [](RectTransform* rt) { rt->SetAnchorMin({0.2f, 0.1f}); }},
        {"upper anchor", [](RectTransform* rt) { rt->SetAnchorMax({0.9f, 0.7f}); }},
        {"pivot", [](RectTransform* rt) { rt->SetPivot({0, 1}); }},
        {"width", [](RectTransform* rt) { rt->SetSizeWithCurrentAnchors(0, 44); }},
    };
    for (bool withChild : {false, true})
        for (const Setter& setter : setters) {
            SCOPED_TRACE(testing::Message() << setter.what << (withChild ? ", with an element below" : ""));
            // A new element for each setter, so no setter starts from what another one left
            // behind.
            auto* rt = MakeRect("element", canvas, {200, 100}, {15, -25});
            RectTransform* child = withChild ? MakeRect("child", rt->GetGameObject(), {20, 20}, {3, 4}) : nullptr;
            setter.set(rt);
            // The setters may shift the rectangle instead: with the pivot moved from the centre to
            // (0, 1), the position stays at (15, -25) and the rectangle extends right and down
            // from there.
            EXPECT_NEAR(rt->GetAnchoredPosition().x, 15, 1e-3);
            EXPECT_NEAR(rt->GetAnchoredPosition().y, -25, 1e-3);
            if (child) {
                EXPECT_NEAR(child->GetAnchoredPosition().x, 3, 1e-3);
                EXPECT_NEAR(child->GetAnchoredPosition().y, 4, 1e-3);
            }
        }
}

}  // namespace
