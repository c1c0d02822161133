#pragma once
// The scene pieces of the lines (shaft views, fountain pieces) made at run time. A prefab is
// a builder registered under its asset name; view configs name the builders they use.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"

class LineViewPrefab {
public:
    using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // Builders live for the whole program; a second one under a name already taken is refused.
    static bool Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // A new tree under `parent`; null, with the error logged, for a name nothing is registered under.
    static engine::GameObject* Instantiate(const std::string& name, engine::GameObject* parent);
    // Destroys every child of `root`, last child first (a view root before its pieces are rebuilt).
    static void DestroyChildren(engine::GameObject* root);
};

struct LineViewPrefabRegistrar {
    LineViewPrefabRegistrar(const std::string& name, LineViewPrefab::Builder builder) {
        LineViewPrefab::Register(name, std::move(builder));
    }
};
