/*
 * Builds one two-step flight per reward unit and runs the flights side by side under a single
 * animation. Animate stops the earlier run, pops ghosts from the pool, and gives each a scatter
 * move, a move to the end point and a landing callback that returns it to the pool. The animator
 * holds the pool by plain pointer, as do the callbacks, so the pool must outlive both.
 */
#include "screens/Effects/RewardGhosts.h"

#include <cmath>

#include "core/RandomSource.h"
#include "platform/engine/Log.h"
#include "platform/tween/Sequence.h"

namespace Tweeners::RewardGhosts {

namespace {

// A source of its own, so scatter draws don't shift the sequence of random numbers used elsewhere.
RandomSource& GhostRandom() {
    static RandomSource random;
    return random;
}

// A move of the ghost's world position from wherever it is when the step starts.
tween::TweenPtr MoveGhostTo(engine::Ref<engine::GameObject> ghost, std::function<engine::Vector3(engine::Vector3 from)> to, float seconds,
                       tween::Ease ease) {
    // Shared between the start and update callbacks, which outlive this call. They are filled only
    // when the step starts, so the second move begins where the scatter really ended.
    auto from = std::make_shared<engine::Vector3>();
    auto target = std::make_shared<engine::Vector3>();
    return tween::Tween::Float(0, 1, seconds,
                               [ghost, from, target](float t) {
                                   if (ghost) ghost->SetPosition(*from + (*target - *from) * t);
                               })
        ->OnStart([ghost, from, target, to] {
            if (!ghost) return;
            *from = ghost->GetPosition();
            *target = to(*from);
        })
        ->SetEase(ease);
}

}  // namespace

void RewardGhostsPool::Init() {
    // A repeated Init keeps the existing pool and only takes its ghosts back.
    if (m_Pool) {
        m_Pool->ReturnAllItems();
        return;
    }
    m_Pool = std::make_unique<SmartPool<RewardGhost>>(m_GhostPrefab.Get(), m_Root.Get());
    m_Pool->ActivateDefaultTransformValidation();
}

RewardGhost* RewardGhostsPool::Pop() { return m_Pool ? m_Pool->Pop() : nullptr; }

void RewardGhostsPool::ReturnToPool(RewardGhost* ghost) {
    if (m_Pool) m_Pool->ReturnItemInPull(ghost);
}

void RewardGhostsPool::ReturnAll() {
    if (m_Pool) m_Pool->ReturnAllItems();
}

RewardGhostsAnimator::RewardGhostsAnimator(RewardGhostsPool* pool) : m_GhostsPool(pool) {
    if (!pool) engine::Debug::LogError("RewardGhostsAnimator >> pool is null");
}

RewardGhostsAnimator::~RewardGhostsAnimator() {
    if (m_Animation) m_Animation->Kill(false);
}

void RewardGhostsAnimator::StopAnimation() {
    if (!m_GhostsPool) {
        engine::Debug::LogError("RewardGhostsAnimator >> pool is still null! Stop it work!");
        return;
    }
    // The flights are killed before the ghosts go back; otherwise they would keep moving icons the
    // pool may already have handed out again.
    if (m_Animation) m_Animation->Kill(false);
    m_Animation.reset();
    m_GhostsPool->ReturnAll();
}

void RewardGhostsAnimator::Animate(const RewardGhostsAnimationSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("RewardGhostsAnimator >> settings is null");
        return;
    }
    if (!m_GhostsPool) {
        engine::Debug::LogError("RewardGhostsAnimator >> pool is still null! Stop it work!");
        return;
    }
    // Only one run exists at a time: ghosts still in flight from the previous one return to the
    // pool before new ones are popped.
    StopAnimation();
    const RewardGhostAnimationConfig& config = settings->Config;
    RandomSource& random = GhostRandom();
    auto all = tween::Sequence::Create();
    RewardGhostsPool* pool = m_GhostsPool;
    // Read once, as the sequence is built.
    const engine::Vector3 end = settings->EndPoint ? settings->EndPoint->GetPosition() : engine::Vector3{};
    for (const RewardGhostAnimationSettings& entry : settings->GhostsSettings) {
        // A zero or negative amount launches nothing.
        for (int i = 0; i < entry.Amount; ++i) {
            RewardGhost* ghost = pool->Pop();
            if (!ghost) return;
            // Asked again for each ghost, so the start may differ between them; on null the ghost
            // scatters from wherever it already is.
            engine::GameObject* start = settings->StartPoint ? settings->StartPoint() : nullptr;
            if (start) ghost->GetGameObject()->SetPosition(start->GetPosition());
            ghost->SetIcon(entry.Icon);
            const float r1 = random.Range(0.0f, config.RandomMax);
            const float angle = random.Range(0.0f, 6.2831853f);
            // The square root spreads the points evenly over the disc. With Radius 1 and r1 0, a
            // draw of 0.25 gives distance 0.5, and the inner half of the radius holds a quarter of
            // the area and a quarter of the draws.
            const float spread = std::sqrt(random.Value()) * (config.Radius + r1);
            const engine::Vector3 offset{std::cos(angle) * spread, std::sin(angle) * spread, 0};
            const float first = config.TimeFirstPhase + random.Range(0.0f, config.RandomMax);
            const float second = config.TimeSecondPhase + random.Range(0.0f, config.RandomMax);
            engine::Ref<engine::GameObject> object(ghost->GetGameObject());
            engine::Ref<RewardGhost> landed(ghost);
            auto flight = tween::Sequence::Create();
            flight->Append(MoveGhostTo(object, [offset](engine::Vector3 from) { return from + offset; }, first, config.FirstPhaseEase));
            flight->Append(MoveGhostTo(object, [end](engine::Vector3) { return end; }, second, config.SecondPhaseEase));
            // Copied, because the caller's settings may be gone by the time the ghost lands.
            auto callback = entry.CompleteAnimationCallback;
            flight->AppendCallback([pool, landed, callback] {
                if (landed) pool->ReturnToPool(landed.Get());
                // Called even if the ghost has been destroyed meanwhile, so a landing still counts
                // for the caller.
                if (callback) callback();
            });
            // Inserted at time 0 so that all flights start together; appending would send them one
            // after another. Their random durations spread the landings.
            all->Insert(0, flight);
        }
    }
    m_Animation = all;
}

}  // namespace Tweeners::RewardGhosts
