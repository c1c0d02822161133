/*
 * Links the equipment controller to its windows. Initing registers the view with the controller
 * and gives the equipment parameters their callbacks to other screens. From then on windows are
 * opened through the Show methods, which show a window first and then fill it. A choice in a
 * picker comes back through m_AfterChoice and refreshes what is on screen. The main window and the
 * confirmations need m_Controller, which Initing sets, so before that requests for them do
 * nothing.
 */
#include "screens/Equipment/EquipmentSuperManagersView.h"

#include "continents/ContinentController.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Log.h"
#include "production/Managers/ManagerController.h"
#include "ui/Hud/IDeveloperTestMode.h"
#include "platform/engine/Engine.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/Equipment/EquipmentOfferController.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "shop/ShopController.h"

MasterFSM::OperationStatus EquipmentSuperManagersView::Initing() {
    m_Controller = m_Equipment.Get();
    const bool running = m_Controller && m_Controller->IsReady();
    if (!running) engine::Debug::Log("EquipmentSuperManagersView >> equipment is off: its windows stay closed");
    // Registered even when equipment is not running, so the controller already has its view if
    // equipment is switched on later; only the button and the callbacks depend on running.
    if (m_Controller) m_Controller->SetView(this);
    if (m_OpenButton) {
        m_OpenButton->GetGameObject()->SetActive(running);
        m_OpenButton->onClick.RemoveAllListeners();
        m_OpenButton->onClick.AddListener([this] { ShowWindow(); });
    }
    if (running) BindWaysOut(*m_Controller->GetParametersEquipment());
    // The item picker's index is the manager being dressed, which is what the upgrade window is
    // refreshed with. The manager picker's index is an item, so its own callback below leaves that
    // window alone.
    auto afterChoice = [this] {
        if (auto* managers = ManagerController::Instance()) managers->UpdateManagersWindow();
        if (m_SuperManagerScreens && m_ItemPicker) m_SuperManagerScreens->UpdateUpGradeManagerWindow(m_ItemPicker->Index());
        UpdateSuperManagerEquipmentWindow();
    };
    if (m_ItemPicker) m_ItemPicker->m_AfterChoice = afterChoice;
    if (m_ManagerPicker) m_ManagerPicker->m_AfterChoice = [this] { UpdateSuperManagerEquipmentWindow(); };
    return MasterFSM::kDone;
}

// Takes back the pointer given in Initing, so the controller is not left calling a destroyed view.
void EquipmentSuperManagersView::OnDestroy() {
    if (auto* controller = m_Equipment.Get()) controller->SetView(nullptr);
}

void EquipmentSuperManagersView::BindWaysOut(ParametersEquipment& parameters) {
    parameters.OpenManager = [] {
        if (auto* shop = SuperManagerShopViewController::Instance()) shop->OpenWindow();
    };
    parameters.OpenBriefcase = [] {
        for (auto* briefcases : engine::Engine::Get().FindObjectsOfType<BriefcaseScreensController>(true)) briefcases->ShowWindow();
    };
    parameters.OpenMine = [] {
        // Redraws the mines window before it shows.
        if (auto* continents = ContinentController::Instance()) continents->OpenContinentWindow();
    };
    parameters.OpenShopWindowToOffer = [] {
        if (auto* shop = ShopController::Instance()) shop->ShowWindowAt(ShopTabs::BattlePassOffer);
    };
    // The parameters belong to the equipment controller, which may outlive this view.
    parameters.CheckTestMode = [self = engine::Ref<EquipmentSuperManagersView>(this)] {
        auto* developer = self ? self->m_DeveloperMode.Get() : nullptr;
        return developer && developer->EnableDebug();
    };
    // Asks the offer controllers in turn and stops at the first that answers true; false means
    // that none did, or that there are none.
    parameters.CheckActiveOffer = [] {
        for (auto* offers : engine::Engine::Get().FindObjectsOfType<EquipmentOfferController>(true))
            if (offers->ClickActiveOffer()) return true;
        return false;
    };
}

// An unset OpenManager is the sign that BindWaysOut has not run for these parameters, so
// BindWaysOut must go on setting it.
void EquipmentSuperManagersView::ShowWindow() {
    if (!m_MainWindow || !m_Controller) return;
    // Equipment may have been switched on after this view started.
    if (ParametersEquipment* parameters = m_Controller->GetParametersEquipment(); parameters && !parameters->OpenManager) BindWaysOut(*parameters);
    m_MainWindow->Show();
    m_MainWindow->SetSetting(m_Controller);
}

void EquipmentSuperManagersView::ShowListAllEquipmentAndUsedManagerWindow(int indexManager) {
    if (!m_ItemPicker) return;
    m_ItemPicker->Show();
    m_ItemPicker->SetSetting(indexManager, m_Controller);
}

void EquipmentSuperManagersView::ShowListManagers(int indexEquipment) {
    if (!m_ManagerPicker) return;
    m_ManagerPicker->Show();
    m_ManagerPicker->SetSetting(indexEquipment, m_Controller);
}

// Without the window, the controller or its parameters the request is dropped and onAccord is not
// called.
void EquipmentSuperManagersView::ShowMakingEquipmentWindow(std::function<void()> onAccord, const EquipmentSuperManagers& definition) {
    if (!m_MakingWindow || !m_Controller || !m_Controller->GetParametersEquipment()) return;
    m_MakingWindow->Show();
    m_MakingWindow->SetSetting(std::move(onAccord), definition, *m_Controller->GetParametersEquipment());
}

void EquipmentSuperManagersView::ShowRemovingEquipmentWindow(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& refund) {
    if (!m_RemovingWindow || !m_Controller || !m_Controller->GetParametersEquipment()) return;
    m_RemovingWindow->Show();
    m_RemovingWindow->SetSetting(std::move(onAccord), refund, *m_Controller->GetParametersEquipment());
}

// Refills the main window and the item picker only while they are on screen; a hidden one is
// filled again by the method that opens it.
void EquipmentSuperManagersView::UpdateSuperManagerEquipmentWindow() {
    if (m_MainWindow && m_MainWindow->GetGameObject()->ActiveInHierarchy()) m_MainWindow->UpdateWindow();
    if (m_ItemPicker && m_ItemPicker->GetGameObject()->ActiveInHierarchy()) m_ItemPicker->UpdateWindow();
}
