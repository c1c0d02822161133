#pragma once
// The result of a queued request, handed out before anything is sent. It completes once:
// with the outcome (the callback runs, then the continuation) or as cancelled (only the
// continuation). A coroutine may co_await it; it resumes on the main thread.
#include <coroutine>
#include <functional>
#include <string>
#include <utility>

#include "content/web/ICompletable.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace Common::RodovWebRequestSystem {

template <typename T>
class Future final : public ICompletable {
public:
    using CompleteCallback = std::function<void(bool, const T&)>;

    Future(T promisingResult, bool isCompleted, CompleteCallback onComplete)
        : m_Object(std::move(promisingResult)), m_IsCompleted(isCompleted), m_OnComplete(std::move(onComplete)) {}
    Future(const Future&) = delete;
    Future& operator=(const Future&) = delete;

    // Runs at once when completed, else at completion; a later call replaces an earlier one.
    void OnCompleted(std::function<void()> continuation) {
        if (m_IsCompleted) {
            if (continuation) continuation();
            return;
        }
        m_Continuation = std::move(continuation);
    }
    bool IsCompleted() const override { return m_IsCompleted; }
    bool IsCanceled() const { return m_IsCanceled; }
    const T& GetResult() const { return m_Object; }

    void Complete() override {
        if (m_IsCompleted) {
            engine::Debug::LogError("operation already completed");
            return;
        }
        m_IsCompleted = true;
        m_IsCanceled = true;
        RunContinuation();
    }
    void Complete(bool success, T result) {
        if (m_IsCompleted) {
            engine::Debug::LogError("operation already completed: type = " + engine::FullTypeName(typeid(T)) + "/value = " +
                                    (success ? "success" : "failure"));
            return;
        }
        m_Object = std::move(result);
        m_IsCompleted = true;
        if (m_OnComplete) m_OnComplete(success, m_Object);
        RunContinuation();
    }

    // co_await support: the awaiting coroutine resumes where the future completes.
    struct Awaiter {
        Future* future;
        bool await_ready() const noexcept { return future->m_IsCompleted; }
        void await_suspend(std::coroutine_handle<> handle) {
            future->m_Continuation = [handle] { handle.resume(); };
        }
        const T& await_resume() const noexcept { return future->m_Object; }
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

private:
    void RunContinuation() {
        if (auto continuation = std::exchange(m_Continuation, nullptr)) continuation();
    }

    T m_Object;
    bool m_IsCompleted = false;
    bool m_IsCanceled = false;
    CompleteCallback m_OnComplete;
    std::function<void()> m_Continuation;
};

}  // namespace Common::RodovWebRequestSystem
