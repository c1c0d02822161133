/*
 * Builds the objects of the test mode in code. The start scene gets a bare TestController; the
 * game scene gets the tap spot, the code field, the frame rate label and the DebugController, and,
 * if the HUD has a DebugPanel object, the full cheat panel with its statistics and ads pages. The
 * helpers at the top make single controls, and Grid hands out their places in the order of the
 * calls. This code only creates components and fills their references; apart from two small click
 * handlers, the behaviour lives in the components themselves.
 */
#include "services/Testing/TestingScenePrefab.h"

#include <functional>
#include <string>

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Dev/CheatButtons.h"
#include "screens/Dev/DevInputField.h"
#include "screens/Dev/FpsShower.h"
#include "services/Testing/DebugController.h"
#include "services/Testing/DebugPanel.h"
#include "services/Testing/DevelopmentStatistics.h"
#include "services/Testing/TestController.h"

using engine::GameObject;
using ui::Vector2;

namespace {

constexpr ui::Color kDark{0.2f, 0.15f, 0.1f, 1};
// The size of every grid cell. Toggle and Grid derive their offsets from it, so a change here
// moves the whole panel and alters how many rows fit.
constexpr Vector2 kCell{264, 72};
constexpr float kCaption = 30;

ui::RectTransform* RectOf(GameObject* object) { return object->GetComponent<ui::RectTransform>(); }

DevInputField* Field(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, const std::string& placeholder) {
    ui::Image* back = ScreenBuilder::Picture(name, parent, "white", size, pos);
    back->color = {1, 1, 1, 0.95f};
    auto* field = back->GetGameObject()->AddComponent<DevInputField>();
    // The text keeps 12 units free at each side and 4 above and below: a 520 by 84 field gets a
    // 496 by 76 label.
    field->textComponent = ScreenBuilder::Label("Text", back->GetGameObject(), size - Vector2{24, 8}, {}, kCaption, placeholder,
                                                ScreenBuilder::TextStyle{.alignment = ui::TextAlignment::Left, .color = kDark, .wordWrapping = false});
    field->placeholder = placeholder;
    field->SetTextWithoutNotify("");
    return field;
}

ui::Toggle* Toggle(const std::string& name, GameObject* parent, Vector2 pos, const std::string& caption) {
    ui::Image* back = ScreenBuilder::Picture(name, parent, "button_grey", kCell, pos);
    auto* toggle = back->GetGameObject()->AddComponent<ui::Toggle>();
    toggle->targetGraphic = back;
    // The box is centred at -264 / 2 + 36 = -96 and reaches to -73. The caption, 194 wide around
    // 28, starts at -69, so the two don't touch.
    ScreenBuilder::Picture("Box", back->GetGameObject(), "white", {46, 46}, {-kCell.x / 2 + 36, 0}, false)->color = {1, 1, 1, 0.9f};
    toggle->graphic = ScreenBuilder::Picture("Checkmark", back->GetGameObject(), "cards_check", {44, 44}, {-kCell.x / 2 + 36, 0}, false);
    ScreenBuilder::Label("Text", back->GetGameObject(), {kCell.x - 70, kCell.y}, {28, 0}, 26, caption);
    return toggle;
}

// The panel's controls sit in a grid of three columns under its title and status line.
struct Grid {
    GameObject* panel;
    // The upper edge of the first row, measured from the panel's centre.
    float top;
    // The number of cells handed out so far.
    int index = 0;
    // Gives the centre of the next free cell, row by row from the left, and uses it up. With top
    // at 454 the first call gives (-276, 418); the fifth, index 4, is row 1, column 1 and gives
    // (0, 338). Columns are 276 apart and rows 80.
    Vector2 Next() {
        const int row = index / 3, column = index % 3;
        ++index;
        return {(column - 1) * (kCell.x + 12), top - row * (kCell.y + 8) - kCell.y / 2};
    }
    // Takes a cell by itself through Next, so the order of the calls is the layout.
    ui::Button* Button(const std::string& name, const std::string& caption, const std::string& look = "button_blue") {
        return ScreenBuilder::TextButton(name, panel, look, kCell, Next(), caption, kCaption, {.inset = {16, 8}});
    }
};

// Puts a cheat component on the button's own object and links the two. T needs an m_Button member;
// the component is returned so that the caller can fill further fields.
template <typename T>
T* CheatOn(ui::Button* button) {
    T* cheat = button->GetGameObject()->AddComponent<T>();
    cheat->m_Button = button;
    return cheat;
}

void BuildStatisticsPage(GameObject* panel, Vector2 size, ui::Button* open) {
    // The component sits on the panel and not on the page, so hiding the page does not switch off
    // the object that has to show it again.
    auto* info = panel->AddComponent<DevelopmentStatisticsInfo>();
    info->m_OpenPanelButton = open;
    ui::Image* page = ScreenBuilder::Picture("DevelopmentStatistics", panel, "popup_plate", size, {});
    info->m_Panel = page->GetGameObject();
    ScreenBuilder::Label("Title", page->GetGameObject(), {size.x - 80, 56}, {0, size.y / 2 - 96}, 40, "Statistics",
                         ScreenBuilder::TextStyle{.color = kDark, .bold = true});
    // For a 900 by 1280 panel the list is 780 by 1020. Three entries of 250 with two gaps of 16
    // need 782, so they fit without scrolling.
    GameObject* list = ScreenBuilder::Node("List", page->GetGameObject(), {size.x - 120, size.y - 260}, {0, -10});
    auto* layout = list->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    // The layout only places the entries; they keep the size the template gives them.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    info->m_List = list;

    // An entry: the SDK's lines and the button that shares its log.
    const float width = size.x - 120;
    // The width is captured by value because DevelopmentStatisticsInfo::Start calls the template
    // long after this function has returned.
    info->m_Template = [width](GameObject* parent) {
        GameObject* item = ScreenBuilder::Node("StatisticsItem", parent, {width, 250}, {});
        auto* entry = item->AddComponent<DevelopmentStatisticsItem>();
        // With a width of 780 the label spans -390 to 170 and the share button 190 to 390, which
        // leaves 20 between them.
        entry->m_Label = ScreenBuilder::Label("Label", item, {width - 220, 240}, {-110, 0}, 30, "",
                                              ScreenBuilder::TextStyle{.alignment = ui::TextAlignment::TopLeft, .color = kDark});
        entry->m_Button = ScreenBuilder::TextButton("ShareLog", item, "button_green", {200, 76}, {width / 2 - 100, 60}, "Share log", kCaption)
                              ->GetGameObject();
        // Shown only for an SDK whose lines the log holds.
        entry->m_Button->SetActive(false);
        return entry;
    };

    ui::Button* back = ScreenBuilder::TextButton("Back", page->GetGameObject(), "button_grey", {240, 80}, {0, -size.y / 2 + 70}, "Back", kCaption);
    // The page's own close: the open button's toggle, pressed from inside.
    back->onClick.SubscribeForever([open = engine::Ref<ui::Button>(open)] {
        // Invoking the click runs the handler that DevelopmentStatisticsInfo::Start subscribed.
        // The page is active at that moment, so the flip hides it. The Ref makes this a no-op once
        // the open button is gone.
        if (ui::Button* button = open.Get()) button->onClick.Invoke();
    });
    // Hidden at first, so that the first press of the open button shows the page rather than
    // closing it.
    page->GetGameObject()->SetActive(false);
}

// The ad test page over the panel: the two readiness lines and the two requests.
void BuildAdsTestPage(GameObject* panel, Vector2 size, ui::Button* open) {
    ui::Image* page = ScreenBuilder::Picture("TestAdsPanel", panel, "popup_plate", size, {});
    // As with the statistics, the component lives on the panel while the page it is given starts
    // hidden.
    auto* ads = panel->AddComponent<TestAdsPanel>();
    ads->m_Panel = page->GetGameObject();
    ads->m_OpenButton = open;
    GameObject* root = page->GetGameObject();
    ScreenBuilder::Label("Title", root, {size.x - 80, 56}, {0, size.y / 2 - 96}, 40, "Ads test", ScreenBuilder::TextStyle{.color = kDark, .bold = true});
    ads->m_InterstitialText = ScreenBuilder::Label("InterstitialReady", root, {size.x - 160, 48}, {0, 200}, 34, "", ScreenBuilder::TextStyle{.color = kDark});
    ads->m_RewardText = ScreenBuilder::Label("RewardReady", root, {size.x - 160, 48}, {0, 140}, 34, "", ScreenBuilder::TextStyle{.color = kDark});
    const Vector2 button{320, 84};
    // The two buttons are 320 wide and centred at -180 and 180, so 40 stays free between them.
    ads->m_InterstitialButton = ScreenBuilder::TextButton("ShowInterstitial", root, "button_blue", button, {-180, 20}, "Interstitial", kCaption, {.inset = {16, 8}});
    ads->m_RewardedButton = ScreenBuilder::TextButton("ShowRewarded", root, "button_green", button, {180, 20}, "Rewarded", kCaption, {.inset = {16, 8}});
    ads->m_CloseButton = ScreenBuilder::TextButton("Close", root, "button_grey", {240, 80}, {0, -size.y / 2 + 70}, "Back", kCaption);
    root->SetActive(false);
}

}  // namespace

// This controller has no input_field, so taps could not open anything here; it is there to apply
// the stored mode when the start scene runs its PreInit.
void TestingScenePrefab::BuildStartScene() { GameObject::Create("TestController")->AddComponent<TestController>(); }

void TestingScenePrefab::BuildGameScene(GameObject* hudCanvas) {
    // May be null. The references below take it as it is, and the code that shows or hides the
    // button checks it first.
    GameObject* cheats = hudCanvas->Find("cheats_button");
    GameObject* panelObject = hudCanvas->Find("DebugPanel");

    // The hidden spot: nothing to see in the top-left corner, above the counters.
    GameObject* spot = GameObject::Create("TestTapSpot", hudCanvas);
    auto* spotRect = spot->AddComponent<ui::RectTransform>();
    // Anchor and pivot both lie in the top-left corner, so the size grows to the right and
    // downwards from there.
    spotRect->SetAnchors({0, 1}, {0, 1});
    spotRect->SetPivot({0, 1});
    spotRect->SetSizeDelta({kSpotSize, 28});
    spotRect->SetAnchoredPosition({0, 0});
    auto* spotImage = spot->AddComponent<ui::Image>();
    spotImage->sprite = "white";
    // Fully transparent, yet the image stays in place to give the button its area.
    spotImage->color = {1, 1, 1, 0};
    auto* spotButton = spot->AddComponent<ui::Button>();
    auto* test = spot->AddComponent<TestController>();
    // Over the rock of the mine, clear of the HUD's buttons.
    DevInputField* code = Field("TestCodeField", hudCanvas, {520, 84}, {0, 240}, "Code");
    code->GetGameObject()->SetActive(false);
    // Without this reference TestTap would count the taps and stop at the missing field.
    test->input_field = code;
    // The handler is never unsubscribed, so it holds a Ref and checks it instead of keeping a bare
    // pointer to the controller.
    spotButton->onClick.SubscribeForever([ref = engine::Ref<TestController>(test)] {
        if (TestController* controller = ref.Get()) controller->TestTap();
    });

    // The frame rate, under the counters.
    ui::Text* fpsLabel = ScreenBuilder::Label("FPSShower", hudCanvas, {220, 44}, {}, 30, "FPS: -",
                                              ScreenBuilder::TextStyle{.color = {1, 1, 0.6f, 1}, .bold = true});
    auto* fpsRect = RectOf(fpsLabel->GetGameObject());
    // The label was created at a neutral position; its real one is set after the anchors, because
    // it is measured from them: 196 below the middle of the top edge.
    fpsRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    fpsRect->SetAnchoredPosition({0, -196});
    auto* fps = fpsLabel->GetGameObject()->AddComponent<FpsShower>();
    fps->m_Label = fpsLabel;
    fpsLabel->GetGameObject()->SetActive(false);

    GameObject* holder = GameObject::Create("DebugController");
    auto* debug = holder->AddComponent<DebugController>();
    debug->m_CheatsButton = cheats;
    // All that is needed to enter the test mode is built by now, so a HUD without the panel still
    // has the tap spot and the code field.
    if (!panelObject) return;

    // The HUD's developer panel grows to hold the cheats; it keeps clear of the cheats button.
    const Vector2 size{900, 1280};
    ui::RectTransform* panelRect = RectOf(panelObject);
    panelRect->SetSizeDelta(size);
    panelRect->SetAnchoredPosition({-70, 200});
    if (GameObject* title = panelObject->Find("title")) {
        ui::RectTransform* rect = RectOf(title);
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 56});
        rect->SetAnchoredPosition({0, -64});
    }
    auto* panel = panelObject->AddComponent<DebugPanel>();
    debug->debugPanel = panel;
    panel->m_Status = ScreenBuilder::Label("Status", panelObject, {size.x - 100, 44}, {0, size.y / 2 - 152}, 30, "",
                                           ScreenBuilder::TextStyle{.color = kDark});
    panel->m_FPSShower = fpsLabel->GetGameObject();
    auto* left = panelObject->AddComponent<Leftpanel>();
    panel->leftpanel = left;

    // The first row starts at 1280 / 2 - 186 = 454. The calls below use 37 cells, that is 13 rows,
    // and the last row ends at -578, inside the panel's lower edge at -640. Two more cells fit in
    // that row; a 14th row would end at -658, outside the panel, so it needs a taller panel or
    // smaller cells.
    Grid grid{panelObject, size.y / 2 - 186};
    panel->softMoney = grid.Button("softMoney", "Add coins", "button_green");
    panel->softMoneyReset = grid.Button("softMoneyReset", "Reset coins", "button_grey");
    panel->hardMoney = grid.Button("hardMoney", "Add cash", "button_green");
    panel->hardMoneyReset = grid.Button("hardMoneyReset", "Reset cash", "button_grey");
    panel->m_Tickets = grid.Button("m_Tickets", "Tickets +10", "button_green");
    panel->m_TicketsReset = grid.Button("m_TicketsReset", "Reset tickets", "button_grey");
    panel->m_Crystals = grid.Button("m_Crystals", "Add crystals", "button_green");
    panel->m_CrystalsReset = grid.Button("m_CrystalsReset", "Reset crystals", "button_grey");
    panel->skipTutor = grid.Button("skipTutor", "Skip tutorial");
    panel->m_CompleteTask = grid.Button("m_CompleteTask", "Complete task");
    panel->m_EnableStats = grid.Button("m_EnableStats", "Show FPS");
    panel->m_ButtonDeleteData = grid.Button("m_ButtonDeleteData", "Delete saves", "button_orange");
    // Toggle and Field don't know the grid, so they are passed a cell from Next; forgetting that
    // call would put two controls in one place.
    panel->m_ToggleAttribution = Toggle("m_ToggleAttribution", panelObject, grid.Next(), "Attribution");
    panel->m_ToggleAttributionSandbox = Toggle("m_ToggleAttributionSandbox", panelObject, grid.Next(), "Sandbox");
    left->updateAllShaft = grid.Button("updateAllShaft", "Shafts +10 lv");
    left->assetBundlesTestingToggle = Toggle("assetBundlesTestingToggle", panelObject, grid.Next(), "Test bundles");
    left->m_PushTest = grid.Button("m_PushTest", "Push test");
    left->SpeedUpExpedition = grid.Button("SpeedUpExpedition", "Fast expeditions");
    panel->m_ToggleIsTopBannerShow = Toggle("m_ToggleIsTopBannerShow", panelObject, grid.Next(), "Top banner");
    {
        ui::Toggle* interstitial = Toggle("InterstitialTestToggle", panelObject, grid.Next(), "Interstitials");
        // This component is tied to a toggle through m_Toggle, so CheatOn, which fills m_Button,
        // does not suit it.
        interstitial->GetGameObject()->AddComponent<InterstitialTestToggle>()->m_Toggle = interstitial;
    }
    CheatOn<BriefcaseFragmentsCheatButton>(grid.Button("BriefcaseFragments", "Case tokens"));
    CheatOn<OpenAllLocationButton>(grid.Button("OpenAllLocation", "Open locations"));
    CheatOn<TestAchievementButton>(grid.Button("TestAchievement", "Achievements"));
    CheatOn<PlaytimeTestButton>(grid.Button("PlaytimeTest", "Playtime +30m"));
    // Created before its button so that it takes the cell to the left of it, and so that the cheat
    // can be given the field on the next line.
    DevInputField* fragmentsId = Field("SuperManagerId", panelObject, kCell, grid.Next(), "Manager id");
    CheatOn<SuperManagerFragmentCheatButton>(grid.Button("SuperManagerFragments", "Fragments +30"))->m_InputField = fragmentsId;
    // Kept in a local because the page it opens is built at the end.
    ui::Button* statistics = grid.Button("Statistics", "Statistics");
    CheatOn<WalkAllFiguresButton>(grid.Button("WalkTest", "Walk test"));
    panel->m_OpenAllOffers = grid.Button("m_OpenAllOffers", "Open all offers", "button_orange");

    // The way out of the test mode: another text than the code in this field.
    auto* unlocker = panelObject->AddComponent<CheatPanelUnlocker>();
    unlocker->click_catcher = grid.Button("TestCode", "Test code", "button_grey");
    DevInputField* lockField = Field("TestCodeInput", panelObject, kCell, grid.Next(), "Code");
    // Stays hidden until CheatPanelUnlocker::AtClick shows it; its cell remains reserved, so
    // nothing moves when it appears.
    lockField->GetGameObject()->SetActive(false);
    unlocker->input_field = lockField;
    unlocker->cheats_button = cheats;

    // The shop's booster cycling and the event mine's theme and run.
    panel->m_BoosterTestMode = Toggle("m_BoosterTestMode", panelObject, grid.Next(), "Cycle boosts");
    left->_runEventButton = grid.Button("_runEventButton", "Run event", "button_green");
    // These cells have indices 33, 34 and 35, which are exactly row 11: minus, the event's name,
    // plus. A control inserted further up shifts them and can break the trio across two rows.
    left->minusEventNumber = grid.Button("minusEventNumber", "Event -");
    left->plusEventNumberText = ScreenBuilder::Label("plusEventNumberText", panelObject, kCell, grid.Next(), kCaption, "Event : None",
                                                     ScreenBuilder::TextStyle{.color = kDark});
    left->plusEventNumber = grid.Button("plusEventNumber", "Event +");

    ui::Button* adsTest = grid.Button("AdsTest", "Ads test");

    // The pages come last because each needs the button that opens it, and both take the panel's
    // full size.
    BuildStatisticsPage(panelObject, size, statistics);
    BuildAdsTestPage(panelObject, size, adsTest);
}
