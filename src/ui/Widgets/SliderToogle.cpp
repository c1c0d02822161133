/*
 * Runs an on/off switch whose knob is placed by its anchors. Init binds the tap to Switch, which
 * tweens the anchors to the other half; only when that tween completes do the state, the sprite
 * and color, and then the event follow. Until then IsOn gives the old state. SetToogle places the
 * knob and applies the state directly.
 */
#include "ui/Widgets/SliderToogle.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"

namespace {

// The knob covers the right half when on, the left half when off.
ui::Vector2 KnobMin(bool on) { return on ? ui::Vector2{0.5f, 0} : ui::Vector2{0, 0}; }
ui::Vector2 KnobMax(bool on) { return on ? ui::Vector2{1, 1} : ui::Vector2{0.5f, 1}; }

ui::RectTransform* KnobRect(ui::Image* knob) { return knob ? knob->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr; }

}  // namespace

// Leaves out tween, m_Bound and onValueChange: a copy starts with no slide, no listeners of its
// own event, and unbound, so that Init can bind it.
SliderToogle::SliderToogle(const SliderToogle& other)
    : engine::Component(other),
      swithbutton(other.swithbutton),
      background(other.background),
      toogle(other.toogle),
      activeColor(other.activeColor),
      disactiveColor(other.disactiveColor),
      activeSprite(other.activeSprite),
      disactiveSprite(other.disactiveSprite),
      switchSliderState(other.switchSliderState) {}

void SliderToogle::OnCloned(const engine::CloneMap& map) {
    map.Remap(swithbutton);
    map.Remap(background);
    map.Remap(toogle);
}

void SliderToogle::Init() {
    // A second listener would make one tap switch twice. The flag is set only once a button is
    // found, so Init can be called again after one is assigned.
    if (m_Bound) return;
    if (ui::Button* button = swithbutton.Get()) {
        m_Bound = true;
        engine::Ref<SliderToogle> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Switch();
        });
    }
}

void SliderToogle::SetToogle(bool isOn) {
    if (ui::RectTransform* rect = KnobRect(toogle.Get())) rect->SetAnchors(KnobMin(isOn), KnobMax(isOn));
    switchSliderState = isOn ? SwitchSliderState::On : SwitchSliderState::Off;
    ApplyLook();
}

void SliderToogle::ApplyLook() {
    const bool on = IsOn();
    if (ui::Image* knob = toogle.Get()) knob->sprite = on ? activeSprite : disactiveSprite;
    if (ui::Image* back = background.Get()) back->color = on ? activeColor : disactiveColor;
}

void SliderToogle::Switch() {
    // A tap during the slide lands the previous one first, with its state change and event.
    if (tween) {
        // Moved to a local because the completion callback resets the member; the local keeps the
        // tween alive until Complete returns.
        tween::TweenPtr previous = std::move(tween);
        previous->Complete();
    }
    // Read only after the earlier slide has landed. A second tap while sliding from off to on
    // therefore sees on, and slides back to off.
    const bool from = IsOn();
    ui::RectTransform* rect = KnobRect(toogle.Get());
    engine::Ref<ui::RectTransform> knob(rect);
    engine::Ref<SliderToogle> self(this);
    // Starts from the anchors the knob really has; the computed ones stand in when there is no
    // rect.
    const ui::Vector2 startMin = rect ? rect->GetAnchorMin() : KnobMin(from);
    const ui::Vector2 startMax = rect ? rect->GetAnchorMax() : KnobMax(from);
    tween = tween::Tween::Float(0, 1, kSwitchSeconds,
                                [knob, from, startMin, startMax](float t) {
                                    if (!knob) return;
                                    const ui::Vector2 endMin = KnobMin(!from), endMax = KnobMax(!from);
                                    // Linear in t: sliding from off to on, the knob spans x 0.25
                                    // to 0.75 at t = 0.5.
                                    knob->SetAnchors({startMin.x + (endMin.x - startMin.x) * t, startMin.y + (endMin.y - startMin.y) * t},
                                                     {startMax.x + (endMax.x - startMax.x) * t, startMax.y + (endMax.y - startMax.y) * t});
                                })
                ->SetTarget(this)
                ->OnComplete([self, from] {
                    if (!self) return;
                    // Tween, state and look are settled before the event, so a listener that asks
                    // IsOn gets the new value.
                    self->tween.reset();
                    self->switchSliderState = from ? SwitchSliderState::Off : SwitchSliderState::On;
                    self->ApplyLook();
                    self->onValueChange.Invoke(!from);
                });
}

void SliderToogle::OnDestroy() {
    // Stops a slide in progress without waiting for the knob to arrive.
    if (tween) tween->Kill();
    tween.reset();
}
