#pragma once
// One reagent as a tile: its icon on its rarity's background and a text on the bottom plate
// (the count held on the reagents tab, what comes back on the dismantling window).
#include <string>

#include "equipment/Items/EquipmentDefinitions.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PanelReagents final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Icon, m_Background, m_BottomPlate;
    engine::Ref<ui::Text> m_Text;

    // A rarity the view table lacks keeps the tile's last look.
    void SetSetting(const ResourceSuperManagers& reagent, const EquipmentSuperManagersViewConfig* viewConfig, const std::string& text);
};
