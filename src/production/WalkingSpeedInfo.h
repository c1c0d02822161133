#pragma once
// The walking speed's growth rule of a balance template.
#include "production/LevelRangeRule.h"

using WalkingSpeedInfo = LevelRangeRule<struct WalkingSpeedFigure>;
