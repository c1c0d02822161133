#pragma once
// What every kind shares: its key, kind and parameter names from the kinds table, and the
// creator that builds it.
#include <memory>
#include <string>
#include <vector>

#include "supermanagers/Effects/EffectTypes.h"
#include "supermanagers/Effects/IEffect.h"

class EffectBase : public IEffect {
public:
    explicit EffectBase(EffectType type) : m_Info(&GetEffectTypeInfo(type)) {}

    bool IsMassEffect() const override { return m_Info->IsMass; }
    const std::string& TypeEffect() const override { return m_Info->Key; }
    const std::vector<std::string>& ParameterEffects() const override { return m_Info->Parameters; }
    bool IsActive() const { return m_IsActiveEffect; }

protected:
    const EffectTypeInfo* m_Info;
    bool m_IsActiveEffect = false;
};

// A creator builds its kind with TEffect::Create() when the kind has one (it takes what it
// needs from the container then), else with no arguments.
template <typename TEffect>
class EffectCreatorOf : public IEffectCreator {
public:
    const std::string& TypeEffect() const override { return EffectTypeKey(TEffect::m_Type); }
    std::unique_ptr<IEffect> GetEffect() override {
        if constexpr (requires { TEffect::Create(); })
            return TEffect::Create();
        else
            return std::make_unique<TEffect>();
    }
};

// The logic class Effect<Name> of a kind gets its creator Effect<Name>Creator, registered with
// the container so the engine finds it among all creators.
#define SUPER_MANAGER_EFFECT_CREATOR(Logic)                                   \
    class Logic##Creator final : public EffectCreatorOf<Logic> {};            \
    HOLLIN_CLASS(Logic##Creator, .Controller().Implements<IEffectCreator>())
