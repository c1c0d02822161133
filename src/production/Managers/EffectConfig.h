#pragma once
// The look of a running ability on a manager seat: the glow sprite and colour of the
// manager's rarity and the particle material of its kind.
#include <string>
#include <utility>

#include "platform/engine/Math.h"
#include "production/Managers/ManagerEnums.h"

class EffectConfig {
public:
    EffectConfig() = default;
    EffectConfig(::ManagerRarity rarity, std::string spriteEffect, engine::Color colorManager, std::string material)
        : m_ManagerRarity(rarity), m_SpriteEffect(std::move(spriteEffect)), m_ColorManager(colorManager), m_Material(std::move(material)) {}

    ::ManagerRarity m_ManagerRarity = ::ManagerRarity::Common;
    std::string m_SpriteEffect;
    engine::Color m_ColorManager{1, 1, 1, 1};
    // A material asset name.
    std::string m_Material;

    ::ManagerRarity ManagerRarity() const { return m_ManagerRarity; }
    const std::string& SpriteEffect() const { return m_SpriteEffect; }
    engine::Color ColorManager() const { return m_ColorManager; }
    const std::string& Material() const { return m_Material; }
    void SetMaretial(std::string material) { m_Material = std::move(material); }
};
