/*
 * Destroys the current trade view, whatever number is passed.
 */
#include "production/Scenery/TradeVisual.h"

void TradeVisual::ChangeView(int) {
    if (auto* view = viewTrade.Get()) engine::Object::Destroy(view);
}
