/*
 * Supplies the parts that line workers share: swapping the look, deriving trip cargo, rates and
 * walk time from the production parameters, and building the linear tweens a work cycle is chained
 * from. Parameters are looked up by the public Level and Line, so both must be set before a cargo
 * or time is asked for. Trip cargo and the card bonus are cached on first use and stay as they are
 * until their setters run again. Each tween builder takes the callback to run on completion, which
 * is where the next step of a cycle can start.
 */
#include "production/Workers/Worker.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "production/Characters/Character.h"
#include "production/Characters/Face.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "core/Hollin/Beans.h"

using Utility::Datas::BigIntegerWrapper;

// The enum's number becomes the x scale, so Left gives -1, a mirror image. The y and z scales are
// reset to 1, so another scale on the worker's own object would be lost.
void Worker::TurnTo(HDir dir) {
    if (engine::GameObject* object = GetGameObject()) object->localScale = {static_cast<float>(dir), 1, 1};
}

// A replaced look loses its whole game object, not just the Character component. Passing the
// current look again keeps it and only reapplies its placement and order; null leaves the worker
// without a look.
void Worker::SetView(Character* newView, int id) {
    if (Character* previous = m_Character.Get(); previous && previous != newView)
        engine::Object::Destroy(previous->GetGameObject());
    m_Character = newView;
    if (!newView) return;
    engine::GameObject* look = newView->GetGameObject();
    look->SetParent(GetGameObject());
    // Scale and position are relative to the parent, so they are set after the look is attached.
    look->localScale = {0.4f, 0.4f, 0.4f};
    look->localPosition = {0, 0, 0};
    newView->SetBonusOrder(id);
}

Character* Worker::GetCharacter() const { return m_Character.Get(); }

Face* Worker::GetFace() const {
    Character* look = m_Character.Get();
    if (!look) return nullptr;
    if (Face* face = look->GetComponent<Face>()) return face;
    return look->GetGameObject()->GetComponentInChildren<Face>(true);
}

// A flag marks the cache as filled, because zero is a legitimate cargo and could not tell "not
// computed yet".
const BigIntegerWrapper& Worker::GetMaxCargoAmount() {
    if (!m_IsMaxCargoAmount) SetMaxCargoAmount();
    return m_MaxCargoAmount;
}

// Without parameters the cargo is zero, and that zero is cached too. A new Level has no effect on
// the cargo until this runs again.
void Worker::SetMaxCargoAmount() {
    m_IsMaxCargoAmount = true;
    m_MaxCargoAmount = m_Parametres ? BigIntegerWrapper(m_Parametres->GetParamValue(ProdParamType::CargoAmount, Level, Line))
                                    : BigIntegerWrapper();
}

double Worker::RssPerSec() const {
    return m_Parametres ? m_Parametres->GetParamValue(ProdParamType::RssPerSec, Level, Line) : 0.0;
}

// The MoveTime parameter divides the distance, so it acts as a speed: a distance of 2 at 0.5 takes
// 4 seconds. A zero parameter gives no finite time, so a caller must check the result before
// starting a walk.
float Worker::MoveTime() const {
    if (!m_Parametres) return 0;
    return BaseWalkDistance() / static_cast<float>(m_Parametres->GetParamValue(ProdParamType::MoveTime, Level, Line));
}

// Zero stands for "not computed yet", so the bonus is worked out on the first call and then
// reused.
float Worker::GetCardsBonus() {
    if (m_CardBonus == 0) SetCardsBonus();
    return m_CardBonus;
}

// A missing controller counts as a factor of 1. For example, prestige 2 with cards 1.5 gives 3.
// Call it again when either bonus changes, since the getter keeps the old product.
void Worker::SetCardsBonus() {
    auto* prestige = Hollin::Beans::Find<IPrestigeController>();
    auto* cards = Hollin::Beans::Find<ICardsController>();
    m_CardBonus = (prestige ? prestige->GetPrestigeBonus(m_Location) : 1.0f) * (cards ? cards->GetActiveCardLineBonus(Line.group) : 1.0f);
}

// A spread of 0.2 becomes 0.8 or 1.2 depending on the drawn sign. Each call draws anew, so a
// caller that needs a steady factor has to keep the result.
float Worker::GetImageineBonus() {
    RandomSource& random = RandomSource::Shared();
    const float spread = random.Range(MIN_IMAGINE_BONUS, MAX_IMAGINE_BONUS);
    const float sign = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    return spread * sign + 1.0f;
}

void Worker::SetMineTimer(float percent) {
    if (ProgressSlider* slider = progress_slider.Get()) slider->SetPercent(percent);
}

// The getter and setter hold the worker by plain pointer: a tween bound to its target never
// touches it once it is gone, and a capture that small lives inside the function object, so a
// walk asks nothing of the heap (a worker starts one every few seconds).
tween::TweenPtr Worker::BuildMoveTween(engine::Vector3 target, float time, std::function<void()> callback) {
    Worker* self = this;
    return tween::Tween::To<engine::Vector3>([self] {
                                                 engine::GameObject* object = self->GetGameObject();
                                                 return object ? object->GetPosition() : engine::Vector3{};
                                             },
                                             [self](engine::Vector3 p) {
                                                 if (engine::GameObject* object = self->GetGameObject()) object->SetPosition(p);
                                             },
                                             target, time)
        ->SetEase(tween::Ease::Linear)
        ->SetTarget(this)
        ->OnComplete(std::move(callback));
}

// Only y is driven: x and z are read afresh on each update, so a sideways change made meanwhile is
// kept.
tween::TweenPtr Worker::BuildMoveYTween(float targetY, float time, std::function<void()> callback) {
    Worker* self = this;
    return tween::Tween::To<float>([self] {
                                       engine::GameObject* object = self->GetGameObject();
                                       return object ? object->GetPosition().y : 0.0f;
                                   },
                                   [self](float y) {
                                       engine::GameObject* object = self->GetGameObject();
                                       if (!object) return;
                                       engine::Vector3 p = object->GetPosition();
                                       p.y = y;
                                       object->SetPosition(p);
                                   },
                                   targetY, time)
        ->SetEase(tween::Ease::Linear)
        ->SetTarget(this)
        ->OnComplete(std::move(callback));
}

// The value runs linearly from 0 to 1, so it is itself the elapsed fraction: 3 seconds into a 12
// second wait, update gets 0.25.
tween::TweenPtr Worker::BuildWaitTween(float time, std::function<void()> callback, std::function<void(float)> update) {
    return tween::Tween::Float(0, 1, time, std::move(update))
        ->SetEase(tween::Ease::Linear)
        ->SetIgnoreTimeScale(true)
        ->SetTarget(this)
        ->OnComplete(std::move(callback));
}
