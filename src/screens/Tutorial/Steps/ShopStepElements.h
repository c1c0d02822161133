#pragma once
// The step pieces around the shop, the map and the continent: a tutorial chest given once, a
// stored chest opened, the HUD's chest button shown or found, the shop page glided to a
// section, the super-manager shop's free first draw, the continent bought and the map's popup
// pointed at a location.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "production/LocationKeys.h"
#include "shop/ShopTabs.h"
#include "tutorial/Listeners/TutorialListener.h"
#include "tutorial/Searcher/Searcher.h"
#include "tutorial/Tutorial/ITutorialElement.h"

class CheastStorageWindow;
class ShopWindow;
namespace Windows::Map {
class MapPopup;
}

namespace Common::Tutorial::Action {

// Gives the tutorial's chests, only while none of that chest is stored.
class AddChestReward final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}

    int m_RewardId = 0;
    int m_RewardAmount = 0;
};

// Opens the stored chest of an id as if its card were tapped.
class OpenCheastStorageWindow final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}

    int m_OpenCheastIndex = 0;

private:
    CheastStorageWindow* m_CheastStorageWindow = nullptr;
};

// Glides the shop page to a section two frames after the step starts (opening the shop first
// when asked), once the page has its layout.
class ShopWindowScrollTo final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}

    ShopTabs m_ScrollTo = ShopTabs::Offers;
    bool m_AutoOpenShopWindow = false;

private:
    engine::Routine Scroll();
    ShopWindow* m_ShopWindow = nullptr;
};

// Shows the HUD's chest button, with the first chest's icon, when it is not there.
class CheckNotifyChest final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    static constexpr const char* m_SpecialNotifyType = "Chest";

    void Init() override { Check(); }
    void End() override {}
    void Check();
};

// While its step runs, the super-manager shop draws the tutorial's manager for nothing; the
// step's end switches the shop back, so a lesson left half-way never leaves it free.
class SuperManagerShopTutorMode final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { Apply(true); }
    void End() override { Apply(false); }

private:
    static void Apply(bool tutorMode);
};

}  // namespace Common::Tutorial::Action

namespace Common::Tutorial::Searcher {

// The HUD's side button of one kind (the chests' unless told) while it is shown.
class NotifySearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override {}
    void End() override {}
    ui::Button* GetButton() override;

    std::string m_NotifyType = Action::CheckNotifyChest::m_SpecialNotifyType;

private:
    engine::Ref<ui::Button> m_TagetButton;
};

}  // namespace Common::Tutorial::Searcher

namespace Common::Tutorial {

// Done once the continent is bought: at the step's start when it is open already (if asked).
class OpenLocationContinentListener final : public TutorialListener {
public:
    void Init() override;

    bool m_CheckOnStart = false;
};

// Done when the map's popup turns to (or away from) a location.
class MapLocationClickListener final : public TutorialListener {
public:
    void Init() override;

    Windows::Map::MapPopup* m_MapPopup = nullptr;
    LocationKey m_TargetLocationKey;
    bool m_IsSelectTarget = true;
};

}  // namespace Common::Tutorial
