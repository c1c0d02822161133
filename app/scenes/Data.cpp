#include "scenes/Data.h"

#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/Preset/ControllerPreset.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "core/Hollin/ClassInfo.h"

// Plain beans the container makes when the start scene boots, as DataClasses lists them: the
// configs provider and the constants parser.

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void DataClasses() {
    Hollin::Register<::Common::ConfigsProviding::ConfigsProvider,
                     ::ConstantsBalance::ConstantsParser,
                     ::Controllers::DataLoading::DataController,
                     ::Controllers::DataLoading::FocusController,
                     ::ControllerPreset>();
}

void DataGameScene(engine::Scene&, GameSceneParts&) {
    using engine::GameObject;
    GameObject::Create("DataController")->AddComponent<Controllers::DataLoading::DataController>();
    GameObject::Create("FocusController")->AddComponent<Controllers::DataLoading::FocusController>();
    GameObject::Create("ControllerPreset")->AddComponent<ControllerPreset>()->config = std::make_shared<PresetConfig>();
}

}  // namespace game::scenes
