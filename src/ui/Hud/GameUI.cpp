/*
 * Starts the parts of the HUD view: the bottom panel, the settings button and the indicator row,
 * skipping a part that is not set.
 */
#include "ui/Hud/GameUI.h"

#include "ui/Hud/HudWindows.h"

void GameUI::Init(engine::Event<int>* cameraActive) {
    if (BottonPanelModul* panel = bottonPanelModul.Get()) panel->Init(cameraActive);
    if (ui::Button* settings = settings_btn.Get()) m_Settings = settings->onClick.Subscribe([] { HudWindows::Show(HudWindows::kSettings); });
    if (CurrencyIndicators* row = indicators.Get()) row->Init();
}
