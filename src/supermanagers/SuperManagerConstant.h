#pragma once
// The fixed values of the super managers: switch and text keys, level and star bounds,
// asset folders and the fragments each star costs.
#include <array>
#include <string>

struct SuperManagerConstant {
    static inline const std::string EnableModuleKey = "EnableSuperManagers";
    static inline const std::string KeyMaxLevel = "supermanager_max_level";
    static inline const std::string KeySupermanagerName = "supermanager_name_";
    static inline const std::string On = "ON";
    static inline const std::string Off = "OFF";
    static inline const std::string ContinentRewardsConfig = "ContinentRewards";
    static constexpr double StartPriceChange = 200.0;
    static constexpr int StartSuperManagerConstantMultiplier = 1;
    static constexpr int StartLevel = 1;
    static constexpr int MaxLevel = 50;
    static constexpr int MaxStar = 5;
    static inline const std::string ConfigsNamePath = "common/balance";

    // Fragments for the next star, by the stars a manager has; 0 once it has them all.
    static constexpr std::array<int, 6> FragmentsForStar = {15, 30, 50, 80, 120, 0};
    // Fragments that unlock a manager the player does not own.
    static constexpr int FragmentsToUnlock = 30;
    static int FragmentsForNextStar(int stars) { return stars < 0 ? FragmentsForStar[0] : stars >= MaxStar ? 0 : FragmentsForStar[static_cast<std::size_t>(stars)]; }
};

struct SuperManagerConstants {
    static inline const std::string RootFolder = "SuperManagers";
    static inline const std::string IconsPath = "Icons";
    static inline const std::string CloseIconsPath = "CloseIcons";
    static inline const std::string ActiveEffectIconPath = "ActiveEffectIcon_";
    static inline const std::string ImagesPath = "Images";
    static inline const std::string CloseImagesPath = "CloseImages";
    static inline const std::string CharactersPath = "SuperManagerCharacters";
};
