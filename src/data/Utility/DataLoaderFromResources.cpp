/*
 * Passes the resource lookup's result straight through, logging a miss; a resource that exists but
 * is empty does not count as one.
 */
#include "data/Utility/DataLoaderFromResources.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Utility {

std::optional<std::string> DataLoaderFromResources::LoadText(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) engine::Debug::Log("DataLoaderFromResources >> couldn't load file of type TextAsset from resources, by path [" + path + "]");
    return text;
}

}  // namespace Utility
