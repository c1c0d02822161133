/*
 * Picks the picture of each icon from product ownership and the system switch. Init has to come
 * first, as it stores the data controller, the switch and the icon list that UpdateState works
 * from.
 */
#include "ads/NoAds/NoAdsIconsModule.h"

#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

void AdsIcon::SetIcon(bool haveNoAds) {
    if (ui::Image* image = m_AdsIcon.Get()) image->sprite = haveNoAds ? m_AdsIcons.m_UpperValue : m_AdsIcons.m_LowerValue;
}

void NoAdsIconsModule::Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants&) {
    m_DataController = dataController;
    m_SystemOn = config.IsOnNoAdsSystem();
    // A list filled in the scene is kept as it is. Otherwise the search runs here only, so icons
    // created later are not picked up.
    if (m_Icons.empty())
        for (AdsIcon* icon : engine::Engine::Get().FindObjectsOfType<AdsIcon>(true)) m_Icons.emplace_back(icon);
}

void NoAdsIconsModule::UpdateState() {
    // Either no-ads product.
    const bool owned = m_DataController && m_DataController->WasBought();
    for (auto& icon : m_Icons)
        if (AdsIcon* view = icon.Get()) view->SetIcon(owned && m_SystemOn);
}
