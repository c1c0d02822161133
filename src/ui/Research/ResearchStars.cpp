/*
 * Hides the whole row, then shows and fills just the leading stars the level calls for, so nothing
 * is left over from an earlier count.
 */
#include "ui/Research/ResearchStars.h"

void ResearchStars::SetCount(int count) {
    for (auto& star : stars)
        if (star) star->GetGameObject()->SetActive(false);
    SetHalfStar(count);
}

void ResearchStars::SetHalfStar(int count) {
    const int size = static_cast<int>(stars.size());
    auto show = [this](int index, float fill) {
        if (ui::Image* star = stars[static_cast<std::size_t>(index)].Get()) {
            star->GetGameObject()->SetActive(true);
            star->SetFillAmount(fill);
        }
    };
    // Tested before the halving: 9 / 2 would give four full stars and a half one.
    if (count >= m_AllFullLevel) {
        for (int i = 0; i < size; ++i) show(i, 1);
        return;
    }
    if (count <= 0) return;
    // Level 5 gives two full stars and a half at index 2.
    const int full = count / 2;
    for (int i = 0; i < full && i < size; ++i) show(i, 1);
    if (count % 2 == 1 && full < size) show(full, 0.5f);
}
