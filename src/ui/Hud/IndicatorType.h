#pragma once
// The kinds of counter the HUD's indicator row can show.
enum class IndicatorType : int {
    None = 0,
    SoftIncome = 1,
    Soft = 2,
    Hard = 3,
    Research = 4,
    EventCoins = 5,
    EventCoinsIncome = 6,
    SoftSecondIsland = 7,
    ResearchSecond = 8,
    SoftThirdIsland = 9,
    SoftContinentIsland1 = 10,
    SoftContinentIsland2 = 11,
    SoftContinentIsland3 = 12,
    ResearchThird = 13,
    SuperManagerCoins1 = 14,
    SuperManagerCoins2 = 15,
    SuperManagerCoins3 = 16,
    SoftFourIsland = 17,
    SoftWeekend = 18,
    SoftFiveIsland = 19,
    SoftSixIsland = 20,
};

constexpr int kIndicatorTypeCount = 21;

// An indicator that must refresh its look each time a stack shows it.
class INeedRefreshElement {
public:
    virtual ~INeedRefreshElement() = default;
    virtual void Refresh() = 0;
};
