#include "screens/Expeditions/ExpeditionScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Expeditions/ExpeditionScreens.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;

const ui::Color kDark{0.16f, 0.2f, 0.16f, 1};
constexpr int kSlots = 5;
constexpr float kLandscapeWidth = 940;

GameObject* Node(const char* name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos = {}) {
    auto* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return go;
}

ui::Image* Picture(const char* name, GameObject* parent, const char* sprite, ui::Vector2 size, ui::Vector2 pos = {}, bool raycast = false) {
    auto* image = Node(name, parent, size, pos)->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = raycast;
    return image;
}

ui::Text* Label(const char* name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text = {},
                ui::Color color = {1, 1, 1, 1}) {
    auto* label = Node(name, parent, size, pos)->AddComponent<ui::Text>();
    label->raycastTarget = false;
    label->fontSize = fontSize;
    label->alignment = ui::TextAlignment::Center;
    label->bold = true;
    label->color = color;
    label->SetText(text);
    return label;
}

ui::Button* TextButton(const char* name, GameObject* parent, const char* sprite, ui::Vector2 size, ui::Vector2 pos, const std::string& text) {
    auto* image = Picture(name, parent, sprite, size, pos, true);
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = image;
    Label("Text", image->GetGameObject(), {size.x - 20, size.y - 10}, {}, 40, text);
    return button;
}

ExpeditionRewardIcon* Slot(GameObject* parent, ui::Vector2 pos, float size) {
    GameObject* root = Node("RewardSlot", parent, {size, size}, pos);
    auto* slot = root->AddComponent<ExpeditionRewardIcon>();
    slot->background = Picture("Back", root, "", {size, size});
    slot->icon = Picture("Icon", root, "", {size * 0.8f, size * 0.8f});
    slot->icon->preserveAspect = true;
    slot->quastionMark = Label("QuestionMark", root, {size, size}, {}, size * 0.6f, "?");
    slot->amount = Label("Amount", root, {size, size * 0.4f}, {0, -size * 0.32f}, size * 0.3f);
    return slot;
}

}  // namespace

ExpeditionObject* ExpeditionScreensPrefab::BuildCard(GameObject* parent, float y) {
    GameObject* root = Node("ExpeditionCard", parent, {940, 330}, {0, y});
    auto* card = root->AddComponent<ExpeditionObject>();
    card->backGround = Picture("Back", root, "", {940, 330});
    card->titleImage = Picture("TitleBand", root, "", {940, 70}, {0, 130});
    card->textExpedition = Label("Title", root, {900, 70}, {0, 130}, 44);
    for (int i = 0; i < kSlots; ++i) card->rewardIcons.emplace_back(Slot(root, {-380.0f + static_cast<float>(i) * 130.0f, -10}, 118));
    GameObject* offer = Node("Offer", root, {300, 260}, {300, -20});
    card->m_OfferRoot = offer;
    card->timerText = Label("Duration", offer, {300, 60}, {0, 45}, 40, {}, kDark);
    card->activeExpedition = TextButton("StartButton", offer, "button_green", {260, 100}, {0, -50}, TextLocalizer::Localize("Expedition_Button_Start"));
    GameObject* timer = Node("Timer", root, {880, 80}, {0, -130});
    card->m_TimerRoot = timer;
    Picture("BarBack", timer, "upgrade_bar_back", {880, 50});
    card->bar = Picture("BarFill", timer, "upgrade_bar_fill", {870, 40});
    card->bar->type = ui::ImageType::Filled;
    card->bar->fillMethod = ui::FillMethod::Horizontal;
    card->timerTextActivate = Label("Countdown", timer, {880, 50}, {}, 36);
    timer->SetActive(false);
    return card;
}

GameObject* ExpeditionScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("ExpeditionWindow", parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    GameObject* panel = Picture("Panel", root, "expedition_window_panel", {1000, 1560}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<ExpeditionWindow>();
    Label("Title", panel, {700, 90}, {0, 700}, 58, TextLocalizer::Localize("Expedition_Window_Title"));
    auto* close = Picture("CloseButton", panel, "achievement_close", {110, 110}, {430, 700}, true);
    window->close_btn = close->GetGameObject()->AddComponent<ui::Button>();
    window->close_btn->targetGraphic = close;

    // The landscape: two copies side by side inside a mask, moved left while an expedition runs.
    GameObject* view = Node("Landscape", panel, {kLandscapeWidth, 300}, {0, 470});
    view->AddComponent<ui::RectMask2D>();
    GameObject* strip = Node("Strip", view, {kLandscapeWidth * 2, 300});
    auto* stripRect = strip->GetComponent<ui::RectTransform>();
    stripRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    stripRect->SetPivot({0, 0.5f});
    Picture("LandscapeA", strip, "expedition_landscape", {kLandscapeWidth, 300}, {-kLandscapeWidth * 0.5f, 0});
    Picture("LandscapeB", strip, "expedition_landscape", {kLandscapeWidth, 300}, {kLandscapeWidth * 0.5f, 0});
    window->background = stripRect;
    window->m_LandscapeWidth = kLandscapeWidth;
    window->plane = Picture("Plane", view, "Expedition", {120, 120}, {-150, 40})->GetGameObject();
    window->plane->SetActive(false);

    for (int i = 0; i < 3; ++i) window->cards.emplace_back(BuildCard(panel, 130.0f - static_cast<float>(i) * 350.0f));

    GameObject* overlay = WindowSystemBuilder::MakeFullScreen("RewardPopup", root);
    auto* dim = overlay->AddComponent<ui::Image>();
    dim->color = {0, 0, 0, 0.7f};
    auto* popup = overlay->AddComponent<PopapRewardEcpedition>();
    GameObject* plate = Picture("Plate", overlay, "popup_plate", {860, 640}, {}, true)->GetGameObject();
    Label("Title", plate, {800, 80}, {0, 230}, 50, TextLocalizer::Localize("Expedition_RewardPopup_Title"), kDark);
    for (int i = 0; i < kSlots; ++i) popup->rewardIcons.emplace_back(Slot(plate, {-300.0f + static_cast<float>(i) * 150.0f, 30}, 136));
    popup->continueButton =
        TextButton("Continue", plate, "button_green", {380, 120}, {0, -210}, TextLocalizer::Localize("Expeditions_RewardPopup_Button_Continue"));
    window->popap = popup;
    overlay->SetActive(false);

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
    auto* object = GameObject::Create("ExpeditionButton", hudCanvas);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({96, 96});
    rect->SetAnchoredPosition({70, -544});
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = "Expedition";
    auto* button = object->AddComponent<ui::Button>();
    button->targetGraphic = image;
    button->onClick.AddListener([] {
        if (auto* expeditions = ExpeditionController::Instance()) expeditions->ShowWindow();
    });
    return button;
}
