#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Common::MdCsvConfig {

class EditorCoroutineProvider {
public:
    // Runs the routine on `host`, or without one on the shared routine runner.
    static engine::RoutineHandle DoCoroutine(engine::Routine routine, engine::Component* host = nullptr);
};

}  // namespace Common::MdCsvConfig
