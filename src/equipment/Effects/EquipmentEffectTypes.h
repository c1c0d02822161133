#pragma once
// The eight equipment effect types and their creators. A type whose bonus counts only while an
// ability runs keeps a flag, shared by every line of that type.
#include <memory>
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "equipment/Effects/IEffect.h"
#include "platform/engine/Event.h"
#include "production/ILocationsState.h"
#include "production/IMinesState.h"

class SuperManagersController;
class ManagerController;

namespace equipment_effects {

// The plain kinds: a value on one line (or, mass, on every line), with or without the flag.
class SimpleEffect : public IEffect {
public:
    SimpleEffect(std::string type, std::string parameter, bool usesFlag)
        : m_Type(std::move(type)), m_Parameter(std::move(parameter)), m_UsesFlag(usesFlag) {}
    bool IsMassEffect() const override { return false; }
    bool IsSoloBestEffect() const override { return false; }
    std::string ParameterEffect() const override { return m_Parameter; }
    std::string TypeEffect() const override { return m_Type; }
    float GetValue(const EquipmentEffect& effect, const LineKey&) const override { return !m_UsesFlag || m_Active ? effect.Value : 0.0f; }
    void SetActiveEffect(bool active) override { m_Active = active; }

protected:
    std::string m_Type, m_Parameter;
    bool m_UsesFlag;
    bool m_Active = false;
};

class EffectActiveAbilityTime final : public SimpleEffect {
public:
    EffectActiveAbilityTime() : SimpleEffect("ActiveAbilityTime", "ActiveAbilityTime", false) {}
};
class EffectCargoAmount final : public SimpleEffect {
public:
    EffectCargoAmount() : SimpleEffect("CargoAmount", "CargoAmount", true) {}
};
class EffectMoveTime final : public SimpleEffect {
public:
    EffectMoveTime() : SimpleEffect("MoveTime", "MoveTime", true) {}
};
class EffectRssPerSec final : public SimpleEffect {
public:
    EffectRssPerSec() : SimpleEffect("RssPerSec", "RssPerSec", true) {}
};
class EffectSpeedCooldown final : public SimpleEffect {
public:
    EffectSpeedCooldown() : SimpleEffect("SpeedCooldown", "SpeedCooldown", false) {}
};

// Value times the shafts opened at the current location.
class EffectActiveAbilityTimeToCountLine final : public SimpleEffect {
public:
    EffectActiveAbilityTimeToCountLine(IMinesState* mines, ILocationsState* locations)
        : SimpleEffect("ActiveAbilityTimeToCountLine", "ActiveAbilityTimeToCountLine", false), m_Mines(mines), m_Locations(locations) {}
    float GetValue(const EquipmentEffect& effect, const LineKey& line) const override;

private:
    IMinesState* m_Mines;
    ILocationsState* m_Locations;
};

// On every shaft: value times the super managers of the location whose abilities run, while
// the flag is on. A count of 0 keeps the last count seen.
class EffectRssPerSecToCountActiveSuperManager final : public SimpleEffect {
public:
    EffectRssPerSecToCountActiveSuperManager(SuperManagersController* superManagers, ILocationsState* locations, ManagerController* managers)
        : SimpleEffect("RssPerSecToCountActiveSuperManager", "RssPerSec", true),
          m_SuperManagers(superManagers),
          m_Locations(locations),
          m_Managers(managers) {}
    bool IsMassEffect() const override { return true; }
    float GetValue(const EquipmentEffect& effect, const LineKey& line) const override;
    void SetActiveEffect(bool active) override;
    const std::optional<int>& CountActiveEffectManager() const { return m_CountActiveEffectManager; }

private:
    void Count();

    SuperManagersController* m_SuperManagers;
    ILocationsState* m_Locations;
    ManagerController* m_Managers;
    std::optional<int> m_CountActiveEffectManager;
    engine::Subscription m_Activated, m_Ended;
};

// On every line whose manager is a regular one; only the strongest registration counts.
class EffectSpeedCooldownAllRegularManagers final : public SimpleEffect {
public:
    explicit EffectSpeedCooldownAllRegularManagers(SuperManagersController* superManagers)
        : SimpleEffect("SpeedCooldownAllRegularManagers", "SpeedCooldownAllRegularManagers", false), m_SuperManagers(superManagers) {}
    bool IsMassEffect() const override { return true; }
    bool IsSoloBestEffect() const override { return true; }
    float GetValue(const EquipmentEffect& effect, const LineKey& line) const override;

private:
    SuperManagersController* m_SuperManagers;
};

template <typename T>
class PlainEffectCreator : public IEffectCreator {
public:
    std::string TypeEffect() const override { return T().TypeEffect(); }
    std::unique_ptr<IEffect> GetEffect() const override { return std::make_unique<T>(); }
};

class EffectActiveAbilityTimeCreator final : public PlainEffectCreator<EffectActiveAbilityTime> {};
class EffectCargoAmountCreator final : public PlainEffectCreator<EffectCargoAmount> {};
class EffectMoveTimeCreator final : public PlainEffectCreator<EffectMoveTime> {};
class EffectRssPerSecCreator final : public PlainEffectCreator<EffectRssPerSec> {};
class EffectSpeedCooldownCreator final : public PlainEffectCreator<EffectSpeedCooldown> {};
// The two effects that count what the location on screen holds take the shafts and the
// locations from the creator's container; without them they count nothing.
class EffectActiveAbilityTimeToCountLineCreator final : public IEffectCreator, public Hollin::Injectable {
public:
    std::string TypeEffect() const override { return "ActiveAbilityTimeToCountLine"; }
    std::unique_ptr<IEffect> GetEffect() const override;

private:
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    Hollin::InjectOptional<ILocationsState> m_Locations{this};
};
class EffectRssPerSecToCountActiveSuperManagerCreator final : public IEffectCreator, public Hollin::Injectable {
public:
    std::string TypeEffect() const override { return "RssPerSecToCountActiveSuperManager"; }
    std::unique_ptr<IEffect> GetEffect() const override;

private:
    Hollin::InjectOptional<ILocationsState> m_Locations{this};
};
class EffectSpeedCooldownAllRegularManagersCreator final : public IEffectCreator {
public:
    std::string TypeEffect() const override { return "SpeedCooldownAllRegularManagers"; }
    std::unique_ptr<IEffect> GetEffect() const override;
};

}  // namespace equipment_effects

namespace equipment_effects {
HOLLIN_CLASS(EffectActiveAbilityTimeCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectCargoAmountCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectMoveTimeCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectRssPerSecCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectSpeedCooldownCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectActiveAbilityTimeToCountLineCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectRssPerSecToCountActiveSuperManagerCreator, .Controller().Implements<IEffectCreator>());
HOLLIN_CLASS(EffectSpeedCooldownAllRegularManagersCreator, .Controller().Implements<IEffectCreator>());
}  // namespace equipment_effects
