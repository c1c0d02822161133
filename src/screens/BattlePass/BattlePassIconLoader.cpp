/*
 * Checks one fixed sprite name against the built-in sprites, logging its path when it is absent.
 */
#include "screens/BattlePass/BattlePassIconLoader.h"

#include "platform/engine/Log.h"
#include "world/Rewards/Views/BuiltInSprites.h"

std::string BattlePassIconLoader::GetSprite() const {
    if (BuiltInSprites::Exists(m_Path)) return m_Path;
    engine::Debug::LogError(std::string("BattlePass >> couldn't load file by path ") + m_Path);
    return {};
}
