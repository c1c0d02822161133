#pragma once
// The event island's entry on the world map: the theme's island and icon, the countdown to
// the event's start or end, and, before the first mine has the progress the event asks for, a
// closed look. A tap opens the event's window with its action buttons.
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Timer/RefTimer.h"
#include "events/EventMine/IEventMineWindows.h"
#include "screens/Common/CountdownTween.h"
#include "screens/Map/MapLocation.h"

class MapEventLocation final : public Windows::Map::MapLocation, public IMapEventLocation {
public:
    static constexpr float m_ActiveResizeTextMaxSize = 32;
    static constexpr float m_InactiveResizeTextMaxSize = 41;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_IslandImage;
    engine::Ref<ui::Text> m_TimeLbl;
    engine::Ref<ui::Text> m_Prefix;
    engine::Ref<ui::Image> m_IconCurrency;
    std::string m_DefaultIsland;
    engine::Ref<engine::GameObject> m_TimerPart;
    ui::Vector2 m_ColdSeasonIconPivot{0.5f, 1};

    void SetEventLocation(const MapEventLocationArgs& args) override;
    void SetDefault() override;
    engine::Event<>& OnTimeCompleted() override { return m_OnTimeCompleted; }

    // The map's validation leaves this entry to its controller.
    void SetOpen(const LocationConfig&) override {}
    void SetClose() override {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { KillTween(); }
    void OnDestroy() override;

private:
    void StartCountdown();
    void KillTween();

    engine::Event<> m_OnTimeCompleted;
    std::optional<RefTimer> m_Timer;
    bool m_IsActiveTimer = false;
    CountdownTween m_Countdown;
    engine::Subscription m_Tap;
};

HOLLIN_CLASS(MapEventLocation, .MonoController().Implements<IMapEventLocation>());
