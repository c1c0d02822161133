/*
 * Drives a GameLogReader from a coroutine and passes its finds to the handler, giving up the frame
 * between steps so that a large log doesn't stall the game.
 */
#include "services/Diagnostics/LogsReader.h"

namespace Diagnostics {

void LogsReader::Init() {
    if (!m_Impl) m_Impl = std::make_unique<GameLogReader>();
}

engine::Routine LogsReader::Read(const Statistics::IDiagnostics& diagnostics, ILogsHandler& handler) {
    Init();
    GameLogReader& impl = *m_Impl;
    if (auto* attribution = dynamic_cast<const Statistics::IAttributionDiagnostics*>(&diagnostics)) {
        if (auto link = attribution->GetDeepLink(); link && !link->Json().empty()) handler.OnReadEntry(link->Json());
    }
    impl.start(diagnostics.GetLogsFilter().value_or(std::string()));
    while (true) {
        impl.Pump();
        // Frames pass here while the filter finds nothing.
        while (!impl.isFinished() && !impl.hasUnreadEntry()) {
            co_await engine::NextFrame{};
            impl.Pump();
        }
        while (impl.hasUnreadEntry()) handler.OnReadEntry(impl.readAndRemoveEntry());
        // Checked only after the queue is drained, since clear() would discard waiting entries.
        if (impl.isFinished()) {
            impl.clear();
            handler.OnFinish();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace Diagnostics
