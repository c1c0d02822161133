#pragma once
// The collection window's overview of the mines: five slots per island, islands in the
// order the map lists them; a slot shows its mine once the mine is open.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "production/LocationKeys.h"
#include "screens/Views/MineInfo.h"

class GridMineInfo final : public engine::Component {
public:
    static constexpr int kSlotsPerIsland = 5;
    using SlotTemplate = std::function<MineInfo*(engine::GameObject* parent)>;

    // ---- set in the scene ----
    std::vector<engine::Ref<MineInfo>> mineInfos;
    // Makes the slots of the islands the scene did not lay out yet.
    SlotTemplate m_SlotTemplate;
    // Height of one slot; the shown slots stand one under the other.
    float m_SlotStep = 150;

    // Fills the slots from the map's islands, in the map's order.
    void Set(const std::vector<Island>& mapisland);
    // The shown slots, top first.
    std::vector<MineInfo*> ShownSlots() const;

private:
    MineInfo* Slot(std::size_t index, const LocationKey& key);
    void Stack();

    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    // How many slots the scene laid out itself; those keep their location keys.
    std::size_t m_SceneSlots = kUnknown;
};
