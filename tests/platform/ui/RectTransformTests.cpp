#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/Screen.h"

namespace rect_transform_tests_file {

using namespace ui;
using namespace ui_test;
class RectTransformTest : public testing_support::EngineTest {};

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
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->GetScaleFactor(), 0.5f);
    EXPECT_EQ(rt->GetSize(), (Vector2{1080, 1920}));
    ExpectRect(rt->GetWorldRect(), 0, 0, 540, 960);

    // A full-width bar 100 units high at the top of the canvas.
    auto* bar = MakeRect("bar", canvas, {0, 100});
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetAnchoredPosition({0, 0});
    ExpectRect(bar->GetWorldRect(), 0, 910, 540, 50);

    // A wider screen with the height matched keeps the height in canvas units.
    Screen::SetSize(1080, 1600);
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = 1;
    Frames(1);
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
    ExpectRect(fill->GetWorldRect(), 540 - 190, 960 - 90, 380, 180);
    panel->GetGameObject()->localScale = {2, 2, 1};
    ExpectRect(fill->GetWorldRect(), 540 - 380, 960 - 180, 760, 360);
    EXPECT_TRUE(fill->ContainsWorldPoint({540 + 370, 960}));
    EXPECT_FALSE(fill->ContainsWorldPoint({540 + 390, 960}));
}

}  // namespace
