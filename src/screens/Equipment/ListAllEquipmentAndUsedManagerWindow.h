#pragma once
// Lists the items held, to put one on a super manager (the one it wears takes it off).
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Equipment/EquipmentPickerRow.h"
#include "ui/Windows/Window.h"

class EquipmentSuperManagersController;

class ListAllEquipmentAndUsedManagerWindow final : public Window {
public:
    // ---- set in the scene ----
    std::vector<EquipmentPickerRow> m_Rows;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Nothing;
    // Runs after a choice (the managers' window and the profile refresh).
    std::function<void()> m_AfterChoice;

    void SetSetting(int indexManager, EquipmentSuperManagersController* controller);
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

HOLLIN_CLASS(ListAllEquipmentAndUsedManagerWindow, .MonoController());
