#pragma once
// The twin of the prestige side panel that also lists an entry per mine; it slides the same.
#include <vector>

#include "ui/Prestige/PrestigeMine.h"
#include "ui/Prestige/PrestigePanel.h"

class Prestige final : public PrestigePanel {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<PrestigeMine>> rrestigeMines;
};
