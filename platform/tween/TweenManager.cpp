#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace tween {

namespace {
// Chains of tweens that start each other inside one frame are followed this many links deep;
// the rest go on next frame. Only a chain of near-zero lengths gets there.
constexpr int kMaxCarryRounds = 10000;
}  // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    engine::Engine& engine = engine::Engine::Get();
    engine.AddSystemForever(engine::FramePhase::Update, [this] { Update(); });
    engine.OnReset().SubscribeForever([this] { Clear(); });
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (m_Updating && m_Carry > 0) tween->m_StartCarry = m_Carry;
    m_Tweens.push_back(std::move(tween));
}

void TweenManager::Update() { Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }

bool TweenManager::Eligible(const Tween& t) {
    return !t.m_Killed && !t.m_Parent && t.m_Playing && !t.m_Completed;
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    if (m_Updating) return;
    m_DeltaTime = deltaTime;
    m_UnscaledDeltaTime = unscaledDeltaTime;
    m_Updating = true;
    std::size_t end = m_Tweens.size();
    for (std::size_t i = 0; i < end; ++i) {
        Tween* t = m_Tweens[i].get();
        if (t->m_StartCarry != 0) t->m_StartCarry = 0;
        if (Eligible(*t)) Step(*t, 1.0);
    }
    // Tweens started by a tween that ended this frame play the rest of the frame now.
    for (int round = 0; m_Tweens.size() > end; ++round) {
        const std::size_t begin = end;
        end = m_Tweens.size();
        for (std::size_t i = begin; i < end; ++i) {
            Tween* t = m_Tweens[i].get();
            const double share = t->m_StartCarry;
            t->m_StartCarry = 0;
            // A tween of no length waits for the next frame, so a loop of them can't spin here.
            if (share > 0 && round < kMaxCarryRounds && Eligible(*t) && t->FullDuration() > 0) Step(*t, share);
        }
    }
    m_Updating = false;
    m_Carry = 0;
    if (m_NeedsSweep) Sweep();
}

double TweenManager::FrameAdvance(const Tween& tween) const {
    return (tween.m_IgnoreTimeScale ? m_UnscaledDeltaTime : m_DeltaTime) * tween.m_TimeScale * m_TimeScale;
}

void TweenManager::Step(Tween& tween, double frameShare) {
    // A tween whose target is gone is killed by Goto before it moves.
    const double advance = FrameAdvance(tween);
    const double target = tween.m_Elapsed + advance * frameShare;
    const double full = tween.FullDuration();
    tween.m_EndCarry = (target > full && advance > 0) ? (target - full) / advance : 0;
    tween.Goto(target);
    tween.m_EndCarry = 0;
}

void TweenManager::Sweep() {
    m_NeedsSweep = false;
    // Release what the killed ones captured only now, when none of their callbacks runs.
    // The list is kept between sweeps, so a frame that kills tweens asks nothing of the heap.
    std::vector<std::shared_ptr<Tween>> dropped = std::move(m_Dropped);
    dropped.clear();
    std::erase_if(m_Tweens, [&dropped](std::shared_ptr<Tween>& t) {
        if (t->m_Killed) {
            dropped.push_back(t);
            return true;
        }
        return t->m_Parent != nullptr;
    });
    for (auto& t : dropped) t->ReleaseCallbacks();
    dropped.clear();
    if (m_Dropped.capacity() < dropped.capacity()) m_Dropped = std::move(dropped);
}

void TweenManager::Clear() {
    auto tweens = m_Tweens;
    for (auto& t : tweens) t->m_Killed = true;
    if (m_Updating) {
        m_NeedsSweep = true;
        return;
    }
    m_Tweens.clear();
    m_TimeScale = 1;
    m_NeedsSweep = false;
    for (auto& t : tweens) t->ReleaseCallbacks();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(), [](auto& t) { return !t->m_Killed && !t->m_Parent; }));
}

void TweenManager::ForEachActive(const std::function<void(Tween&)>& fn) {
    // By index: what fn fires may add tweens.
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        auto keep = m_Tweens[i];
        if (!keep->m_Killed && !keep->m_Parent) fn(*keep);
    }
}

}  // namespace tween
