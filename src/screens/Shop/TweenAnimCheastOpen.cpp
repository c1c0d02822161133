/*
 * Builds the chest's motion from tween sequences that change the picture's scale, position, alpha
 * and sprite. Opening first puts the picture back to its resting state, then squeezes it, swaps
 * sprites and hops; hiding and closing start from whatever state the chest is in. Opening and
 * hiding share m_Sequence, so starting one kills the other, while the shine's turn and the closing
 * have handles of their own. Callbacks hold engine::Ref handles and test them before use, since an
 * animation can outlast the object it moves.
 */
#include "screens/Shop/TweenAnimCheastOpen.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace {
using tween::Tween;

// The picture's own scale along one axis, the other kept.
tween::TweenPtr ScaleAxis(engine::GameObject* target, bool x, float to, float duration) {
    engine::Ref<engine::GameObject> ref(target);
    const float from = x ? target->localScale.x : target->localScale.y;
    return Tween::Float(from, to, duration, [ref, x](float v) {
        if (!ref) return;
        (x ? ref->localScale.x : ref->localScale.y) = v;
    });
}

// One hop of `power` from where the picture is when the hop starts to `target`.
tween::TweenPtr Hop(engine::GameObject* target, engine::Vector2 to, float power, float duration) {
    engine::Ref<engine::GameObject> ref(target);
    // Shared, so the start point is kept between updates even if the callback is copied. It is
    // filled on the first update, so the hop begins where the picture stands then, not where it
    // stood when the sequence was built.
    auto from = std::make_shared<std::optional<engine::Vector2>>();
    return Tween::Float(0, 1, duration, [ref, from, to, power](float t) {
        if (!ref) return;
        if (!*from) *from = engine::Vector2{ref->localPosition.x, ref->localPosition.y};
        const engine::Vector2 start = **from;
        ref->localPosition.x = start.x + (to.x - start.x) * t;
        // A straight line plus a parabola that is zero at both ends and peaks at `power` halfway.
        // From y 0 to 100 with power 40, t = 0.5 gives 50 + 40 * 4 * 0.25 = 90.
        ref->localPosition.y = start.y + (to.y - start.y) * t + power * 4 * t * (1 - t);
    });
}

tween::TweenPtr Fade(ui::Image* image, float to, float duration) {
    engine::Ref<ui::Image> ref(image);
    return Tween::Float(image->color.a, to, duration, [ref](float a) {
        if (ref) ref->color.a = a;
    });
}
}  // namespace

// Ends only the open or hide animation; a turning shine and a running close go on.
void TweenAnimCheastOpen::Stop() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence.reset();
}

void TweenAnimCheastOpen::Reset() {
    ui::Image* image = img.Get();
    if (!image) return;
    engine::GameObject* go = image->GetGameObject();
    go->localPosition.x = default_pos.x;
    go->localPosition.y = default_pos.y;
    go->localScale = engine::Vector3::One();
    image->color.a = 1;
    if (m_ShineTween) m_ShineTween->Kill();
    m_ShineTween.reset();
    // A close still under way would set sprites 1 and 0 at its 0.15 and 0.3 second marks, in the
    // middle of the new opening.
    if (m_CloseSequence) m_CloseSequence->Kill();
    m_CloseSequence.reset();
    if (ui::Image* glow = shine.Get()) {
        glow->GetGameObject()->SetActive(false);
        glow->GetGameObject()->localScale = {0, 0, 0};
        glow->GetGameObject()->localRotation = 0;
    }
}

// Stops the shine's turn through Reset, so ShineTween has to be called after this. Without an
// image the returned sequence is empty and not played, and OnOpen does not fire.
std::shared_ptr<tween::Sequence> TweenAnimCheastOpen::PlayOpen(engine::Vector2 target) {
    Stop();
    Reset();
    ui::Image* image = img.Get();
    auto sequence = tween::Sequence::Create();
    m_Sequence = sequence;
    if (!image) return sequence;
    engine::GameObject* go = image->GetGameObject();
    engine::Ref<TweenAnimCheastOpen> self(this);
    sequence->Append(ScaleAxis(go, false, shrink_scale, shrink_time));
    sequence->AppendCallback([self] {
        if (!self || !self->img) return;
        self->img->sprite = self->Config.SpriteAt(1);
        if (ui::Image* glow = self->shine.Get()) glow->GetGameObject()->SetActive(true);
    });
    sequence->Append(ScaleAxis(go, false, 1, shrink_time));
    // Joined to the step appended just before, so hop and shine growth share the second
    // shrink_time: 0.18 + 0.18 = 0.36 seconds in all with the defaults, as OpenDuration reports.
    sequence->Join(Hop(go, target, jump_power, shrink_time));
    if (ui::Image* glow = shine.Get()) {
        engine::Ref<engine::GameObject> ref(glow->GetGameObject());
        sequence->Join(Tween::Float(0, 2, shrink_time, [ref](float s) {
            if (ref) ref->localScale = {s, s, 1};
        }));
    }
    sequence->AppendCallback([self] {
        if (!self) return;
        if (self->img) self->img->sprite = self->Config.SpriteAt(2);
        self->OnOpen.Invoke();
    });
    sequence->SetIgnoreTimeScale(true);
    sequence->SetTarget(this);
    sequence->Play();
    return sequence;
}

// OnStartHide fires at once, before the sequence is built. OnHide is the last callback and is
// queued even when neither picture is set.
std::shared_ptr<tween::Sequence> TweenAnimCheastOpen::PlayHide() {
    Stop();
    OnStartHide.Invoke();
    auto sequence = tween::Sequence::Create();
    m_Sequence = sequence;
    engine::Ref<TweenAnimCheastOpen> self(this);
    if (ui::Image* image = img.Get()) {
        engine::GameObject* go = image->GetGameObject();
        sequence->Append(ScaleAxis(go, true, small_x_scale, small_time));
        sequence->Join(ScaleAxis(go, false, small_y_scale, small_time));
        engine::Ref<engine::GameObject> ref(go);
        sequence->Join(Tween::Float(go->localPosition.y, small_distance, small_time, [ref](float y) {
            if (ref) ref->localPosition.y = y;
        }));
        sequence->Join(Fade(image, 0, small_time));
    }
    if (ui::Image* glow = shine.Get()) sequence->Join(Fade(glow, 0, small_time));
    sequence->AppendCallback([self] {
        if (self) self->OnHide.Invoke();
    });
    sequence->SetIgnoreTimeScale(true);
    sequence->SetTarget(this);
    sequence->Play();
    return sequence;
}

void TweenAnimCheastOpen::ShineTween() {
    ui::Image* glow = shine.Get();
    if (!glow) return;
    if (m_ShineTween) m_ShineTween->Kill();
    engine::Ref<engine::GameObject> ref(glow->GetGameObject());
    // Starting from the present angle keeps a restart from making the shine jump.
    const float start = ref->localRotation;
    m_ShineTween = Tween::Float(start, start + 180, 5, [ref](float angle) {
                       if (ref) ref->localRotation = angle;
                   })
                       ->SetEase(tween::Ease::Linear)
                       ->SetLoops(-1, tween::LoopType::Yoyo)
                       ->SetIgnoreTimeScale(true)
                       ->SetTarget(glow->GetGameObject());
}

void TweenAnimCheastOpen::CloseChest() {
    if (m_CloseSequence) m_CloseSequence->Kill();
    auto sequence = tween::Sequence::Create();
    m_CloseSequence = sequence;
    engine::Ref<TweenAnimCheastOpen> self(this);
    if (ui::Image* glow = shine.Get()) {
        engine::Ref<engine::GameObject> ref(glow->GetGameObject());
        const float from = ref->localScale.x;
        sequence->Insert(0, Tween::Float(from, 0, 0.3f, [ref](float s) {
            if (ref) ref->localScale = {s, s, 1};
        }));
    }
    // Timed against the shine's 0.3 second shrink: sprite 1 halfway through it, sprite 0 at its
    // end.
    sequence->InsertCallback(0.15f, [self] {
        if (self && self->img) self->img->sprite = self->Config.SpriteAt(1);
    });
    sequence->InsertCallback(0.3f, [self] {
        if (self && self->img) self->img->sprite = self->Config.SpriteAt(0);
    });
    sequence->SetIgnoreTimeScale(true);
    sequence->SetTarget(this);
    sequence->Play();
}
