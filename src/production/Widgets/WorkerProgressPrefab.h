#pragma once
// The small work bar over a worker's head: a dark track and a green fill on a world canvas
// of its own, hidden until the worker shows its progress.
#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"
#include "production/Widgets/ProgressSlider.h"

namespace WorkerProgressPrefab {

constexpr const char* kTrack = "worker_progress_track";
constexpr const char* kFill = "worker_progress_fill";

// A bar `width` world units wide centred at `at` (the worker's local space).
ProgressSlider* Build(engine::GameObject* worker, ui::Vector2 at, float width);

}  // namespace WorkerProgressPrefab
