#pragma once
// The kinds that skip part of the production chain and turn ore into money at once: a
// shaft's miners sell their loads, the lift sells what it brings up, a shaft pays a multiple
// of its production every 5 seconds, and the warehouse manager shoots ore out of the lift
// storage and sells it. What a line sells this way it does not also store: every load is
// sold or kept, once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "supermanagers/Effects/EffectBase.h"
#include "supermanagers/Effects/IScientistShot.h"
#include "supermanagers/Effects/ManagerAbilitiesWatch.h"
#include "supermanagers/Effects/RepeatingCall.h"
#include "supermanagers/Effects/BehaviourEffects.h"

class Worker;

// Each miner's load of the manager's shaft is sold (× v) instead of filling the container;
// miners that arrive during the ability sell too.
class EffectTeleportToTradeClownNimble final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::TeleportToTradeClownNimble;
    explicit EffectTeleportToTradeClownNimble(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectTeleportToTradeClownNimble>(EffectServices::FromContainer()); }
    // −1 on a shaft whose miners it sells for: the shaft keeps nothing of the load.
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;
    void DeactivateEffectOn(const ::ActiveEffect& effect, const std::string& reason) override;

private:
    struct Shaft {
        std::shared_ptr<const ::ActiveEffect> effect;
        LocationKey location;
        std::vector<engine::Subscription> workers;
        engine::Subscription countChanged;
    };
    void Subscribe(const LineKey& line);
    void CompleteCycleOfWorker(const LineKey& line, Worker* worker);

    EffectServices m_Services;
    std::map<LineKey, std::unique_ptr<Shaft>> m_Shafts;
};

// The lift worker's load is sold (× v) instead of going into the lift storage, while the
// manager stands on the lift.
class EffectTeleportToTradeDolfVanDerGan final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::TeleportToTradeDolfVanDerGan;
    explicit EffectTeleportToTradeDolfVanDerGan(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectTeleportToTradeDolfVanDerGan>(EffectServices::FromContainer()); }
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;

private:
    void CompleteCycleOfWorker(Worker* worker);

    EffectServices m_Services;
    std::shared_ptr<const ::ActiveEffect> m_Effect;
    LocationKey m_Location;
    engine::Subscription m_Worker;
};

// On top of its normal work the manager's shaft pays its production per second times the
// whole part of v, at once and then every 5 seconds of game time.
class EffectTeleportToTradeEliasPenny final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::TeleportToTradeEliasPenny;
    static constexpr float m_Interval = 5;
    explicit EffectTeleportToTradeEliasPenny(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectTeleportToTradeEliasPenny>(EffectServices::FromContainer()); }
    float GetValue(const ::ActiveEffect&, const LineKey&) override { return 0; }
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;
    void DeactivateEffectOn(const ::ActiveEffect& effect, const std::string& reason) override;

private:
    void Teleport(const LineKey& line, int multiplier);

    EffectServices m_Services;
    std::map<LineKey, std::unique_ptr<RepeatingCall>> m_CycleSequence;
};

// The warehouse manager shoots up to a warehouse worker's load out of the lift storage and
// sells it × v, every 3 s, 0.3 s sooner for each other super manager at work (at most five).
// A shot takes its ore and pays it in one step, so ore leaves the storage only as money. The
// warehouse manager's figure shows the shot as a plasma ball flying to the resource box.
class EffectTeleporLiftResourcesToTrader final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::TeleporLiftResourcesToTrader;
    static constexpr int m_MaxTimeToHit = 3000;
    static constexpr int m_ResourcesEffectCount = 15;
    static constexpr float m_TenPercent = 0.1f;
    static constexpr int m_MaxCounted = 5;
    // The projectile's flight, seconds.
    static constexpr float m_FlightTime = 0.8f;

    explicit EffectTeleporLiftResourcesToTrader(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    ~EffectTeleporLiftResourcesToTrader() override { StopLoop(); }
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectTeleporLiftResourcesToTrader>(EffectServices::FromContainer()); }
    float GetValue(const ::ActiveEffect&, const LineKey&) override { return 0; }
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;
    int CurrentTimeToHit() const { return m_CurrentTimeToHit; }

private:
    void Recount();
    void ScheduleCheck();
    void Check();
    void Land(const Utility::Datas::BigIntegerWrapper& noted, const LocationKey& location);
    void StopLoop();
    IScientistShot* Shot() const;

    EffectServices m_Services;
    // The figure on the warehouse that shoots; the shot is its picture only: the ore is
    // taken on the effect's own clock, shot or not.
    engine::Ref<engine::GameObject> m_ShooterFigure;
    int m_CurrentTimeToHit = m_MaxTimeToHit;
    int m_CountActiveEffectManager = 0;
    float m_ValueImprovement = 0;
    ManagerAbilitiesWatch m_ManagerAbilities;
    // The one shooting loop; a new start while it runs keeps it.
    std::shared_ptr<bool> m_Loop;
    tween::TweenPtr m_Wait;
};

SUPER_MANAGER_EFFECT_CREATOR(EffectTeleportToTradeClownNimble);
SUPER_MANAGER_EFFECT_CREATOR(EffectTeleportToTradeDolfVanDerGan);
SUPER_MANAGER_EFFECT_CREATOR(EffectTeleportToTradeEliasPenny);
SUPER_MANAGER_EFFECT_CREATOR(EffectTeleporLiftResourcesToTrader);
