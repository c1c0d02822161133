/*
 * Passes the off-screen and on-screen callbacks of the watcher on to the trade controller, which
 * does the actual work; without a controller both do nothing.
 */
#include "production/Views/TradeInactiveNotVisibleObject.h"

#include "production/Trade/TradeController.h"

namespace Render {

void TradeInactiveNotVisibleObject::OnCloned(const engine::CloneMap& map) {
    OffScreenWatcher::OnCloned(map);
    map.Remap(m_TradeController);
}

void TradeInactiveNotVisibleObject::BecameInvisible() {
    if (TradeController* line = m_TradeController.Get()) line->Invisible();
}

void TradeInactiveNotVisibleObject::BecameVisible() {
    if (TradeController* line = m_TradeController.Get()) line->Visible();
}

}  // namespace Render
