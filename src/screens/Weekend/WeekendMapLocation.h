#pragma once
// The weekend island on the world map: its picture and the countdown to the start (while the
// event waits) or to the end (while it runs). While it runs a tap enters the weekend mine and
// closes the map; before that the tap tells when it opens.
#include <optional>

#include "core/Hollin/ClassInfo.h"
#include "core/Timer/RefTimer.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class WeekendMapLocation final : public engine::Component, public IWeekendMapEntry {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<ui::Text> m_Title;

    void SetEventLocation(std::optional<RefTimer> timer, bool running) override;
    bool IsRunning() const { return m_Running; }
    // The countdown line as shown now.
    std::string TimerLine() const;
    void OnClick();

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<RefTimer> m_Timer;
    bool m_Running = false;
    int m_LastSeconds = -1;
    engine::Subscription m_Click;
};

HOLLIN_CLASS(WeekendMapLocation, .MonoController().Implements<IWeekendMapEntry>());
