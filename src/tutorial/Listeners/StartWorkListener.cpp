/*
 * Ends a step when the worker of one line begins a cycle. Init looks the worker up through Resolve
 * and then listens for card swaps in the mines, the lift and the trade, each of which runs Resolve
 * again. The watches are kept in members of this class, not in the base list, so End has to
 * release them itself.
 */
#include "tutorial/Listeners/StartWorkListener.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/Lift/LiftController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "production/Workers/Worker.h"
#include <fmt/format.h>

namespace Common::Tutorial {

void StartWorkListener::Init() {
    Resolve();
    // A card change puts a new worker on a line: that is the one to watch from then on.
    m_SwapWatch.clear();
    // Any swap leads here, even one on another line; Resolve then simply looks up the target
    // line's worker again.
    auto follow = [this](engine::Event<>& swaps) { m_SwapWatch.push_back(swaps.Subscribe([this] { Resolve(); })); };
    if (auto* mines = MinesController::Instance()) follow(mines->OnSwapsCard);
    if (auto* lift = LiftController::Instance()) follow(lift->OnSwapsCard);
    if (auto* trade = TradeController::Instance()) follow(trade->OnSwapsCard);
}

void StartWorkListener::Resolve() {
    // The old watch goes first, so a failed lookup cannot leave the step listening to a replaced
    // worker.
    m_WorkerWatch = {};
    auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
    IProductionController* controller = container ? container->GetProductionController(m_TargetLineKey.group) : nullptr;
    if (!controller) {
        engine::Debug::LogError(fmt::format("StartWorkListener >>> injected IProductionControllersContainer [{}] doesn't contain controller with production group {}",
                                            static_cast<const void*>(container), static_cast<int>(m_TargetLineKey.group)));
        return;
    }
    m_Worker = controller->GetWorker(m_TargetLineKey.id);
    if (!m_Worker) {
        engine::Debug::LogError(fmt::format("StartWorkListener >>> [IProductionController] doesn't contain worker with line id [{}]", m_TargetLineKey.id));
        return;
    }
    m_WorkerWatch = m_Worker->OnCycleStart().Subscribe([this](Worker&) { Fire(); });
}

// The swap watches must go too, or a later card change would call Resolve and start watching a
// worker after the step has ended.
void StartWorkListener::End() {
    TutorialListener::End();
    m_WorkerWatch = {};
    m_SwapWatch.clear();
    m_Worker = nullptr;
}

}  // namespace Common::Tutorial
