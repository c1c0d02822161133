/*
 * Passes the watcher's changes of visibility on to the shaft's line, and does nothing when no line
 * is referenced.
 */
#include "production/Views/MineInactiveNotVisibleObject.h"

#include "production/Mine/MineLine.h"

namespace Render {

void MineInactiveNotVisibleObject::OnCloned(const engine::CloneMap& map) {
    // The base remaps the watched sprite, which this class does not do itself.
    OffScreenWatcher::OnCloned(map);
    map.Remap(m_MineLine);
}

void MineInactiveNotVisibleObject::BecameInvisible() {
    if (MineLine* line = m_MineLine.Get()) line->Invisible();
}

void MineInactiveNotVisibleObject::BecameVisible() {
    if (MineLine* line = m_MineLine.Get()) line->Visible();
}

}  // namespace Render
