#pragma once
// The contract of an effect kind. One logic object per kind serves every super manager,
// line and running entry of that kind, so state it holds (its "active" flag above all)
// belongs to the kind: any start switches it on, any end off. A creator per kind builds the
// logic once, when the engine starts.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/IActiveEffect.h"
#include "supermanagers/Effects/SuperManagersEffectsConfig.h"

class IEffect;

// One running entry: the kind, the parameter name it is stored under, the value row read
// when it started, and the kind's logic. Fixed once built.
class ActiveEffect final : public IActiveEffect {
public:
    ActiveEffect(std::string indexEffect, std::string parameterEffect, EffectValueRow value, IEffect* logic, LineKey owner, int managerId)
        : m_IndexEffect(std::move(indexEffect)), m_ParameterEffect(std::move(parameterEffect)), m_Value(std::move(value)), m_EffectLogic(logic),
          m_Owner(owner), m_ManagerId(managerId) {}

    const std::string& IndexEffect() const { return m_IndexEffect; }
    const std::string& ParameterEffect() const { return m_ParameterEffect; }
    const std::vector<float>& Value() const override { return m_Value; }
    // Value[i], or 0 for a row shorter than that: a missing table row answers neutrally.
    float ValueAt(std::size_t i) const { return i < m_Value.size() ? m_Value[i] : 0.0f; }
    IEffect* EffectLogic() const { return m_EffectLogic; }
    // The line of the manager whose ability runs the entry, and that manager.
    const LineKey& Owner() const { return m_Owner; }
    int ManagerId() const { return m_ManagerId; }

private:
    std::string m_IndexEffect;
    std::string m_ParameterEffect;
    EffectValueRow m_Value;
    IEffect* m_EffectLogic;
    LineKey m_Owner;
    int m_ManagerId;
};

class IEffect {
public:
    virtual ~IEffect() = default;
    // A line kind counts only on its manager's line; a mass kind is asked on every line.
    virtual bool IsMassEffect() const = 0;
    virtual const std::string& TypeEffect() const = 0;
    virtual const std::vector<std::string>& ParameterEffects() const = 0;
    // What one running entry adds to a bonus asked for `line`.
    virtual float GetValue(const ::ActiveEffect& effect, const LineKey& line) = 0;
    virtual void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) = 0;
    virtual void DeactivateEffect(const std::string& reasonDeactivateEffect) = 0;
    // The end of one entry, told with the entry: kinds that keep state per line (a bank, a
    // shaft's miners) end only that line's; the rest end the kind.
    virtual void DeactivateEffectOn(const ::ActiveEffect& /*effect*/, const std::string& reasonDeactivateEffect) {
        DeactivateEffect(reasonDeactivateEffect);
    }
};

class IEffectCreator {
public:
    virtual ~IEffectCreator() = default;
    virtual const std::string& TypeEffect() const = 0;
    virtual std::unique_ptr<IEffect> GetEffect() = 0;
};

// The reasons an ability ends with.
struct EffectEndReasons {
    static inline const std::string TimeIsOver = "ListenManagerTimerCompleted";
    static inline const std::string DiscardManager = "DiscardManager";
};
