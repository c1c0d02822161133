/*
 * Draws the event island on the map from the arguments its controller passes in, and counts down
 * to the next change of the event. SetEventLocation stores the timer and sets the look, while
 * SetDefault drops the timer and returns to the closed look. The stored timer outlives the
 * countdown: disabling the object stops the counting, and enabling it starts again from the time
 * left. When the countdown completes, OnTimeCompleted tells the listeners.
 */
#include "screens/EventMine/MapEventLocation.h"

#include "core/TextLocalizer.h"
#include "events/EventMine/EventMineController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

void MapEventLocation::Start() {
    MapLocation::Start();
    m_Tap = OnClick.Subscribe([](MapLocation*) {
        if (auto* events = EventMineController::Instance()) events->ShowOpenWindow(true);
    });
}

void MapEventLocation::OnDestroy() {
    KillTween();
    MapLocation::OnDestroy();
}

void MapEventLocation::OnEnable() {
    if (m_Timer) StartCountdown();
}

void MapEventLocation::SetEventLocation(const MapEventLocationArgs& args) {
    if (engine::GameObject* timerPart = m_TimerPart.Get()) timerPart->SetActive(args.unlocked);
    if (args.timer) m_Timer = *args.timer;
    else m_Timer.reset();
    m_IsActiveTimer = args.isActive;
    const std::string startsIn = TextLocalizer::Localize("EventMine_Map_StartsIn");
    // Without a timer there is nothing to count, so the entry looks closed whatever args.unlocked
    // says, and the time label holds the "starts in" text.
    if (!m_Timer) {
        if (engine::GameObject* open = open_part.Get()) open->SetActive(false);
        if (engine::GameObject* closed = close_part.Get()) closed->SetActive(true);
        if (ui::Text* time = m_TimeLbl.Get()) time->SetText(startsIn);
    }
    if (ui::Text* prefix = m_Prefix.Get()) {
        prefix->SetText(args.isActive ? TextLocalizer::Localize("EventMine_EndsIn") : startsIn);
        // Caps the size at 32 without enlarging smaller text: 41, as SetDefault leaves it, becomes
        // 32, while 28 stays 28.
        prefix->fontSize = std::min(prefix->fontSize, m_ActiveResizeTextMaxSize);
    }
    if (ui::Image* island = m_IslandImage.Get()) island->sprite = args.islandSprite;
    if (ui::Image* image = icon.Get()) {
        image->sprite = args.iconSprite;
        if (args.coldSeason)
            if (auto* rect = image->GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetPivot(m_ColdSeasonIconPivot);
    }
    if (ui::Text* text = label.Get()) text->SetText(args.label);
    if (ui::Image* currency = m_IconCurrency.Get()) currency->sprite = args.currencySprite;
    if (m_Timer) {
        if (engine::GameObject* open = open_part.Get()) open->SetActive(args.unlocked);
        if (engine::GameObject* closed = close_part.Get()) closed->SetActive(!args.unlocked);
        SetShadow(!args.unlocked);
        // On an inactive map the countdown waits; OnEnable starts it from the stored timer.
        if (GetGameObject()->ActiveInHierarchy()) StartCountdown();
    }
}

void MapEventLocation::SetDefault() {
    // The timer has to go as well as the countdown, or the next OnEnable would start counting
    // again.
    m_Timer.reset();
    KillTween();
    if (ui::Text* prefix = m_Prefix.Get()) {
        prefix->SetText(TextLocalizer::Localize("EventMine_Map_StartsIn"));
        prefix->fontSize = m_InactiveResizeTextMaxSize;
    }
    if (ui::Image* island = m_IslandImage.Get()) island->sprite = m_DefaultIsland;
    if (engine::GameObject* open = open_part.Get()) open->SetActive(false);
    if (engine::GameObject* closed = close_part.Get()) closed->SetActive(true);
}

void MapEventLocation::StartCountdown() {
    // The event starts or ends: its controller looks at the island again.
    m_Countdown.Start(m_TimeLbl, m_Timer ? m_Timer->TimeLeft() : 0.0f, this, [this] { m_OnTimeCompleted.Invoke(); });
}

void MapEventLocation::KillTween() { m_Countdown.Stop(); }
