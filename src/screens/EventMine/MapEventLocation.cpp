#include "screens/EventMine/MapEventLocation.h"

#include <cmath>

#include "core/TextLib.h"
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
    if (!m_Timer) {
        if (engine::GameObject* open = open_part.Get()) open->SetActive(false);
        if (engine::GameObject* closed = close_part.Get()) closed->SetActive(true);
        if (ui::Text* time = m_TimeLbl.Get()) time->SetText(startsIn);
    }
    if (ui::Text* prefix = m_Prefix.Get()) {
        prefix->SetText(args.isActive ? TextLocalizer::Localize("EventMine_EndsIn") : startsIn);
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
        if (GetGameObject()->ActiveInHierarchy()) StartCountdown();
    }
}

void MapEventLocation::SetDefault() {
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
    KillTween();
    const float left = std::max(0.0f, m_Timer ? m_Timer->TimeLeft() : 0.0f);
    m_LastSeconds = static_cast<int>(std::ceil(left));
    if (ui::Text* time = m_TimeLbl.Get()) time->SetText(TextLib::ToDaysTime(left, true));
    engine::Ref<MapEventLocation> self(this);
    m_TimeTween = tween::Tween::Float(left, 0, std::max(left, 0.01f), [self](float value) {
                      if (self) self->Tick(value);
                  })
                      ->SetEase(tween::Ease::Linear)
                      ->SetTarget(this)
                      ->OnComplete([self] {
                          if (!self) return;
                          self->m_TimeTween = nullptr;
                          // The event starts or ends: its controller looks at the island again.
                          self->m_OnTimeCompleted.Invoke();
                      });
}

void MapEventLocation::Tick(float value) {
    const int seconds = static_cast<int>(value);
    if (seconds == m_LastSeconds) return;
    const std::string text = TextLib::ToDaysTime(static_cast<float>(m_LastSeconds), true);
    if (ui::Text* time = m_TimeLbl.Get(); time && time->GetText() != text) time->SetText(text);
    m_LastSeconds = seconds;
}

void MapEventLocation::KillTween() {
    if (m_TimeTween) m_TimeTween->Kill();
    m_TimeTween = nullptr;
}
