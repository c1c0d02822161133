#pragma once
namespace Scripts::MISC::Utility::RateUs {

struct RateUsConstants {
    static constexpr int MaxShowWindowIsSession = 1;
    // Requests stop once the "later" answers exceed it.
    static constexpr int MaxCloseWindow = 2;
    // A star index above it (four or five stars) is a good grade.
    static constexpr int MinlowGrade = 2;
    static constexpr int MaxBadGrade = 1;
    // Hours between two requests.
    static constexpr double TimeDelayShowRateUs = 8.0;
    static constexpr const char* ReasonTutor = "tutor";
    static constexpr const char* ReasonNewMine = "new_mine";
    static constexpr const char* ReasonPrestige = "prestige";
    static constexpr const char* ResultGrade = "grade";
    static constexpr const char* ResultLater = "later";
    static constexpr const char* EnableRewardRateUs = "EnableRewardRateUs";
    static constexpr const char* RewardRateUsCount = "RewardRateUsCount";
};

}  // namespace Scripts::MISC::Utility::RateUs
