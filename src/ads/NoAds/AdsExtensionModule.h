#pragma once
// The ad-boost window's shortcut to the shop's no-ads offer: shown while the extension is
// switched on, the product is not owned and the player has finished the tutorial block it
// waits for; its button opens the shop at the no-ads offer.
#include <string>

#include "ads/NoAds/INoAdsModule.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "tutorial/Tutorial/HardTutorialController.h"

class AdsExtensionView final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_ShowOfferButton;

    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }
};

class AdsExtensionModule final : public engine::Component, public INoAdsModule, public Hollin::Injectable {
public:
    // ---- set in the scene; the scene's view when left empty ----
    engine::Ref<AdsExtensionView> m_View;
    std::string m_TutorialBlock = "FirstManagers";

    void Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants& constants) override;
    void UpdateState() override;

protected:
    void OnDestroy() override { m_BlockCompleted = {}; }

private:
    bool Owned() const;
    bool BlockCompleted() const;
    void SetShown(bool shown);

    NoAdsDataController* m_DataController = nullptr;
    bool m_Available = false;
    engine::Subscription m_BlockCompleted;
    Hollin::Inject<Core::Tutorial::HardTutorialController> m_HardTutorialController{this};
};

HOLLIN_CLASS(AdsExtensionModule, .MonoController());
