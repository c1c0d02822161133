/*
 * Turns normalised time into eased progress, either by a named formula or through a list of keys.
 * Evaluate settles both ends itself and then picks the formula, with helpers for bounce and
 * elastic. EaseCurve sorts its keys once when built, and its call operator relies on that order
 * for a binary search.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;

// Four parabolas of one steepness, 7.5625 being 2.75 squared. They meet at 1: at t = 1/2.75 the
// first reaches 7.5625 / 7.5625, and the second starts from 0.25 + 0.75. The later ones dip to
// 0.75, 0.9375 and 0.984375, so the bounces shrink.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic: amplitude below 1 is raised to 1, as the period formula needs it.
float Elastic(float t, float amplitude, float period, int kind) {
    float p = period > 0 ? period : (kind == 2 ? 0.3f * 1.5f : 0.3f);
    float a = amplitude;
    float s;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // s shifts the sine so that a times the sine is -1 where the power is 1, which makes the
        // curve meet its end. With a = 1 the asin is a quarter turn, the p / 4 above; below 1 it
        // would have no real value.
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
    if (kind == 0) {
        float u = t - 1.0f;
        return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
    }
    if (kind == 1) return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
    // u runs from -1 to 1, and both halves come to 0.5 at u = 0, so they join.
    float u = t * 2.0f - 1.0f;
    if (u < 0) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
    return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // The formulas can miss the ends: InExpo would give 2 to the power -10, about 0.001, at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        // The halves meet at 0.5: 4 * 0.125 on the left, 0.5 * -1 + 1 on the right. The quart and
        // quint pairs join in the same way.
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            float u = 2.0f * t;
            if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        // Stays below 0 until t = s / (s + 1), about 0.63 for the default 1.70158, so users of the
        // result must accept progress outside 0 to 1.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InElastic: return Elastic(t, overshoot, period, 0);
        case Ease::OutElastic: return Elastic(t, overshoot, period, 1);
        case Ease::InOutElastic: return Elastic(t, overshoot, period, 2);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value that is none of the enumerators, which then plays as linear.
    return t;
}

EaseCurve::EaseCurve(std::vector<std::pair<float, float>> keys) : m_Keys(std::move(keys)) {
    // Stable, so keys with the same time stay in the order given and make a step. With (0, 0),
    // (0.5, 0.2), (0.5, 0.8), (1, 1) the value climbs towards 0.2 and is 0.8 at 0.5.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

float EaseCurve::operator()(float t) const {
    if (m_Keys.empty()) return t;
    if (t <= m_Keys.front().first) return m_Keys.front().second;
    if (t >= m_Keys.back().first) return m_Keys.back().second;
    // The end checks above leave t strictly inside the keys, so the first key later than t exists
    // and has one before it.
    auto it = std::upper_bound(m_Keys.begin(), m_Keys.end(), t, [](float v, auto& k) { return v < k.first; });
    auto& hi = *it;
    auto& lo = *(it - 1);
    float span = hi.first - lo.first;
    if (span <= 0) return hi.second;
    return lo.second + (hi.second - lo.second) * ((t - lo.first) / span);
}

}  // namespace tween
