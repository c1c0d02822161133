/*
 * Keeps a table of builders by name and runs the one asked for to make a view tree.
 */
#include "production/Views/LineViewPrefab.h"

#include <map>

#include "platform/engine/Log.h"

namespace {
// Created on first use, so a registrar running during static initialisation finds the map ready.
std::map<std::string, LineViewPrefab::Builder>& Builders() {
    static std::map<std::string, LineViewPrefab::Builder> builders;
    return builders;
}
}  // namespace

bool LineViewPrefab::Register(const std::string& name, Builder builder) {
    // An empty builder is refused too, since Instantiate calls what it finds without a check.
    if (!builder || Builders().count(name)) {
        engine::Debug::LogError("LineViewPrefab >>> refused a second builder for " + name);
        return false;
    }
    Builders()[name] = std::move(builder);
    return true;
}

bool LineViewPrefab::Has(const std::string& name) { return Builders().count(name) > 0; }

engine::GameObject* LineViewPrefab::Instantiate(const std::string& name, engine::GameObject* parent) {
    auto found = Builders().find(name);
    if (found == Builders().end()) {
        engine::Debug::LogError("LineViewPrefab >>> no view prefab named \"" + name + "\"");
        return nullptr;
    }
    return found->second(parent);
}

void LineViewPrefab::DestroyChildren(engine::GameObject* root) {
    if (!root) return;
    // Counts down, so removing a child cannot shift those still to visit: three children go 2, 1,
    // 0.
    for (std::size_t i = root->GetChildCount(); i-- > 0;) engine::Object::Destroy(root->GetChild(i));
}
