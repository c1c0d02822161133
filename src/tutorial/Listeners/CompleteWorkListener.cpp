/*
 * Finds a line's worker in two steps, by production group and then by line id, and listens for the
 * end of its cycles. If either lookup fails, an error is logged and nothing is watched, so the
 * listener does not fire.
 */
#include "tutorial/Listeners/CompleteWorkListener.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/Workers/Worker.h"
#include <fmt/format.h>

namespace Common::Tutorial {

void CompleteWorkListener::Init() {
    auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
    IProductionController* controller = container ? container->GetProductionController(m_TargetLineKey.group) : nullptr;
    if (!controller) {
        engine::Debug::LogError(fmt::format("CompleteWorkListener >>> injected IProductionControllersContainer [{}] doesn't contain controller with production group {}",
                                            static_cast<const void*>(container), static_cast<int>(m_TargetLineKey.group)));
        return;
    }
    m_Worker = controller->GetWorker(m_TargetLineKey.id);
    if (!m_Worker) {
        engine::Debug::LogError(fmt::format("CompleteWorkListener >>> [IProductionController] doesn't contain worker with line id [{}]", m_TargetLineKey.id));
        return;
    }
    Watch(m_Worker->OnCycleComplete().Subscribe([this](Worker& worker) {
        // Cargo is read from the worker as its cycle completes. With m_OnlyWithCargo set, an
        // amount of 0 leaves the subscription waiting for a later cycle, while 1 fires.
        if (!m_OnlyWithCargo || worker.CargoAmount().Sign() > 0) Fire();
    }));
}

void CompleteWorkListener::End() {
    TutorialListener::End();
    m_Worker = nullptr;
}

}  // namespace Common::Tutorial
