#pragma once
// Where the super managers' pictures come from: their own folder of the built-in sprites
// (portraits, images, close-ups by id), and the boost icons by kind. A loader gives a sprite
// name; the screens draw it.
#include <functional>
#include <string>

#include "production/LocationKeys.h"
#include "production/ProdParamType.h"
#include "production/Interfaces/PassiveBoostType.h"

class ISuperManagerDataLoader {
public:
    virtual ~ISuperManagerDataLoader() = default;
    // The asset at `subPath` under the super managers' folder ("Icons/12" gives "SuperManagers/Icons/12").
    virtual std::string Load(const std::string& subPath) const = 0;
};

class ISuperManagerIconEffectLoader {
public:
    virtual ~ISuperManagerIconEffectLoader() = default;
    virtual std::string LoadIconEffect(ProdParamType activeBoost, ProductionGroup group, const std::string& iconName) const = 0;
};

class ISuperManagerIconPassiveBoostLoader {
public:
    virtual ~ISuperManagerIconPassiveBoostLoader() = default;
    virtual std::string LoadIconPassiveBoost(PassiveBoostType typeBoost) const = 0;
};

class SuperManagerDataLoader final : public ISuperManagerDataLoader {
public:
    std::string Load(const std::string& subPath) const override;
};

// The icon of an active boost: the config's icon name, else the boost's parameter; the
// drawing made for the manager's group first, else the boost's one drawing.
class SuperManagerIconEffectLoader final : public ISuperManagerIconEffectLoader {
public:
    static constexpr const char* m_Folder = "Icons/SuperManagers/ActiveBoosts_";
    // Whether a sprite of that name ships; the built-in sprites unless a test says otherwise.
    explicit SuperManagerIconEffectLoader(std::function<bool(const std::string&)> exists = {}) : m_Exists(std::move(exists)) {}
    std::string LoadIconEffect(ProdParamType activeBoost, ProductionGroup group, const std::string& iconName) const override;

private:
    std::function<bool(const std::string&)> m_Exists;
};

class SuperManagerIconPassiveBoostLoader final : public ISuperManagerIconPassiveBoostLoader {
public:
    static constexpr const char* m_Folder = "Icons/SuperManagers/PassiveBoosts_";
    std::string LoadIconPassiveBoost(PassiveBoostType typeBoost) const override;
};
