/*
 * Shows a countdown on a map entry and lets a tap enter the weekend mine while the event runs.
 * SetEventLocation brings in the timer and the running flag; Update then rewrites the text, and
 * OnClick checks the same flag.
 */
#include "screens/Weekend/WeekendMapLocation.h"

#include <cmath>

#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "events/Weekend/WeekendMineController.h"
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowController.h"
#include "screens/Map/MapWindow.h"

void WeekendMapLocation::Awake() {
    if (!m_Button) return;
    engine::Ref<WeekendMapLocation> self(this);
    m_Click = m_Button->onClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void WeekendMapLocation::SetEventLocation(std::optional<RefTimer> timer, bool running) {
    m_Timer = timer;
    m_Running = running;
    // The floored time left is at least 0, so -1 differs from it and the Update call below writes
    // the text at once, even if the second is unchanged but the running flag has flipped.
    m_LastSeconds = -1;
    GetGameObject()->SetActive(timer.has_value());
    if (m_Title) m_Title->SetText(TextLocalizer::Localize("Weekend_Map_Title"));
    Update();
}

std::string WeekendMapLocation::TimerLine() const {
    if (!m_Timer) return {};
    const float left = std::max(0.0f, m_Timer->TimeLeft());
    return TextLocalizer::Localize(m_Running ? "Weekend_Map_EndsIn" : "Weekend_Map_StartsIn") + " " + TextLib::ToDaysTime(left, true);
}

void WeekendMapLocation::Update() {
    if (!m_Timer || !m_TimerText) return;
    const int seconds = static_cast<int>(std::floor(std::max(0.0f, m_Timer->TimeLeft())));
    // The line is formatted once a second rather than every frame: 12.9 and 12.1 both floor to 12.
    if (seconds == m_LastSeconds) return;
    m_LastSeconds = seconds;
    m_TimerText->SetText(TimerLine());
}

void WeekendMapLocation::OnClick() {
    auto* weekend = WeekendMineController::Instance();
    if (!m_Running || !weekend) return;
    weekend->OpenShaft();
    if (auto* windows = WindowController::Instance())
        if (auto* map = windows->GetWindow<MapWindow>(); map && map->IsOpen()) map->Close();
}
