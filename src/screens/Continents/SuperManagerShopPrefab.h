#pragma once
// The object tree of the super-manager shop window, as the scene would hold it.
#include <vector>

#include "platform/engine/GameObject.h"
#include "screens/Continents/SuperManagerShopWindow.h"

class SuperManagerShopPrefab {
public:
    static SuperManagerShopWindow* BuildShopWindow(engine::GameObject* windowsRoot);
    // The four tabs every super-manager window shows (managers, briefcases, equipment, mines),
    // 940 wide, centred at `pos` on `panel`.
    static SelectWindowButtonPanel* BuildTabBar(engine::GameObject* panel, ui::Vector2 pos);
    // The three gem counters, 940 wide, centred at `pos` on `panel`.
    static std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> BuildGemIndicators(engine::GameObject* panel, ui::Vector2 pos);
};
