// The drifting texture behind cards, the light streak over scene sprites, the expedition's
// flyer and the barrier panel's buttons and sweep.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/SpriteMask.h"
#include "screens/Effects/BarrierPanelLook.h"
#include "screens/Effects/FlareItem.h"
#include "screens/Effects/FlareItemSpriteRenderer.h"
#include "screens/Effects/Hypno.h"
#include "ui/Widgets/ButtonScaler.h"
#include "ui/Widgets/SmartButton.h"
#include "world/Blockers/BlockBuyState.h"
#include "world/Blockers/BlockCompleteState.h"
#include "world/Blockers/BlockWaitState.h"

namespace texture_and_sprite_effects_tests_file {

using engine::GameObject;

// Builds small object trees by hand, steps the engine fixture's clock and reads back what the
// effect components did to texture windows, positions, sprites and scales. HypnoTest and
// SpriteFlareTest each have a Make that wires a component's fields straight after adding it, so
// they are in place before the first frame, in which the window is fitted or the first sweep
// starts. The barrier panel test steps no frames: it takes the tree BuildPanel returns, checks how
// its parts are linked and then calls the scaler directly.
class HypnoTest : public testing_support::EngineTest {
protected:
    Hypno* Make(ui::Vector2 maskSize, float speed, float freq) {
        GameObject* card = GameObject::Create("Card");
        auto* mask = card->AddComponent<ui::RectTransform>();
        mask->SetSizeDelta(maskSize);
        GameObject* back = GameObject::Create("Back", card);
        back->AddComponent<ui::RectTransform>()->SetSizeDelta(maskSize);
        auto* image = back->AddComponent<ui::RawImage>();
        image->texture = "hypno_rays";
        // The y of 0.25 makes a kept value visible: had the fit reset the window's origin, y would
        // read 0.
        image->uvRect = {0, 0.25f, 1, 1};
        auto* hypno = back->AddComponent<Hypno>();
        hypno->mask = mask;
        hypno->img = image;
        hypno->rotation_speed = speed;
        hypno->freq_mul = freq;
        return hypno;
    }
};

TEST_F(HypnoTest, TheWindowTakesTheMasksShapeAtTheEndOfTheFirstFrameAndDriftsAfter) {
    Hypno* hypno = Make({400, 100}, 2, 3);
    EXPECT_FALSE(hypno->Inited());
    Frames(1, 0.5);
    ASSERT_TRUE(hypno->Inited());
    const ui::Rect& window = hypno->img->uvRect;
    // Not moved in the frame that fitted it; the window's y is kept.
    EXPECT_FLOAT_EQ(window.x, 0.0f);
    EXPECT_FLOAT_EQ(window.y, 0.25f);
    // The width is freq_mul and the height follows the mask's proportions: 3 wide, and 3 * 100 /
    // 400 = 0.75 high.
    EXPECT_FLOAT_EQ(window.width, 3.0f);
    EXPECT_FLOAT_EQ(window.height, 0.75f);
    // Two frames of half a second at speed 2 drift the window by 2 * 1.0 = 2, and the fitted width
    // stays as it was.
    Frames(2, 0.5);
    EXPECT_FLOAT_EQ(hypno->img->uvRect.x, 2.0f);
    EXPECT_FLOAT_EQ(hypno->img->uvRect.width, 3.0f);
}

TEST_F(HypnoTest, TheDriftStartsOverOnceItReachesTwenty) {
    Hypno* hypno = Make({100, 100}, 1, 1);
    // This frame is used up by the fit, so the drift is counted from the next one: 19 frames of a
    // second at speed 1 give 19.
    Frames(1);
    Frames(19, 1.0);
    EXPECT_NEAR(hypno->img->uvRect.x, 19.0f, 1e-4f);
    // The step that would reach 20 puts x back to 0, and the half second after it counts up from
    // there to 0.5.
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(hypno->img->uvRect.x, 0.0f);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(hypno->img->uvRect.x, 0.5f);
}

class SpriteFlareTest : public testing_support::EngineTest {
protected:
    // sprite (the parent) > flare (its mask) > streak
    FlareItemSpriteRenderer* Make(GameObject*& parent) {
        // The parent is handed back through the reference because the tests read or hide it, while
        // the return value is the component on its child.
        parent = GameObject::Create("Chest");
        auto* shape = parent->AddComponent<ui::SpriteRenderer>();
        shape->sprite = "chest_rare";
        shape->size = {2, 1.5f};
        GameObject* flare = GameObject::Create("Flare", parent);
        flare->AddComponent<ui::SpriteMask>();
        auto* item = flare->AddComponent<FlareItemSpriteRenderer>();
        item->distansce = 1.5f;
        item->timeDuration = 1;
        GameObject* streak = GameObject::Create("Streak", flare);
        item->flareSprite = streak->AddComponent<ui::SpriteRenderer>();
        // The streak starts hidden, so finding it active after one frame shows that the sweep
        // switched it on.
        streak->SetActive(false);
        return item;
    }
};

TEST_F(SpriteFlareTest, TheMaskTakesTheParentsShapeAndTheStreakCrossesItInsideTheMask) {
    GameObject* parent = nullptr;
    FlareItemSpriteRenderer* item = Make(parent);
    Frames(1);
    const auto* mask = item->GetGameObject()->GetComponent<ui::SpriteMask>();
    EXPECT_EQ(mask->sprite, "chest_rare");
    EXPECT_FLOAT_EQ(mask->size.x, 2.0f);
    EXPECT_EQ(item->flareSprite->maskInteraction, ui::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(item->Sweeps(), 1);
    GameObject* streak = item->flareSprite->GetGameObject();
    EXPECT_TRUE(streak->ActiveSelf());
    // Halfway through the one-second sweep the streak is near the middle of its path. The
    // tolerance of 0.1 on a path 3 units long, from -1.5 to 1.5, allows for about a thirtieth of a
    // second.
    Seconds(0.5);
    EXPECT_NEAR(streak->localPosition.x, 0.0f, 0.1f);
    // The total is now 1.05 seconds, just past timeDuration, so the streak has stopped at
    // distansce and is hidden again.
    Seconds(0.55);
    EXPECT_FALSE(streak->ActiveSelf());
    EXPECT_FLOAT_EQ(streak->localPosition.x, 1.5f);
    EXPECT_GE(item->NextPause(), 3.0f);
    EXPECT_LE(item->NextPause(), 12.0f);
}

TEST_F(SpriteFlareTest, AHiddenParentGetsNoSweepButTheScheduleGoesOn) {
    GameObject* parent = nullptr;
    FlareItemSpriteRenderer* item = Make(parent);
    Frames(1);
    const int first = item->Sweeps();
    parent->SetActive(false);
    // The longest pause is 12 seconds, so at least two decisions fall due while the parent is
    // hidden.
    Seconds(30);
    EXPECT_EQ(item->Sweeps(), first);
    parent->SetActive(true);
    // A little more than the longest pause, so at least one decision falls due after the parent is
    // shown again, whatever pause was drawn.
    Seconds(12.1);
    EXPECT_GT(item->Sweeps(), first);
}

class BarrierPanelLookTest : public testing_support::EngineTest {};

TEST_F(BarrierPanelLookTest, ThePanelsButtonsGrowWhileHeldAndTheBuyButtonHasItsSweep) {
    GameObject* column = GameObject::Create("Column");
    BlockMine* panel = BarrierPanelLook::BuildPanel(column);
    ui::Button* buttons[] = {panel->buy_state->button.Get(), panel->wait_state->ads_button.Get(), panel->wait_state->hc_button.Get(),
                             panel->complete_state->button.Get()};
    for (ui::Button* button : buttons) {
        ASSERT_NE(button, nullptr);
        // The panel's states hold plain ui::Button pointers, so the cast is what proves the richer
        // type.
        auto* smart = dynamic_cast<SmartButton*>(button);
        ASSERT_NE(smart, nullptr) << button->GetGameObject()->GetName();
        auto* scaler = button->GetGameObject()->GetComponent<ButtonScaler>();
        ASSERT_NE(scaler, nullptr);
        // The scaler has to point at the button on its own object, or a press on one button would
        // grow another.
        EXPECT_EQ(scaler->button.Get(), smart);
    }
    GameObject* flare = panel->buy_state->m_FlareItem.Get();
    ASSERT_NE(flare, nullptr);
    auto* sweep = flare->GetComponent<FlareItem>();
    ASSERT_NE(sweep, nullptr);
    ASSERT_NE(sweep->flareImage.Get(), nullptr);
    EXPECT_EQ(sweep->flareImage->GetGameObject()->GetParent(), flare);
    // The clip is the button's shape, never drawn and never in the way of a tap.
    const auto* clip = flare->GetComponent<ui::Image>();
    EXPECT_EQ(clip->color.a, 0.0f);
    EXPECT_FALSE(clip->raycastTarget);
    EXPECT_FALSE(sweep->flareImage->raycastTarget);

    // A press grows the buy button at once when its time is short, a release brings it back.
    auto* scaler = buttons[0]->GetGameObject()->GetComponent<ButtonScaler>();
    scaler->time = 0.02f;
    scaler->Grow();
    // No frame runs between the call and this check, so the new scale has to be set inside Grow
    // itself, and likewise inside Shrink below.
    EXPECT_FLOAT_EQ(buttons[0]->GetGameObject()->localScale.x, scaler->scale);
    scaler->Shrink();
    EXPECT_FLOAT_EQ(buttons[0]->GetGameObject()->localScale.x, 1.0f);
}

}  // namespace texture_and_sprite_effects_tests_file
