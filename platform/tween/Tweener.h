#pragma once
// A tween of one value through a getter and a setter.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/TweenValue.h"

namespace tween {

template <typename T>
class Tweener final : public TweenChain<Tweener<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : m_End(end), m_Setter(std::move(setter)), m_GivenEnd(end), m_Getter(std::move(getter)) {
        this->m_Duration = duration > 0 ? duration : 0;
    }

    // Starts from `start` instead of the getter's value.
    std::shared_ptr<Tweener> From(T start) {
        m_Start = start;
        m_HasFrom = true;
        return this->Me();
    }
    // The end value is added to the start value.
    std::shared_ptr<Tweener> SetRelative(bool relative = true) {
        m_Relative = relative;
        return this->Me();
    }
    // Rounds every value handed to the setter to whole numbers.
    std::shared_ptr<Tweener> SetSnapping(bool snapping = true) {
        m_Snapping = snapping;
        return this->Me();
    }
    // For angle tweens in degrees.
    std::shared_ptr<Tweener> SetRotateMode(RotateMode mode)
        requires std::is_same_v<T, float>
    {
        m_RotateMode = mode;
        m_IsRotation = true;
        return this->Me();
    }

    T StartValue() const { return m_Start; }
    T EndValue() const { return m_End; }
    // The value last handed to the setter.
    T Value() const { return m_Value; }

protected:
    void Startup() override {
        if (!m_HasFrom) m_Start = m_Getter ? m_Getter() : T{};
        m_End = m_GivenEnd;
        if (m_Relative) m_End = TweenValue<T>::Add(m_Start, m_GivenEnd);
        if constexpr (std::is_same_v<T, float>) {
            if (m_IsRotation) {
                switch (m_RotateMode) {
                    case RotateMode::Fast: {
                        float delta = std::fmod(m_GivenEnd - m_Start, 360.0f);
                        if (delta > 180.0f) delta -= 360.0f;
                        if (delta < -180.0f) delta += 360.0f;
                        m_End = m_Start + delta;
                        break;
                    }
                    case RotateMode::FastBeyond360: m_End = m_Relative ? m_Start + m_GivenEnd : m_GivenEnd; break;
                    case RotateMode::WorldAxisAdd:
                    case RotateMode::LocalAxisAdd: m_End = m_Start + m_GivenEnd; break;
                }
            }
        }
        m_Value = m_Start;
    }

    void Advance(double prevE, double newE) override {
        std::int64_t loop = 0;
        float eased = 0;
        if (newE >= this->m_Delay) {
            auto [l, pos] = this->PositionAt(newE);
            loop = l;
            double d = this->m_Duration;
            double local = this->IsBackwardLoop(loop) ? d - pos : pos;
            eased = d > 0 ? this->EaseAt(static_cast<float>(local / d)) : (this->IsBackwardLoop(loop) ? 0.0f : 1.0f);
        }
        T from = m_Start, to = m_End;
        if (this->m_LoopType == LoopType::Incremental && loop > 0) {
            T step = TweenValue<T>::Scale(TweenValue<T>::Sub(m_End, m_Start), static_cast<float>(loop));
            from = TweenValue<T>::Add(from, step);
            to = TweenValue<T>::Add(to, step);
        }
        T value = eased == 0.0f ? from : eased == 1.0f ? to : TweenValue<T>::Lerp(from, to, eased);
        if (m_Snapping) value = TweenValue<T>::Round(value);
        m_Value = value;
        if (m_Setter) m_Setter(value);
        if (this->m_Killed) return;
        Tween::Fire(this->m_OnUpdate);
        // Most tweens have no step callback; the loop count is then not worth working out.
        if (!this->m_OnStepComplete) return;
        std::int64_t crossed = this->LoopsDoneAt(newE) - this->LoopsDoneAt(prevE);
        for (std::int64_t i = 0; i < crossed && !this->m_Killed; ++i) Tween::Fire(this->m_OnStepComplete);
    }

    void Rewind() override {
        if (!this->m_StartupDone) return;
        m_Value = m_Start;
        // A restart between the target's end and the next step must not write to it either: a
        // setter may hold the target by plain pointer, trusting the tween to die with it.
        if (m_Setter && !this->TargetGone()) m_Setter(m_Start);
    }

    void OnKilled() override {
        // Getters and setters often capture the target; let them go with the tween.
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

private:
    // The fields of every frame first, as in the base.
    T m_Start{};
    T m_End{};
    T m_Value{};
    bool m_Snapping = false;
    bool m_HasFrom = false;
    bool m_Relative = false;
    bool m_IsRotation = false;
    RotateMode m_RotateMode = RotateMode::Fast;
    Setter m_Setter;
    T m_GivenEnd{};
    Getter m_Getter;
};

template <typename T>
std::shared_ptr<Tweener<T>> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    auto tween = MakePooled<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Get().Add(tween);
    return tween;
}

}  // namespace tween
