#pragma once
// The fill bar lives with the workers that carry it; the widgets include it from here too.
#include "production/Widgets/ProgressSlider.h"
