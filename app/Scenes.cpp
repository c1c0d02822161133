#include "Scenes.h"

#include "core/SceneStart/GameScenes.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/DataLoadRequesterStandin.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {
// The game scene's controllers, one object each, as the scene asset would hold them.
void BuildGameControllers(engine::Scene&) {
    using engine::GameObject;
    GameObject::Create("DataController")->AddComponent<Controllers::DataLoading::DataController>();
    GameObject::Create("FocusController")->AddComponent<Controllers::DataLoading::FocusController>();
}
}  // namespace

void RegisterScenes() {
    Localization::LocalizeMain::Install();
    Scenes::SceneContent content;
    content.game.push_back(BuildGameControllers);
    Scenes::RegisterGameScenes(std::move(content));
}

}  // namespace game
