#pragma once
// Reads the lines of one SDK out of the game's log for a developer page, frame by frame: an
// attribution SDK's deep link first, then every line with the SDK's log tag, then the end.
#include <memory>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Routine.h"
#include "services/Diagnostics/GameLogReader.h"
#include "services/Diagnostics/ILogsHandler.h"
#include "services/Statistics/IDiagnostics.h"

namespace Diagnostics {

class LogsReader final {
public:
    void Init();
    // Run it on a component (StartCoroutine); `diagnostics` and `handler` must outlive it.
    engine::Routine Read(const Statistics::IDiagnostics& diagnostics, ILogsHandler& handler);
    // Tests read a log of their own.
    void SetImpl(std::unique_ptr<GameLogReader> impl) { m_Impl = std::move(impl); }

private:
    std::unique_ptr<GameLogReader> m_Impl;
};

HOLLIN_CLASS(LogsReader, .Controller("", "Init").Method("Init", &LogsReader::Init));

}  // namespace Diagnostics
