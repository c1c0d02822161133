#include <gtest/gtest.h>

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
    group->padding = {20, 0, 10, 5};
    group->spacing = 5;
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
    EXPECT_FLOAT_EQ(content->GetSize().y, 10 + 20 + 5 + 30 + 5 + 40 + 5);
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
    EXPECT_FLOAT_EQ(b->GetSize().x, 300);
    EXPECT_FLOAT_EQ(a->GetAnchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 250);
    EXPECT_FLOAT_EQ(a->GetSize().y, 50);  // expanded across

    // Without flexible space, the children are centred by the alignment.
    eb->flexibleWidth = -1;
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
    EXPECT_EQ(cells[0]->GetAnchoredPosition(), (Vector2{50, -25}));
    EXPECT_EQ(cells[1]->GetAnchoredPosition(), (Vector2{160, -25}));
    EXPECT_EQ(cells[2]->GetAnchoredPosition(), (Vector2{50, -85}));
    EXPECT_EQ(cells[2]->GetSize(), (Vector2{100, 50}));
    EXPECT_FLOAT_EQ(layout->PreferredSize(1), 110);

    layout->startCorner = GridCorner::UpperRight;
    Frames(1);
    EXPECT_EQ(cells[0]->GetAnchoredPosition(), (Vector2{160, -25}));
    EXPECT_EQ(cells[2]->GetAnchoredPosition(), (Vector2{160, -85}));
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredSize) {
    auto* label = MakeRect("label", canvas, {10, 10});
    auto* text = label->GetGameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("Hello\nmine");
    auto* fitter = label->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    Frames(1);
    EXPECT_FLOAT_EQ(label->GetSize().x, 50);      // 5 characters of half the font size
    EXPECT_FLOAT_EQ(label->GetSize().y, 2 * 24);  // two lines of 1.2 font sizes
}

}  // namespace
