#include "core/Tweens/TweenHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using tween::Tween;

namespace {

// Both spellings of the transform kind are the game's own lines.
const std::string kTransform = "трансформ";
const std::string kEngineTransform = "Transform";

float WorldRotation(const GameObject& go) {
    float angle = 0;
    for (const GameObject* g = &go; g; g = g->GetParent()) angle += g->localRotation;
    return angle;
}

void SetWorldRotation(GameObject& go, float angle) {
    const float parent = go.GetParent() ? WorldRotation(*go.GetParent()) : 0.0f;
    go.localRotation = angle - parent;
}

// `kind` is one of the names above, held by address: a copy in each getter and setter was two
// more allocations for every tween made here.
template <typename V, typename Read, typename Write>
std::shared_ptr<tween::Tweener<V>> Guarded(GameObject* target, V endValue, V lostValue, float duration, const std::string& kind, Read read,
                                           Write write, bool registerTarget = true) {
    Ref<GameObject> ref(target);
    const std::string* name = &kind;
    auto t = Tween::To<V>(
        [ref, lostValue, name, read] {
            if (ref) return read(*ref);
            TweenHelper::Lost(*name);
            return lostValue;
        },
        [ref, name, write](V value) {
            if (ref) write(*ref, value);
            else TweenHelper::Lost(*name);
        },
        endValue, duration);
    if (registerTarget) t->SetTarget(target, false);
    return t;
}

auto Position = [](GameObject& g) { return g.GetPosition(); };
auto SetPosition = [](GameObject& g, Vector3 v) { g.SetPosition(v); };
auto LocalPosition = [](GameObject& g) { return g.localPosition; };
auto SetLocalPosition = [](GameObject& g, Vector3 v) { g.localPosition = v; };
auto LocalScale = [](GameObject& g) { return g.localScale; };
auto SetLocalScale = [](GameObject& g, Vector3 v) { g.localScale = v; };

// One coordinate of a vector the object keeps (its position, local position or scale); the
// others stay as they are at each step.
template <typename Read, typename Write>
std::shared_ptr<tween::Tweener<float>> Axis(GameObject* target, float endValue, float duration, float Vector3::*axis, Read read, Write write) {
    return Guarded<float>(
        target, endValue, endValue, duration, kTransform, [axis, read](GameObject& g) { return read(g).*axis; },
        [axis, read, write](GameObject& g, float value) {
            Vector3 v = read(g);
            v.*axis = value;
            write(g, v);
        });
}

}  // namespace

void TweenHelper::Lost(const std::string& kind) { engine::Debug::LogError("опять " + kind + " кто-то убил, а твину нет"); }

TweenHelper::TweenerPtr<Vector3> TweenHelper::TweenDOMove(GameObject* target, Vector3 endValue, float duration, bool snapping) {
    return Guarded<Vector3>(target, endValue, endValue, duration, kTransform, Position, SetPosition)->SetSnapping(snapping);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOMoveX(GameObject* target, float endValue, float duration, bool snapping) {
    return Axis(target, endValue, duration, &Vector3::x, Position, SetPosition)->SetSnapping(snapping);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOMoveY(GameObject* target, float endValue, float duration, bool snapping) {
    return Axis(target, endValue, duration, &Vector3::y, Position, SetPosition)->SetSnapping(snapping);
}

TweenHelper::TweenerPtr<Vector3> TweenHelper::TweenDOLocalMove(GameObject* target, Vector3 endValue, float duration, bool snapping) {
    return Guarded<Vector3>(target, endValue, endValue, duration, kTransform, LocalPosition, SetLocalPosition)->SetSnapping(snapping);
}

TweenHelper::TweenerPtr<Vector3> TweenHelper::TweenDOLocalMove(GameObject* target, float endValue, float duration, bool snapping) {
    return TweenDOLocalMove(target, Vector3{endValue, endValue, endValue}, duration, snapping);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOLocalMoveX(GameObject* target, float endValue, float duration, bool snapping) {
    return Axis(target, endValue, duration, &Vector3::x, LocalPosition, SetLocalPosition)->SetSnapping(snapping);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOLocalMoveY(GameObject* target, float endValue, float duration, bool snapping) {
    return Axis(target, endValue, duration, &Vector3::y, LocalPosition, SetLocalPosition)->SetSnapping(snapping);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOJump(GameObject* target, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    Ref<GameObject> ref(target);
    auto from = std::make_shared<std::optional<Vector3>>();
    const float hops = static_cast<float>(std::max(1, numJumps));
    return Tween::To<float>([] { return 0.0f; },
                            [ref, from, endValue, jumpPower, hops](float t) {
                                if (!ref) return;
                                if (!*from) *from = ref->GetPosition();
                                Vector3 p = **from + (endValue - **from) * t;
                                const float hop = t >= 1 ? 0 : t * hops - std::floor(t * hops);
                                p.y += jumpPower * 4 * hop * (1 - hop);
                                ref->SetPosition(p);
                            },
                            1.0f, duration)
        ->SetEase(tween::Ease::Linear);
}

TweenHelper::TweenerPtr<Vector3> TweenHelper::TweenDoScale(GameObject* tweenTransform, Vector3 endValue, float duration) {
    return Guarded<Vector3>(tweenTransform, endValue, endValue, duration, kTransform, LocalScale, SetLocalScale);
}

TweenHelper::TweenerPtr<Vector3> TweenHelper::TweenDoScale(GameObject* tweenTransform, float endValue, float duration) {
    return TweenDoScale(tweenTransform, Vector3{endValue, endValue, endValue}, duration);
}

TweenHelper::TweenerPtr<Vector3> TweenHelper::TweenDoScale(GameObject* tweenTransform, Vector3 startValue, Vector3 endValue, float duration) {
    // The start value is the starting point even if the object has been scaled since.
    return Guarded<Vector3>(
        tweenTransform, endValue, startValue, duration, kTransform, [startValue](GameObject&) { return startValue; }, SetLocalScale, false);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOScaleX(GameObject* target, float endValue, float duration) {
    return Axis(target, endValue, duration, &Vector3::x, LocalScale, SetLocalScale);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOScaleY(GameObject* target, float endValue, float duration) {
    return Axis(target, endValue, duration, &Vector3::y, LocalScale, SetLocalScale);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDORotate(GameObject* target, Vector3 endValue, float duration, tween::RotateMode mode) {
    return Guarded<float>(
               target, endValue.z, 0.0f, duration, kTransform, [](GameObject& g) { return WorldRotation(g); },
               [](GameObject& g, float angle) { SetWorldRotation(g, angle); })
        ->SetRotateMode(mode);
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDORotate(GameObject* target, Vector3 startValue, Vector3 rotateValue, float duration,
                                                          tween::RotateMode mode) {
    const float start = startValue.z;
    auto t = Guarded<float>(
        target, start + rotateValue.z, start, duration, kTransform, [start](GameObject&) { return start; },
        [](GameObject& g, float angle) { SetWorldRotation(g, angle); }, false);
    Ref<GameObject> ref(target);
    t->SetRotateMode(mode)->OnComplete([ref, start] {
        if (ref) SetWorldRotation(*ref, start);
        else Lost(kTransform);
    });
    return t;
}

TweenHelper::TweenerPtr<float> TweenHelper::TweenDOLocalRotate(GameObject* target, Vector3 endValue, float duration, tween::RotateMode mode) {
    return Guarded<float>(
               target, endValue.z, 0.0f, duration, kEngineTransform, [](GameObject& g) { return g.localRotation; },
               [](GameObject& g, float angle) { g.localRotation = angle; })
        ->SetRotateMode(mode);
}
