/*
 * Makes tweens for single properties of images, rects and objects, which Chain joins into a
 * sequence. Every step tests its target through a Ref, so a tween that outlives its target does
 * nothing instead of touching a lost object. The two rotations run a progress from 0 to 1 and work
 * out the angle from a start read when the step begins.
 */
#include "screens/Briefcases/BriefcaseTweens.h"

#include <cmath>
#include <memory>

namespace BriefcaseTweens {

using tween::Ease;
using tween::Tween;
using tween::TweenPtr;

TweenPtr Alpha(engine::Ref<ui::Image> image, float to, float seconds, Ease ease) {
    return Tween::To<float>([image] { return image ? image->color.a : 0.f; }, [image](float a) {
        if (image) image->color.a = a;
    }, to, seconds)->SetEase(ease);
}

// Reads only x as the start and writes all three axes, so an uneven scale becomes uniform at the
// first step.
TweenPtr Scale(engine::Ref<engine::GameObject> object, float to, float seconds, Ease ease) {
    return Tween::To<float>([object] { return object ? object->localScale.x : 0.f; }, [object](float s) {
        if (object) object->localScale = {s, s, s};
    }, to, seconds)->SetEase(ease);
}

TweenPtr RotateTo(engine::Ref<engine::GameObject> object, float degrees, float seconds, Ease ease) {
    // The start is read when the step begins, so the way is the shortest from there.
    auto from = std::make_shared<float>(0.f);
    auto tween = Tween::Float(0, 1, seconds, [object, from, degrees](float t) {
        if (!object) return;
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the object turns on to 370, the same direction as 10, instead of nearly a full
        // turn back.
        float delta = std::remainder(degrees - *from, 360.f);
        object->localRotation = *from + delta * t;
    });
    tween->OnStart([object, from] {
        if (object) *from = object->localRotation;
    });
    return tween->SetEase(ease);
}

TweenPtr RotateBy(engine::Ref<engine::GameObject> object, float degrees, float seconds, Ease ease) {
    // Shared by both callbacks, because the start callback writes the value that the step callback
    // reads after this function has returned.
    auto from = std::make_shared<float>(0.f);
    auto tween = Tween::Float(0, 1, seconds, [object, from, degrees](float t) {
        // The turn is not shortened as in RotateTo: 360 degrees from 30 runs to 390, a full turn.
        if (object) object->localRotation = *from + degrees * t;
    });
    tween->OnStart([object, from] {
        if (object) *from = object->localRotation;
    });
    return tween->SetEase(ease);
}

TweenPtr AnchoredY(engine::Ref<ui::RectTransform> rect, float to, float seconds, Ease ease) {
    return Tween::To<float>([rect] { return rect ? rect->GetAnchoredPosition().y : 0.f; }, [rect](float y) {
        // x is read afresh at each step, so a change to x made meanwhile is kept.
        if (rect) rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
    }, to, seconds)->SetEase(ease);
}

TweenPtr LocalY(engine::Ref<engine::GameObject> object, float to, float seconds, Ease ease) {
    return Tween::To<float>([object] { return object ? object->localPosition.y : 0.f; }, [object](float y) {
        if (object) object->localPosition.y = y;
    }, to, seconds)->SetEase(ease);
}

// The steps run one after another in list order; an empty list gives a sequence without steps.
std::shared_ptr<tween::Sequence> Chain(std::initializer_list<TweenPtr> steps) {
    auto seq = tween::Sequence::Create();
    for (const auto& step : steps) seq->Append(step);
    return seq;
}

}  // namespace BriefcaseTweens
