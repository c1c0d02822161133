#pragma once
// The group of reset buttons of the prestige side panel.
#include <vector>

#include "ui/Prestige/PrestigeItem.h"

class PrestigeMainPart final : public engine::Component {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<PrestigeItem>> prestigeItems;

    void Init(const PrestigeItem::ResetAction& onResetPrestige) {
        for (auto& item : prestigeItems)
            if (item) item->Init(onResetPrestige);
    }
    void Set() {
        for (auto& item : prestigeItems)
            if (item) item->Set();
    }
};
