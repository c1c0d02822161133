#pragma once
// The map scene's UI: it starts the prestige side panel.
#include "platform/engine/Component.h"
#include "ui/Prestige/PrestigePanel.h"

class MapUI final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<PrestigePanel> prestigePanel;

    void Init() {
        if (PrestigePanel* panel = prestigePanel.Get()) panel->Init();
    }
};
