#pragma once
// The game scene's HUD root: the game UI view, the shortage and no-connection toasts and the side
// buttons. It switches the indicator row to the set of the island the player is on, shows
// the shortage toast when a soft purchase is refused, and sends the coins of every sale
// flying from the warehouse to the soft counter.
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Event.h"
#include "production/ILocationChangeReciver.h"
#include "ui/Hud/GameUI.h"
#include "ui/Hud/LacksPrestigePopup.h"
#include "ui/Hud/MessageToast.h"
#include "ui/Hud/NoInternetPopup.h"
#include "ui/Hud/SCPopup.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/IGUIPanelsOverlay.h"
#include "world/FlyCurrency/FlyCurrencyTween.h"

class GUIController final : public SoloController<GUIController>, public MasterFSM::IControlEntity, public ILocationChangeReciver,
                            public IGUIPanelsOverlay {
public:
    // The windows in front put the HUD's panels above them while they ask for it.
    void SetTopPanelOverlay(bool overlay) override;
    void SetBottomPanelOverlay(bool overlay, bool needBlock, bool needClose) override;
    enum CameraType { MainCamera = 0, MapCamera = 1, ExpeditionCamera = 2 };

    engine::Event<int> cameraActive;
    // ---- set in the scene ----
    engine::Ref<GameUI> gameUI;
    engine::Ref<SCPopup> soft_cur_popup;
    engine::Ref<LacksPrestigePopup> m_lacksPrestigePopup;
    engine::Ref<NoInternetPopup> internetPopup;
    engine::Ref<MessageToast> messageToast;
    engine::Ref<SpecialNotifyManager> notifys;
    // Where the coins of a sale start (the warehouse); none: no coins fly.
    engine::Ref<engine::GameObject> m_SaleCoinsStart;

    GameUI* GetGameUI() const { return gameUI.Get(); }
    SCPopup* SoftCurrencyPopup() const { return soft_cur_popup.Get(); }
    LacksPrestigePopup* GetLacksPrestigePopup() const { return m_lacksPrestigePopup.Get(); }
    NoInternetPopup* InternetPopup() const { return internetPopup.Get(); }
    MessageToast* GetMessageToast() const { return messageToast.Get(); }
    SpecialNotifyManager* SpecialNotifys() const { return notifys.Get(); }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

private:
    void FlySaleCoins();

    engine::Subscription m_Shortage, m_Sale;
    // The sales' own fly animation: one burst in the air at a time.
    FlyCurrencyTween* m_SaleFlight = nullptr;
};

HOLLIN_CLASS(GUIController, .MonoController().Implements<MasterFSM::IControlEntity, ILocationChangeReciver, IGUIPanelsOverlay>().Stage("GameScenePhase2", 3700));
