/*
 * Moves a routine into the runner that will step it, the given component or the shared
 * CoroutineProvider, and returns that runner's handle.
 */
#include "EditorCoroutineProvider.h"

#include "core/Common/CoroutineProvider.h"

namespace Common::MdCsvConfig {

engine::RoutineHandle EditorCoroutineProvider::DoCoroutine(engine::Routine routine, engine::Component* host) {
    if (host) return host->StartCoroutine(std::move(routine));
    return Common::Utils::CoroutineProvider::DoCoroutine(std::move(routine));
}

}  // namespace Common::MdCsvConfig
