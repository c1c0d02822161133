/*
 * Builds small trees of rectangles under a canvas, lets the layout groups and fitters run, and
 * compares the resulting sizes and positions with numbers worked out by hand. The layout runs
 * either with the next frame, through Frames(1), or at once, through ForceRebuildLayoutImmediate,
 * and results are read after one of the two. Expected y positions are negative because children
 * are placed down from the top edge. The last test has no fixed numbers: it changes one long-lived
 * tree at random and measures it against a fresh copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace layout_tests_file {

using namespace ui;
using namespace ui_test;
std::string Named(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

class LayoutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenDownFromThePaddingAndFitsItsHeight) {
    auto* content = MakeRect("content", canvas, {300, 0});
    auto* group = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected numbers show: the inner width is 300
    // - 20 - 0 = 280.
    group->padding = {20, 0, 10, 5};
    group->spacing = 5;
    // With the height neither controlled nor expanded, the rows keep their own 20, 30 and 40 and
    // only their width is set.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    RectTransform* rows[3];
    float heights[3] = {20, 30, 40};
    for (int i = 0; i < 3; ++i) rows[i] = MakeRect(Named("row", i), content->GetGameObject(), {10, heights[i]});
    // A hidden row takes no place.
    MakeRect("hidden", content->GetGameObject(), {10, 500})->GetGameObject()->SetActive(false);

    Frames(1);
    // Top padding, three rows with two gaps of 5, then bottom padding: 115. If the hidden row
    // counted, its 500 and one more gap would make it 620.
    EXPECT_FLOAT_EQ(content->GetSize().y, 10 + 20 + 5 + 30 + 5 + 40 + 5);
    // Row centres below the top edge: 10 + 20/2 = 20, then 10 + 20 + 5 + 30/2 = 50, then 10 + 20 +
    // 5 + 30 + 5 + 40/2 = 90.
    float expectedY[3] = {-20, -50, -90};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(rows[i]->GetAnchoredPosition().y, expectedY[i]);
        EXPECT_FLOAT_EQ(rows[i]->GetAnchoredPosition().x, 20 + 140);
        EXPECT_FLOAT_EQ(rows[i]->GetSize().x, 280);  // controlled and expanded to the inner width
        EXPECT_FLOAT_EQ(rows[i]->GetSize().y, heights[i]);
    }
    // World rectangle of the first row: below the top padding of the content.
    Rect first = rows[0]->GetWorldRect();
    Rect whole = content->GetWorldRect();
    // World y grows upwards, so the top padding is subtracted from yMax. It shows up unscaled,
    // which holds only while the canvas scale is 1.
    EXPECT_FLOAT_EQ(first.yMax(), whole.yMax() - 10);
    EXPECT_FLOAT_EQ(first.xMin(), whole.xMin() + 20);
}

TEST_F(LayoutTest, HorizontalGroupGivesTheSurplusToFlexibleChildrenAndAlignsTheRest) {
    auto* row = MakeRect("row", canvas, {400, 50});
    auto* group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    auto* a = MakeRect("a", row->GetGameObject(), {0, 0});
    auto* b = MakeRect("b", row->GetGameObject(), {0, 0});
    a->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
    auto* eb = b->GetGameObject()->AddComponent<LayoutElement>();
    eb->preferredWidth = 100;
    eb->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(a->GetSize().x, 100);
    // The preferred widths take 200 of the 400, and b, the one flexible child, gets the other 200
    // on top of its 100.
    EXPECT_FLOAT_EQ(b->GetSize().x, 300);
    EXPECT_FLOAT_EQ(a->GetAnchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 250);
    EXPECT_FLOAT_EQ(a->GetSize().y, 50);  // expanded across

    // Without flexible space, the children are centred by the alignment.
    eb->flexibleWidth = -1;
    // A negative flexibleWidth counts as not set, so b is 100 wide again and 200 stay free.
    // Centring puts half of that, 100, before a.
    group->childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(a->GetAnchoredPosition().x, 100 + 50);
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 200 + 50);
}

TEST_F(LayoutTest, GridFillsRowsFromTheChosenCorner) {
    auto* grid = MakeRect("grid", canvas, {210, 200});
    auto* layout = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 10};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 2;
    RectTransform* cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = MakeRect(Named("c", i), grid->GetGameObject(), {1, 1});
    Frames(1);
    // Cell centres: the columns lie at 50 and 100 + 10 + 50 = 160, the rows at 25 and 50 + 10 + 25
    // = 85 below the top. The third cell wraps to the second row.
    EXPECT_EQ(cells[0]->GetAnchoredPosition(), (Vector2{50, -25}));
    EXPECT_EQ(cells[1]->GetAnchoredPosition(), (Vector2{160, -25}));
    EXPECT_EQ(cells[2]->GetAnchoredPosition(), (Vector2{50, -85}));
    EXPECT_EQ(cells[2]->GetSize(), (Vector2{100, 50}));
    EXPECT_FLOAT_EQ(layout->PreferredSize(1), 110);

    layout->startCorner = GridCorner::UpperRight;
    Frames(1);
    // From the upper right, each row starts in the right column while the rows still go down, so
    // cells 0 and 2 are both at x 160.
    EXPECT_EQ(cells[0]->GetAnchoredPosition(), (Vector2{160, -25}));
    EXPECT_EQ(cells[2]->GetAnchoredPosition(), (Vector2{160, -85}));
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredSize) {
    auto* label = MakeRect("label", canvas, {10, 10});
    auto* text = label->GetGameObject()->AddComponent<Text>();
    text->fontSize = 20;
    // The lines have 5 and 4 characters, so the expected width is that of the longer line, not the
    // sum.
    text->SetText("Hello\nmine");
    auto* fitter = label->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    Frames(1);
    EXPECT_FLOAT_EQ(label->GetSize().x, 50);      // 5 characters of half the font size
    EXPECT_FLOAT_EQ(label->GetSize().y, 2 * 24);  // two lines of 1.2 font sizes
}

// A group places a child only when something it reads or wrote has changed since it last
// placed: each step changes one thing a layout may depend on, as the game's code and tweens
// do, and a fresh copy of the tree made just before the rebuild (copies remember no placing)
// must come out of it the same as the tree itself.
TEST_F(LayoutTest, AGroupThatFindsWhatItPlacedBeforeLeavesItAsAFreshPlacingWould) {
    std::mt19937 random(7);
    // Gives 0 to n - 1 in the type of n. n must not be 0, as the remainder would be undefined.
    auto pick = [&](auto n) { return static_cast<decltype(n)>(random() % static_cast<unsigned>(n)); };
    auto* panel = MakeRect("panel", canvas, {400, 300});
    auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    std::vector<HorizontalOrVerticalLayoutGroup*> groups{column};
    std::vector<RectTransform*> rects, removable;  // removable: leaves with nothing else on them
    // These raw pointers stay valid because rows, labels and icons are never destroyed; only
    // entries of removable are.
    std::vector<Text*> texts;
    std::vector<LayoutElement*> elements;
    for (int i = 0; i < 4; ++i) {
        auto* row = MakeRect(Named("row", i), panel->GetGameObject(), {100, 40});
        groups.push_back(row->GetGameObject()->AddComponent<HorizontalLayoutGroup>());
        auto* label = MakeRect(Named("label", i), row->GetGameObject(), {50, 20});
        texts.push_back(label->GetGameObject()->AddComponent<Text>());
        texts.back()->fontSize = 20;
        texts.back()->SetText("gold");
        auto* icon = MakeRect(Named("icon", i), row->GetGameObject(), {30, 30});
        elements.push_back(icon->GetGameObject()->AddComponent<LayoutElement>());
        elements.back()->preferredWidth = 30;
        removable.push_back(MakeRect(Named("plain", i), row->GetGameObject(), {20, 10}));
        rects.insert(rects.end(), {row, label, icon, removable.back()});
    }
    const char* words[] = {"", "a", "gold 12", "a much longer line of text\nand more"};
    // The order matters: the first three values lie from 0 to 1 and serve as pivots and anchors,
    // and the three from index 1 on (0.5, 1, 2) serve as scales, so no scale is ever 0.
    const float values[] = {0, 0.5f, 1, 2, 7, 35, 120};
    auto value = [&] { return values[pick(std::size(values))]; };
    const std::function<void()> changes[] = {
        [&] { texts[pick(texts.size())]->SetText(words[pick(std::size(words))]); },
        [&] { texts[pick(texts.size())]->fontSize = 10 + value(); },
        [&] {
            auto* g = groups[pick(groups.size())];
            // pick(11) gives 0 to 10, and 10 lands in the default branch. A new case needs this
            // number raised with it.
            switch (pick(11)) {
                case 0: g->spacing = value(); break;
                case 1: g->padding.left = value(); break;
                case 2: g->padding.top = value(); break;
                case 3: g->childAlignment = static_cast<TextAnchor>(pick(9)); break;
                case 4: g->childForceExpandWidth = !g->childForceExpandWidth; break;
                case 5: g->childForceExpandHeight = !g->childForceExpandHeight; break;
                case 6: g->childControlWidth = !g->childControlWidth; break;
                case 7: g->childControlHeight = !g->childControlHeight; break;
                case 8: g->childScaleWidth = !g->childScaleWidth; break;
                case 9: g->childScaleHeight = !g->childScaleHeight; break;
                default: g->reverseArrangement = !g->reverseArrangement; break;
            }
        },
        [&] { rects[pick(rects.size())]->GetGameObject()->SetActive(pick(3) != 0); },
        [&] {  // a tween moving a child
            auto* go = rects[pick(rects.size())]->GetGameObject();
            // The move goes straight into localPosition, past the setters of RectTransform. A
            // group that wrongly skipped its work would leave the child displaced, while the
            // copy's child would be placed.
            go->localPosition.x += value();
            go->localPosition.y -= value();
        },
        [&] { rects[pick(rects.size())]->SetSizeDelta({value() * 10, value() * 5}); },
        [&] { rects[pick(rects.size())]->SetPivot({values[pick(3)], values[pick(3)]}); },
        [&] { rects[pick(rects.size())]->SetAnchors({0, 0}, {values[pick(3)], 1}); },
        [&] { rects[pick(rects.size())]->GetGameObject()->localScale = {values[1 + pick(3)], values[1 + pick(3)], 1}; },
        [&] { panel->SetSizeDelta({300 + value() * 10, 200 + value() * 10}); },
        [&] {
            auto* e = elements[pick(elements.size())];
            switch (pick(4)) {
                case 0: e->preferredWidth = value() * 10; break;
                case 1: e->flexibleWidth = value() - 1; break;
                case 2: e->minHeight = value() * 5; break;
                default: e->ignoreLayout = !e->ignoreLayout; break;
            }
        },
        [&] {
            auto* go = rects[pick(rects.size())]->GetGameObject();
            // Everything in rects hangs under the panel or a row, so the parent exists and has at
            // least this child, and pick never gets 0.
            go->SetSiblingIndex(static_cast<int>(pick(go->GetParent()->GetChildCount())));
        },
        [&] {  // a child added to a group, or one taken away
            auto* g = groups[pick(groups.size())];
            // An empty list always leads to adding, which keeps pick from being called with 0
            // below.
            if (pick(2) || removable.empty()) {
                rects.push_back(MakeRect("added", g->GetGameObject(), {value() * 10, value() * 10}));
                removable.push_back(rects.back());
                return;
            }
            RectTransform* leaf = removable[pick(removable.size())];
            // Taken out of both lists before it is destroyed, or a later step could pick a
            // dangling pointer.
            std::erase(removable, leaf);
            std::erase(rects, leaf);
            engine::Object::DestroyImmediate(leaf->GetGameObject());
        },
    };
    // The two trees side by side, rectangle for rectangle.
    std::function<void(engine::GameObject*, engine::GameObject*)> same = [&](engine::GameObject* a, engine::GameObject* b) {
        // A failed ASSERT leaves only this call, before the loop over the children, so
        // b->GetChild(i) is never asked for a child that a alone has.
        ASSERT_EQ(a->GetChildCount(), b->GetChildCount()) << a->GetName();
        if (auto* ra = a->GetComponent<RectTransform>()) {
            auto* rb = b->GetComponent<RectTransform>();
            SCOPED_TRACE(a->GetName());
            EXPECT_EQ(ra->GetAnchorMin(), rb->GetAnchorMin());
            EXPECT_EQ(ra->GetAnchorMax(), rb->GetAnchorMax());
            EXPECT_EQ(ra->GetSizeDelta(), rb->GetSizeDelta());
            EXPECT_EQ(a->localPosition, b->localPosition);
        }
        for (std::size_t i = 0; i < a->GetChildCount(); ++i) same(a->GetChild(i), b->GetChild(i));
    };
    Frames(1);
    // The changes pile up on one tree, so each step starts from the mixture the earlier ones left.
    // The loop ends at the first failing step.
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        changes[pick(std::size(changes))]();
        // Some frames change nothing, as most frames of play do.
        engine::GameObject* fresh = engine::GameObject::Instantiate(*panel->GetGameObject(), canvas);
        // The copy was taken after the change and before this frame, so one frame lays out both:
        // the tree with what its groups remember, the copy with nothing remembered.
        Frames(1);
        same(panel->GetGameObject(), fresh);
        engine::Object::DestroyImmediate(fresh);
        // A frame with no change to the panel, so the next change meets groups that had nothing
        // new to place.
        Frames(1);
    }
}

}  // namespace
