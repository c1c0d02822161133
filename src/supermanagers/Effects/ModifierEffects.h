#pragma once
// The kinds that only answer bonus values while they run: cheaper upgrades and barriers,
// shorter cooldowns and barrier opening, longer abilities, faster walking and digging, more
// miners. They differ only in key and in the rule that turns the value row into an answer
// (v is the row's first value):
//   MinusPercent   −v / 100            (prices and cooldowns take v % off)
//   FixedShaft     −v / 100 on one shaft slot only (the barrier asks four slots, keeps the least)
//   Once           v / 100 − 1 on the first ask after a start, then 0 (a one-off barrier skip)
//   PlusPercent    v / 100             (durations grow by v %)
//   LiftOnly       v on the lift, else 0
//   Plain          v                   (production multiplies by the sum itself)
// Not running, every rule answers 0.
#include "core/Hollin/ClassInfo.h"
#include "supermanagers/Effects/EffectBase.h"

enum class ModifierRule { MinusPercent, FixedShaft, Once, PlusPercent, LiftOnly, Plain };

class ModifierEffect : public EffectBase {
public:
    static constexpr float m_OneHundredPercent = 100.0f;

    ModifierEffect(EffectType type, ModifierRule rule, int shaft = 0) : EffectBase(type), m_Rule(rule), m_CurrentLine(LineKey::Mine(shaft)) {}

    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>&) override { m_IsActiveEffect = true; }
    void DeactivateEffect(const std::string&) override { m_IsActiveEffect = false; }

private:
    ModifierRule m_Rule;
    LineKey m_CurrentLine;
};

#define SUPER_MANAGER_MODIFIER(Name, Rule, ...)                                                         \
    class Effect##Name final : public ModifierEffect {                                                  \
    public:                                                                                             \
        static constexpr EffectType m_Type = EffectType::Name;                                          \
        Effect##Name() : ModifierEffect(m_Type, ModifierRule::Rule __VA_OPT__(, ) __VA_ARGS__) {}        \
    };                                                                                                  \
    SUPER_MANAGER_EFFECT_CREATOR(Effect##Name)

SUPER_MANAGER_MODIFIER(ActiveCooldownDoctor, MinusPercent);
SUPER_MANAGER_MODIFIER(BarrierCoastDolfVanDerGan, FixedShaft, 0);
SUPER_MANAGER_MODIFIER(BarrierCoastClownNimble, FixedShaft, 1);
SUPER_MANAGER_MODIFIER(BarrierCoastJack, FixedShaft, 2);
SUPER_MANAGER_MODIFIER(BarrierCoastElementalGreen, FixedShaft, 3);
SUPER_MANAGER_MODIFIER(BlockerOpenTimeDoctor, Once);
SUPER_MANAGER_MODIFIER(DurationAbilityBlue, PlusPercent);
SUPER_MANAGER_MODIFIER(DurationAbilityFreeman, PlusPercent);
SUPER_MANAGER_MODIFIER(DurationAbilityGreen, PlusPercent);
SUPER_MANAGER_MODIFIER(DurationAbilityPirate, PlusPercent);
SUPER_MANAGER_MODIFIER(DurationAbilityRed, PlusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeDwayne, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeEliasPenny, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeMissHarris, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeRoberta, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeShaftBlue, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeShaftDragon, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeShaftGreen, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeShaftPirate, MinusPercent);
SUPER_MANAGER_MODIFIER(ReducedCostUpgradeShaftRed, MinusPercent);
SUPER_MANAGER_MODIFIER(SpeedElevatorPirate, LiftOnly);
SUPER_MANAGER_MODIFIER(SpeedMoveDolfVanDerGan, Plain);
SUPER_MANAGER_MODIFIER(SpeedMoveJack, Plain);
SUPER_MANAGER_MODIFIER(SpeedMoveMrCooper, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMaxWorkersJack, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMove, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMoveClownNimble, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMoveDwayne, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMoveFreeman, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMoveMissHarris, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkAndMoveRoberta, Plain);
SUPER_MANAGER_MODIFIER(SpeedWorkMrCooper, Plain);
SUPER_MANAGER_MODIFIER(UpgradeCost, Plain);
SUPER_MANAGER_MODIFIER(WorkersCountDragon, Plain);
SUPER_MANAGER_MODIFIER(WorkersCountElementalBlue, Plain);
