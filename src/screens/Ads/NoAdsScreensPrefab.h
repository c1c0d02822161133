#pragma once
// The object trees of the no-ads offer's screens, as the scene would hold them: the offer's
// own pop-up after an interstitial.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class NoAdsSmartOfferWindow;

class NoAdsScreensPrefab {
public:
    static engine::GameObject* BuildSmartOfferWindow(engine::GameObject* parent);
    static NoAdsSmartOfferWindow* Build(engine::GameObject* windowsRoot);
};

WINDOW_PREFAB(NoAdsSmartOfferWindow, "NoAdsSmartOfferWindow", NoAdsScreensPrefab::BuildSmartOfferWindow);
