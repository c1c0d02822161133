#pragma once
// A grid of booster cards, laid out row by row in the order of its children.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"
#include "screens/Boosters/BoosterCard.h"

class BoosterGridPanel final : public engine::Component {
public:
    // ---- set in the scene ----
    int m_Columns = 3;
    ui::Vector2 m_CellSize{300, 330};

    void AddItem(BoosterCard* card);
    void Clear();
    // Places the cards by their order among the panel's children.
    void Relayout();
    const std::vector<engine::Ref<BoosterCard>>& Items() const { return m_Items; }

private:
    std::vector<engine::Ref<BoosterCard>> m_Items;
};
