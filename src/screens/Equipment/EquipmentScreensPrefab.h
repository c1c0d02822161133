#pragma once
// Builds the equipment windows on the windows' root and the way in from the super managers'
// collection.
namespace engine {
class GameObject;
}
class EquipmentSuperManagersView;
class EquipmentItemCard;
class PanelReagents;
class SuperManagerScreensController;

class EquipmentScreensPrefab {
public:
    static EquipmentSuperManagersView* Build(engine::GameObject* windowsRoot, SuperManagerScreensController* superManagerScreens);
    static EquipmentItemCard* BuildItemCard(engine::GameObject* parent);
    // One reagent tile, 170 by 220, centred on its parent.
    static PanelReagents* BuildReagentTile(engine::GameObject* parent);
};
