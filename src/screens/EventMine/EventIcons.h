#pragma once
// A row of event icons that other windows show with one sprite, or hide.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

class EventIcons final : public engine::Component {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<ui::Image>> eventicons;

    void SetIcons(const std::string& eventSprite) {
        for (auto& icon : eventicons)
            if (ui::Image* image = icon.Get()) {
                image->sprite = eventSprite;
                image->GetGameObject()->SetActive(true);
            }
    }
    void DeActiveIcons() {
        for (auto& icon : eventicons)
            if (ui::Image* image = icon.Get()) image->GetGameObject()->SetActive(false);
    }
};

// The strip of small pictures along the bottom of the open-event window.
class ParticlesOpenWindowEvent final : public engine::Component {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<ui::Image>> sprites;

    // An empty sprite hides them all.
    void SetSprites(const std::string& sprite) {
        for (auto& entry : sprites)
            if (ui::Image* image = entry.Get()) {
                image->GetGameObject()->SetActive(!sprite.empty());
                if (!sprite.empty()) image->sprite = sprite;
            }
    }
};
