#pragma once
// One item on the equipment window: a recipe to make ("Craft"), or an item held ("Stock")
// with its wearer, its upgrade and its dismantling. Each reagent slot shows held/needed, in
// the ok colour when enough is held.
#include <functional>
#include <string>
#include <vector>

#include "equipment/Items/EquipmentDefinitions.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Equipment/ReagentsMiniPanel.h"

struct ParametersEquipment;

class EquipmentItemCard final : public engine::Component {
public:
    enum class Mode { Craft, Stock };

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Background, m_Icon;
    engine::Ref<ui::Button> m_IconButton;
    engine::Ref<ui::Text> m_Name, m_Value, m_Description, m_UpgradeBonus, m_Wearer;
    engine::Ref<ui::Button> m_MakeButton, m_UpgradeButton, m_CrossButton;
    std::vector<engine::Ref<ReagentsMiniPanel>> m_Slots;

    struct Actions {
        std::function<void()> make, upgrade, remove, click;
    };
    // `recipe` is what the button pays: the craft's own, or the next rarity's for an upgrade;
    // none at the top rarity.
    void SetSetting(Mode mode, const EquipmentSuperManagers& item, const RecipeEquipment* recipe, const EquipmentSuperManagers* next,
                    const std::string& wearer, const ParametersEquipment& parameters, Actions actions);
};
