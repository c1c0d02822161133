/*
 * Shows the ore's icon on the lift's pile; a clone remaps both references.
 */
#include "production/Views/LiftView.h"

#include "production/Views/MineView.h"

void LiftView::SetResourceIcons(const std::string& icon) { ShowIconOnDirectChildren(goods.Get(), icon); }

void LiftView::OnCloned(const engine::CloneMap& map) {
    map.Remap(goods);
    map.Remap(rope);
}
