#pragma once
// Multicast events with RAII subscriptions. Invoking is safe while handlers subscribe or
// unsubscribe: an invocation walks a snapshot and skips handlers removed meanwhile.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : m_Unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : m_Unsubscribe(std::exchange(other.m_Unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Unsubscribe = std::exchange(other.m_Unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_Unsubscribe) std::exchange(m_Unsubscribe, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(m_Unsubscribe); }

private:
    std::function<void()> m_Unsubscribe;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_State(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        m_State->entries.push_back(entry);
        std::weak_ptr<State> weakState = m_State;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->alive = false;
            if (auto state = weakState.lock()) {
                auto& v = state->entries;
                v.erase(std::remove(v.begin(), v.end(), entry), v.end());
            }
        });
    }

    // A handler that lives as long as the event itself (for owners that outlive it).
    void SubscribeForever(Handler handler) { m_State->entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), true})); }

    void Invoke(Args... args) const {
        if (m_State->entries.empty()) return;
        auto snapshot = m_State->entries;
        for (auto& entry : snapshot)
            if (entry->alive) entry->handler(args...);
    }

    std::size_t HandlerCount() const { return m_State->entries.size(); }
    void Clear() {
        for (auto& e : m_State->entries) e->alive = false;
        m_State->entries.clear();
    }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> m_State;
};

}  // namespace engine
