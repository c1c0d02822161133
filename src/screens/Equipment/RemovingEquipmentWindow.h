#pragma once
// Asks before an item is dismantled and shows what it gives back.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "equipment/Items/EquipmentDefinitions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Equipment/PanelReagents.h"
#include "ui/Windows/Window.h"

struct ParametersEquipment;

class RemovingEquipmentWindow final : public Window {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<PanelReagents>> m_Panels;
    engine::Ref<ui::Button> m_TakeButton, m_CloseButton;
    engine::Ref<ui::Text> m_Nothing;

    void SetSetting(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& refund, const ParametersEquipment& parameters);

protected:
    void AtInit() override;
};

HOLLIN_CLASS(RemovingEquipmentWindow, .MonoController());
