/*
 * Builds the toast's tween sequence and hands it back; the caller keeps it and passes it in as the
 * running one next time, as Toast::Play does.
 */
#include "ui/Hud/ToastTween.h"

namespace hud {

tween::TweenPtr PlayToast(const tween::TweenPtr& running, engine::GameObject* toast, engine::Ref<ui::Image> plate,
                          engine::Ref<engine::GameObject> body, float showTime, float waitTime) {
    toast->SetActive(true);
    // Left alive, the earlier sequence would go on writing alpha and scale, and its last callback
    // would hide the toast in the middle of the new showing.
    if (running) running->Kill();
    if (plate) plate->color.a = 0;
    if (body) body->localScale = {0, 0, 0};
    // The plate is captured by value and tested at each step, since it may be gone before the
    // tween ends.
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
    engine::Ref<engine::GameObject> self = toast;
    auto sequence = tween::Sequence::Create()->Append(fade(0.5f, showTime));
    if (body) sequence->Join(scale(1, showTime));
    // With showTime 0.3 and waitTime 2 the fade out starts at 2.3 s and the toast hides at 2.6 s.
    sequence->AppendInterval(waitTime)->Append(fade(0, showTime));
    if (body) sequence->Join(scale(0, showTime));
    sequence->AppendCallback([self] {
        if (self) self->SetActive(false);
    });
    sequence->SetTarget(toast);
    return sequence;
}

}  // namespace hud
