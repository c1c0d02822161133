#pragma once
// What the upgrade window shows of one super manager, built afresh for every display, and
// the readings of the effect table that the window and its rows make.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "supermanagers/Effects/SuperManagersEffectsConfig.h"
#include "supermanagers/SuperManagerConfig.h"
#include "supermanagers/SuperManagerData.h"

struct UpGradeManagerSettings {
    ::SuperManagerConfig SuperManagerConfig;
    std::shared_ptr<::SuperManagerData> SuperManagerData;
    std::string PriceChange;
    std::string CurrencyTypeIcon;
    bool IsEnoughCurrency = false;
    std::function<void()> Update;
    std::function<void()> UpdateView;
    std::function<void()> SendAnalytic;
    std::string Photo, ClosePhoto, MiniPortrait, ActiveEffectIcon;
    std::vector<std::string> Descriptions;
    std::string InterestingFact;
    int Level = 0;
    int Stars = 0;
    bool Buy = false;
    int PiecesNow = 0;
    int PiecesForUP = 0;
    std::shared_ptr<const ::SuperManagersEffectsConfig> SuperManagersEffectsConfig;
};

namespace SuperManagerEffectValues {
// The first value of an effect entry's row at that level and star count; nothing when the
// table lacks the kind, rarity, level or stars.
std::optional<float> FirstValue(const SuperManagersEffectsConfig* config, const ActiveEffectSuperManager& effect, int level, int stars);
// How strong the manager's first active effect is at `stars` against no stars, in whole
// percent (halves to the even number). 100 when that cannot be read, and when the base
// value is 0, whose ratio would be no number at all.
int StarPercentage(const UpGradeManagerSettings& settings, int stars);
// The value taken to two decimals (halves to the even digit), in its shortest text.
std::string TwoDecimals(float value);
}  // namespace SuperManagerEffectValues
