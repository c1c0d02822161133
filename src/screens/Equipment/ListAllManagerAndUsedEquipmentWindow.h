#pragma once
// Lists the super managers owned, to put an item on one of them.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Equipment/EquipmentPickerRow.h"
#include "ui/Windows/Window.h"

class EquipmentSuperManagersController;

class ListAllManagerAndUsedEquipmentWindow final : public Window {
public:
    // ---- set in the scene ----
    std::vector<EquipmentPickerRow> m_Rows;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Nothing;
    // Runs after a choice (the managers' window and the profile refresh).
    std::function<void()> m_AfterChoice;

    void SetSetting(int indexEquipment, EquipmentSuperManagersController* controller);
    void UpdateWindow() { SetSetting(m_Index, m_Controller); }
    int Index() const { return m_Index; }

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    int m_Index = 0;
    EquipmentSuperManagersController* m_Controller = nullptr;
};

HOLLIN_CLASS(ListAllManagerAndUsedEquipmentWindow, .MonoController());
