/*
 * Checks how a panel is fitted to the screen through its anchors: a margin at the top, room for a
 * banner at the bottom, and a new fit when the resolution changes. The tests set the size and safe
 * area of the shared Screen, let frames run and read the anchors back. The last test covers the
 * compensator, which stretches a child back over the strips its panel leaves free.
 */
#include "EngineFixture.h"
#include "ads/ScreenArea/SafeArea.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace safe_area_tests_file {

using ScreenArea::SafeArea;

class SafeAreaTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Screen state is static and would carry the size and safe area over into later tests.
        ui::Screen::ResetState();
        EngineTest::TearDown();
    }
    // A panel on a screen of that size with that safe area and a banner of that height.
    SafeArea* Make(int width, int height, ui::Rect safe, float bannerPixels) {
        ui::Screen::SetSize(width, height);
        ui::Screen::SetSafeArea(safe);
        auto* object = engine::GameObject::Create("Panel");
        object->AddComponent<ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        // The panel is inactive while SafeArea is added and given its banner height, so the height
        // is in place by the time the panel is switched on.
        object->SetActive(false);
        auto* area = object->AddComponent<SafeArea>();
        area->m_BannerHeight = [bannerPixels](int) { return bannerPixels; };
        object->SetActive(true);
        return area;
    }
    static ui::RectTransform* Rect(SafeArea* area) { return area->GetGameObject()->GetComponent<ui::RectTransform>(); }
};

TEST_F(SafeAreaTest, ThePanelKeepsItsTopMarginAndTheBannerRaisesItsBottom) {
    SafeArea* area = Make(1080, 2400, {0, 0, 1080, 2400}, 170);
    Frames();
    // 2400 x 0.015 = 36 pixels under the top edge.
    EXPECT_FLOAT_EQ(Rect(area)->GetAnchorMax().y, (2400.0f - 36) / 2400);
    EXPECT_FLOAT_EQ(Rect(area)->GetAnchorMin().y, 0);
    area->ShowBanner(true);
    Frames();
    // (170 - 0) / 2400 x 0.8 of the screen, truncated to pixels.
    const int indent = static_cast<int>(170.0f / 2400 * 0.8f * 2400);
    // The product is 136, but float rounding before the truncation may give 135, hence the
    // tolerance of one. The exact checks below use the value computed in the same way.
    EXPECT_NEAR(indent, 136, 1);
    EXPECT_EQ(area->IndentBot(), indent);
    EXPECT_FLOAT_EQ(Rect(area)->GetAnchorMin().y, static_cast<float>(indent) / 2400);
    EXPECT_FLOAT_EQ(Rect(area)->GetAnchorMax().y, (2400.0f - 36) / 2400);
    area->ShowBanner(false);
    Frames();
    EXPECT_FLOAT_EQ(Rect(area)->GetAnchorMin().y, 0);
}

TEST_F(SafeAreaTest, UnsafeStripsTallerThanTheBannerNeverPushThePanelIntoTheNotch) {
    struct Case {
        const char* name;
        ui::Rect safe;
        float banner;
        float fraction;
    };
    // Both unsafe strips are taken off the banner before scaling by 0.8. In the second row 40
    // pixels are lost below and 60 above, so 160 - 100 = 60 remain and the fraction is 0.02. In
    // the last row the strips add up to 300, more than the banner's 120, and the result stops at 0
    // instead of going negative.
    const Case cases[] = {
        {"no notch", {0, 0, 1080, 2400}, 120, 120.0f / 2400 * 0.8f},
        {"a notch shorter than the banner", {0, 40, 1080, 2300}, 160, 60.0f / 2400 * 0.8f},
        {"a notch as tall as the banner", {0, 0, 1080, 2280}, 120, 0},
        {"a notch taller than the banner", {0, 80, 1080, 2100}, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SafeArea* area = Make(1080, 2400, c.safe, c.banner);
        EXPECT_NEAR(area->BannerFraction(), c.fraction, 1e-6);
        area->ShowBanner(true);
        Frames();
        // The bottom edge may not drop below the safe area even when the banner adds nothing: a
        // safe area starting at 80 needs an anchor of at least 80 / 2400.
        EXPECT_GE(Rect(area)->GetAnchorMin().y, c.safe.y / 2400 - 1e-6);
        EXPECT_GE(area->IndentBot(), 0);
    }
}

TEST_F(SafeAreaTest, ANewResolutionRefitsAtTheNextFrame) {
    SafeArea* area = Make(1080, 2400, {0, 0, 1080, 2400}, 0);
    int refits = 0;
    auto sub = area->OnRefreshSafeArea.Subscribe([&] { ++refits; });
    Frames();
    // Frames on an unchanged screen raise no refresh, so the 1 expected later comes from the
    // resize. The size and the safe area are set separately but still cause a single refit.
    EXPECT_EQ(refits, 0);
    ui::Screen::SetSize(1080, 1920);
    ui::Screen::SetSafeArea(ui::Rect{0, 0, 1080, 1920});
    Frames();
    EXPECT_EQ(refits, 1);
    // The margin is cut to whole pixels: 1920 x 0.015 = 28.8 becomes 28.
    EXPECT_FLOAT_EQ(Rect(area)->GetAnchorMax().y, (1920.0f - 28) / 1920);
}

TEST_F(SafeAreaTest, ACompensatorStretchesBackOverTheStripsThePanelLeavesOut) {
    ui::Screen::SetSize(1000, 2000);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 2000});
    auto* panel = engine::GameObject::Create("Panel", canvas);
    auto* panelRect = panel->AddComponent<ui::RectTransform>();
    panelRect->SetAnchors({0, 0.05f}, {1, 0.95f});
    auto* area = panel->AddComponent<SafeArea>();
    area->SetEnabled(false);
    // SafeArea was added to an active panel and may already have moved the anchors, so they are
    // set again once it is disabled and can't refit them.
    panelRect->SetAnchors({0, 0.05f}, {1, 0.95f});
    auto* back = engine::GameObject::Create("Back", panel);
    auto* backRect = back->AddComponent<ui::RectTransform>();
    backRect->SetAnchors({0, 0}, {1, 1});
    back->SetActive(false);
    auto* compensator = back->AddComponent<ScreenArea::CompensatorSafeArea>();
    compensator->m_SafeArea = area;
    compensator->m_GeneralUI = canvas;
    // Activation comes after both references are set, and the result is read without running a
    // frame. The strips are 100 pixels each, so the height grows by 200 and the position stays
    // centred.
    back->SetActive(true);
    // 5 % of the canvas height above and below the panel.
    EXPECT_NEAR(backRect->GetSizeDelta().y, 200, 1e-3);
    EXPECT_NEAR(backRect->GetAnchoredPosition().y, 0, 1e-3);
}

}  // namespace
