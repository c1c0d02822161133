#pragma once
// The rows of a list a window refills: each is made by the window's builder only when no
// free one is left, and returning them all hides them for the next fill.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"

template <typename T>
class ViewPool {
public:
    using Factory = std::function<T*(engine::GameObject* parent)>;
    void Init(engine::GameObject* root, Factory factory) {
        m_Root = root;
        m_Factory = std::move(factory);
    }
    bool IsReady() const { return static_cast<bool>(m_Factory); }
    // Every view back in the pool, hidden.
    void ReturnAll() {
        for (auto& view : m_Views)
            if (view) view->GetGameObject()->SetActive(false);
        m_Used = 0;
    }
    // The next free view, shown; null before Init.
    T* Get() {
        if (!m_Factory) return nullptr;
        if (m_Used == m_Views.size()) m_Views.emplace_back(m_Factory(m_Root.Get()));
        T* view = m_Views[m_Used++].Get();
        if (view) view->GetGameObject()->SetActive(true);
        return view;
    }
    // The views taken since the last ReturnAll, in the order they were taken.
    std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (std::size_t i = 0; i < m_Used; ++i) out.push_back(m_Views[i].Get());
        return out;
    }
    std::size_t Created() const { return m_Views.size(); }

private:
    engine::Ref<engine::GameObject> m_Root;
    Factory m_Factory;
    std::vector<engine::Ref<T>> m_Views;
    std::size_t m_Used = 0;
};
