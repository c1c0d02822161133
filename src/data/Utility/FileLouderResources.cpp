/*
 * Resolves a resource path to a file path without opening the file; a miss is logged and returned
 * as nullopt.
 */
#include "data/Utility/FileLouderResources.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Utility {

std::optional<std::filesystem::path> FileLouderResources::LoadeFile(const std::string& path) {
    auto file = engine::Resources::Resolve(path);
    if (!file) engine::Debug::LogError("Rewards >> couldn't load file by path " + path);
    return file;
}

}  // namespace Utility
