/*
 * Converts a price step's payment method to and from text, and fills the display side of a slot.
 */
#include "events/FortuneWheel/FortuneWheelConfig.h"

#include "platform/engine/Log.h"

namespace MetaGame::FortuneWheel {

FortuneTrySource ParseFortuneTrySource(const std::string& text) {
    if (text == "Hard") return FortuneTrySource::Hard;
    if (text == "Tutor") return FortuneTrySource::Tutor;
    // Case counts: "hard" reads as Ads.
    return FortuneTrySource::Ads;
}

std::string ToString(FortuneTrySource source) {
    switch (source) {
        case FortuneTrySource::Ads: return "Ads";
        case FortuneTrySource::Hard: return "Hard";
        case FortuneTrySource::Tutor: return "Tutor";
    }
    // Reached only by a number outside the enum: 7 gives "7", which would parse back as Ads.
    return std::to_string(static_cast<int>(source));
}

SlotViewConfig::SlotViewConfig(int id, const std::vector<RewardView>* rewards, float weight, int grade) {
    if (!rewards) {
        engine::Debug::LogError("SlotViewConfig >>> rewards is null");
        return;
    }
    m_Id = id;
    m_Rewards = *rewards;
    m_Weight = weight;
    m_Grade = grade;
}

}  // namespace MetaGame::FortuneWheel
