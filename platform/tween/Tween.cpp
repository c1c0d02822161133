/*
 * Creates, configures, controls and steps tweens of all kinds. Goto is the centre: it clamps the
 * time, starts the tween once the delay is over, lets the subclass show the new position in
 * Advance, then fires completion and may kill the tween. The factories register tweens with
 * TweenManager, and the group operations walk its active ones. Kill only marks the tween, asks for
 * a sweep and fires OnKill; what the tween holds is let go in ReleaseCallbacks. Callbacks may kill
 * the tween, so m_Killed is tested again after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPool.h"

namespace tween {

namespace {

std::shared_ptr<const Tween::Callback> Wrap(Tween::Callback callback) {
    if (!callback) return nullptr;
    return MakePooled<const Tween::Callback>(std::move(callback));
}

// A stretch of time with no value: what a delayed call waits on.
class Interval final : public TweenChain<Interval> {
public:
    Interval(float duration, Callback callback) {
        m_Duration = duration > 0 ? duration : 0;
        // The internal slot leaves OnComplete free for the caller; Goto fires the internal one
        // first.
        m_OnCompleteInternal = Wrap(std::move(callback));
    }

protected:
    void Advance(double prevE, double newE) override {
        Fire(m_OnUpdate);
        // A backward move gives a negative difference, so no step is reported for it.
        std::int64_t crossed = LoopsDoneAt(newE) - LoopsDoneAt(prevE);
        for (std::int64_t i = 0; i < crossed && !m_Killed; ++i) Fire(m_OnStepComplete);
    }
};

}  // namespace

// ---- Factories ----

std::shared_ptr<Tweener<float>> Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

TweenPtr Tween::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    auto tween = MakePooled<Interval>(delay, std::move(callback));
    tween->SetIgnoreTimeScale(ignoreTimeScale)->SetEase(Ease::Linear);
    TweenManager::Get().Add(tween);
    return tween;
}

std::shared_ptr<PathTweener> Tween::Path(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                                         std::vector<engine::Vector3> waypoints, float duration, PathType type, int resolution) {
    auto tween = MakePooled<PathTweener>(std::move(getter), std::move(setter), std::move(waypoints), duration, type, resolution);
    TweenManager::Get().Add(tween);
    return tween;
}

// ---- Group operations ----

namespace {
template <typename Match, typename Act>
int ForMatching(Match match, Act act) {
    // Counts the matches, so pure queries such as IsTweening pass an action that does nothing.
    int count = 0;
    TweenManager::Get().ForEachActive([&](Tween& t) {
        if (match(t)) {
            act(t);
            ++count;
        }
    });
    return count;
}
}  // namespace

int Tween::Kill(const void* target, bool complete) {
    // A null target is refused because it would match every active tween whose key is null.
    if (!target) return 0;
    return ForMatching([target](Tween& t) { return t.TargetKey() == target; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tween::Kill(const std::string& id, bool complete) {
    return ForMatching([&id](Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tween::KillAll(bool complete) {
    return ForMatching([](Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tween::Complete(const void* target) {
    if (!target) return 0;
    return ForMatching([target](Tween& t) { return t.TargetKey() == target && !t.IsComplete(); }, [](Tween& t) { t.Complete(); });
}

int Tween::Complete(const std::string& id) {
    return ForMatching([&id](Tween& t) { return t.Id() == id && !t.IsComplete(); }, [](Tween& t) { t.Complete(); });
}

int Tween::Pause(const void* target) {
    if (!target) return 0;
    return ForMatching([target](Tween& t) { return t.TargetKey() == target; }, [](Tween& t) { t.Pause(); });
}

int Tween::Play(const void* target) {
    if (!target) return 0;
    return ForMatching([target](Tween& t) { return t.TargetKey() == target; }, [](Tween& t) { t.Play(); });
}

bool Tween::IsTweening(const void* target) {
    return target && ForMatching([target](Tween& t) { return t.TargetKey() == target && t.IsPlaying(); }, [](Tween&) {}) > 0;
}

int Tween::TotalPlaying() {
    return ForMatching([](Tween& t) { return t.IsPlaying(); }, [](Tween&) {});
}

// ---- Settings ----

TweenPtr Tween::SetEase(Ease ease) {
    m_Ease = ease;
    m_Curve = nullptr;
    // m_HasCurve mirrors whether m_Curve is set, so the two must change together.
    m_HasCurve = false;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    m_Ease = ease;
    m_Curve = nullptr;
    m_HasCurve = false;
    m_Overshoot = overshootOrAmplitude;
    m_Period = period;
    return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction curve) {
    m_Curve = std::move(curve);
    m_HasCurve = static_cast<bool>(m_Curve);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // The sequence worked out this tween's end when it was placed; a new loop count would leave
    // that end stale. The same holds for the delay.
    if (m_Parent) {
        engine::Debug::LogError("Tween >> loops can't change once the tween is in a sequence");
        return shared_from_this();
    }
    m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_LoopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (m_Parent) {
        engine::Debug::LogError("Tween >> the delay can't change once the tween is in a sequence");
        return shared_from_this();
    }
    m_Delay = seconds > 0 ? seconds : 0;
    return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
    m_Id = std::move(id);
    return shared_from_this();
}

TweenPtr Tween::SetTarget(engine::Object* target, bool dieWithTarget) {
    // The address is the key that group operations compare, so Kill with this object finds the
    // tween; the reference to the object is kept beside it.
    m_TargetKey = target;
    m_Target = engine::Ref<engine::Object>(target);
    m_DiesWithTarget = dieWithTarget && target != nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* key) {
    m_TargetKey = key;
    m_Target = nullptr;
    m_DiesWithTarget = false;
    return shared_from_this();
}

TweenPtr Tween::SetTimeScale(float scale) {
    m_TimeScale = scale < 0 ? 0 : scale;
    return shared_from_this();
}

TweenPtr Tween::SetIgnoreTimeScale(bool ignore) {
    m_IgnoreTimeScale = ignore;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback callback) {
    m_OnStart = Wrap(std::move(callback));
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(Callback callback) {
    m_OnUpdate = Wrap(std::move(callback));
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(Callback callback) {
    m_OnStepComplete = Wrap(std::move(callback));
    return shared_from_this();
}
TweenPtr Tween::OnComplete(Callback callback) {
    m_OnComplete = Wrap(std::move(callback));
    return shared_from_this();
}
TweenPtr Tween::OnKill(Callback callback) {
    m_OnKill = Wrap(std::move(callback));
    return shared_from_this();
}

// ---- Control ----

void Tween::Pause() { m_Playing = false; }
void Tween::Play() { m_Playing = true; }
void Tween::TogglePause() { m_Playing = !m_Playing; }

void Tween::Restart() {
    if (m_Killed) return;
    // Rewind puts the value back at once instead of at the next step. m_StartupDone stays set, so
    // the tween replays from the start it first read, and OnStart doesn't fire again.
    Rewind();
    m_Elapsed = 0;
    m_Completed = false;
    m_Fresh = true;
    m_Playing = true;
}

void Tween::Complete() {
    if (m_Killed || Endless()) return;
    if (m_Parent) {
        engine::Debug::LogError("Tween >> a tween inside a sequence completes with its sequence");
        return;
    }
    Goto(FullDuration());
}

void Tween::Kill(bool complete) {
    if (m_Killed) return;
    if (m_Parent) {
        engine::Debug::LogError("Tween >> a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete) {
        Complete();
        // Completing a tween with m_AutoKill set has already killed it, and going on would fire
        // OnKill twice.
        if (m_Killed) return;
    }
    // Set before OnKill fires, so a Kill from inside that callback returns at once.
    m_Killed = true;
    TweenManager::Get().m_NeedsSweep = true;
    Fire(m_OnKill);
}

void Tween::MarkKilledSilently() {
    m_Killed = true;
    ReleaseCallbacks();
}

void Tween::ReleaseCallbacks() {
    m_OnStart = m_OnUpdate = m_OnStepComplete = m_OnComplete = m_OnKill = m_OnCompleteInternal = nullptr;
    m_Curve = nullptr;
    m_HasCurve = false;
    // Lets the subclass let go as well: PathTweener drops its getter and setter, Sequence releases
    // its children.
    OnKilled();
}

// ---- Timeline ----

Tween::LoopPos Tween::PositionBeyondFirstLoop(double e) const {
    double t = e - m_Delay;
    if (t <= 0) return {0, 0};
    // Without a duration there is nothing to divide by, so a finite tween is taken to be in its
    // last loop.
    if (m_Duration <= 0) return {Endless() ? 0 : m_Loops - 1, 0};
    if (t < m_Duration * kSurelyFirstLoop) return {0, t};
    auto k = static_cast<std::int64_t>(std::floor(t / m_Duration));
    double pos = t - static_cast<double>(k) * m_Duration;
    // A loop boundary belongs to the end of the loop before it. With no delay and a duration of 2,
    // e = 4 gives k = 2 and pos = 0, which become loop 1 at 2. Otherwise a tween with restart
    // loops would finish showing its start value.
    if (pos <= 0 && k > 0) {
        --k;
        pos = m_Duration;
    }
    // Time past the end stays on the end: with a duration of 2 and three loops, e = 7 gives k = 3,
    // which becomes loop 2 at 2.
    if (!Endless() && k >= m_Loops) {
        k = m_Loops - 1;
        pos = m_Duration;
    }
    return {k, std::clamp(pos, 0.0, m_Duration)};
}

std::int64_t Tween::LoopsDoneAt(double e) const {
    double t = e - m_Delay;
    // Here a boundary counts as done: with a duration of 2, e = 4 gives 2. A finite tween without
    // duration has all its loops done as soon as t is 0.
    if (t < 0) return 0;
    if (m_Duration <= 0) return Endless() ? 0 : m_Loops;
    if (t < m_Duration * kSurelyFirstLoop) return 0;
    auto done = static_cast<std::int64_t>(std::floor(t / m_Duration));
    if (!Endless()) done = std::min<std::int64_t>(done, m_Loops);
    return done;
}


double Tween::Elapsed(bool includeLoops) const {
    if (!includeLoops) return PositionAt(m_Elapsed).pos;
    return std::max(0.0, m_Elapsed - m_Delay);
}

double Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return m_Duration;
    if (Endless()) return std::numeric_limits<double>::infinity();
    return m_Duration * m_Loops;
}

int Tween::CompletedLoops() const { return static_cast<int>(LoopsDoneAt(m_Elapsed)); }

void Tween::Goto(double e) {
    if (m_Killed) return;
    if (TargetGone()) {
        // For a child, Kill would only log an error, so it just stops moving and is left to its
        // sequence.
        if (!m_Parent) Kill(false);
        return;
    }
    const double full = FullDuration();
    e = std::clamp(e, 0.0, full);
    const double prevE = m_Elapsed;
    // Stored before any callback runs, so a callback that asks for the time gets the new one.
    m_Elapsed = e;
    if (!m_StartupDone) {
        if (e < m_Delay) return;
        m_StartupDone = true;
        // Startup comes before OnStart, so that callback finds the tween ready, for example with
        // its path built.
        Startup();
        Fire(m_OnStart);
        if (m_Killed) return;
    }
    // A move back into the delay must still be shown: going from 1 to 0.2 with a delay of 0.5 has
    // to return the value to its start.
    if (e >= m_Delay || e < prevE) {
        // -1 lies before any loop end. For a tween with neither delay nor duration, LoopsDoneAt(0)
        // is already m_Loops, so a previous time of 0 would hide its steps, while -1 counts from
        // 0. A sequence also sees the move as forward.
        Advance(m_Fresh ? -1.0 : prevE, e);
        m_Fresh = false;
    }
    if (m_Killed) return;
    if (!Endless() && e >= full) {
        // Completion is reported once while the tween stays at its end; moving away clears the
        // flag, so arriving again reports again.
        if (m_Completed) return;
        m_Completed = true;
        TweenManager& manager = TweenManager::Get();
        const double saved = manager.m_Carry;
        // The manager holds this tween's m_EndCarry only while the completion callbacks run. The
        // old value is put back afterwards, so a completion nested in another one doesn't disturb
        // the outer one.
        manager.m_Carry = m_EndCarry;
        Fire(m_OnCompleteInternal);
        if (!m_Killed) Fire(m_OnComplete);
        manager.m_Carry = saved;
        if (!m_Parent && m_AutoKill && !m_Killed) Kill(false);
    } else {
        m_Completed = false;
    }
}

}  // namespace tween
