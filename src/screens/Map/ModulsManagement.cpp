/*
 * Drives runners round a closed loop of points by alternating two tweens, one for the leg and one
 * for the wait. Move ends by raising OnGetProduct or OnSellProduct; the handlers subscribed in
 * Init lead to StartTimer, whose end advances the index and calls Move again. `instants` and
 * `m_Tweens` share one index, and a runner's leg and wait use the same tween slot in turn.
 */
#include "screens/Map/ModulsManagement.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "core/Tweens/TweenHelper.h"

void ModulsManagement::Init() {
    engine::Ref<ModulsManagement> self(this);
    m_Get = OnGetProduct.Subscribe([self](MoveData& runner) {
        if (self) self->OnGetProductFunc(runner);
    });
    m_Sell = OnSellProduct.Subscribe([self](MoveData& runner) {
        if (self) self->OnSellProductFunc(runner);
    });
    // The handlers above must be in place before motion starts: without them a runner would stay
    // at the point it reaches.
    SpawnRunner();
    StartMotion();
}

void ModulsManagement::SpawnRunner() {
    engine::GameObject* original = MovableObject();
    if (!original || pathRunner.empty() || !pathRunner[0]) return DebugExtension::LogError(*this, "no runner or no path");
    engine::GameObject* runner = engine::GameObject::Instantiate(*original, GetGameObject());
    runner->SetPosition(pathRunner[0]->GetPosition());
    runner->localRotation = 0;
    runner->SetActive(true);
    // Already standing on point 0, the runner heads for point 1. The tween list grows with
    // `instants`, because Move writes to `m_Tweens[index]` unchecked.
    instants.push_back({engine::Ref<engine::GameObject>(runner), 1, 0});
    m_Tweens.resize(instants.size());
}

void ModulsManagement::StartMotion() {
    for (std::size_t i = 0; i < instants.size(); ++i) Move(i);
}

void ModulsManagement::Move(std::size_t index) {
    MoveData& runner = instants[index];
    runner.timeToWait = timeToNeedToWait;
    engine::GameObject* object = runner.transformPosition.Get();
    const std::size_t next = static_cast<std::size_t>(runner.indexNextPointToMove);
    // Each of these stops the runner for good, as no tween is left to call back. A path of one
    // point ends here too, with next and size both 1. Speed is a divisor below, so it must be
    // above zero.
    if (!object || next >= pathRunner.size() || !pathRunner[next] || speed <= 0) return;
    const engine::Vector3 to = pathRunner[next]->GetPosition();
    // The runner keeps its speed whatever the leg's length: the time is from where it stands.
    const engine::Vector3 leg = to - object->GetPosition();
    // A leg of (3, 4, 0) measures 5 units, which at speed 2 takes 2.5 seconds.
    const float distance = std::sqrt(leg.x * leg.x + leg.y * leg.y + leg.z * leg.z);
    engine::Ref<ModulsManagement> self(this);
    m_Tweens[index] = TweenHelper::TweenDOMove(object, to, distance / speed)->SetEase(tween::Ease::Linear)->OnComplete([self, index] {
        if (!self || index >= self->instants.size()) return;
        MoveData& arrived = self->instants[index];
        if (arrived.indexNextPointToMove != 0) self->OnGetProduct.Invoke(arrived);
        else self->OnSellProduct.Invoke(arrived);
    });
}

void ModulsManagement::StartTimer(MoveData& runner) {
    // The runner is matched by address, so it must be the element of `instants` itself; for a copy
    // no wait starts. The callbacks keep the index, which stays right even if the vector moves its
    // elements.
    std::size_t index = 0;
    while (index < instants.size() && &instants[index] != &runner) ++index;
    if (index >= instants.size()) return;
    engine::Ref<ModulsManagement> self(this);
    m_Tweens[index] = tween::Tween::Float(runner.timeToWait, 0, runner.timeToWait, [self, index](float left) {
                          if (self && index < self->instants.size()) self->instants[index].timeToWait = left;
                      })
                          ->SetEase(tween::Ease::Linear)
                          ->OnComplete([self, index] {
                              if (!self || index >= self->instants.size()) return;
                              MoveData& waiting = self->instants[index];
                              // The modulo closes the loop: with three points the index runs 1, 2,
                              // 0, 1.
                              waiting.indexNextPointToMove = (waiting.indexNextPointToMove + 1) % static_cast<int>(self->pathRunner.size());
                              // Only this runner goes on; the others are on their way.
                              self->Move(index);
                          });
}

void ModulsManagement::OnDestroy() {
    for (auto& tween : m_Tweens)
        if (tween) tween->Kill();
}
