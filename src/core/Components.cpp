#include "core/Components.h"

namespace Viduduvod::Extentions {

engine::GameObject* Components::AddMissingChildren(engine::GameObject* parent, const std::string& name) {
    if (!parent) {
        engine::Debug::LogError("object is null");
        return nullptr;
    }
    if (engine::GameObject* found = parent->Find(name)) return found;
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    // A new object starts at the world origin and keeps it when placed under the parent.
    child->SetPosition({});
    return child;
}

}  // namespace Viduduvod::Extentions
