#pragma once
// Tweens of one property of a scene object that survive the object's destruction: once the
// target is gone the tween runs on to its end without touching it and logs an error on each
// step. Each returns the tween for the caller to chain, put in a sequence or kill.
//
// Transforms are game objects. The other kinds are any engine object with the accessors
// below: a canvas group (GetAlpha/SetAlpha), anything coloured — image, text, sprite,
// material — (GetColor/SetColor), a UI rectangle (anchored position, upper anchor, size
// delta, pivot).
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeName.h"
#include "platform/tween/Tween.h"

template <typename T>
concept TweenAlphaTarget = std::derived_from<T, engine::Object> && requires(T& t, float a) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

template <typename T>
concept TweenColorTarget = std::derived_from<T, engine::Object> && requires(T& t, engine::Color c) {
    { t.GetColor() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};

template <typename T>
concept TweenRectTarget = std::derived_from<T, engine::Object> && requires(T& t, engine::Vector2 v) {
    { t.GetAnchoredPosition() } -> std::convertible_to<engine::Vector2>;
    t.SetAnchoredPosition(v);
    { t.GetAnchorMax() } -> std::convertible_to<engine::Vector2>;
    t.SetAnchorMax(v);
    { t.GetSizeDelta() } -> std::convertible_to<engine::Vector2>;
    t.SetSizeDelta(v);
    { t.GetPivot() } -> std::convertible_to<engine::Vector2>;
    t.SetPivot(v);
};

class TweenHelper {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using GameObject = engine::GameObject;
    template <typename V>
    using TweenerPtr = std::shared_ptr<tween::Tweener<V>>;

    static TweenerPtr<Vector3> TweenDOMove(GameObject* target, Vector3 endValue, float duration, bool snapping = false);
    static TweenerPtr<float> TweenDOMoveX(GameObject* target, float endValue, float duration, bool snapping = false);
    static TweenerPtr<float> TweenDOMoveY(GameObject* target, float endValue, float duration, bool snapping = false);
    static TweenerPtr<Vector3> TweenDOLocalMove(GameObject* target, Vector3 endValue, float duration, bool snapping = false);
    // To (e, e, e).
    static TweenerPtr<Vector3> TweenDOLocalMove(GameObject* target, float endValue, float duration, bool snapping = false);
    static TweenerPtr<float> TweenDOLocalMoveX(GameObject* target, float endValue, float duration, bool snapping = false);
    static TweenerPtr<float> TweenDOLocalMoveY(GameObject* target, float endValue, float duration, bool snapping = false);
    // `numJumps` hops of `jumpPower` world units from where the object is when it starts to
    // `endValue` (world position), linear.
    static TweenerPtr<float> TweenDOJump(GameObject* target, Vector3 endValue, float jumpPower, int numJumps, float duration);
    static TweenerPtr<Vector3> TweenDoScale(GameObject* tweenTransform, Vector3 endValue, float duration);
    // To (e, e, e).
    static TweenerPtr<Vector3> TweenDoScale(GameObject* tweenTransform, float endValue, float duration);
    // From startValue whatever the scale is when the tween starts; not registered with the target.
    static TweenerPtr<Vector3> TweenDoScale(GameObject* tweenTransform, Vector3 startValue, Vector3 endValue, float duration);
    static TweenerPtr<float> TweenDOScaleX(GameObject* target, float endValue, float duration);
    static TweenerPtr<float> TweenDOScaleY(GameObject* target, float endValue, float duration);
    // Rotations are in degrees; our transforms turn in the plane, so the z angle is the one
    // that moves.
    static TweenerPtr<float> TweenDORotate(GameObject* target, Vector3 endValue, float duration,
                                           tween::RotateMode mode = tween::RotateMode::Fast);
    // From startValue by rotateValue; when it ends the rotation is set back to startValue.
    // Not registered with the target.
    static TweenerPtr<float> TweenDORotate(GameObject* target, Vector3 startValue, Vector3 rotateValue, float duration,
                                           tween::RotateMode mode = tween::RotateMode::Fast);
    static TweenerPtr<float> TweenDOLocalRotate(GameObject* target, Vector3 endValue, float duration,
                                                tween::RotateMode mode = tween::RotateMode::Fast);

    template <TweenAlphaTarget T>
    static TweenerPtr<float> TweenDOFade(T* target, float endValue, float duration) {
        engine::Ref<T> ref(target);
        return Bind(tween::Tween::To<float>(
                        [ref, endValue] { return ref ? static_cast<float>(ref->GetAlpha()) : (Lost(KindOf<T>()), endValue); },
                        [ref](float a) {
                            if (ref) ref->SetAlpha(a);
                            else Lost(KindOf<T>());
                        }, endValue, duration),
                    target);
    }
    template <TweenColorTarget T>
        requires(!TweenAlphaTarget<T>)
    static TweenerPtr<float> TweenDOFade(T* target, float endValue, float duration) {
        engine::Ref<T> ref(target);
        return Bind(tween::Tween::To<float>(
                        [ref, endValue] { return ref ? static_cast<engine::Color>(ref->GetColor()).a : (Lost(KindOf<T>()), endValue); },
                        [ref](float a) {
                            if (!ref) return Lost(KindOf<T>());
                            engine::Color c = ref->GetColor();
                            c.a = a;
                            ref->SetColor(c);
                        },
                        endValue, duration),
                    target);
    }
    template <TweenColorTarget T>
    static TweenerPtr<engine::Color> TweenDOColor(T* target, engine::Color endValue, float duration) {
        engine::Ref<T> ref(target);
        return Bind(tween::Tween::To<engine::Color>(
                        [ref, endValue] { return ref ? static_cast<engine::Color>(ref->GetColor()) : (Lost(KindOf<T>()), endValue); },
                        [ref](engine::Color c) {
                            if (ref) ref->SetColor(c);
                            else Lost(KindOf<T>());
                        }, endValue, duration),
                    target);
    }
    template <TweenRectTarget T>
    static TweenerPtr<Vector2> TweenDOAnchorPos(T* target, Vector2 endValue, float duration, bool snapping = false) {
        return RectTween<T>(target, endValue, duration, snapping, &T::GetAnchoredPosition, &T::SetAnchoredPosition);
    }
    template <TweenRectTarget T>
    static TweenerPtr<float> TweenDOAnchorPosX(T* target, float endValue, float duration, bool snapping = false) {
        return RectAxis<T>(target, endValue, duration, snapping, true, &T::GetAnchoredPosition, &T::SetAnchoredPosition);
    }
    template <TweenRectTarget T>
    static TweenerPtr<float> TweenDOAnchorPosY(T* target, float endValue, float duration, bool snapping = false) {
        return RectAxis<T>(target, endValue, duration, snapping, false, &T::GetAnchoredPosition, &T::SetAnchoredPosition);
    }
    template <TweenRectTarget T>
    static TweenerPtr<Vector2> TweenDOAnchorMax(T* target, Vector2 endValue, float duration, bool snapping = false) {
        return RectTween<T>(target, endValue, duration, snapping, &T::GetAnchorMax, &T::SetAnchorMax);
    }
    template <TweenRectTarget T>
    static TweenerPtr<Vector2> TweenDOSizeDelta(T* target, Vector2 endValue, float duration, bool snapping = false) {
        return RectTween<T>(target, endValue, duration, snapping, &T::GetSizeDelta, &T::SetSizeDelta);
    }
    template <TweenRectTarget T>
    static TweenerPtr<float> TweenDOPivotX(T* target, float endValue, float duration) {
        return RectAxis<T>(target, endValue, duration, false, true, &T::GetPivot, &T::SetPivot);
    }

    // "опять {kind} кто-то убил, а твину нет", logged as an error.
    static void Lost(const std::string& kind);

private:
    template <typename T>
    static std::string KindOf() {
        return engine::ShortTypeName(typeid(T));
    }
    template <typename V>
    static TweenerPtr<V> Bind(TweenerPtr<V> tween, engine::Object* target) {
        // Registered for Kill(target), but it does not die with the target.
        tween->SetTarget(target, false);
        return tween;
    }
    template <typename T, typename Get, typename Set>
    static TweenerPtr<Vector2> RectTween(T* target, Vector2 endValue, float duration, bool snapping, Get get, Set set) {
        engine::Ref<T> ref(target);
        auto t = tween::Tween::To<Vector2>(
            [ref, endValue, get] { return ref ? static_cast<Vector2>(((*ref).*get)()) : (Lost(KindOf<T>()), endValue); },
            [ref, set](Vector2 v) {
                if (ref) ((*ref).*set)(v);
                else Lost(KindOf<T>());
            }, endValue, duration);
        t->SetSnapping(snapping);
        return Bind(t, target);
    }
    template <typename T, typename Get, typename Set>
    static TweenerPtr<float> RectAxis(T* target, float endValue, float duration, bool snapping, bool x, Get get, Set set) {
        engine::Ref<T> ref(target);
        auto t = tween::Tween::To<float>(
            [ref, endValue, get, x] {
                if (!ref) return Lost(KindOf<T>()), endValue;
                Vector2 v = ((*ref).*get)();
                return x ? v.x : v.y;
            },
            [ref, get, set, x](float value) {
                if (!ref) return Lost(KindOf<T>());
                Vector2 v = ((*ref).*get)();
                (x ? v.x : v.y) = value;
                ((*ref).*set)(v);
            },
            endValue, duration);
        t->SetSnapping(snapping);
        return Bind(t, target);
    }
};
