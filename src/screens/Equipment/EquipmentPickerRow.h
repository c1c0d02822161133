#pragma once
// One row of the equipment pickers: a picture, a name, a note (who wears it, what it wears)
// and the button that chooses it.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct EquipmentPickerRow {
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<ui::Image> m_Back, m_Icon;
    engine::Ref<ui::Text> m_Name, m_Note;
    engine::Ref<ui::Button> m_Button;
};
