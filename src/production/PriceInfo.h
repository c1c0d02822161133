#pragma once
// The upgrade cost's growth rule of a balance template.
#include "production/LevelRangeRule.h"

using PriceInfo = LevelRangeRule<struct UpgradeCostFigure>;
