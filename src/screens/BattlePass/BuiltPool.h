#pragma once
// Reuses the rows of a list that the pass windows rebuild: items are made by the window's
// builder only when no free one is left; returning them all hides them for the next build.
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"

template <typename T>
class BuiltPool {
public:
    using Builder = std::function<T*(engine::GameObject* parent)>;
    BuiltPool(Builder builder, engine::GameObject* parent) : m_Builder(std::move(builder)), m_Parent(parent) {}

    // A free item, shown; null when the builder makes none.
    T* Pop() {
        for (auto& item : m_Items)
            if (item.free && item.value) {
                item.free = false;
                item.value->GetGameObject()->SetActive(true);
                return item.value.Get();
            }
        T* made = m_Builder ? m_Builder(m_Parent) : nullptr;
        if (!made) return nullptr;
        made->GetGameObject()->SetActive(true);
        m_Items.push_back({engine::Ref<T>(made), false});
        return made;
    }
    void ReturnAllItems() {
        for (auto& item : m_Items) {
            item.free = true;
            if (item.value) item.value->GetGameObject()->SetActive(false);
        }
    }
    // The items taken, in the order they were taken first.
    std::vector<T*> Active() const {
        std::vector<T*> out;
        for (const auto& item : m_Items)
            if (!item.free && item.value) out.push_back(item.value.Get());
        return out;
    }

private:
    struct Item {
        engine::Ref<T> value;
        bool free = true;
    };
    Builder m_Builder;
    engine::GameObject* m_Parent = nullptr;
    std::vector<Item> m_Items;
};
