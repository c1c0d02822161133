/*
 * Returns the fixed m_Path once the sprite is known to exist, so callers must be ready for an
 * empty name.
 */
#include "world/Rewards/Views/HardCurrencyIconLoaderFromResources.h"

#include "platform/engine/Log.h"
#include "world/Rewards/Views/BuiltInSprites.h"

std::string HardCurrencyIconLoaderFromResources::LoadIcon() {
    if (BuiltInSprites::Exists(m_Path)) return m_Path;
    engine::Debug::LogError(std::string("Rewards >> couldn't load icon by path ") + m_Path);
    return {};
}
