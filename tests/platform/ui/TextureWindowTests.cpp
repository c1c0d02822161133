// The repeated texture window of raw images and the sprite masks' clip of scene sprites.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/SpriteMask.h"

namespace texture_window_tests_file {

using ui::Rect;
using ui::TexturePiece;

// Compares with a tolerance because edges such as 2/3 have no exact float value.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.width, expected.width, 1e-5f);
    EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

// A window in texture units and the pieces expected for it. In a piece, rect is the share of the
// drawn area that it fills and uv is the part of the texture shown there.
struct WindowCase {
    Rect window;
    std::vector<TexturePiece> pieces;
};

// Worked example for x 19.75, width 0.5, height 1.5: the window starts at 0.75 of a copy and
// crosses into the next after 0.25, which is half its width. Its height crosses after 1 of 1.5, so
// the rows fill 2/3 and 1/3. That makes two columns of two pieces.
TEST(TextureWindowTest, AWindowIsCutAtTheTexturesCopies) {
    const WindowCase cases[] = {
        // The whole texture once.
        {{0, 0, 1, 1}, {{{0, 0, 1, 1}, {0, 0, 1, 1}}}},
        // Moved half a width: the right half of one copy, then the left half of the next.
        {{0.5f, 0, 1, 1}, {{{0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}}, {{0.5f, 0, 0.5f, 1}, {0, 0, 0.5f, 1}}}},
        // Far along x and taller than the texture: whole numbers do not matter, rows repeat.
        {{19.75f, 0, 0.5f, 1.5f},
         {{{0, 0, 0.5f, 2.f / 3}, {0.75f, 0, 0.25f, 1}},
          {{0, 2.f / 3, 0.5f, 1.f / 3}, {0.75f, 0, 0.25f, 0.5f}},
          {{0.5f, 0, 0.5f, 2.f / 3}, {0, 0, 0.25f, 1}},
          {{0.5f, 2.f / 3, 0.5f, 1.f / 3}, {0, 0, 0.25f, 0.5f}}}},
        // Behind the origin.
        {{-0.25f, 0, 0.5f, 1}, {{{0, 0, 0.5f, 1}, {0.75f, 0, 0.25f, 1}}, {{0.5f, 0, 0.5f, 1}, {0, 0, 0.25f, 1}}}},
        // Nothing to show.
        {{0, 0, 0, 1}, {}},
        {{0, 0, 1, -1}, {}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "window x " << c.window.x << " w " << c.window.width << " h " << c.window.height);
        const std::vector<TexturePiece> pieces = ui::SplitTextureWindow(c.window);
        // Stops the test on a different count, since the loop below indexes both lists. The order
        // counts too: columns from left to right, and the rows within each column.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ExpectRect(pieces[i].rect, c.pieces[i].rect);
            ExpectRect(pieces[i].uv, c.pieces[i].uv);
        }
    }
}

TEST(TextureWindowTest, AHugeWindowIsDrawnInABoundedNumberOfPieces) {
    // One piece per copy would mean 1e12 pieces here; the limit is 64 along each axis, 4096 in
    // all.
    EXPECT_LE(ui::SplitTextureWindow({0, 0, 1e6f, 1e6f}).size(), 64u * 64u);
}

class SpriteMaskTest : public testing_support::EngineTest {};

// Three sprites cover the cases: one under the mask that asks for clipping, one under it that does
// not ask, and one that asks but has no mask above it.
TEST_F(SpriteMaskTest, OnlyTheSpritesThatAskAreClippedToTheMasksAbove) {
    auto* root = engine::GameObject::Create("Button");
    root->localPosition = {2, 1, 0};
    auto* mask = root->AddComponent<ui::SpriteMask>();
    mask->size = {4, 2};
    auto* inner = engine::GameObject::Create("Streak", root);
    auto* streak = inner->AddComponent<ui::SpriteRenderer>();
    streak->maskInteraction = ui::SpriteMaskInteraction::VisibleInsideMask;
    auto* plain = engine::GameObject::Create("Label", root)->AddComponent<ui::SpriteRenderer>();
    auto* outside = engine::GameObject::Create("Elsewhere")->AddComponent<ui::SpriteRenderer>();
    outside->maskInteraction = ui::SpriteMaskInteraction::VisibleInsideMask;

    // Gives an empty item when the component has no entry in the list.
    auto find = [](const std::vector<ui::RenderItem>& items, const engine::Component* c) {
        for (const auto& item : items)
            if (item.component == c) return item;
        return ui::RenderItem{};
    };
    const auto items = ui::RenderQueue::Build();
    const ui::RenderItem masked = find(items, streak);
    ASSERT_TRUE(masked.clipped);
    // The mask is centred on its object at (2, 1) and measures 4 by 2, so its corner is at 2 - 2 =
    // 0 and 1 - 1 = 0.
    ExpectRect(masked.clip, {0, 0, 4, 2});
    EXPECT_FALSE(find(items, plain).clipped);
    EXPECT_FALSE(find(items, outside).clipped);

    mask->SetEnabled(false);
    // Needs a new build, because the items fetched above still hold the clip of the enabled mask.
    EXPECT_FALSE(find(ui::RenderQueue::Build(), streak).clipped);
}

}  // namespace texture_window_tests_file
