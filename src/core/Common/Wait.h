/*
 * Holds a value that Complete can set once, then passes it to the callback given at construction.
 */
#pragma once
// A one-shot result with a completion callback.
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace Common::Utils {

template <typename T>
class Wait {
public:
    // With isCompleted true the callback never runs, since Complete then only logs an error.
    explicit Wait(T waitingResult = T{}, bool isCompleted = false, std::function<void(const T&)> onComplete = nullptr)
        : m_Object(std::move(waitingResult)), m_IsCompleted(isCompleted), m_OnComplete(std::move(onComplete)) {}

    const T& WaitingResult() const { return m_Object; }
    bool IsCompleted() const { return m_IsCompleted; }

    void Complete(T result) {
        if (m_IsCompleted) {
            std::ostringstream text;
            text << "operation already completed: type = " << engine::FullTypeName(typeid(T)) << "/value = ";
            // Checked at compile time, so a T without a stream operator still compiles and its
            // value is left out of the message.
            if constexpr (requires(std::ostream& o, const T& v) { o << v; }) text << result;
            engine::Debug::LogError(text.str());
            return;
        }
        m_Object = std::move(result);
        // Set before the callback runs, so a nested Complete is logged and refused instead of
        // recursing.
        m_IsCompleted = true;
        if (m_OnComplete) m_OnComplete(m_Object);
    }

private:
    T m_Object;
    bool m_IsCompleted;
    std::function<void(const T&)> m_OnComplete;
};

}  // namespace Common::Utils
