/*
 * Gives code that is not a component a way to run engine routines. The static calls forward to one
 * shared host per class, while the virtual StartCoroutine and StopCoroutine let a host be passed
 * around as an ICoroutineRunner. A handle should be stopped through the same class that started
 * it.
 */
#pragma once
// Hosts for the routines of plain objects: a scene component made on first use. The
// CoroutineProvider host goes with its scene; the GlobalCoroutineProvider host is kept
// across scene changes.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Common::Plugins {
// Lets a caller start and stop routines without knowing which host runs them.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(engine::RoutineHandle handle) = 0;
};
}  // namespace Common::Plugins

namespace Common::Utils {

class CoroutineProvider final : public engine::Component, public Plugins::ICoroutineRunner {
public:
    static engine::RoutineHandle DoCoroutine(engine::Routine routine);
    static void Stop(engine::RoutineHandle handle);
    static void Destroy();
    // Does not create the host: null before the first DoCoroutine and after Destroy.
    static CoroutineProvider* Get() { return m_Self.Get(); }

    // The Component:: qualifier is needed: an unqualified call would find this override again and
    // recurse without end.
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return Component::StartCoroutine(std::move(routine)); }
    void StopCoroutine(engine::RoutineHandle handle) override { Component::StopCoroutine(handle); }

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<CoroutineProvider> m_Self;
};

class GlobalCoroutineProvider final : public engine::Component, public Plugins::ICoroutineRunner {
public:
    static engine::RoutineHandle DoCoroutine(engine::Routine routine);
    static void Stop(engine::RoutineHandle handle);
    static GlobalCoroutineProvider* Get() { return m_Self.Get(); }

    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return Component::StartCoroutine(std::move(routine)); }
    void StopCoroutine(engine::RoutineHandle handle) override { Component::StopCoroutine(handle); }

protected:
    void Awake() override;

private:
    // Set by the first DoCoroutine; unlike CoroutineProvider, this class has no static Destroy to
    // reset it.
    static inline engine::Ref<GlobalCoroutineProvider> m_Self;
};

}  // namespace Common::Utils
