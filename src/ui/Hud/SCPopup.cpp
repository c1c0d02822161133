#include "ui/Hud/SCPopup.h"

#include "ui/Hud/GUIController.h"
#include "world/Locations/LocationsController.h"

void SCPopup::ShowPopup(Island island) {
    if (GUIController* gui = GUIController::Instance())
        if (SCPopup* popup = gui->SoftCurrencyPopup()) popup->Show(island);
}

bool SCPopup::IsShowing() const { return GetGameObject() && GetGameObject()->ActiveSelf(); }

void SCPopup::Show(Island island) {
    if (ui::Image* coin = m_IconCoin.Get())
        if (LocationsController* locations = LocationsController::Instance())
            coin->sprite = locations->GetSpriteCurrency(LocationKey(island, Location::Location1));
    GetGameObject()->SetActive(true);
    if (_tween) _tween->Kill();
    engine::Ref<ui::Image> plate = back;
    engine::Ref<engine::GameObject> body = scalable;
    if (plate) plate->color.a = 0;
    if (body) body->localScale = {0, 0, 0};
    auto fade = [plate](float to, float seconds) {
        return tween::Tween::To<float>([plate] { return plate ? plate->color.a : 0.f; },
                                       [plate](float a) {
                                           if (plate) plate->color.a = a;
                                       },
                                       to, seconds);
    };
    auto scale = [body](float to, float seconds) {
        return tween::Tween::To<engine::Vector3>([body] { return body ? body->localScale : engine::Vector3{}; },
                                                 [body](engine::Vector3 s) {
                                                     if (body) body->localScale = s;
                                                 },
                                                 engine::Vector3{to, to, to}, seconds);
    };
    engine::Ref<engine::GameObject> self = GetGameObject();
    _tween = tween::Sequence::Create()
                 ->Append(fade(0.5f, show_time))
                 ->Join(scale(1, show_time))
                 ->AppendInterval(wait_time)
                 ->Append(fade(0, show_time))
                 ->Join(scale(0, show_time))
                 ->AppendCallback([self] {
                     if (self) self->SetActive(false);
                 });
    _tween->SetTarget(GetGameObject());
}

void SCPopup::OnDestroy() {
    if (_tween) _tween->Kill();
}
