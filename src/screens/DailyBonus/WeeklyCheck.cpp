/*
 * Fills a day cell, skipping scene references that are unset; SetPassed leaves the number written
 * by SetDay in place.
 */
#include "screens/DailyBonus/WeeklyCheck.h"

void WeeklyCheck::SetDay(int day, const std::string& sprite) {
    if (icon) icon->sprite = sprite;
    if (check) check->SetActive(false);
    if (day_lbl) day_lbl->SetText(std::to_string(day));
}

void WeeklyCheck::SetPassed(const std::string& sprite) {
    if (icon) icon->sprite = sprite;
    if (check) check->SetActive(true);
}
