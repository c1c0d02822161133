/*
 * Builds the game scene's camera and HUD in code and fills in the references that the components
 * expect. Build creates the canvas; the builder functions each add one part to it and store the
 * pieces in GameUI or return them. Build then connects the parts to the camera, GUI and fly
 * currency controllers. No click is bound and no event subscribed here, as that is left to the
 * components' own methods. Creation order matters, because on one canvas later siblings are drawn
 * over earlier ones.
 */
#include "ui/Hud/HudPrefab.h"

#include <string>

#include "core/TextLocalizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Camera/Arrows.h"
#include "ui/Camera/CameraController.h"
#include "ui/Camera/CameraMovement.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/HardCurrencyIndicator.h"
#include "ui/Hud/SecondSoftCurrencyIndicator.h"
#include "ui/Hud/SoftCurrencyIndicator.h"
#include "ui/Hud/SoftCurrencyPerSecIndicator.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "world/FlyCurrency/FlyCurrencyController.h"

using engine::GameObject;
using ui::Vector2;

namespace {

// Canvas units: the HUD is laid out on the 1080 x 1920 reference screen.
GameObject* Rect(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // Size and position are read relative to the anchors and the pivot. Between equal anchors the
    // size is the whole size; between anchors that are apart it is added to the span, so a width
    // of -24 across the full parent gives a rectangle 24 units narrower than the parent.
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}
GameObject* Stretch(GameObject* parent, const std::string& name) { return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }
GameObject* Centered(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    return Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

ui::Image* ImageOn(GameObject* object, const std::string& sprite, bool raycast = true, ui::Color color = {1, 1, 1, 1}) {
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = raycast;
    image->color = color;
    return image;
}

ui::Text* TextOn(GameObject* object, const std::string& text, float size, ui::Color color = {1, 1, 1, 1}, bool bold = true,
                 ui::TextAlignment alignment = ui::TextAlignment::Center) {
    auto* label = object->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->alignment = alignment;
    // Labels take no taps, so a tap on a caption lands on the button's image beneath it.
    label->raycastTarget = false;
    return label;
}

// A button with its look and a caption across it.
ui::Button* ButtonOn(GameObject* object, const std::string& sprite, const std::string& caption, float captionSize) {
    ImageOn(object, sprite);
    auto* button = object->AddComponent<ui::Button>();
    if (!caption.empty()) TextOn(Stretch(object, "caption"), caption, captionSize);
    return button;
}

// Builds one counter and fills the fields that CurrencyIndicator expects to find set. The caller
// must put the result in tepls, since CurrencyIndicators initialises, finds and hides its counters
// through that list alone.
template <typename Indicator>
Indicator* MakeIndicator(GameObject* row, const std::string& name, IndicatorType type, const std::string& icon, bool addButton) {
    GameObject* object = Rect(row, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {336, 104});
    ImageOn(object, "hud_panel");
    auto* indicator = object->AddComponent<Indicator>();
    indicator->type = type;
    indicator->icon = ImageOn(Rect(object, "icon", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {84, 84}), icon, false);
    // The units kept free to the right of the number. The text starts at 96, past the icon's right
    // edge at 50 + 42 = 92, so of the panel's 336 units it gets 336 - 96 - 76 = 164 with an add
    // button and 336 - 96 - 20 = 220 without one.
    const float right = addButton ? 76 : 20;
    GameObject* amount = Rect(object, "amount", {0, 0}, {1, 1}, {0, 0.5f}, {96, 0}, {-96 - right, 0});
    // One line at a size that holds the longest short form ("100,01k") beside the icon and the add button.
    indicator->amountCurrency = TextOn(amount, "0", 38);
    indicator->amountCurrency->enableWordWrapping = false;
    if (addButton) {
        GameObject* add = Rect(object, "add", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-44, 0}, {68, 68});
        ImageOn(add, "add_button");
        indicator->button_add = add->AddComponent<ui::Button>();
    }
    return indicator;
}

void BuildIndicatorRow(GameObject* canvas, GameUI* gameUI) {
    GameObject* top = Rect(canvas, "TopPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170});
    GameObject* normal = Stretch(top, "normal_root");
    GameObject* overlay = Stretch(top, "overlay_root");
    // In overlay mode the row is drawn above the window in front.
    auto* overlayCanvas = overlay->AddComponent<ui::Canvas>();
    // A nested canvas follows its own sorting order only with this flag on. The row needs no
    // canvas itself: it gets this order when SetOverlay makes it a child of the overlay root.
    overlayCanvas->overrideSorting = true;
    overlayCanvas->sortingOrder = WindowSystemBuilder::kCanvasSortingOrder + 10;
    // Three counters, the size of an island's stack, need 3 * 336 + 2 * 14 = 1036 units; the row
    // has 1080 - 24 = 1056 on the reference screen.
    GameObject* row = Rect(normal, "IndicatorRow", {0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-24, 110});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    // The layout places the counters but neither resizes nor spreads them, so they keep the 336 x
    // 104 set in MakeIndicator.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    auto* indicators = row->AddComponent<CurrencyIndicators>();
    indicators->main_part = row;
    indicators->normal_root = normal;
    indicators->overlay_root = overlay;
    indicators->tepls.emplace_back(MakeIndicator<SoftCurrencyPerSecIndicator>(row, "SoftIncome", IndicatorType::SoftIncome, "income_icon", false));
    indicators->tepls.emplace_back(MakeIndicator<SoftCurrencyIndicator>(row, "Soft", IndicatorType::Soft, "icon_soft_island1", true));
    // The other islands' coins; the event mine's row also has its own income. The event's and
    // the weekend's coins take their picture from their island (the event's is the running
    // event's coin).
    auto* eventIncome = MakeIndicator<SoftCurrencyPerSecIndicator>(row, "EventCoinsIncome", IndicatorType::EventCoinsIncome, "income_icon", false);
    // Hidden until a stack names its type. CurrencyIndicators::Init still reaches it, because the
    // loop over tepls does not look at what is active.
    eventIncome->GetGameObject()->SetActive(false);
    indicators->tepls.emplace_back(eventIncome);
    struct Other {
        IndicatorType type;
        Island island;
        const char* icon;
        const char* name = nullptr;  // "Soft<island number>" when none
        bool iconFromIsland = false;
    };
    const Other others[] = {{IndicatorType::SoftSecondIsland, Island::Island2, "icon_soft_island2"},
                            {IndicatorType::SoftThirdIsland, Island::Island3, "icon_soft_island3"},
                            {IndicatorType::SoftFourIsland, Island::Island4, "icon_soft_island4"},
                            {IndicatorType::SoftFiveIsland, Island::Island5, "icon_soft_island5"},
                            {IndicatorType::SoftSixIsland, Island::Island6, "icon_soft_island6"},
                            {IndicatorType::SoftContinentIsland1, Island::Continent1, "icon_soft_continent1"},
                            {IndicatorType::SoftContinentIsland2, Island::Continent2, "icon_soft_continent2"},
                            {IndicatorType::SoftContinentIsland3, Island::Continent3, "icon_soft_continent3"},
                            {IndicatorType::EventCoins, Island::EventLocation, "icon_soft_island1", "EventCoins", true},
                            {IndicatorType::SoftWeekend, Island::WeekendIsland, "icon_soft_weekend", "SoftWeekend", true}};
    for (const Other& other : others) {
        // The number is the enum value plus one, so an island whose value is 1 gives "Soft2".
        const std::string name = other.name ? other.name : "Soft" + std::to_string(static_cast<int>(other.island) + 1);
        auto* indicator = MakeIndicator<SecondSoftCurrencyIndicator>(row, name, other.type, other.icon, true);
        indicator->island = other.island;
        indicator->iconFromIsland = other.iconFromIsland;
        indicator->GetGameObject()->SetActive(false);
        indicators->tepls.emplace_back(indicator);
    }
    indicators->tepls.emplace_back(MakeIndicator<HardCurrencyIndicator>(row, "Hard", IndicatorType::Hard, "hard_currency", true));
    // The button spans 166 to 262 units below the top edge (214 minus and plus 48), which leaves
    // 28 units before the side column starts at 290. SetOverlay hides it while the row is in
    // overlay mode.
    GameObject* settings = Rect(canvas, "SettingsButton", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -214}, {96, 96});
    gameUI->settings_btn = ButtonOn(settings, "icon_settings", "", 0);
    indicators->m_Settings = settings;
    gameUI->indicators = indicators;
}

SpecialNotifyManager* BuildSideColumn(GameObject* canvas, GameObject* templates) {
    // Down the right edge, under the settings button, and no lower than the top of the first
    // shaft: more buttons than that height holds are drawn smaller (the manager fits them).
    GameObject* column = Rect(canvas, "SidePanel", {1, 1}, {1, 1}, {1, 1}, {-14, -290}, {124, 700});
    auto* layout = column->AddComponent<ui::VerticalLayoutGroup>();
    // Five full-size buttons need 5 * 116 + 4 * 18 = 652 of the column's 700 units; a sixth would
    // bring that to 786.
    layout->spacing = 18;
    layout->childAlignment = ui::TextAnchor::UpperRight;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Counts the buttons' scale in the layout, so a button drawn smaller also takes up less of the
    // column.
    layout->childScaleWidth = layout->childScaleHeight = true;
    auto* manager = column->AddComponent<SpecialNotifyManager>();
    manager->root = column;

    // The template sits under an inactive parent, so it is not drawn itself; the manager gets it
    // as its prefab.
    GameObject* object = Rect(templates, "SpecialEventButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {116, 116});
    auto* button = object->AddComponent<SpecialEventButton>();
    button->button = ButtonOn(object, "notify_button", "", 0);
    button->icon = ImageOn(Centered(object, "icon", {0, 4}, {80, 80}), "", false);
    button->notify = ImageOn(Rect(object, "badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {36, 36}), "notify_badge", false);
    // The plate is centred 4 units above the button's lower edge and is 36 high, so it hangs 14
    // units below that edge. The time label has the same rectangle and is made after the plate,
    // which draws it on top.
    GameObject* plate = Rect(object, "time_plate", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 4}, {124, 36});
    button->textImage = ImageOn(plate, "hud_panel", false);
    button->m_Time = TextOn(Rect(object, "time", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 4}, {124, 36}), "", 24);
    manager->prefab = button;
    return manager;
}

Arrows* BuildArrows(GameObject* canvas) {
    GameObject* object = Stretch(canvas, "CameraArrows");
    auto* arrows = object->AddComponent<Arrows>();
    // Over the lift's column, where they cover no button of the mine.
    arrows->arrowUp = ButtonOn(Rect(object, "arrow_up", {0, 1}, {0, 1}, {0.5f, 0.5f}, {172, -330}, {104, 104}), "arrow_up", "", 0);
    arrows->arrowDown = ButtonOn(Rect(object, "arrow_down", {0, 0}, {0, 0}, {0.5f, 0.5f}, {172, 290}, {104, 104}), "arrow_down", "", 0);
    arrows->arrowUp->GetGameObject()->SetActive(false);
    arrows->arrowDown->GetGameObject()->SetActive(false);
    return arrows;
}

void BuildBottomPanel(GameObject* canvas, GameUI* gameUI) {
    GameObject* bottom = Rect(canvas, "BottomPanel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 190});
    auto* panel = bottom->AddComponent<BottonPanelModul>();
    GameObject* normal = Stretch(bottom, "normal_root");
    GameObject* overlay = Stretch(bottom, "overlay_root");
    // SetOverlay moves this part alone, so the plate and its four buttons change parent together
    // while the blocker stays in place.
    GameObject* main = Stretch(normal, "main_part");
    ImageOn(main, "bottom_panel");
    panel->main_part = main;
    panel->normal_root = normal;
    panel->overlay_root = overlay;
    struct Entry {
        const char* name;
        const char* look;
        const char* caption;
        engine::Ref<ui::Button>* slot;
    };
    const Entry entries[] = {{"map_button", "button_blue", "BottomPanel_Map", &panel->mapButton},
                             {"shop_button", "button_green", "BottomPanel_Shop", &panel->shopButton},
                             {"boost_button", "button_orange", "BottomPanel_Boost", &panel->boostButton},
                             {"review_button", "button_blue", "BottomPanel_Mine", &panel->reviewMineButton}};
    // The centres fall at -384, -128, 128 and 384. With buttons 236 wide, a step of 256 leaves
    // gaps of 20, and the outer edges reach 502 of the 540 units on each side of the middle.
    float x = -384;
    for (const Entry& entry : entries) {
        *entry.slot = ButtonOn(Centered(main, entry.name, {x, -6}, {236, 124}), entry.look, TextLocalizer::Localize(entry.caption), 44);
        x += 256;
    }
    // A child of the canvas and not of main_part, so blocking or raising the bottom panel neither
    // hides nor moves it. BottonPanelModul::Init decides whether it is shown.
    GameObject* cheats = Rect(canvas, "cheats_button", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-76, 440}, {120, 76});
    panel->cheats_button = ButtonOn(cheats, "button_grey", "DEV", 34);
    // The lower edge at 220 clears the bottom panel's 190 units. On the reference screen the right
    // edge is at 540 + 380 = 920, left of the developer button, which starts at 1080 - 76 - 60 =
    // 944.
    GameObject* debug = Rect(canvas, "DebugPanel", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 220}, {760, 300});
    ImageOn(debug, "popup_plate");
    TextOn(Stretch(debug, "title"), "Developer panel", 44, {0.2f, 0.15f, 0.1f, 1});
    debug->SetActive(false);
    panel->debugPanel = debug;
    // Made after both roots, so it is drawn over them. Its image takes raycasts, so while active
    // it catches the taps that fall on the panel.
    GameObject* blocker = Stretch(bottom, "blocker");
    panel->blockerBottonPanel = ImageOn(blocker, "white", true, {0, 0, 0, 0.35f});
    blocker->SetActive(false);
    gameUI->bottonPanelModul = panel;
}

// A toast's plate over the whole screen and its message body, hidden until it is shown.
GameObject* ToastBody(GameObject* object, const std::string& textKey, float textLeft) {
    GameObject* body = Centered(object, "scalable", {0, 120}, {820, 260});
    ImageOn(body, "popup_plate", false);
    // The text is shifted right by textLeft and narrowed by twice as much, which keeps its right
    // edge at 800 of the plate's 820 units. With 90 it runs from 200 to 800, clear of the coin
    // that ends at 185; with 0 it runs from 20 to 800.
    TextOn(Rect(body, "text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {textLeft, 0}, {-2 * textLeft - 40, -40}), TextLocalizer::Localize(textKey), 56,
           {0.3f, 0.16f, 0.08f, 1});
    // Switches off the whole toast, backdrop included, so it appears only once this root object is
    // activated.
    object->SetActive(false);
    return body;
}

SCPopup* BuildSoftCurrencyPopup(GameObject* canvas) {
    GameObject* object = Stretch(canvas, "SCPopup");
    auto* popup = object->AddComponent<SCPopup>();
    // Transparent and closed to raycasts as built, so it does not stop a tap from reaching what
    // lies behind the toast.
    popup->back = ImageOn(Stretch(object, "back"), "white", false, {0, 0, 0, 0});
    GameObject* body = ToastBody(object, "Toast_NotEnoughCoins", 90);
    popup->m_IconCoin = ImageOn(Rect(body, "coin", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {120, 0}, {130, 130}), "icon_soft_island1", false);
    popup->scalable = body;
    return popup;
}

LacksPrestigePopup* BuildLacksPrestigePopup(GameObject* canvas) {
    GameObject* object = Stretch(canvas, "LacksPrestigePopup");
    auto* popup = object->AddComponent<LacksPrestigePopup>();
    popup->m_Back = ImageOn(Stretch(object, "back"), "white", false, {0, 0, 0, 0});
    popup->m_Scalable = ToastBody(object, "Toast_NotEnoughPrestige", 0);
    return popup;
}

NoInternetPopup* BuildNoInternetPopup(GameObject* canvas) {
    GameObject* object = Stretch(canvas, "NoInternetPopup");
    auto* popup = object->AddComponent<NoInternetPopup>();
    popup->back = ImageOn(Stretch(object, "back"), "white", false, {0, 0, 0, 0});
    ToastBody(object, "Toast_NoInternet", 0)->localScale = {1, 1, 1};
    return popup;
}

MessageToast* BuildMessageToast(GameObject* canvas) {
    GameObject* object = Stretch(canvas, "MessageToast");
    auto* toast = object->AddComponent<MessageToast>();
    toast->back = ImageOn(Stretch(object, "back"), "white", false, {0, 0, 0, 0});
    // The toasts' plate, with room for two lines of a hint.
    GameObject* body = Centered(object, "scalable", {0, 120}, {820, 260});
    ImageOn(body, "popup_plate", false);
    // ToastBody returns just the plate, while this toast also needs a reference to its label, so
    // both are built here.
    toast->message = TextOn(Rect(body, "text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -40}), "", 44, {0.3f, 0.16f, 0.08f, 1});
    toast->body = body;
    object->SetActive(false);
    return toast;
}

}  // namespace

HudPrefab::Objects HudPrefab::Build(GameObject* saleCoinsStart) {
    Objects out;
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->localPosition = {0, 3, -10};
    out.camera = cameraObject->AddComponent<ui::Camera>();
    out.camera->orthographicSize = kCameraHalfHeight;
    out.camera->backgroundColor = {0.55f, 0.78f, 0.94f, 1};
    auto* movement = cameraObject->AddComponent<CameraMovement>();
    movement->m_Camera = out.camera;
    movement->m_EventSystem = &ui::EventSystem::Current();

    GameObject* canvasObject = GameObject::Create("GameUICanvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kCanvasSortingOrder;
    canvas->FitToScreen();
    out.canvas = canvasObject;
    GameObject* templates = Stretch(canvasObject, "Templates");
    templates->SetActive(false);

    auto* gameUI = canvasObject->AddComponent<GameUI>();
    // Sets gameUI->indicators, which the fly currency setup at the end of Build reads, so this
    // must run before it.
    BuildIndicatorRow(canvasObject, gameUI);
    SpecialNotifyManager* side = BuildSideColumn(canvasObject, templates);
    Arrows* arrows = BuildArrows(canvasObject);
    BuildBottomPanel(canvasObject, gameUI);
    // The toasts answer a tap that failed, most often in a window: they are drawn above every
    // window (and the HUD row over them), or the message would be hidden behind what it answers.
    GameObject* toasts = Stretch(canvasObject, "Toasts");
    auto* toastCanvas = toasts->AddComponent<ui::Canvas>();
    toastCanvas->overrideSorting = true;
    toastCanvas->sortingOrder = kToastSortingOrder;
    SCPopup* popup = BuildSoftCurrencyPopup(toasts);
    LacksPrestigePopup* lacksPrestige = BuildLacksPrestigePopup(toasts);
    NoInternetPopup* noInternet = BuildNoInternetPopup(toasts);
    MessageToast* messageToast = BuildMessageToast(toasts);
    // The flight layers come last on the canvas, so coins are drawn over the HUD parts made before
    // them, apart from those under a canvas with its own sorting order.
    GameObject* flyWorld = Stretch(canvasObject, "FlyCurrencyWorld");
    GameObject* flyUI = Stretch(canvasObject, "FlyCurrencyUI");

    out.cameraController = GameObject::Create("CameraController")->AddComponent<CameraController>();
    out.cameraController->cameraMovement = movement;
    out.cameraController->arrowsCamera = arrows;

    out.gui = GameObject::Create("GUIController")->AddComponent<GUIController>();
    // The start-up methods of GUIController read gameUI and notifys and skip what is not set, so
    // these references must be in place before those methods run.
    out.gui->gameUI = gameUI;
    out.gui->soft_cur_popup = popup;
    out.gui->m_lacksPrestigePopup = lacksPrestige;
    out.gui->internetPopup = noInternet;
    out.gui->messageToast = messageToast;
    out.gui->notifys = side;
    out.gui->m_SaleCoinsStart = saleCoinsStart;

    out.flyCurrency = GameObject::Create("FlyCurrencyController")->AddComponent<FlyCurrencyController>();
    out.flyCurrency->m_FlyCurrencyWorld = flyWorld;
    out.flyCurrency->m_FlyCurrencyUI = flyUI;
    out.flyCurrency->m_MainCamera = out.camera;
    out.flyCurrency->m_Canvas = canvas;
    // The stop point is the Soft counter's object, found by type even if the counter is hidden.
    // Sale flights do not depend on it, as FlySaleCoins passes its own target.
    if (CurrencyIndicator* soft = gameUI->indicators->GetIndicator(IndicatorType::Soft)) out.flyCurrency->m_StopPoint = soft->GetGameObject();
    return out;
}
