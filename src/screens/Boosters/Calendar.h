#pragma once
// A month as six weeks of seven days, Sunday first, with today marked; days of the
// neighbouring months are greyed and left blank.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class Calendar final : public engine::Component {
public:
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kGreen{0, 1, 0, 1};

    class Day {
    public:
        Day(int dayNum, engine::Color dayColor, engine::GameObject* obj);
        void UpdateColor(engine::Color color);
        void UpdateDay(int newDayNum);

        int dayNum = 0;
        engine::Color dayColor;
        engine::Ref<engine::GameObject> obj;
    };

    // ---- set in the scene ----
    std::vector<engine::Ref<engine::GameObject>> weeks;  // six rows of seven cells
    engine::Ref<ui::Text> MonthAndYear;

    std::vector<Day> days;

    void Init();
    void UpdateCalendar(int year, int month);
    // Forwards on 0 or more, back on a negative direction.
    void SwitchMonth(int direction);
    // 0 = Sunday to 6 = Saturday.
    static int GetMonthStartDay(int year, int month);
    static int GetTotalNumberOfDays(int year, int month);
    int ShownYear() const { return m_Year; }
    int ShownMonth() const { return m_Month; }

private:
    int m_Year = 1;
    int m_Month = 1;
};

class CalendarWindow final : public Window {
public:
    engine::Ref<Calendar> calendar;

protected:
    void AtInit() override {
        if (calendar) calendar->Init();
    }
};

// Covers the screen to block taps while it is shown.
class BlockerPanel final : public engine::Component {
public:
    void Show() { GetGameObject()->SetActive(true); }
    void Close() { GetGameObject()->SetActive(false); }
};
