#pragma once
// The tiles of every premium-track reward in level order, shared by the soon-over and the
// get-reward windows.
#include <functional>
#include <memory>
#include <optional>

#include "battlepass/View/BattlePassViewSettings.h"
#include "screens/BattlePass/BuiltPool.h"
#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/PremiumAwards.h"

class PremiumAwardsList {
public:
    void Create(std::function<PremiumAwards*(engine::GameObject*)> prefab, engine::GameObject* content) {
        m_Pool = std::make_unique<BuiltPool<PremiumAwards>>(std::move(prefab), content);
        m_Content = content ? content->GetComponent<ui::RectTransform>() : nullptr;
    }
    // One tile per reward of every premium level, in order.
    void Fill(const std::optional<BattlePassViewSettings>& settings, engine::Color outline) {
        if (!m_Pool) return;
        m_Pool->ReturnAllItems();
        if (!settings) return;
        for (const auto& level : settings->PremiumLevelSettings())
            for (const auto& view : level.RewardViews())
                if (PremiumAwards* tile = m_Pool->Pop()) tile->SetData(view, outline);
        // In a row from the content's left edge; the content scrolls when they are many.
        const auto tiles = m_Pool->Active();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (auto* rect = tiles[i]->GetGameObject()->GetComponent<ui::RectTransform>())
                rect->SetAnchoredPosition({m_Spacing / 2 + static_cast<float>(i) * m_Spacing, 0});
        if (m_Content) m_Content->SetSizeDelta({static_cast<float>(tiles.size()) * m_Spacing, m_Content->GetSizeDelta().y});
    }
    float m_Spacing = 150;
    engine::Ref<ui::RectTransform> m_Content;
    std::vector<PremiumAwards*> Tiles() const { return m_Pool ? m_Pool->Active() : std::vector<PremiumAwards*>{}; }

private:
    std::unique_ptr<BuiltPool<PremiumAwards>> m_Pool;
};
