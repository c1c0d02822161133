#pragma once
// Running countdowns keyed by an object (manager abilities, boosters), each a linear tween
// from 0 to 1 on the frame loop. A key stays after its countdown ends; only Clear drops keys.
#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

#include "core/Timer/ITimerCompletionHandler.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

template <typename T>
class TimerManager {
public:
    TimerManager() = default;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;
    // The countdowns stop with their manager, so their callbacks never reach a dead one.
    ~TimerManager() { Clear(); }

    // Starts a countdown of `time` seconds for the key, replacing a running one silently.
    void StartTimer(const T& key, float time, bool send_ticks) {
        auto it = m_TimersMap.find(key);
        if (it != m_TimersMap.end() && it->second) it->second->Kill(false);
        auto tween = tween::Tween::Float(0.0f, 1.0f, time,
                                         [this, key, send_ticks](float value) {
                                             if (send_ticks && OnTimerTick.HandlerCount() > 0) OnTimerTick.Invoke(key, value);
                                         })
                         ->SetEase(tween::Ease::Linear)
                         ->OnComplete([this, key] { Completed(key); });
        m_TimersMap[key] = std::move(tween);
    }

    // The smallest time left among the countdowns that have time left; 0 when none has.
    float GetMinTime() const {
        double best = 0;
        bool found = false;
        for (auto& [key, tween] : m_TimersMap) {
            if (!tween) continue;
            const double remaining = tween->Duration(true) - tween->Elapsed(true);
            if (remaining > 0 && (!found || remaining < best)) {
                best = remaining;
                found = true;
            }
        }
        return found ? static_cast<float>(best) : 0.0f;
    }

    // Stops every countdown and forgets every key; raises nothing.
    void Clear() {
        for (auto& [key, tween] : m_TimersMap)
            if (tween) tween->Kill(false);
        m_TimersMap.clear();
    }

    bool HasTimer(const T& key) const { return m_TimersMap.count(key) != 0; }
    std::size_t Count() const { return m_TimersMap.size(); }

    engine::Event<T> OnTimerCompleted;
    // The key and the share of its countdown done, 0 to 1.
    engine::Event<T, float> OnTimerTick;

private:
    static ITimerCompletionHandler* AsHandler(const T& key) {
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_polymorphic_v<Pointee>) return dynamic_cast<ITimerCompletionHandler*>(const_cast<Pointee*>(key));
        } else if constexpr (requires { typename T::element_type; key.get(); }) {
            using Pointee = std::remove_cv_t<typename T::element_type>;
            if constexpr (std::is_polymorphic_v<Pointee>) return dynamic_cast<ITimerCompletionHandler*>(const_cast<Pointee*>(key.get()));
        }
        return nullptr;
    }

    void Completed(const T& key) {
        if (auto* handler = AsHandler(key); handler && handler->HandleTimerCompleted()) return;
        OnTimerCompleted.Invoke(key);
    }

    std::map<T, tween::TweenPtr> m_TimersMap;
};
