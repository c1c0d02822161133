#pragma once
// Multicast events with RAII subscriptions. Invoking is safe while handlers subscribe or
// unsubscribe: an invocation walks the list it started with and skips handlers removed meanwhile.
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
        m_State->Writable().push_back(entry);
        std::weak_ptr<State> weakState = m_State;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->alive = false;
            if (auto state = weakState.lock()) {
                auto& v = state->Writable();
                v.erase(std::remove(v.begin(), v.end(), entry), v.end());
            }
        });
    }

    // A handler that lives as long as the event itself (for owners that outlive it).
    void SubscribeForever(Handler handler) { m_State->Writable().push_back(std::make_shared<Entry>(Entry{std::move(handler), true})); }

    void Invoke(Args... args) const {
        // The list is held, not copied: a handler that subscribes or unsubscribes meanwhile
        // changes a copy (State::Writable), so an invocation allocates nothing. The state is
        // held too, for a handler that destroys the event's owner.
        std::shared_ptr<State> state = m_State;
        if (!state->entries || state->entries->empty()) return;
        std::shared_ptr<const Entries> entries = state->entries;
        for (const auto& entry : *entries)
            if (entry->alive) entry->handler(args...);
    }

    std::size_t HandlerCount() const { return m_State->entries ? m_State->entries->size() : 0; }
    void Clear() {
        if (!m_State->entries) return;
        for (auto& e : *m_State->entries) e->alive = false;
        m_State->entries.reset();
    }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    struct State {
        std::shared_ptr<Entries> entries;
        // The list to change: copied first while an invocation walks it.
        Entries& Writable() {
            if (!entries)
                entries = std::make_shared<Entries>();
            else if (entries.use_count() > 1)
                entries = std::make_shared<Entries>(*entries);
            return *entries;
        }
    };
    std::shared_ptr<State> m_State;
};

}  // namespace engine
