#pragma once
// One reagent of an item card's recipe: held/needed, in the ok colour when enough is held, and
// in the developer's test mode a plus and a minus that add or take 5.
#include "equipment/Items/EquipmentDefinitions.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct ParametersEquipment;

class ReagentsMiniPanel final : public engine::Component {
public:
    static constexpr int m_TestStep = 5;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Icon, m_Background;
    engine::Ref<ui::Text> m_Text;
    engine::Ref<ui::Button> m_Plus, m_Minus;

    // Whether enough of the reagent is held.
    bool SetSetting(const RecipeElementEquipment& element, const ParametersEquipment& parameters);
};
