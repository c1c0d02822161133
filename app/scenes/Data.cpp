#include "scenes/Data.h"

#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/Preset/ControllerPreset.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"

// Plain beans the container makes when the start scene boots, registered by the headers
// above: the configs provider and the constants parser.

namespace game::scenes {

void DataGameScene(engine::Scene&, GameSceneParts&) {
    using engine::GameObject;
    GameObject::Create("DataController")->AddComponent<Controllers::DataLoading::DataController>();
    GameObject::Create("FocusController")->AddComponent<Controllers::DataLoading::FocusController>();
    GameObject::Create("ControllerPreset")->AddComponent<ControllerPreset>()->config = std::make_shared<PresetConfig>();
}

}  // namespace game::scenes
