/*
 * Applies the sorting layer and the order kept in _order to the canvas on every enable.
 */
#include "tutorial/Legacy/WindowSortingHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"

void WindowSortingHandler::OnEnable() {
    auto* canvas = GetGameObject()->GetComponent<ui::Canvas>();
    if (!canvas) {
        engine::Debug::LogError("No Canvas found " + GetGameObject()->GetName());
        return;
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = kSortingLayer;
    canvas->sortingOrder = _order;
}

void WindowSortingHandler::SetSortingOrder(int order) {
    // Stored before the canvas is looked up, so an order set while there is no canvas is still
    // used by a later OnEnable.
    _order = order;
    if (auto* canvas = GetGameObject()->GetComponent<ui::Canvas>()) canvas->sortingOrder = order;
}
