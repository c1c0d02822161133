/*
 * Builds the rock barrier's object tree in code. Small helpers each create a placed object with
 * one component, and the state builders combine them and store the parts in the state components'
 * fields. BuildPanel gathers the rock, the plate, the title and the three states under one hidden
 * view; Build then adds a controller pointed at that panel, so the panel has to exist first.
 * Creation order matters, because later siblings are drawn over earlier ones.
 */
#include "world/Blockers/BlockerPrefab.h"

#include <string>

#include "data/Localization/UITextLocalize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;

namespace {
// World units: a shaft slot is 3 high and about 8 wide.
GameObject* Place(GameObject* object, float x, float y, float width, float height) {
    // Works on a bare object as well as on one that already has a rect, which is why the view can
    // be placed after its canvas is added.
    auto* rect = ui::GetOrAddRect(object);
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, height});
    return object;
}

ui::Image* MakeImage(const char* name, GameObject* parent, const char* sprite, float x, float y, float width, float height) {
    GameObject* object = Place(GameObject::Create(name, parent), x, y, width, height);
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = sprite;
    return image;
}

// The string stays unset here: Localized attaches a key to fixed captions, while labels such as
// the price or the time are only stored in a state's field.
ui::Text* MakeText(const char* name, GameObject* parent, float x, float y, float width, float height, float size = 0.42f) {
    GameObject* object = Place(GameObject::Create(name, parent), x, y, width, height);
    auto* text = object->AddComponent<ui::Text>();
    text->fontSize = size;
    text->alignment = ui::TextAlignment::Center;
    text->color = {1, 1, 1, 1};
    return text;
}

void Localized(ui::Text* text, const char* key) {
    auto* localize = text->GetGameObject()->AddComponent<UITextLocalize>();
    localize->textS = Localization::LocalizeMain::String(key);
    localize->text = text;
}

// A button whose background is its own image.
ui::Button* MakeButton(const BlockerPrefab::ButtonMaker& make, const char* name, GameObject* parent, float x, float y, float width, float height,
                       ui::Image** back) {
    ui::Image* image = MakeImage(name, parent, BlockerPrefab::kButtonGood, x, y, width, height);
    // An empty maker and a maker that returns null both end in the plain button below, so the
    // result is never null.
    ui::Button* button = make ? make(image->GetGameObject()) : nullptr;
    if (!button) button = image->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = image;
    if (back) *back = image;
    return button;
}

// A state of the barrier's panel: it fills the panel and stays hidden until the barrier
// shows it; the buy and wait states' buttons look good or bad with the same two sprites.
template <typename State>
State* MakeState(const char* name, GameObject* parent) {
    auto* state = Place(GameObject::Create(name, parent), 0, 0, 9, 2.8f)->AddComponent<State>();
    // Decided at compile time: for a State without sprt_good the branch is discarded, so one
    // template serves all three states.
    if constexpr (requires { state->sprt_good; }) {
        state->sprt_good = BlockerPrefab::kButtonGood;
        state->sprt_bad = BlockerPrefab::kButtonBad;
    }
    return state;
}

BlockBuyState* BuildBuyState(GameObject* parent, const BlockerPrefab::ButtonMaker& make) {
    auto* state = MakeState<BlockBuyState>("buy_state", parent);
    GameObject* root = state->GetGameObject();
    MakeImage("clock", root, BlockerPrefab::kClock, -3.2f, -0.55f, 0.6f, 0.6f);
    state->time_lbl = MakeText("time_lbl", root, -2.0f, -0.55f, 1.8f, 0.6f);
    GameObject* group = Place(GameObject::Create("button_group", root), 1.9f, -0.55f, 3.4f, 1.0f);
    // The group wraps the button, so its alpha and interactability apply to the button and
    // everything on it together.
    state->_buttonGroup = group->AddComponent<ui::CanvasGroup>();
    ui::Image* back = nullptr;
    state->button = MakeButton(make, "button", group, 0, 0, 3.4f, 1.0f, &back);
    state->btn_back = back;
    GameObject* buttonObject = back->GetGameObject();
    // Icon and price sit side by side inside the 3.4 wide button: with centred pivots the icon
    // spans -1.5 to -0.9 and the text box -0.9 to 1.5. Moving or widening one means adjusting the
    // other.
    MakeImage("currency", buttonObject, BlockerPrefab::kSoftIcon, -1.2f, 0, 0.6f, 0.6f);
    state->_textView = MakeText("price", buttonObject, 0.3f, 0, 2.4f, 0.8f, 0.46f);
    // The light streak's clip: the button's shape, not drawn itself.
    ui::Image* clip = MakeImage("flare", buttonObject, BlockerPrefab::kButtonGood, 0, 0, 3.4f, 1.0f);
    clip->color = {1, 1, 1, 0};
    // The clip covers the whole button, so it must not take the raycasts meant for it.
    clip->raycastTarget = false;
    // The mask cuts its children to the clip's rect: the streak is 1.2 high, the clip 1.0, so 0.1
    // is hidden at the top and at the bottom.
    clip->GetGameObject()->AddComponent<ui::RectMask2D>();
    // Has to stay the first child of the clip, the place where m_FlareItem's users are told to
    // find it.
    ui::Image* streak = MakeImage("streak", clip->GetGameObject(), BlockerPrefab::kFlareStreak, 0, 0, 0.6f, 1.2f);
    streak->raycastTarget = false;
    streak->GetGameObject()->SetActive(false);
    state->m_FlareItem = clip->GetGameObject();
    root->SetActive(false);
    return state;
}

BlockWaitState* BuildWaitState(GameObject* parent, const BlockerPrefab::ButtonMaker& make) {
    auto* state = MakeState<BlockWaitState>("wait_state", parent);
    GameObject* root = state->GetGameObject();
    MakeImage("bar_back", root, BlockerPrefab::kBarBack, 0, 0.15f, 6.0f, 0.5f);
    // Same rect as bar_back and created after it, so the fill covers the back exactly; the time
    // label comes later still and stays readable on top.
    ui::Image* filler = MakeImage("filler", root, BlockerPrefab::kBarFill, 0, 0.15f, 6.0f, 0.5f);
    // The fill amount only shows on an image of type Filled. It starts at 0, an empty bar.
    filler->type = ui::ImageType::Filled;
    filler->fillMethod = ui::FillMethod::Horizontal;
    filler->SetFillAmount(0);
    state->filler = filler;
    state->time_lbl = MakeText("time_lbl", root, 0, 0.15f, 3.0f, 0.5f, 0.36f);

    ui::Image* adsBack = nullptr;
    // The two buttons mirror each other around the centre: at x = -1.8 and 1.8 with width 3.0 they
    // span -3.3 to -0.3 and 0.3 to 3.3, leaving a gap of 0.6.
    state->ads_button = MakeButton(make, "ads_button", root, -1.8f, -0.8f, 3.0f, 0.9f, &adsBack);
    state->ads_button_back = adsBack;
    MakeImage("video", adsBack->GetGameObject(), BlockerPrefab::kVideo, -1.0f, 0, 0.55f, 0.55f);
    Localized(MakeText("label", adsBack->GetGameObject(), 0.3f, 0, 2.4f, 0.8f, 0.3f), "RockBarrier_Skip");

    ui::Image* hardBack = nullptr;
    state->hc_button = MakeButton(make, "hc_button", root, 1.8f, -0.8f, 3.0f, 0.9f, &hardBack);
    state->hc_button_back = hardBack;
    MakeImage("gem", hardBack->GetGameObject(), BlockerPrefab::kHardIcon, -1.0f, 0, 0.55f, 0.55f);
    state->hc_lbl = MakeText("hc_lbl", hardBack->GetGameObject(), 0.35f, 0, 2.1f, 0.8f, 0.42f);
    // The button's own shape, darkened, while the wallet cannot pay.
    ui::Image* shadow = MakeImage("hc_shadow", hardBack->GetGameObject(), BlockerPrefab::kButtonBad, 0, 0, 3.0f, 0.9f);
    shadow->color = {0, 0, 0, 0.3f};
    shadow->raycastTarget = false;
    state->hc_shadow = shadow->GetGameObject();
    root->SetActive(false);
    return state;
}

// The simplest state: one button with a fixed caption, and no label that changes at run time.
BlockCompleteState* BuildCompleteState(GameObject* parent, const BlockerPrefab::ButtonMaker& make) {
    auto* state = MakeState<BlockCompleteState>("complete_state", parent);
    GameObject* root = state->GetGameObject();
    ui::Image* back = nullptr;
    state->button = MakeButton(make, "button", root, 0, -0.55f, 4.0f, 1.0f, &back);
    Localized(MakeText("label", back->GetGameObject(), 0, 0, 3.8f, 0.8f, 0.46f), "RockBarrier_Clear");
    root->SetActive(false);
    return state;
}
}  // namespace

// The BlockMine component sits on the root, which stays active; only the child view is hidden.
// Showing the view brings up rock, plate and title, but each state keeps its own active flag and
// has to be switched on separately.
BlockMine* BlockerPrefab::BuildPanel(GameObject* column, const ButtonMaker& makeButton) {
    GameObject* root = GameObject::Create("BlockMine", column);
    auto* panel = root->AddComponent<BlockMine>();
    GameObject* view = GameObject::Create("view", root);
    // The panels are drawn and tapped in the scene, in front of the shafts. Placed after the
    // canvas learns it lives in the world, or it would keep the screen's size and centre.
    auto* canvas = view->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    canvas->sortingOrder = 10;
    Place(view, 0, 0, 9, 2.8f);
    panel->view = view;
    // Rock and plate are backdrops: created first to lie behind the states, and closed to raycasts
    // so that they catch no taps.
    MakeImage("rock", view, kRock, 0, 0, 9, 2.8f)->raycastTarget = false;
    MakeImage("plate", view, kPlate, 0, -0.35f, 8.2f, 1.9f)->raycastTarget = false;
    Localized(MakeText("title", view, 0, 0.95f, 6, 0.6f, 0.44f), "RockBarrier_Title");
    panel->buy_state = BuildBuyState(view, makeButton);
    panel->wait_state = BuildWaitState(view, makeButton);
    panel->complete_state = BuildCompleteState(view, makeButton);
    view->SetActive(false);
    return panel;
}

BlockController* BlockerPrefab::Build(BlockMine* panel, GameObject* parent) {
    auto* controller = GameObject::Create("BlockController", parent)->AddComponent<BlockController>();
    controller->block_panel = panel;
    return controller;
}
