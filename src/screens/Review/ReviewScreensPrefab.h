#pragma once
// The object tree of the mine review window, as the scene would hold it.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class ReviewScreensPrefab {
public:
    static engine::GameObject* BuildWindow(engine::GameObject* parent);
};

WINDOW_PREFAB(ReviewWindow, "ReviewWindow", ReviewScreensPrefab::BuildWindow);
