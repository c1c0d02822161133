#pragma once
// Asks before an item is made or raised a rarity: the item, and its bonus (an upgrade shows
// the bonus before and after). OK runs the making and closes; cancel only closes.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "equipment/Items/EquipmentDefinitions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

struct ParametersEquipment;

class MakingEquipmentWindow final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Background, m_Icon;
    engine::Ref<ui::Text> m_Title, m_Description, m_Value, m_BaseValue, m_BonusValue;
    engine::Ref<engine::GameObject> m_Arrow;
    engine::Ref<ui::Button> m_OkButton, m_CancelButton;

    void SetSetting(std::function<void()> onAccord, const EquipmentSuperManagers& item, const ParametersEquipment& parameters);

protected:
    void AtInit() override;
};

HOLLIN_CLASS(MakingEquipmentWindow, .MonoController());
