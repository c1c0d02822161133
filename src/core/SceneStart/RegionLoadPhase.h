#pragma once

namespace Common::Analytics {

// The start-scene stage of region detection; only its name is used.
struct RegionLoadPhase {};

}  // namespace Common::Analytics
