#pragma once
// Easing curves: the standard set (linear and in/out/in-out of sine, quad, cubic, quart,
// quint, expo, circ, back, elastic, bounce) and piecewise-linear curves of our own.
#include <functional>
#include <utility>
#include <vector>

namespace tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: normalised time (0..1) to eased progress (0 at the start, 1 at the end
// for a curve that ends where the tween ends).
using EaseFunction = std::function<float(float)>;

inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress of `ease` at normalised time t. Exactly 0 at t <= 0 and exactly 1 at t >= 1.
// `overshoot` is the back amount or the elastic amplitude; `period` the elastic period
// (0 picks the usual one).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

// A curve through (time, value) keys, linear between them, flat beyond the ends.
class EaseCurve {
public:
    EaseCurve() = default;
    explicit EaseCurve(std::vector<std::pair<float, float>> keys);
    float operator()(float t) const;

private:
    std::vector<std::pair<float, float>> m_Keys;
};

}  // namespace tween
