/*
 * Tests sprite names, refusing empty and unsafe paths before the assets are asked to resolve them.
 */
#include "world/Rewards/Views/BuiltInSprites.h"

#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"

bool BuiltInSprites::Exists(const std::string& name) {
    return !name.empty() && engine::IsSafeRelativePath(name) && engine::Resources::Resolve("Sprites/" + name + ".png").has_value();
}
