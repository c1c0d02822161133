#include "Scenes.h"

#include "core/SceneStart/GameScenes.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/DataLoadRequesterStandin.h"
#include "platform/engine/GameObject.h"
#include "production/BalanceController.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/EventCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Rewards/RewardMaster.h"

namespace game {

namespace {
// The game scene's controllers, one object each, as the scene asset would hold them.
void BuildGameControllers(engine::Scene&) {
    using engine::GameObject;
    GameObject::Create("DataController")->AddComponent<Controllers::DataLoading::DataController>();
    GameObject::Create("FocusController")->AddComponent<Controllers::DataLoading::FocusController>();
    GameObject::Create("BalanceController")->AddComponent<BalanceController>();
    GameObject::Create("RewardMaster")->AddComponent<RewardMaster>();
    GameObject* currencies = GameObject::Create("Currencies");
    currencies->AddComponent<SoftCurrencyController>();
    currencies->AddComponent<HardCurrencyController>();
    currencies->AddComponent<ContinentCurrencyController>();
    currencies->AddComponent<EventCurrencyController>();
}
}  // namespace

void RegisterScenes() {
    Scenes::SceneContent content;
    content.game.push_back(BuildGameControllers);
    content.game.push_back([](engine::Scene&) { WindowSystemBuilder::Build(); });
    Scenes::RegisterGameScenes(std::move(content));
}

}  // namespace game
