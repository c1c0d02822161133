/*
 * Shows a card's level, colour and copies. SetValues runs the three setters, which also work
 * alone, store the numbers they are given and skip scene parts that are not set.
 */
#include "screens/Cards/CardsLevelProgressView.h"

#include <algorithm>
#include <string>

void CardsLevelProgressView::SetValues(int level, int progress, int trashold, ui::Color color) {
    SetLevel(level);
    SetColor(color);
    SetProgress(progress, trashold);
}

void CardsLevelProgressView::SetLevel(int level) {
    Level = level;
    if (level_lbl) level_lbl->SetText(std::to_string(level));
}

void CardsLevelProgressView::SetColor(ui::Color color) {
    if (level_progress_image) level_progress_image->color = color;
    if (circle) circle->color = color;
}

void CardsLevelProgressView::SetProgress(int pr, int th) {
    Progress = pr;
    Trashold = th;
    // 5 of 20 fills a quarter of the bar. 25 of 20 stops at a full bar, though the label still
    // reads "25/20".
    const float fill = th > 0 ? std::clamp(static_cast<float>(pr) / static_cast<float>(th), 0.0f, 1.0f) : 1.0f;
    if (level_progress_image) level_progress_image->SetFillAmount(fill);
    if (progress_lbl) progress_lbl->SetText(std::to_string(pr) + "/" + std::to_string(th));
}
