#pragma once
// The windows and widgets of advertising as the scene asset would hold them: the interstitial
// pop-up, the video boost window with its confirmation and HUD button, the ticket pop-up and
// the ticket information window. The video button of the boost window is the ad button that
// checks whether a video can be had.
#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"

class InterstitialWindow;
class AdsBonusWindow;
class AdsFinalWindow;
class SpeedUpButton;
class BuyTicketWindow;
class TicketInfoWindow;
namespace ADSButtons {
class ADSButtonCheckProgress;
}

class AdsScreensPrefab {
public:
    struct Objects {
        InterstitialWindow* interstitial = nullptr;
        AdsBonusWindow* adsBonus = nullptr;
        AdsFinalWindow* adsFinal = nullptr;
        SpeedUpButton* speedUp = nullptr;
        BuyTicketWindow* buyTicket = nullptr;
        TicketInfoWindow* ticketInfo = nullptr;
    };

    static Objects Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
    // A video button with its locked, open and ticket looks, `size` canvas units large.
    static ADSButtons::ADSButtonCheckProgress* BuildAdButton(engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos);
};
