#include "screens/Expeditions/ExpeditionScreensPrefab.h"

#include <type_traits>

#include "core/TextLocalizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Expeditions/ExpeditionModul.h"
#include "screens/Expeditions/ExpeditionScreens.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Every text of the expedition screens is bold: white on the pictures, dark on the plates.
constexpr ui::Color kExpeditionInk{0.16f, 0.2f, 0.16f, 1};
constexpr TextStyle kExpeditionInkBold{.color = kExpeditionInk, .bold = true};
constexpr int kSlots = 5;
constexpr float kLandscapeWidth = 940;

template <typename Icon>
Icon* Slot(GameObject* parent, ui::Vector2 pos, float size) {
    GameObject* root = Node("RewardSlot", parent, {size, size}, pos);
    auto* slot = root->AddComponent<Icon>();
    slot->background = Picture("Back", root, "", {size, size}, {}, false);
    slot->icon = Picture("Icon", root, "", {size * 0.8f, size * 0.8f}, {}, false);
    slot->icon->preserveAspect = true;
    slot->quastionMark = Label("QuestionMark", root, {size, size}, {}, size * 0.6f, "?", ScreenPalette::kWhiteBold);
    if constexpr (std::is_same_v<Icon, RewardFirstIcon>)
        slot->amount = Label("Amount", root, {size, size * 0.4f}, {0, -size * 0.32f}, size * 0.3f, {}, ScreenPalette::kWhiteBold);
    return slot;
}

}  // namespace

ExpeditionObject* ExpeditionScreensPrefab::BuildCard(GameObject* parent, float y) {
    GameObject* root = Node("ExpeditionCard", parent, {940, 330}, {0, y});
    auto* card = root->AddComponent<ExpeditionObject>();
    card->backGround = Picture("Back", root, "", {940, 330}, {}, false);
    card->titleImage = Picture("TitleBand", root, "", {940, 70}, {0, 130}, false);
    card->textExpedition = Label("Title", root, {900, 70}, {0, 130}, 44, {}, ScreenPalette::kWhiteBold);
    for (int i = 0; i < kSlots; ++i) {
        const ui::Vector2 at{-380.0f + static_cast<float>(i) * 130.0f, -10};
        if (i == 0) card->rewardIcons.emplace_back(Slot<RewardFirstIcon>(root, at, 118));
        else card->rewardIcons.emplace_back(Slot<RewardIcon>(root, at, 118));
    }
    GameObject* offer = Node("Offer", root, {300, 260}, {300, -20});
    card->m_OfferRoot = offer;
    card->timerText = Label("Duration", offer, {300, 60}, {0, 45}, 40, {}, kExpeditionInkBold);
    card->activeExpedition = TextButton("StartButton", offer, "button_green", {260, 100}, {0, -50}, TextLocalizer::Localize("Expedition_Button_Start"), 40, ScreenPalette::kBoldCaption);
    GameObject* timer = Node("Timer", root, {880, 80}, {0, -130});
    card->m_TimerRoot = timer;
    Picture("BarBack", timer, "upgrade_bar_back", {880, 50}, {}, false);
    card->bar = Picture("BarFill", timer, "upgrade_bar_fill", {870, 40}, {}, false);
    card->bar->type = ui::ImageType::Filled;
    card->bar->fillMethod = ui::FillMethod::Horizontal;
    card->timerTextActivate = Label("Countdown", timer, {880, 50}, {}, 36, {}, ScreenPalette::kWhiteBold);
    timer->SetActive(false);
    return card;
}

GameObject* ExpeditionScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("ExpeditionWindow", parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    GameObject* panel = Picture("Panel", root, "expedition_window_panel", {1000, 1560}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<ExpeditionWindow>();
    Label("Title", panel, {700, 90}, {0, 700}, 58, TextLocalizer::Localize("Expedition_Window_Title"), ScreenPalette::kWhiteBold);
    window->close_btn = CloseButton(panel, {430, 700}, 110);

    // The landscape: two copies side by side inside a mask, moved left while an expedition runs.
    GameObject* view = Node("Landscape", panel, {kLandscapeWidth, 300}, {0, 470});
    view->AddComponent<ui::RectMask2D>();
    GameObject* strip = Node("Strip", view, {kLandscapeWidth * 2, 300});
    auto* stripRect = strip->GetComponent<ui::RectTransform>();
    stripRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    stripRect->SetPivot({0, 0.5f});
    Picture("LandscapeA", strip, "expedition_landscape", {kLandscapeWidth, 300}, {-kLandscapeWidth * 0.5f, 0}, false);
    Picture("LandscapeB", strip, "expedition_landscape", {kLandscapeWidth, 300}, {kLandscapeWidth * 0.5f, 0}, false);
    window->background = stripRect;
    window->m_LandscapeWidth = kLandscapeWidth;
    GameObject* flyer = Picture("Plane", view, "expedition_plane", {150, 100}, {-150, 40}, false)->GetGameObject();
    window->plane = flyer->AddComponent<Plane>();
    window->plane->planeAnim = flyer->AddComponent<ui::Animator>();
    window->plane->planeAnim->LoadController("Plane");
    flyer->SetActive(false);

    for (int i = 0; i < 3; ++i) window->cards.emplace_back(BuildCard(panel, 130.0f - static_cast<float>(i) * 350.0f));

    GameObject* overlay = WindowSystemBuilder::MakeFullScreen("RewardPopup", root);
    auto* dim = overlay->AddComponent<ui::Image>();
    dim->color = {0, 0, 0, 0.7f};
    auto* popup = overlay->AddComponent<PopapRewardEcpedition>();
    GameObject* plate = Picture("Plate", overlay, "popup_plate", {860, 640}, {}, true)->GetGameObject();
    Label("Title", plate, {800, 80}, {0, 230}, 50, TextLocalizer::Localize("Expedition_RewardPopup_Title"), kExpeditionInkBold);
    for (int i = 0; i < kSlots; ++i) popup->rewardIcons.emplace_back(Slot<RewardFirstIcon>(plate, {-300.0f + static_cast<float>(i) * 150.0f, 30}, 136));
    popup->continueButton =
        TextButton("Continue", plate, "button_green", {380, 120}, {0, -210}, TextLocalizer::Localize("Expeditions_RewardPopup_Button_Continue"), 40, ScreenPalette::kBoldCaption);
    window->popap = popup;
    overlay->SetActive(false);

    // Its rarity pick by weight, the commonest first.
    auto* modul = root->AddComponent<ExpeditionModul>();
    for (auto rarity : {RarityObject::Common, RarityObject::Rare, RarityObject::Zedo, RarityObject::Legendary}) modul->rarityObjects.push_back({rarity});

    auto* exec = root->AddComponent<ExecPopup>();
    exec->alpha_group = group;
    root->SetActive(false);
    return root;
}

void ExpeditionScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    GameObject::Create("ExpeditionScreens")->AddComponent<ExpeditionScreens>();
}

ui::Button* ExpeditionScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("ExpeditionButton", hudCanvas, "Expedition", {kHudColumnX, -544}, kHudColumnSize);
    button->onClick.AddListener([] {
        if (auto* expeditions = ExpeditionController::Instance()) expeditions->ShowWindow();
    });
    return button;
}
