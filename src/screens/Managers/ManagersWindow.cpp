/*
 * Shows the managers of one production line: who stands on it, who could, and the price of hiring
 * another. Settings come in through SetManagersWindow or UpdateManagersWindow; both store the
 * line's key first, then fill the list, refresh the banner and price through Validate, and select
 * the tab. Hiring and tab changes go out through the callbacks given to Init, and the arrows ask
 * the ManagerController for a neighbouring line.
 */
#include "screens/Managers/ManagersWindow.h"

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "production/ILocationsViewSource.h"
#include "production/Managers/ManagerController.h"
#include "production/ProductionMaster.h"
#include "screens/Common/WindowClose.h"
#include "screens/Continents/SuperManagerShopWindow.h"

namespace Windows::Managers {

ManagerController* ManagersWindow::Controller() { return ManagerController::Instance(); }

void ManagersWindow::AtInit() {
    if (auto* card = banner.Get()) card->Init();
    // The handlers hold a reference they test before use, so a tap that comes after the window is
    // gone does nothing.
    engine::Ref<ManagersWindow> self(this);
    if (auto* buy = add_btn.Get())
        m_BuySubscription = buy->OnClick.Subscribe([self] {
            if (self) self->ListenBuy();
        });
    WindowClose::OnTap(close_btn, this);
    if (auto* button = m_ButtonSuperManager.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->ShowSuperManagerShopWindow();
        });
    }
    if (auto* arrows = m_Arrows.Get())
        arrows->Init(
            [self] {
                if (self) self->MoveToLine(false);
            },
            [self] {
                if (self) self->MoveToLine(true);
            });
}

void ManagersWindow::Init(BuyCallback buyCallback, SwitchTypeCallback switchTypeCallback) {
    m_BuyCallback = std::move(buyCallback);
    if (auto* tabs = switcher.Get()) tabs->Init(std::move(switchTypeCallback));
}

void ManagersWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (auto* icon = m_CurrencyIcon.Get())
        if (m_Locations) icon->sprite = m_Locations->GetCurrentSpriteCurrency();
}

// Fills the window before showing it, so the first frame has the right line. Null settings are
// logged and neither change nor open it, and a window already open isn't shown again.
void ManagersWindow::SetManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool open) {
    SetViewSettings(data, category);
    if (open && data && !IsOpen()) Show();
}

// Refreshes the content but not the title or the group's set of tabs, so the settings have to
// belong to the line already on show. For another line use SetManagersWindow.
void ManagersWindow::UpdateManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool) {
    if (!data) return DebugExtension::LogError(*this, "ManagersWindow >> ManagersWindowViewSettings is null");
    m_SelectedKey = data->SelectedLine();
    if (auto* list = lines_block.Get()) list->SetViewSettings(data.get());
    Validate();
    SelectTabManageer(category);
}

void ManagersWindow::SetViewSettings(const std::shared_ptr<ManagersWindowViewSettings>& settings, ManagerType type) {
    if (!settings) return DebugExtension::LogError(*this, "ManagersWindow >> ManagersWindowViewSettings is null");
    // The key comes first because the title and Validate read it, and the tabs get their group
    // before one of them is activated below.
    m_SelectedKey = settings->SelectedLine();
    if (auto* tabs = switcher.Get()) tabs->SetGroup(m_SelectedKey.group);
    if (auto* list = lines_block.Get()) list->SetViewSettings(settings.get());
    SetTitle();
    Validate();
    SelectTabManageer(type);
}

void ManagersWindow::SetTitle() {
    auto* title = m_TitleText.Get();
    if (!title) return;
    switch (m_SelectedKey.group) {
        case ProductionGroup::Mine:
            // Shaft ids count from zero, so id 0 is titled as number 1.
            title->SetText(CompositeFormat::Format(TextLocalizer::Localize("ManagerPopup_Title_MineShaft"), {std::to_string(m_SelectedKey.id + 1)}));
            return;
        case ProductionGroup::Lift: title->SetText(TextLocalizer::Localize("ManagerPopup_Title_Elevator")); return;
        case ProductionGroup::Trade: title->SetText(TextLocalizer::Localize("ManagerPopup_Title_Warehouse")); return;
    }
    // Reached only by a group the switch doesn't name; the title then keeps its old text.
    DebugExtension::LogError(*this, "Не найден по ProductionGroup");
}

void ManagersWindow::Validate() {
    ManagerController* controller = Controller();
    if (!controller) return DebugExtension::LogError(*this, "no manager controller");
    std::shared_ptr<ManagerViewSettings> card;
    // The controller fills `card` when someone stands on the line. The banner gets a key made from
    // the manager's own group and line index, not the selected key.
    if (auto* placed = banner.Get()) {
        if (controller->HasPlacedManager(m_SelectedKey, card) && card)
            placed->SetView(card, LineKey(card->Info().Group, card->LineIndex()));
        else
            placed->SetEmpty();
        // Has to come after SetView or SetEmpty, since it follows the state they leave in the
        // banner.
        if (auto* empty = m_EmptyBanner.Get()) empty->SetActive(placed->Empty());
    }
    if (auto* buy = add_btn.Get()) buy->SetPrice(controller->GetManagerPrice(m_SelectedKey.group));
}

void ManagersWindow::ListenBuy() {
    if (m_BuyCallback) m_BuyCallback(m_SelectedKey);
    // Runs after the callback so that the banner and the price reflect the purchase.
    Validate();
}

void ManagersWindow::MoveToLine(bool right) {
    auto* production = ProductionMaster::Instance();
    ManagerController* controller = Controller();
    if (!production || !controller) return;
    // The window's own key isn't changed here; it changes when settings for the new line arrive.
    controller->SetManagersWindow(right ? production->GetRightKey(m_SelectedKey) : production->GetLeftKey(m_SelectedKey));
}

void ManagersWindow::SelectTabManageer(ManagerType type) {
    if (auto* tabs = switcher.Get()) tabs->Activate(type);
    SetActiveButtonSuperManager(type == ManagerType::Super);
}

void ManagersWindow::SetActiveButtonSuperManager(bool show) {
    ui::Button* button = m_ButtonSuperManager.Get();
    // The early return also skips the lines below, so the validator is asked only when the
    // button's visibility changes. Without a validator the button can be pressed.
    if (!button || button->GetGameObject()->ActiveSelf() == show) return;
    button->GetGameObject()->SetActive(show);
    button->interactable = !m_ButtonValidator || m_ButtonValidator->ValidateInteractiveButton();
    if (auto* hire = add_btn.Get()) hire->GetGameObject()->SetActive(!show);
}

void ManagersWindow::ShowSuperManagerShopWindow() {
    auto* shop = SuperManagerShopViewController::Instance();
    if (!shop) return DebugExtension::LogError(*this, "ManagersWindow >> no super-manager shop");
    shop->OpenWindow();
}

void ManagersWindow::SelectFirstTabManageer() {
    if (auto* tabs = switcher.Get()) tabs->ActivateFirst();
}

ManagerType ManagersWindow::GetSelectType() const { return switcher ? switcher->SelectedType : ManagerType::MineSpeed; }

// On false, `index` and `type` hold only defaults (0 and MoveSpeed), so the result must be checked
// before they are used.
bool ManagersWindow::GetIndexAndTypeSelectedManager(int& index, ManagerType& type) const {
    index = 0;
    type = ManagerType::MoveSpeed;
    const ManagerBanner* placed = banner.Get();
    if (!placed || placed->Empty()) return false;
    index = placed->ViewSettings()->Index();
    type = placed->ViewSettings()->ManagerType();
    return true;
}

// Finds the button only if the manager's card is in the list's current filling; otherwise null.
ui::Button* ManagersWindow::GetButtonManagerLine(ManagerType type, int index) const {
    ManagerLine* line = lines_block ? lines_block->GetManagerLine(type, index) : nullptr;
    return line ? line->ButtonHire() : nullptr;
}

void ManagersWindow::ContentMoveToManager(ManagerType type, int index) {
    if (auto* list = lines_block.Get()) list->ContentMoveToManager(type, index);
}

}  // namespace Windows::Managers
