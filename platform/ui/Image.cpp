/*
 * Limits the fill amount to 0 to 1, with NaN becoming 0.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace ui {

void Image::SetFillAmount(float amount) { m_FillAmount = std::isnan(amount) ? 0.f : Clamp01(amount); }

}  // namespace ui
