#pragma once
// The object tree of the super-manager shop window, as the scene would hold it.
#include "platform/engine/GameObject.h"
#include "screens/Continents/SuperManagerShopWindow.h"

class SuperManagerShopPrefab {
public:
    static SuperManagerShopWindow* BuildShopWindow(engine::GameObject* windowsRoot);
};
