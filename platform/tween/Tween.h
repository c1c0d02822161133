#pragma once
// The tweening facility. Every tween belongs to the one TweenManager, which the frame loop
// drives in the Update phase. A tween is created playing and is handled through a shared
// pointer; the setters chain:
//
//   Tween::To(getter, setter, 1.0f, 0.5f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
//
// Time is a position on the tween's own timeline (delay, then its loops). A step moves the
// position by the frame's time; what is left over when a tween ends is handed on to the
// tweens its OnComplete starts, so a long frame ends a chain where the clock says.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPath.h"

namespace tween {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every second loop plays backwards
    Incremental,  // each loop goes on from where the previous one ended
};

// How an angle tween reaches its end: the short way round, exactly the given angles, or by
// adding the given angles to the current ones.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

template <typename T>
class Tweener;
class PathTweener;
class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // ---- Creating tweens ----
    // A tween of any property from its current value (read when the tween starts, after its
    // delay) to `end` over `duration` seconds.
    template <typename T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
    // A value that goes from `from` to `to`, handed to `onValue` on every step.
    static std::shared_ptr<Tweener<float>> Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `callback` after `delay` seconds (by default in unscaled time).
    static TweenPtr DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);
    // Moves a point through `waypoints`, starting from the getter's value, at constant speed.
    // A cubic Bézier path takes three points per segment: its end, then the control point
    // near its start, then the one near its end.
    static std::shared_ptr<PathTweener> Path(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                                             std::vector<engine::Vector3> waypoints, float duration,
                                             PathType type = PathType::Linear, int resolution = 10);

    // ---- Acting on many tweens at once (top-level tweens only) ----
    // Each returns how many tweens it acted on.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Complete(const std::string& id);
    static int Pause(const void* target);
    static int Play(const void* target);
    static bool IsTweening(const void* target);
    static int TotalPlaying();

    // ---- Settings (each returns the tween for chaining) ----
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    TweenPtr SetEase(EaseFunction curve);
    // loops = -1 plays forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetDelay(float seconds);
    TweenPtr SetId(std::string id);
    // Registers the tween with an object so Kill(target) finds it. With dieWithTarget the
    // tween is killed (without completing) once the object is destroyed; it never touches a
    // destroyed target.
    TweenPtr SetTarget(engine::Object* target, bool dieWithTarget = true);
    // Registers the tween with any key (no lifetime binding).
    TweenPtr SetTarget(const void* key);
    TweenPtr SetTimeScale(float scale);
    TweenPtr SetIgnoreTimeScale(bool ignore = true);
    // A tween that is not auto-killed stays, complete, until killed; Restart plays it again.
    TweenPtr SetAutoKill(bool autoKill);
    // Callbacks replace the previous one of their kind.
    TweenPtr OnStart(Callback callback);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnStepComplete(Callback callback);
    TweenPtr OnComplete(Callback callback);
    TweenPtr OnKill(Callback callback);

    // ---- Control ----
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start of the delay, playing.
    void Restart();
    // Jumps to the end (no effect on endless loops), firing what the end fires.
    void Complete();
    void Kill(bool complete = false);

    // ---- State ----
    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return !m_Killed && m_Playing && !m_Completed; }
    bool IsComplete() const { return m_Completed; }
    bool IsInSequence() const { return m_Parent != nullptr; }
    // Seconds played after the delay; without loops, within the current loop.
    double Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for endless loops); the delay is not included.
    double Duration(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(m_Delay); }
    int Loops() const { return m_Loops; }
    int CompletedLoops() const;
    const std::string& Id() const { return m_Id; }
    const void* TargetKey() const { return m_TargetKey; }
    float TimeScale() const { return m_TimeScale; }

protected:
    Tween() = default;

    // Reads start values; called once, when the tween first leaves its delay.
    virtual void Startup() {}
    // Renders the timeline position newE (prevE is where it was).
    virtual void Advance(double prevE, double newE) = 0;
    // Back to the start without callbacks.
    virtual void Rewind() {}
    virtual void OnKilled() {}

    // Full timeline length including the delay (infinity for endless loops).
    double FullDuration() const {
        if (Endless()) return std::numeric_limits<double>::infinity();
        return m_Delay + m_Duration * m_Loops;
    }
    bool Endless() const { return m_Loops < 0; }
    // Loop index and position inside it; an exact loop end counts as the end of that loop.
    struct LoopPos {
        std::int64_t loop;
        double pos;
    };
    // Below this share of a loop's length the quotient of the timeline maths is surely below 1,
    // whatever the rounding of the division would be.
    static constexpr double kSurelyFirstLoop = 0.999999;
    LoopPos PositionBeyondFirstLoop(double e) const;
    LoopPos PositionAt(double e) const {
        // Well inside the first loop the division gives nothing new, and most tweens are there
        // on most frames: kept inline, the rest out of line.
        const double t = e - m_Delay;
        if (t > 0 && t < m_Duration * kSurelyFirstLoop) return {0, t};
        return PositionBeyondFirstLoop(e);
    }
    std::int64_t LoopsDoneAt(double e) const;
    float EaseAt(float t) const { return m_HasCurve ? m_Curve(t) : Evaluate(m_Ease, t, m_Overshoot, m_Period); }
    bool IsBackwardLoop(std::int64_t loop) const { return m_LoopType == LoopType::Yoyo && (loop % 2) == 1; }
    bool TargetGone() const { return m_DiesWithTarget && !m_Target.IsAlive(); }

    static void Fire(const std::shared_ptr<const Callback>& callback) {
        if (callback) {
            auto keep = callback;
            (*keep)();
        }
    }
    // Moves the timeline to e (clamped), firing start, update, step and completion callbacks.
    void Goto(double e);
    void ReleaseCallbacks();
    void MarkKilledSilently();

    // What every frame reads comes first, so a frame touches as few cache lines of each tween
    // as it can; ids, targets and the rarer callbacks follow.
    double m_Delay = 0;
    double m_Duration = 0;
    double m_Elapsed = 0;
    // Share of the current frame still to play once this tween ends (set by the manager).
    double m_EndCarry = 0;
    // Share of the frame a tween made while another one ended gets to play at once.
    double m_StartCarry = 0;
    Tween* m_Parent = nullptr;
    int m_Loops = 1;
    float m_TimeScale = 1;
    float m_Overshoot = kDefaultOvershoot;
    float m_Period = 0;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::OutQuad;
    bool m_IgnoreTimeScale = false;
    bool m_Playing = true;
    bool m_Killed = false;
    bool m_StartupDone = false;
    bool m_Completed = false;
    bool m_AutoKill = true;
    // Set until the first render after a (re)start: loop ends at time 0 count then.
    bool m_Fresh = true;
    bool m_DiesWithTarget = false;
    // Whether m_Curve is set, asked every step without reaching for the function's own line.
    bool m_HasCurve = false;
    std::shared_ptr<const Callback> m_OnUpdate, m_OnStepComplete;
    EaseFunction m_Curve;
    std::shared_ptr<const Callback> m_OnStart, m_OnComplete, m_OnKill;
    // Fired before OnComplete, for the facility's own uses (delayed calls).
    std::shared_ptr<const Callback> m_OnCompleteInternal;
    engine::Ref<engine::Object> m_Target;
    const void* m_TargetKey = nullptr;
    std::string m_Id;

    friend class TweenManager;
    friend class Sequence;
};

// Gives the chaining setters the concrete type back, so tween-kind options can follow them.
template <typename Self>
class TweenChain : public Tween {
public:
    std::shared_ptr<Self> SetEase(Ease ease) { return Me(Tween::SetEase(ease)); }
    std::shared_ptr<Self> SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
        return Me(Tween::SetEase(ease, overshootOrAmplitude, period));
    }
    std::shared_ptr<Self> SetEase(EaseFunction curve) { return Me(Tween::SetEase(std::move(curve))); }
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) { return Me(Tween::SetLoops(loops, type)); }
    std::shared_ptr<Self> SetDelay(float seconds) { return Me(Tween::SetDelay(seconds)); }
    std::shared_ptr<Self> SetId(std::string id) { return Me(Tween::SetId(std::move(id))); }
    std::shared_ptr<Self> SetTarget(engine::Object* target, bool dieWithTarget = true) { return Me(Tween::SetTarget(target, dieWithTarget)); }
    std::shared_ptr<Self> SetTarget(const void* key) { return Me(Tween::SetTarget(key)); }
    std::shared_ptr<Self> SetTimeScale(float scale) { return Me(Tween::SetTimeScale(scale)); }
    std::shared_ptr<Self> SetIgnoreTimeScale(bool ignore = true) { return Me(Tween::SetIgnoreTimeScale(ignore)); }
    std::shared_ptr<Self> SetAutoKill(bool autoKill) { return Me(Tween::SetAutoKill(autoKill)); }
    std::shared_ptr<Self> OnStart(Callback callback) { return Me(Tween::OnStart(std::move(callback))); }
    std::shared_ptr<Self> OnUpdate(Callback callback) { return Me(Tween::OnUpdate(std::move(callback))); }
    std::shared_ptr<Self> OnStepComplete(Callback callback) { return Me(Tween::OnStepComplete(std::move(callback))); }
    std::shared_ptr<Self> OnComplete(Callback callback) { return Me(Tween::OnComplete(std::move(callback))); }
    std::shared_ptr<Self> OnKill(Callback callback) { return Me(Tween::OnKill(std::move(callback))); }

protected:
    std::shared_ptr<Self> Me(const TweenPtr& self) { return std::static_pointer_cast<Self>(self); }
    std::shared_ptr<Self> Me() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

}  // namespace tween

#include "platform/tween/Tweener.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/Sequence.h"
