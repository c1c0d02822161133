#pragma once
#include <functional>
#include <string>

// Turns an observer's point value into whole points of its pass.
class IBattlePassCounter {
public:
    using AddPoints = std::function<void(const std::string& index, int points)>;
    virtual ~IBattlePassCounter() = default;
    virtual std::string ID() const = 0;
    virtual void SetSetting(AddPoints addPints) = 0;
    // Truncated toward zero; ignored until SetSetting gave the add action.
    virtual void CalculationPoints(float point) = 0;
};
