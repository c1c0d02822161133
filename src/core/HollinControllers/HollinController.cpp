#include "core/HollinControllers/HollinController.h"

#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace HollinControllers {

MasterFSM::OperationStatus HollinController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void HollinController::Init() {
    const double start = engine::Clock::Get().Seconds();
    // Scanning from this class's module takes in the game's classes and the container's own.
    m_ApplicationContext = Hollin::ApplicationContext::Create(std::unordered_set<std::string>{},
                                                              std::vector<std::type_index>{typeid(HollinController)}, true);
    // Components on inactive objects are not taken in here.
    std::vector<engine::Component*> components = engine::Engine::Get().FindObjectsOfType<engine::Component>(false);
    m_ApplicationContext->InitContext(components);
    const auto milliseconds = static_cast<long long>(std::floor((engine::Clock::Get().Seconds() - start) * 1000.0)) % 1000;
    engine::Debug::Log("Application context on first scene is [" + std::to_string(milliseconds) + "]");
}

}  // namespace HollinControllers
