/*
 * Darkens the whole row before lighting the first stars, so a level lower than the last leaves
 * none lit; zero or a negative level lights none.
 */
#include "screens/Map/MapPrestigeRow.h"

#include <string>

void MapPrestigeRow::SetPrestige(int level) {
    stars_to_show = level;
    for (auto& star : active_stars)
        if (star.activeStar) star.activeStar->GetGameObject()->SetActive(false);
    for (int i = 0; i < level && i < static_cast<int>(active_stars.size()); ++i) {
        auto& star = active_stars[static_cast<std::size_t>(i)];
        if (star.activeStar) star.activeStar->GetGameObject()->SetActive(true);
        if (star.amount) star.amount->SetText(std::to_string(i + 1));
    }
}
