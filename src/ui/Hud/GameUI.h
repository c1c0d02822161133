#pragma once
// The HUD view of the game scene: the indicator row at the top, the bottom panel and the
// settings button.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/CurrencyIndicators.h"

class GameUI final : public engine::Component {
public:

    // ---- set in the scene ----
    engine::Ref<BottonPanelModul> bottonPanelModul;
    engine::Ref<ui::Button> settings_btn;
    engine::Ref<CurrencyIndicators> indicators;

    BottonPanelModul* BottomPanelModule() const { return bottonPanelModul.Get(); }
    CurrencyIndicators* Indicators() const { return indicators.Get(); }

    void Init(engine::Event<int>* cameraActive);

private:
    engine::Subscription m_Settings;
};
