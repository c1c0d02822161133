/*
 * Runs a pulse as one tween sequence over the mask and the parent object, then puts both back
 * through SetDefault. Without a mask there is no pulse at all; without a parent the mask pulses
 * alone.
 */
#include "screens/Map/ChooseLocationAnimation.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"

void ChooseLocationAnimation::PlayAnimation() {
    if (!maskImage) return;
    engine::GameObject* entry = GetGameObject()->GetParent();
    engine::GameObject* mask = maskImage->GetGameObject();
    mask->SetActive(true);
    engine::Ref<ChooseLocationAnimation> self(this);
    auto sequence = tween::Sequence::Create();
    sequence->SetTarget(this);
    engine::Ref<ui::Image> image(maskImage.Get());
    // The fade starts from the alpha the mask has now, which is 0.7 after SetDefault.
    sequence->Append(tween::Tween::Float(maskImage->color.a, 0.3f, time, [image](float a) {
        if (image) image->color.a = a;
    }));
    // Two steps of 0.2 s make 0.4 s, longer than the default 0.35 s of the mask, so the closing
    // callback waits for the swell to settle.
    if (entry) {
        auto swell = tween::Sequence::Create();
        swell->Append(TweenHelper::TweenDoScale(entry, 1.1f, 0.2f))->Append(TweenHelper::TweenDoScale(entry, 1.0f, 0.2f));
        sequence->Join(swell);
    }
    sequence->Join(TweenHelper::TweenDoScale(mask, 1.5f, time));
    sequence->AppendCallback([self] {
        if (self) self->SetDefault();
    });
}

void ChooseLocationAnimation::SetDefault() {
    if (maskImage) {
        engine::GameObject* mask = maskImage->GetGameObject();
        mask->SetActive(false);
        maskImage->color.a = 0.7f;
        mask->localScale = {0.1f, 0.1f, 0.1f};
    }
    if (engine::GameObject* entry = GetGameObject()->GetParent()) entry->localScale = {1, 1, 1};
}
