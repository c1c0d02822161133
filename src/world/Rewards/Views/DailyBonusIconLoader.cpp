/*
 * Puts m_Path before the name and returns that whole path, not the bare name, if the sprite
 * exists.
 */
#include "world/Rewards/Views/DailyBonusIconLoader.h"

#include "platform/engine/Log.h"
#include "world/Rewards/Views/BuiltInSprites.h"

std::string DailyBonusIconLoader::GetSprite(const std::string& name) const {
    std::string path = m_Path + name;
    if (BuiltInSprites::Exists(path)) return path;
    engine::Debug::LogError("Rewards >> couldn't load file by path " + path);
    return {};
}
