#pragma once
// Base of every line worker (miner, lift cabin, warehouse carrier). Nothing is simulated per
// frame: a cycle is a chain of timed moves and waits of the tween facility, each step
// scheduling the next, so the game clock alone decides where a worker is.
#include <functional>
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "production/Widgets/ProgressSlider.h"
#include "production/LocationKeys.h"
#include "production/ProductionParamsUnit.h"

class Character;
class Face;

enum class HDir : int { Left = -1, None = 0, Right = 1 };

class Worker : public engine::Component {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // Bounds of the per-worker speed spread.
    static constexpr float MIN_IMAGINE_BONUS = 0.1f;
    static constexpr float MAX_IMAGINE_BONUS = 0.3f;

    // The line level the worker works at; set on creation and after every upgrade.
    int Level = 0;
    LineKey Line;
    // Optional: shows the progress of the worker's work.
    engine::Ref<ProgressSlider> progress_slider;

    virtual engine::Event<Worker&>& OnCycleComplete() = 0;
    virtual engine::Event<Worker&>& OnCycleStart() = 0;
    virtual void StartNewCycle() = 0;
    virtual void StartIdle() = 0;
    virtual bool IsIdle() const = 0;
    virtual bool IsGoLift() const = 0;
    // What the worker carries now.
    virtual const BigIntegerWrapper& CargoAmount() const = 0;
    virtual void SetCargoAmount(BigIntegerWrapper amount) = 0;
    // 2 until the line sets one.
    virtual float BaseWalkDistance() const { return m_HasBaseWalkDistance ? m_BaseWalkDistance : 2.0f; }
    virtual void SetBaseWalkDistance(float distance) {
        m_BaseWalkDistance = distance;
        m_HasBaseWalkDistance = true;
    }
    virtual float GetWorkTimeBonus() const { return 1.0f; }
    // Mirrors the worker for Left.
    virtual void TurnTo(HDir dir);
    // Replaces the look: parented under the worker at scale 0.4, sorted by `id`.
    virtual void SetView(Character* newView, int id);

    const std::shared_ptr<ProductionParamsUnit>& Parametres() const { return m_Parametres; }
    Character* GetCharacter() const;
    // The face of the look (on it or below it), or null.
    Face* GetFace() const;
    const LocationKey& Location() const { return m_Location; }

    // The cargo of one trip, computed on first use.
    const BigIntegerWrapper& MaxCargoAmount() { return GetMaxCargoAmount(); }
    const BigIntegerWrapper& GetMaxCargoAmount();
    // Recomputes the cargo of one trip (after an upgrade or a change of cargo effects).
    void SetMaxCargoAmount();
    double RssPerSec() const;
    // Seconds of one walk at the line's speed.
    float MoveTime() const;
    float CardBonus() { return GetCardsBonus(); }
    float GetCardsBonus();
    void SetCardsBonus();
    void ResetCargo() { SetCargoAmount(BigIntegerWrapper()); }
    // A speed factor in [0.7, 0.9] or [1.1, 1.3].
    static float GetImageineBonus();
    // 0 to 1 on the progress slider, when there is one.
    void SetMineTimer(float percent);

    // Linear moves and waits; each returns the running tween, which dies with the worker.
    tween::TweenPtr BuildMoveTween(engine::Vector3 target, float time, std::function<void()> callback);
    tween::TweenPtr BuildMoveTween(const engine::GameObject& anchor, float time, std::function<void()> callback) {
        return BuildMoveTween(anchor.GetPosition(), time, std::move(callback));
    }
    tween::TweenPtr BuildMoveYTween(float targetY, float time, std::function<void()> callback);
    // Ignores the global time scale; `update` gets the elapsed fraction every frame.
    tween::TweenPtr BuildWaitTween(float time, std::function<void()> callback, std::function<void(float)> update);

protected:
    float m_CardBonus = 0;
    BigIntegerWrapper m_MaxCargoAmount;
    bool m_IsMaxCargoAmount = false;
    float m_BaseWalkDistance = 0;
    bool m_HasBaseWalkDistance = false;
    engine::Ref<Character> m_Character;
    std::shared_ptr<ProductionParamsUnit> m_Parametres;
    LocationKey m_Location;
};
