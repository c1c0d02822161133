#pragma once
// The kinds with production behaviour of their own: cargo that makes the shaft's miners
// recompute their loads, an island-wide income boost for a fixed time, money at an interval,
// the neighbouring shafts, the lift, warehouse and deepest shaft, elementals that grow with
// each other, and the rob party.
#include <memory>
#include <set>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "supermanagers/Effects/EffectBase.h"
#include "supermanagers/Effects/IEffectWorld.h"
#include "supermanagers/Effects/ManagerAbilitiesWatch.h"
#include "supermanagers/Effects/RepeatingCall.h"

class IGolemCrystal;
class ManagerController;
class SuperManagersController;

// Services every acting kind gets from its creator.
struct EffectServices {
    IEffectWorld* world = nullptr;
    SuperManagersController* superManagers = nullptr;
    ManagerController* managers = nullptr;
    static EffectServices FromContainer();
};

// Cargo and digging rate of the manager's shaft; its miners take the new load at once.
class CargoEffect : public EffectBase {
public:
    CargoEffect(EffectType type, EffectServices services, float divisor) : EffectBase(type), m_Services(services), m_Divisor(divisor) {}
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;

private:
    EffectServices m_Services;
    float m_Divisor;
    // The shafts whose miners carry the raised load.
    std::set<LineKey> m_Lines;
};

class EffectCargoAmountEliasPenny final : public CargoEffect {
public:
    static constexpr EffectType m_Type = EffectType::CargoAmountEliasPenny;
    explicit EffectCargoAmountEliasPenny(EffectServices services) : CargoEffect(m_Type, services, 1) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectCargoAmountEliasPenny>(EffectServices::FromContainer()); }
};
// Its table values are percentages.
class EffectCargoAmountMineDragon final : public CargoEffect {
public:
    static constexpr EffectType m_Type = EffectType::CargoAmountMineDragon;
    static constexpr float m_OneHundredPercent = 100;
    explicit EffectCargoAmountMineDragon(EffectServices services) : CargoEffect(m_Type, services, m_OneHundredPercent) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectCargoAmountMineDragon>(EffectServices::FromContainer()); }
};

// The island of the manager's location earns Value[0] times as much for the manager's base
// active time from the start, also while the player is elsewhere; only taking the manager off
// its line ends it early. Nothing on the line itself.
class IslandProductivityEffect : public EffectBase {
public:
    IslandProductivityEffect(EffectType type, EffectServices services) : EffectBase(type), m_Services(services) {}
    ~IslandProductivityEffect() override;
    float GetValue(const ::ActiveEffect&, const LineKey&) override { return 0; }
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;

private:
    void End();

    EffectServices m_Services;
    std::shared_ptr<const ::ActiveEffect> m_Effect;
    std::optional<Island> m_Island;
    tween::TweenPtr m_MethodTween;
};

class EffectIncreaseProductivityAllShaftsInMinesAtIslandClownNimble final : public IslandProductivityEffect {
public:
    static constexpr EffectType m_Type = EffectType::IncreaseProductivityAllShaftsInMinesAtIslandClownNimble;
    explicit EffectIncreaseProductivityAllShaftsInMinesAtIslandClownNimble(EffectServices services) : IslandProductivityEffect(m_Type, services) {}
    static std::unique_ptr<IEffect> Create() {
        return std::make_unique<EffectIncreaseProductivityAllShaftsInMinesAtIslandClownNimble>(EffectServices::FromContainer());
    }
};
class EffectIncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan final : public IslandProductivityEffect {
public:
    static constexpr EffectType m_Type = EffectType::IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan;
    explicit EffectIncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan(EffectServices services) : IslandProductivityEffect(m_Type, services) {}
    static std::unique_ptr<IEffect> Create() {
        return std::make_unique<EffectIncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan>(EffectServices::FromContainer());
    }
};

// Every Value[1] seconds (unscaled) pays Value[0] times the current location's income of
// that many seconds.
class EffectInstantCash final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::InstantCash;
    explicit EffectInstantCash(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectInstantCash>(EffectServices::FromContainer()); }
    float GetValue(const ::ActiveEffect&, const LineKey&) override { return 0; }
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;

private:
    void Pay(float value, float interval);

    EffectServices m_Services;
    RepeatingCall m_Tween;
};

// The manager's own shaft gets Value[0], the lines one index above and below Value[1] (the
// lift and the warehouse, index 0, count as neighbours of shafts 0 and 1).
class EffectMiningSpeedCapacityMinersAround final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::MiningSpeedCapacityMinersAround;
    static constexpr int m_ActivationLinesAbove = 1;
    static constexpr int m_ActivationLinesBelow = 1;
    EffectMiningSpeedCapacityMinersAround() : EffectBase(m_Type) {}
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>&) override { m_IsActiveEffect = true; }
    void DeactivateEffect(const std::string&) override { m_IsActiveEffect = false; }
};

// The lift, the warehouse and the deepest shaft of the current location.
class EffectSpeedWorkAndMoveForTradeAndLiftAndDeepestMine final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::SpeedWorkAndMoveForTradeAndLiftAndDeepestMine;
    explicit EffectSpeedWorkAndMoveForTradeAndLiftAndDeepestMine(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    static std::unique_ptr<IEffect> Create() {
        return std::make_unique<EffectSpeedWorkAndMoveForTradeAndLiftAndDeepestMine>(EffectServices::FromContainer());
    }
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>&) override { m_IsActiveEffect = true; }
    void DeactivateEffect(const std::string&) override { m_IsActiveEffect = false; }

private:
    EffectServices m_Services;
};

// v times (1 + the elementals of the two other colours at work at the location). The golem's
// crystal shows who works with it: two colours with one other elemental, three with two. The
// bonus does not wait for the picture: a figure without its crystal is logged and still counts.
class ElementalEffect : public EffectBase {
public:
    ElementalEffect(EffectType type, EffectServices services) : EffectBase(type), m_Services(services) {}
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;
    int CountActiveEffectManager() const { return m_CountActiveEffectManager; }

    static inline const std::string m_TypeEffectRed = "SpeedWorkAndMoveElementalRed";
    static inline const std::string m_TypeEffectGreen = "SpeedWorkAndMoveElementalGreen";
    static inline const std::string m_TypeEffectBlue = "SpeedWorkAndMoveElementalBlue";

private:
    void Recount();
    void FindCrystal();
    IGolemCrystal* Crystal() const;
    void ShowCount(int count);

    EffectServices m_Services;
    int m_CountActiveEffectManager = 0;
    ManagerAbilitiesWatch m_ManagerAbilities;
    // The figure carrying this golem's crystal, found when the ability starts.
    engine::Ref<engine::GameObject> m_CrystalFigure;
};

class EffectSpeedWorkAndMoveElementalBlue final : public ElementalEffect {
public:
    static constexpr EffectType m_Type = EffectType::SpeedWorkAndMoveElementalBlue;
    explicit EffectSpeedWorkAndMoveElementalBlue(EffectServices services) : ElementalEffect(m_Type, services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectSpeedWorkAndMoveElementalBlue>(EffectServices::FromContainer()); }
};
class EffectSpeedWorkAndMoveElementalGreen final : public ElementalEffect {
public:
    static constexpr EffectType m_Type = EffectType::SpeedWorkAndMoveElementalGreen;
    explicit EffectSpeedWorkAndMoveElementalGreen(EffectServices services) : ElementalEffect(m_Type, services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectSpeedWorkAndMoveElementalGreen>(EffectServices::FromContainer()); }
};
class EffectSpeedWorkAndMoveElementalRed final : public ElementalEffect {
public:
    static constexpr EffectType m_Type = EffectType::SpeedWorkAndMoveElementalRed;
    explicit EffectSpeedWorkAndMoveElementalRed(EffectServices services) : ElementalEffect(m_Type, services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectSpeedWorkAndMoveElementalRed>(EffectServices::FromContainer()); }
};

// At most one rob party per ability use: only running out of time re-arms it.
class EffectEmergenceMoleParty final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::EmergenceMoleParty;
    explicit EffectEmergenceMoleParty(EffectServices services) : EffectBase(m_Type), m_Services(services) {}
    static std::unique_ptr<IEffect> Create() { return std::make_unique<EffectEmergenceMoleParty>(EffectServices::FromContainer()); }
    float GetValue(const ::ActiveEffect&, const LineKey&) override { return 0; }
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;
    bool IsCanShow() const { return m_IsCanShow; }

private:
    EffectServices m_Services;
    bool m_IsCanShow = true;
};

SUPER_MANAGER_EFFECT_CREATOR(EffectCargoAmountEliasPenny);
SUPER_MANAGER_EFFECT_CREATOR(EffectCargoAmountMineDragon);
SUPER_MANAGER_EFFECT_CREATOR(EffectIncreaseProductivityAllShaftsInMinesAtIslandClownNimble);
SUPER_MANAGER_EFFECT_CREATOR(EffectIncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan);
SUPER_MANAGER_EFFECT_CREATOR(EffectInstantCash);
SUPER_MANAGER_EFFECT_CREATOR(EffectMiningSpeedCapacityMinersAround);
SUPER_MANAGER_EFFECT_CREATOR(EffectSpeedWorkAndMoveForTradeAndLiftAndDeepestMine);
SUPER_MANAGER_EFFECT_CREATOR(EffectSpeedWorkAndMoveElementalBlue);
SUPER_MANAGER_EFFECT_CREATOR(EffectSpeedWorkAndMoveElementalGreen);
SUPER_MANAGER_EFFECT_CREATOR(EffectSpeedWorkAndMoveElementalRed);
SUPER_MANAGER_EFFECT_CREATOR(EffectEmergenceMoleParty);
