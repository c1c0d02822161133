#include "ui/Hud/SideEventButton.h"

#include "platform/engine/GameObject.h"

void SpecialEventButton::Start() {
    if (ui::Button* tap = button.Get()) m_Tap = tap->onClick.Subscribe([this] { OnClick.Invoke(this); });
}

void SpecialEventButton::ChoseBackText(bool isTime) {
    if (ui::Image* plate = textImage.Get()) plate->GetGameObject()->SetActive(isTime);
    if (ui::Text* time = m_Time.Get()) time->GetGameObject()->SetActive(isTime);
}

// A repeating one-second refresh; only the event mine's button has a countdown of its own,
// and the event mine is not in this game yet, so the refresh has nothing to do.
void SpecialEventButton::OnEnable() {
    if (recall) recall->Kill();
    engine::Ref<SpecialEventButton> self = this;
    recall = tween::Tween::DelayedCall(1, [self] {
                 if (self) self->Refresh();
             })->SetLoops(-1, tween::LoopType::Restart);
}

void SpecialEventButton::Refresh() {}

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
