/*
 * Answers which region the player counts as, preferring a stored geo-IP country over the system
 * language. The stored value comes from the detection, polled through TryTakeIPBasedRegion, or
 * from RestoreIPBasedRegion.
 */
#include "services/Analytics/RegionManager.h"

#include "content/liveops/SystemLanguageToRegionConverter.h"
#include "platform/services/SystemLanguage.h"

namespace Analytics {

RegionManager::RegionManager(std::function<const Common::Analytics::IRegionController*()> detection) : m_Detection(std::move(detection)) {}

bool RegionManager::TryTakeIPBasedRegion() {
    const auto* detection = m_Detection ? m_Detection() : nullptr;
    if (!detection || !detection->IsSettled()) return false;
    // Without a country the stored region stays as it was, yet the result is still true, so a
    // caller can stop polling. A detected country replaces a restored one, never the reverse.
    if (auto region = detection->GetIPBasedRegion(); region && !region->empty()) m_IPBasedRegion = *region;
    return true;
}

std::string RegionManager::GetRegion() const {
    if (m_IPBasedRegion) return *m_IPBasedRegion;
    return Common::Analytics::SystemLanguageToRegionConverter::ConvertToRegionCode(services::CurrentSystemLanguage());
}

bool RegionManager::IsUSRegion() const {
    const std::string region = GetRegion();
    return region == KeyUSRegion || region == "RU";
}

void RegionManager::RestoreIPBasedRegion(const std::string& region) {
    if (!region.empty() && !m_IPBasedRegion) m_IPBasedRegion = region;
}

}  // namespace Analytics
