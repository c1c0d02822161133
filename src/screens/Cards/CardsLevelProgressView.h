#pragma once
// A card's level in a circle and its bar of copies towards the next level.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CardsLevelProgressView final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> level_progress_image;
    engine::Ref<ui::Image> circle;
    engine::Ref<ui::Text> level_lbl;
    engine::Ref<ui::Text> progress_lbl;

    int Level = 0;
    int Progress = 0;
    int Trashold = 0;

    void SetValues(int level, int progress, int trashold, ui::Color color);
    void SetLevel(int level);
    void SetColor(ui::Color color);
    // A threshold of 0 or less reads as a full bar.
    void SetProgress(int pr, int th);
};
