/*
 * Keeps the shared list of enabled controllers that the layout rebuild works from: enabling gives
 * the object a rectangle and lists the controller once, disabling takes it off.
 */
#include "platform/ui/LayoutController.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystems.h"

namespace ui {

LayoutController::LayoutController() { UiSystems::EnsureInstalled(); }

void LayoutController::OnEnable() {
    GetOrAddRect(GetGameObject());
    auto& list = UiSystems::State().layoutControllers;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void LayoutController::OnDisable() { std::erase(UiSystems::State().layoutControllers, this); }

}  // namespace ui
