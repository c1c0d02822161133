#pragma once
// What must have happened in the game before a gate of the interface opens.
#include "platform/engine/Event.h"

namespace Content::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual engine::Event<>& onCompleted() = 0;
    virtual bool IsCompleted() const = 0;
    // Starts watching the game; may complete at once.
    virtual void Initialize() = 0;
    virtual void ForceComplete() = 0;
};

// The common part: met from the saved state, or once completed.
class ConditionBase : public ICondition {
public:
    explicit ConditionBase(bool completed) : m_IsCompleted(completed) {}
    engine::Event<>& onCompleted() override { return m_OnCompleted; }
    bool IsCompleted() const override { return m_IsCompleted; }
    void ForceComplete() override {
        m_IsCompleted = true;
        m_OnCompleted.Invoke();
    }

protected:
    bool m_IsCompleted;
    engine::Event<> m_OnCompleted;
};

}  // namespace Content::Conditions
