#pragma once
// What the continent mines window draws: per shown mine its look and the actions of its
// buttons, the theme titles and the theme reward panels. An absent action hides its button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/Views/RewardView.h"

class ContinentSliderController;

struct ContinentMineViewSettings {
    std::vector<RewardView> Rewards;
    Utility::Datas::BigIntegerWrapper Price;
    std::string PriceCurrencyIsland;
    std::string CurrencyIcon;
    int Level = 0;
};

struct ContinentMineStateSettings {
    std::function<void()> RestartButtonCallback;
    // No continent mine is in progress.
    bool AlreadyOpenOtherContinentMine = false;
    std::function<void()> TasksButtonCallback;
    std::function<void()> EnterButtonCallback;
    std::function<void()> OpenMineCallback;
    bool IsAlreadyCollectedRewards = false;
    std::function<void()> BuyButtonCallback;
    std::function<void()> BackButtonCallback;
    bool IsAlreadyOpenedMine = false;
    std::function<void()> TestFreeOpenButton;
};

struct ContinentMineSettings {
    std::shared_ptr<const ContinentMineViewSettings> ViewSettings;
    ContinentMineStateSettings StateSettings;
};

struct ContinentTitleSettings {
    bool IsAvailable = false;
};

struct CompleteThemePanelSettings {
    int ThemeLevels = 0;
    std::optional<::RewardView> RewardView;
    std::shared_ptr<IReward> Reward;
    std::function<void()> CompleteButtonCallback;
    std::function<void()> BackButtonCallback;
    bool IsCollected = false;
};

struct ContinentMinesWindowSettings {
    std::vector<ContinentMineSettings> Settings;
    std::vector<::CompleteThemePanelSettings> CompleteThemePanelSettings;
    std::vector<ContinentTitleSettings> TitleSettings;
    bool AllMinesCompleted = false;
    ::ContinentSliderController* ContinentSliderController = nullptr;
};
