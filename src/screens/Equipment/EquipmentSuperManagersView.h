#pragma once
// The equipment windows as the equipment controller drives them: the main window, the two
// pickers and the two confirmations. Hands itself to the controller when the scene starts and
// opens the main window from the super managers' collection.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/IEquipmentSuperManagersView.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "screens/Equipment/ListAllEquipmentAndUsedManagerWindow.h"
#include "screens/Equipment/ListAllManagerAndUsedEquipmentWindow.h"
#include "screens/Equipment/MakingEquipmentWindow.h"
#include "screens/Equipment/RemovingEquipmentWindow.h"
#include "screens/Equipment/SuperManagerEquipmentWindow.h"
#include "ui/Hud/IDeveloperTestMode.h"

struct ParametersEquipment;
class SuperManagerScreensController;

class EquipmentSuperManagersView final : public engine::Component,
                                         public MasterFSM::IControlEntity,
                                         public IEquipmentSuperManagersView,
                                         public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<SuperManagerEquipmentWindow> m_MainWindow;
    engine::Ref<ListAllEquipmentAndUsedManagerWindow> m_ItemPicker;
    engine::Ref<ListAllManagerAndUsedEquipmentWindow> m_ManagerPicker;
    engine::Ref<MakingEquipmentWindow> m_MakingWindow;
    engine::Ref<RemovingEquipmentWindow> m_RemovingWindow;
    // The collection's way in; shown while equipment runs.
    engine::Ref<ui::Button> m_OpenButton;
    engine::Ref<SuperManagerScreensController> m_SuperManagerScreens;

    MasterFSM::OperationStatus Initing() override;

    void ShowWindow() override;
    void ShowListAllEquipmentAndUsedManagerWindow(int indexManager) override;
    void ShowListManagers(int indexEquipment) override;
    void ShowMakingEquipmentWindow(std::function<void()> onAccord, const EquipmentSuperManagers& definition) override;
    void ShowRemovingEquipmentWindow(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& refund) override;
    void UpdateSuperManagerEquipmentWindow() override;

protected:
    void OnDestroy() override;

private:
    // The ways from the equipment windows to the other screens, and the checks they ask.
    void BindWaysOut(ParametersEquipment& parameters);

    EquipmentSuperManagersController* m_Controller = nullptr;
    Hollin::InjectOptional<EquipmentSuperManagersController> m_Equipment{this};
    Hollin::InjectOptional<IDeveloperTestMode> m_DeveloperMode{this};
};

HOLLIN_CLASS(EquipmentSuperManagersView, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameSceneEndPhase", 5520));
