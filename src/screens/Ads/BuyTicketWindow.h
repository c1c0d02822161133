#pragma once
// The ticket pop-up: a header, two ticket packs to buy and a "more offers" button that leads
// to the shop's tickets. It opens when the ticket controller asks for it (one ticket left,
// every third paid-out video).
#include <functional>
#include <string>
#include <vector>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Ads/BuyTicketPanel.h"
#include "ui/Windows/Window.h"

class BuyTicketWindow final : public Window, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_HeaderText;
    std::vector<BuyTicketPanel> m_BuyTicketPanel;
    engine::Ref<ui::Button> m_MoreOffersButton;

    BuyTicketWindow& SetHeaderText(const std::string& text);
    BuyTicketWindow& SetPanelsInfo(const std::vector<BuyTicketPanelInfo>& infos);
    BuyTicketWindow& SetMoreOffersAction(std::function<void()> action);
    // Fills the pop-up from the ticket controller's packs and shows it.
    void ShowFromController(const std::string& headerKey);

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void Update() override;

private:
    void ApplyConnection(bool connected);

    engine::Subscription m_Connection;
    engine::Subscription m_PopUpRequest;
    Hollin::Inject<AdvertisingTicketController> m_AdvertisingTicketController{this};
};

HOLLIN_CLASS(BuyTicketWindow, .MonoController());
