/*
 * Builds the weekend event's windows, HUD hook, map entry and case boxes as object trees in code,
 * and holds the code of two small components that drive the reward window and the side button.
 * Build creates the windows first and then hands two of them to a holder object carrying those
 * components. The builders fill the Ref fields that the window classes read, and leave prices,
 * rewards and countdowns to be set later by the windows' own setters.
 */
#include "screens/Weekend/WeekendScreens.h"

#include "core/TextLocalizer.h"
#include "events/Weekend/WeekendMineController.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Weekend/WeekendOfferWindows.h"
#include "screens/Weekend/CaseBoxView.h"
#include "production/Views/SceneLook.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "world/Locations/LocationsController.h"

using engine::GameObject;
using namespace ScreenBuilder;

void WeekendCaseRewardPresenter::ShowReward(const RewardView& view, std::shared_ptr<IReward> reward, Callback callback) {
    if (!m_Window) return;
    // The contents go in before Show, so the panel plays in with the new reward and not with an
    // earlier one.
    m_Window->SetReward(view, std::move(reward), std::move(callback));
    m_Window->Show();
}

namespace {
SpecialNotifyManager* Side() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}
}  // namespace

void WeekendHud::Refresh() {
    SpecialNotifyManager* side = Side();
    if (!side) return;
    // The side manager may come up later than this component, so the subscription is tried on
    // every Refresh until it is made, and then kept.
    if (!m_Clicked)
        m_Clicked = side->OnNotifyClicked.Subscribe([this](const std::string& type) {
            if (type == WeekendTasksWindow::m_NotifyType && m_TasksWindow) m_TasksWindow->Show();
        });
    auto* locations = LocationsController::Instance();
    auto* weekend = WeekendMineController::Instance();
    const bool there = locations && locations->CurrentIsland() == Island::WeekendIsland && weekend && weekend->IsEventEnable();
    // m_Shown starts without a value, which equals neither true nor false, so the first pass sets
    // the button either way; later passes act on a change alone.
    if (m_Shown == there) return;
    m_Shown = there;
    if (there) side->ShowNotify(WeekendTasksWindow::m_NotifyType, WeekendTasksWindow::m_NotifyIcon, false, nullptr);
    else side->HideNotify(WeekendTasksWindow::m_NotifyType);
}

namespace {
WeekendTasksWindow* BuildTasksWindow(GameObject* parent) {
    GameObject* root = PopupRoot("WeekendTasksWindow", parent);
    GameObject* panel = Picture("Panel", root, "weekend_tasks_panel", {900, 1240}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<WeekendTasksWindow>();
    window->m_Title = Label("Title", panel, {760, 90}, {0, 540}, 52);
    window->m_CloseButton = CloseButton(panel, {400, 570}, 90);
    for (int i = 0; i < WeekendTasksWindow::m_MaxRows; ++i) {
        // Rows run down from 400 in steps of 122, so the second sits at 278; plates 108 high leave
        // gaps of 14.
        const float y = 400.f - 122.f * static_cast<float>(i);
        GameObject* plate = Picture("Row" + std::to_string(i + 1), panel, "weekend_task_row", {820, 108}, {0, y}, false)->GetGameObject();
        WeekendTasksWindow::Row row;
        TextStyle dark;
        dark.color = {0.22f, 0.18f, 0.28f, 1};
        // Copied before bold is set on dark further down, so the bold style reaches the points but
        // not the task text.
        TextStyle left = dark;
        left.alignment = ui::TextAlignment::Left;
        row.m_Text = Label("Text", plate, {560, 90}, {-90, 0}, 34, {}, left);
        dark.bold = true;
        row.m_Points = Label("Points", plate, {120, 90}, {270, 0}, 36, {}, dark);
        row.m_Check = Picture("Check", plate, "weekend_task_done", {70, 70}, {370, 0}, false);
        window->m_Rows.push_back(row);
    }
    FinishPopup(root);
    return window;
}

WeekendCaseRewardWindow* BuildCaseRewardWindow(GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("WeekendCaseRewardWindow", parent);
    auto* window = root->AddComponent<WeekendCaseRewardWindow>();
    // The dimming is a sibling of the scaled panel, not its parent, so it fades in place while the
    // panel grows.
    window->m_Background = Picture("Dim", root, "white", {2400, 4000}, {}, true);
    window->m_Background->color = {0, 0, 0, 0};
    GameObject* scalable = Picture("Panel", root, "popup_plate", {700, 700}, {}, true)->GetGameObject();
    window->m_Scalable = scalable;
    TextStyle dark;
    dark.color = {0.22f, 0.18f, 0.28f, 1};
    dark.bold = true;
    Label("Title", scalable, {620, 80}, {0, 270}, 46, TextLocalizer::Localize("Weekend_CaseReward_Title"), dark);
    window->m_Image = Picture("Icon", scalable, "weekend_case_box", {260, 260}, {0, 60}, false);
    window->m_Description = Label("Amount", scalable, {600, 80}, {0, -120}, 48, {}, dark);
    window->m_Button = TextButton("Take", scalable, "button_green", {340, 110}, {0, -250}, TextLocalizer::Localize("Weekend_CaseReward_Take"), 42);
    // Init subscribes to m_Button and does nothing without one, so it has to come after the button
    // is assigned.
    window->Init();
    root->SetActive(false);
    return window;
}

// Both parts of a cell scale with size: at 260 the icon is 161.2 wide and the amount's box 247 by
// 78, at 170 the icon is 105.4 wide and the box 161.5 by 51.
WeekendRewardCell Cell(GameObject* parent, const std::string& name, ui::Vector2 pos, float size) {
    GameObject* back = Picture(name, parent, "weekend_reward_cell", {size, size}, pos, false)->GetGameObject();
    WeekendRewardCell cell;
    cell.m_Icon = Picture("Icon", back, "", {size * 0.62f, size * 0.62f}, {0, size * 0.1f}, false);
    TextStyle dark;
    dark.color = {0.22f, 0.18f, 0.28f, 1};
    dark.bold = true;
    cell.m_Amount = Label("Amount", back, {size * 0.95f, size * 0.3f}, {0, -size * 0.32f}, size * 0.2f, {}, dark);
    // Empty until a reward comes.
    cell.Set(nullptr);
    return cell;
}

void BuildFoundOfferWindow(GameObject* parent) {
    GameObject* root = PopupRoot("FoundOfferWindow", parent);
    GameObject* panel = Picture("Panel", root, "weekend_offer_panel", {860, 900}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<FoundOfferWindow>();
    Label("Title", panel, {700, 80}, {0, 370}, 50, TextLocalizer::Localize("Weekend_FoundOffer_Title"));
    window->m_CloseButton = CloseButton(panel, {380, 400}, 90);
    window->m_TimerText = Label("Timer", panel, {600, 60}, {0, 290}, 34);
    // Two cells, at x -170 and 170. SetRewardsInfo refuses any other number of rewards, so this
    // count and the offer's data must agree.
    for (int i = 0; i < 2; ++i) window->m_RewardViews.push_back(Cell(panel, "Reward" + std::to_string(i + 1), {-170.f + 340.f * static_cast<float>(i), 60}, 260));
    ui::Text* price = nullptr;
    window->m_BuyButton = TextButton("BuyButton", panel, "button_green", {400, 120}, {0, -300}, "", 44, {}, &price);
    window->m_PriceText = price;
    ui::Image* spinner = nullptr;
    // Same size and place as the buy button: ApplyOnline shows one of the two, so the offline
    // button takes over the spot without a shift.
    window->m_BuyNoInternetButton =
        OfflineTwin("NoInternetButton", panel, {400, 120}, {0, -300},
                    {.caption = TextLocalizer::Localize("Weekend_Offer_NoInternet"), .fontSize = 34, .spinnerName = "Loading", .spinnerSize = 60, .spinnerPos = {-160, 0}}, &spinner);
    window->m_LoadIcon = spinner;
    FinishPopup(root);
}

void BuildCompositeOfferWindow(GameObject* parent) {
    GameObject* root = PopupRoot("CompositeOfferWindow", parent);
    GameObject* panel = Picture("Panel", root, "weekend_offer_panel", {960, 1500}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<CompositeOfferWindow>();
    Label("Title", panel, {760, 80}, {0, 680}, 52, TextLocalizer::Localize("Weekend_CompositeOffer_Title"));
    window->m_CloseButton = CloseButton(panel, {430, 700}, 90);
    window->m_TimerText = Label("Timer", panel, {600, 56}, {0, 610}, 34);
    const char* names[] = {"Weekend_CompositeOffer_Big", "Weekend_CompositeOffer_Medium", "Weekend_CompositeOffer_Small"};
    // The order big, medium, small is the one SetPanels fills by index. With a step of 360 the
    // plates stand at y 380, 20 and -340.
    for (int i = 0; i < 3; ++i) {
        const float y = 380.f - 360.f * static_cast<float>(i);
        GameObject* plate = Picture("Panel" + std::to_string(i + 1), panel, "weekend_offer_plate", {880, 330}, {0, y}, false)->GetGameObject();
        CompositeOfferWindow::Panel p;
        Label("Name", plate, {300, 50}, {-270, 130}, 32, TextLocalizer::Localize(names[i]));
        // Three cells at x -310, -120 and 70, each 170 wide with gaps of 20; a panel with fewer
        // rewards leaves its last cells empty after the build.
        for (int c = 0; c < 3; ++c) p.m_Cells.push_back(Cell(plate, "Reward" + std::to_string(c + 1), {-310.f + 190.f * static_cast<float>(c), -20}, 170));
        // The node holds button and price together, so SetPanels hides both with one switch when
        // the product is bought and shows the mark in the same place.
        GameObject* notBought = Node("DontBuyInfo", plate, {260, 120}, {290, -20});
        ui::Text* price = nullptr;
        p.m_PurchaseButton = TextButton("Buy", notBought, "button_green", {250, 110}, {}, "", 36, {}, &price);
        p.m_TextPrice = price;
        p.m_DontBuyInfo = notBought;
        GameObject* bought = Picture("BuyInfo", plate, "weekend_task_done", {100, 100}, {290, -20}, false)->GetGameObject();
        Label("Text", bought, {260, 40}, {0, -70}, 28, TextLocalizer::Localize("Weekend_CompositeOffer_Bought"));
        bought->SetActive(false);
        p.m_BuyInfo = bought;
        window->m_CompositeOfferPanels.push_back(std::move(p));
    }
    GameObject* all = Node("LastPanel", panel, {800, 140}, {0, -620});
    Label("Name", all, {420, 60}, {-180, 0}, 34, TextLocalizer::Localize("Weekend_CompositeOffer_All"));
    ui::Text* allPrice = nullptr;
    window->m_LastPanelButton = TextButton("BuyAll", all, "button_orange", {300, 120}, {230, 0}, "", 38, {}, &allPrice);
    window->m_LastPanelPrice = allPrice;
    window->m_LastPanel = all;
    FinishPopup(root);
}

void BuildMapEntry(GameObject* board) {
    // In the sea above the first island and left of the second, in view when the map opens.
    GameObject* root = Node("WeekendIsland", board, {420, 380}, {-450, -720});
    auto* entry = root->AddComponent<WeekendMapLocation>();
    auto* picture = Picture("Island", root, "map_island_weekend", {420, 300}, {0, 30}, true);
    entry->m_Button = picture->GetGameObject()->AddComponent<ui::Button>();
    entry->m_Button->targetGraphic = picture;
    Picture("Currency", root, "icon_soft_weekend", {64, 64}, {-175, 150}, false);
    entry->m_Title = Label("Title", root, {400, 50}, {0, 150}, 34);
    GameObject* plate = Picture("TimerPlate", root, "map_price_plate", {400, 60}, {0, -150}, false)->GetGameObject();
    entry->m_TimerText = Label("Timer", plate, {380, 54}, {0, 0}, 28);
    // Off until SetEventLocation brings a timer; a later call without one switches it off again.
    root->SetActive(false);
}
}  // namespace

void WeekendScreensPrefab::Build(GameObject* windowsRoot, GameObject* mapBoard) {
    // Without a window root nothing is built, not even the map entry; without a board the windows
    // are built and the entry is left out.
    if (!windowsRoot) return;
    WeekendTasksWindow* tasks = BuildTasksWindow(windowsRoot);
    WeekendCaseRewardWindow* reward = BuildCaseRewardWindow(windowsRoot);
    BuildFoundOfferWindow(windowsRoot);
    BuildCompositeOfferWindow(windowsRoot);
    // The two components sit on an object of their own: the reward window's object is off while
    // hidden, and the presenter must be there to switch it on.
    GameObject* holder = GameObject::Create("WeekendScreens", windowsRoot);
    holder->AddComponent<WeekendCaseRewardPresenter>()->m_Window = reward;
    holder->AddComponent<WeekendHud>()->m_TasksWindow = tasks;
    if (mapBoard) BuildMapEntry(mapBoard);
}

void WeekendScreensPrefab::BuildCaseBoxes(const std::vector<GameObject*>& shafts) {
    for (std::size_t slot = 0; slot < shafts.size(); ++slot) {
        // A null shaft is passed over but keeps its number: with three slots and a gap in the
        // middle, the boxes get ids 0 and 2.
        if (!shafts[slot]) continue;
        GameObject* box = GameObject::Create("CaseBox", shafts[slot]);
        auto* view = box->AddComponent<CaseBoxView>();
        view->m_ShaftId = static_cast<int>(slot);
        // On the tunnel's floor, at the far end of the miners' walk.
        view->m_Sprite = SceneLook::SpriteAt(box, "case", "weekend_case_box", {2.75f, -0.3f}, {0.62f, 0.62f}, SceneLook::kProps + 1);
        // Starts hidden; whether the box belongs here is left to the view's Refresh. The sprite's
        // object is switched off, not the box that carries the view.
        view->m_Sprite->GetGameObject()->SetActive(false);
    }
}
