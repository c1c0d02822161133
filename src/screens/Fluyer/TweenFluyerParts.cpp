/*
 * Creates the scene objects of a reward fly-in and stores them in the public fields of a
 * TweenFluyer, which animates them later. Build makes the visual parts, and AddHudTargets fills
 * the key and target lists that decide where a reward lands. Both write straight into the flyer
 * they are given and start no animation, so they belong before its first play.
 */
#include "screens/Fluyer/TweenFluyerParts.h"

#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/CurrencyIndicator.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Hud/GameUI.h"
#include "world/Rewards/RewardsConstants.h"

using engine::GameObject;
using namespace ScreenBuilder;

namespace TweenFluyerParts {

namespace {
}  // namespace

void Build(TweenFluyer& flyer, GameObject* root, ui::Image* dim, const std::string& title) {
    GameObject* flyerObject = flyer.GetGameObject();
    flyer.backGround = dim;
    flyer.shine = Picture("Shine", flyerObject, "research_shine", {420, 420}, {}, false);
    for (int i = 0; i < 2; ++i) {
        ui::Image* ring = Picture(i == 0 ? "CircleFirst" : "CircleSecond", flyerObject, "tutorial_ring", {0, 0}, {}, false);
        // With both anchors at the centre, the size delta is the ring's whole size, so zero makes
        // it start as a point.
        if (auto* rect = ring->GetGameObject()->GetComponent<ui::RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({0, 0});
        }
        (i == 0 ? flyer.circleFirst : flyer.circleSecond) = ring;
    }
    ui::Image* sparks = Picture("Particles", flyerObject, "booster_flare", {300, 300}, {}, false);
    flyer.particleSystem = sparks->GetGameObject()->AddComponent<ui::ParticleSystem>();
    flyer.icon = Picture("Icon", flyerObject, "", {200, 200}, {}, false);
    flyer.title = Label("Title", flyerObject, {700, 90}, {0, 200}, 60, title, ScreenPalette::kWhiteBold);
    flyer.m_Description = Label("Description", flyerObject, {700, 60}, {0, -170}, 36, {}, ScreenPalette::kWhiteBold);
    flyer.targetPosition = Node("TargetPosition", root, {10, 10}, {0, 120});
}

void AddHudTargets(TweenFluyer& flyer, GameObject* hudCanvas, const std::string& hardEnd, bool boosters) {
    GameUI* hud = hudCanvas ? hudCanvas->GetComponent<GameUI>() : nullptr;
    CurrencyIndicators* indicators = hud ? hud->Indicators() : nullptr;
    // The two lists are matched by index, so a null object is dropped before either push and a key
    // never stands without its target. Entries are only appended: call this once per flyer.
    auto target = [&](const std::string& key, GameObject* object) {
        if (!object) return;
        flyer._keys.push_back(key);
        flyer._values.emplace_back(object);
    };
    if (indicators) {
        if (CurrencyIndicator* hard = indicators->GetIndicator(IndicatorType::Hard)) {
            // The flyer pings the parent of endPositionFlyer, so the landing point has to be a
            // child node of the counter and not the counter itself.
            GameObject* end = Node(hardEnd, hard->GetGameObject(), {10, 10});
            flyer.endPositionFlyer = end;
            target(RewardsConstants::HardCurrency, end);
        }
        if (CurrencyIndicator* soft = indicators->GetIndicator(IndicatorType::Soft)) target(RewardsConstants::SoftCurrency, soft->GetGameObject());
    }
    BottonPanelModul* bottom = hud ? hud->BottomPanelModule() : nullptr;
    // Without the bottom panel the currency targets added above still stand; only chests and
    // boosters go without one.
    if (!bottom) return;
    if (ui::Button* shop = bottom->shopButton.Get()) target(RewardsConstants::ChestRewardType, shop->GetGameObject());
    if (ui::Button* boost = bottom->boostButton.Get(); boost && boosters) target(RewardsConstants::BoosterRewardType, boost->GetGameObject());
}

}  // namespace TweenFluyerParts
