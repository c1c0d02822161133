#pragma once
// The coin that floats up over the warehouse with the amount of a sale.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class EarnCoinPrefab final : public engine::Component {
public:
    ENGINE_CLONEABLE(EarnCoinPrefab)

    // ---- set by the template ----
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Image> icon;
    // Fades the coin out.
    engine::Ref<ui::CanvasGroup> group;

    void SetIcon(const std::string& sprite) {
        if (ui::Image* image = icon.Get()) image->sprite = sprite;
    }
    void SetText(const std::string& text) {
        if (ui::Text* text_ = label.Get()) text_->SetText(text);
    }
    void SetAlpha(float alpha) {
        if (ui::CanvasGroup* fade = group.Get()) fade->alpha = alpha;
    }
    float Alpha() const { return group ? group->alpha : 1.0f; }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(label);
        map.Remap(icon);
        map.Remap(group);
    }
};
