#pragma once
// The shop page's tab bar: each tab button glides the page to its section. Pairs are indexed
// by the section's ShopTabs value; a pair without a button is still a place to scroll to.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class ShopScrollModule final : public engine::Component {
public:
    struct Pair {
        engine::Ref<ui::Button> btn;
        engine::Ref<ui::RectTransform> rt;
    };
    static constexpr float kButtonDuration = 0.4f;

    // ---- set in the scene ----
    std::vector<Pair> pairs;
    engine::Ref<ui::RectTransform> content;
    engine::Ref<ui::ScrollRect> m_ScrollRect;
    float m_OffsetScroll = 0;

    ui::RectTransform* Content() const { return content.Get(); }
    // Binds the tab buttons, once.
    void Init();
    void SetTab(int index, float duration);
    // Indices outside the pairs are skipped.
    void SetButtonInteractable(const std::vector<int>& indices, bool state);
    // Where the content stands when the section of `index` is at the top.
    std::optional<float> TargetY(int index) const;

protected:
    void Update() override;

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };
    std::optional<Glide> m_Glide;
    bool m_Bound = false;
};
