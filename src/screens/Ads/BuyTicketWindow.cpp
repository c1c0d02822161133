/*
 * Runs the ticket pop-up from the controller's request to its closing. AtInit subscribes to the
 * request, and each one leads to ShowFromController, which sets the header, the packs and the shop
 * action before it calls Show. AtShow then starts following the internet connection, passing each
 * change to every pack, and AtClose stops that, while Update turns the packs' loading icons.
 */
#include "screens/Ads/BuyTicketWindow.h"

#include "ads/Tickets/AdvertisingTicketController.h"
#include "content/InternetChecker.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/Common/WindowClose.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"

void BuyTicketWindow::AtInit() {
    WindowClose::OnTap(m_CloseButton, this);
    if (auto* tickets = m_AdvertisingTicketController.Get())
        m_PopUpRequest = tickets->OnShowTicketPopUp().Subscribe([this](const std::string& key) { ShowFromController(key); });
}

BuyTicketWindow& BuyTicketWindow::SetHeaderText(const std::string& text) {
    if (ui::Text* header = m_HeaderText.Get()) header->SetText(text);
    return *this;
}

BuyTicketWindow& BuyTicketWindow::SetPanelsInfo(const std::vector<BuyTicketPanelInfo>& infos) {
    // The loop below indexes infos by panel, so a short list would be read past its end; it is
    // refused whole and the cards keep their former content. Extra infos are logged and ignored:
    // with 2 panels and 3 infos the first 2 are used.
    if (infos.size() < m_BuyTicketPanel.size()) {
        DebugExtension::LogError(*this, "ticket panel infos count < buy ticket panel count");
        return *this;
    }
    if (infos.size() > m_BuyTicketPanel.size()) DebugExtension::LogError(*this, "ticket panel infos count > buy ticket panel count");
    for (std::size_t i = 0; i < m_BuyTicketPanel.size(); ++i) m_BuyTicketPanel[i].Fill(infos[i]);
    return *this;
}

BuyTicketWindow& BuyTicketWindow::SetMoreOffersAction(std::function<void()> action) {
    if (ui::Button* more = m_MoreOffersButton.Get()) {
        more->onClick.RemoveAllListeners();
        engine::Ref<ui::Button> button(more);
        more->onClick.AddListener([button, action] {
            // One click until the pop-up is shown again.
            if (!button || !button->interactable) return;
            // Switched off before the action runs, so a click that arrives during the action is
            // turned away.
            button->interactable = false;
            if (action) action();
        });
    }
    return *this;
}

void BuyTicketWindow::ShowFromController(const std::string& headerKey) {
    auto* tickets = m_AdvertisingTicketController.Get();
    if (!tickets) return;
    std::vector<BuyTicketPanelInfo> infos;
    engine::Ref<BuyTicketWindow> self(this);
    for (const auto& offer : tickets->PopUpOffers()) {
        const IAppType product = offer.product;
        infos.emplace_back(
            [self, tickets, product] {
                // The window may be gone when the purchase reports back, hence the check of self.
                // A purchase that did not succeed leaves the pop-up open for another try.
                tickets->Buy(product, [self](bool bought) {
                    if (bought && self) self->Close();
                });
            },
            offer.views, offer.oldReward, offer.price);
    }
    SetHeaderText(TextLocalizer::Localize(headerKey));
    SetPanelsInfo(infos);
    SetMoreOffersAction([self] {
        if (!HudWindows::Show(HudWindows::kShop)) engine::Debug::LogError("BuyTicketWindow >> no shop to show the tickets in");
        // The window leaves the stack before it closes, and it closes even if the shop could not
        // be shown.
        if (auto* windows = WindowController::Instance(); windows && self) windows->RemoveWindowFromStack(self.Get());
        if (self) self->Close();
    });
    Show();
}

void BuyTicketWindow::AtShow() {
    if (ui::Button* more = m_MoreOffersButton.Get()) more->interactable = true;
    m_Connection = InternetChecker::OnChangeInternetConnectionState.Subscribe([this](bool connected) { ApplyConnection(connected); });
    // The subscription reports changes, so the present state has to be applied once by hand.
    ApplyConnection(InternetChecker::IsHaveInternetConnection);
    GetGameObject()->SetActive(true);
}

void BuyTicketWindow::AtClose() {
    // Only the connection subscription is dropped; m_PopUpRequest must outlive closing, or later
    // requests could not open the window.
    m_Connection = {};
    GetGameObject()->SetActive(false);
}

void BuyTicketWindow::ApplyConnection(bool connected) {
    for (BuyTicketPanel& panel : m_BuyTicketPanel) panel.Apply(connected);
}

void BuyTicketWindow::Update() {
    // Unscaled time keeps the icon turning at its usual pace when game time is slowed or paused.
    for (BuyTicketPanel& panel : m_BuyTicketPanel) panel.Tick(static_cast<float>(engine::Time::UnscaledDeltaTime()));
}
