#include "ui/Hud/SideEventButton.h"

#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "platform/engine/GameObject.h"
#include "ui/Hud/IEventMineTimeLeft.h"

void SpecialEventButton::Start() {
    if (ui::Button* tap = button.Get()) m_Tap = tap->onClick.Subscribe([this] { OnClick.Invoke(this); });
}

void SpecialEventButton::ChoseBackText(bool isTime) {
    if (ui::Image* plate = textImage.Get()) plate->GetGameObject()->SetActive(isTime);
    if (ui::Text* time = m_Time.Get()) time->GetGameObject()->SetActive(isTime);
}

// A repeating one-second refresh; only the event mine's button has a countdown of its own.
// A looping delayed call reports each second as a step: its own callback would wait for an
// end that never comes.
void SpecialEventButton::OnEnable() {
    if (recall) recall->Kill();
    engine::Ref<SpecialEventButton> self = this;
    recall = tween::Tween::DelayedCall(1, nullptr, true)->SetLoops(-1, tween::LoopType::Restart)->OnStepComplete([self] {
        if (self) self->Refresh();
    });
}

void SpecialEventButton::Refresh() {
    if (Type != "EventMine") return;
    const auto* events = Hollin::Beans::Find<IEventMineTimeLeft>();
    if (ui::Text* time = m_Time.Get(); time && events) time->SetText(TextLib::ToDaysTime(events->EventTimeLeft(), true));
}

void SpecialEventButton::OnDestroy() {
    if (recall) recall->Kill();
}

void SpecialEventButton::OnCloned(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(icon);
    map.Remap(textImage);
    map.Remap(textImageWheel);
    map.Remap(m_Time);
    map.Remap(notify);
}
