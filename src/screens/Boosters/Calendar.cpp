/*
 * Fills a grid of day cells for one month and paints today's cell green. UpdateCalendar does the
 * work: its first run builds the Day list from the scene's cells, later runs recolour and renumber
 * the same ones. Init starts at the current month and SwitchMonth steps from the month last
 * stored, so Init has to come first.
 */
#include "screens/Boosters/Calendar.h"

#include <chrono>

#include "core/Timer/DateTime.h"
#include "platform/ui/Image.h"

namespace {
constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

std::chrono::year_month_day Today() { return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(DeviceClock::Now())); }

bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

Calendar::Day::Day(int dayNum_, engine::Color dayColor_, engine::GameObject* obj_) : dayNum(dayNum_), dayColor(dayColor_), obj(obj_) {
    UpdateColor(dayColor_);
    UpdateDay(dayNum_);
}

void Calendar::Day::UpdateColor(engine::Color color) {
    dayColor = color;
    if (obj)
        if (auto* image = obj->GetComponentInChildren<ui::Image>(true)) image->color = color;
}

// The number counts from 0, so 0 is written as 1. A grey cell gets an empty text, which is why the
// colour has to be set before the number.
void Calendar::Day::UpdateDay(int newDayNum) {
    dayNum = newDayNum;
    if (!obj) return;
    if (auto* text = obj->GetComponentInChildren<ui::Text>(true))
        text->SetText(Same(dayColor, kWhite) || Same(dayColor, kGreen) ? std::to_string(dayNum + 1) : std::string());
}

int Calendar::GetMonthStartDay(int year, int month) {
    const std::chrono::year_month_day first{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)), std::chrono::day(1)};
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(first)).c_encoding());
}

// Asks for the month's last day, so February gives 28 or 29 as the year requires.
int Calendar::GetTotalNumberOfDays(int year, int month) {
    const std::chrono::year_month_day_last last{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

void Calendar::Init() {
    const auto today = Today();
    UpdateCalendar(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())));
}

void Calendar::UpdateCalendar(int year, int month) {
    m_Year = year;
    m_Month = month;
    if (MonthAndYear) MonthAndYear->SetText(std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(year));
    const int start = GetMonthStartDay(year, month);
    const int total = GetTotalNumberOfDays(year, month);
    // With start 3 and 30 days, cells 0 to 2 and 33 to 41 are grey, 3 to 32 white. Even start 6
    // with 31 days ends at cell 36, inside the 42.
    const auto colorOf = [&](int i) { return i < start || i - start >= total ? kGrey : kWhite; };
    if (days.empty()) {
        for (std::size_t w = 0; w < weeks.size(); ++w) {
            if (!weeks[w]) continue;
            for (std::size_t d = 0; d < weeks[w]->GetChildCount() && d < 7; ++d) {
                const int i = static_cast<int>(7 * w + d);
                days.emplace_back(i - start, colorOf(i), weeks[w]->GetChild(d));
            }
        }
    } else {
        for (std::size_t i = 0; i < days.size(); ++i) {
            days[i].UpdateColor(colorOf(static_cast<int>(i)));
            days[i].UpdateDay(static_cast<int>(i) - start);
        }
    }
    const auto today = Today();
    if (static_cast<int>(today.year()) == year && static_cast<int>(static_cast<unsigned>(today.month())) == month) {
        // The 10th in a month with start 3 is cell 3 + 10 - 1 = 12. Its number was written while
        // it was white, so a new colour is enough.
        const std::size_t index = static_cast<std::size_t>(start + static_cast<int>(static_cast<unsigned>(today.day())) - 1);
        if (index < days.size()) days[index].UpdateColor(kGreen);
    }
}

void Calendar::SwitchMonth(int direction) {
    int year = m_Year, month = m_Month + (direction >= 0 ? 1 : -1);
    // Month 13 turns into 1 of the next year and month 0 into 12 of the year before, which keeps
    // month - 1 a valid index into kMonths.
    if (month > 12) month = 1, ++year;
    if (month < 1) month = 12, --year;
    UpdateCalendar(year, month);
}
