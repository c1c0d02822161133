#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Viduduvod::Extentions {

class Components {
public:
    // The object's component of type T, added when it has none; nothing for no object.
    template <typename T>
    static T* AddMissingComponent(engine::GameObject* object) {
        if (!object) {
            engine::Debug::LogError("object is null");
            return nullptr;
        }
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // The child of that name (or path), or a new empty child that keeps the world origin.
    static engine::GameObject* AddMissingChildren(engine::GameObject* parent, const std::string& name);

    // Depth first, the parent before its children: the first T on a node that is not skipped
    // and that matches. A skipped node's children are still searched.
    template <typename T>
    static T* FindChildRecursive(engine::GameObject* parent, const std::function<bool(T*)>& match,
                                 const std::function<bool(engine::GameObject*)>& skip = {}) {
        if (!parent) return nullptr;
        if (!skip || !skip(parent)) {
            T* c = parent->GetComponent<T>();
            if (c && match(c)) return c;
        }
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
            if (T* found = FindChildRecursive<T>(parent->GetChild(i), match, skip)) return found;
        return nullptr;
    }

    // Every such component in the same order; a skipped node is left out with its subtree.
    template <typename T>
    static std::vector<T*> FindAllChildsRecursive(engine::GameObject* parent, const std::function<bool(T*)>& match,
                                                  const std::function<bool(engine::GameObject*)>& skip = {}) {
        std::vector<T*> out;
        Collect<T>(parent, match, skip, out);
        return out;
    }

private:
    template <typename T>
    static void Collect(engine::GameObject* node, const std::function<bool(T*)>& match, const std::function<bool(engine::GameObject*)>& skip,
                        std::vector<T*>& out) {
        if (!node || (skip && skip(node))) return;
        T* c = node->GetComponent<T>();
        if (c && match(c)) out.push_back(c);
        for (std::size_t i = 0; i < node->GetChildCount(); ++i) Collect<T>(node->GetChild(i), match, skip, out);
    }
};

}  // namespace Viduduvod::Extentions
