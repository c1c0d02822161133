/*
 * Wires the four island buttons to their windows and decides which of them are locked. The lock
 * covers and the click handlers both ask IsGateOpen, but the covers change only when ValidateLocks
 * runs, while a click reads the gate afresh. Shop and research have no gate here.
 */
#include "screens/Map/SmalIslands.h"

#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Research/ResearchController.h"
#include "screens/Cards/CardsWindow.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"

void SmalIslands::Init(WindowController* controller) {
    _controller = controller;
    engine::Ref<SmalIslands> self(this);
    auto wire = [&self](engine::Ref<ui::Button>& button, engine::Subscription& slot, void (SmalIslands::*action)()) {
        // A filled slot means the button is wired already, so a repeated Init adds no second
        // handler and a click acts once.
        if (!button || slot) return;
        slot = button->onClick.Subscribe([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    wire(btnShop, m_Shop, &SmalIslands::OnShop);
    wire(btnRes, m_Res, &SmalIslands::OnResearch);
    wire(btnExp, m_Exp, &SmalIslands::OnExpeditions);
    wire(btnCard, m_Card, &SmalIslands::OnCards);
    ValidateLocks();
}

bool SmalIslands::IsGateOpen(const std::string& saveId) {
    const auto* gates = Content::ContentBlockerController::Instance();
    if (!gates) return true;
    // Several blockers may share one save id, and a single completed one is enough: with one
    // completed and one not, the gate is open. That is why this pass runs before the one that
    // answers closed.
    for (const auto& blocker : gates->Blockers())
        if (blocker && blocker->SaveId() == saveId && blocker->Condition() && blocker->Condition()->IsCompleted()) return true;
    // Any gate of that id still closed keeps it closed; none at all leaves it open.
    for (const auto& blocker : gates->Blockers())
        if (blocker && blocker->SaveId() == saveId) return false;
    return true;
}

void SmalIslands::ValidateLocks() {
    if (expLock) expLock->SetActive(!IsGateOpen(kExpeditionsGate));
    if (cardLock) cardLock->SetActive(!IsGateOpen(kCardsGate));
}

void SmalIslands::OnShop() {
    Window* shop = HudWindows::Find(HudWindows::kShop);
    if (!shop) return;
    // The button works as a toggle: a second tap closes the shop.
    if (shop->IsOpen()) shop->Close();
    else HudWindows::ShopAt(ShopTab::Offers, false);
}

void SmalIslands::OnResearch() {
    if (auto* lab = ResearchController::Instance()) lab->OpenWindow();
}

void SmalIslands::OnExpeditions() {
    // Asked again at the click, so a closed gate holds whatever the cover shows at that moment.
    if (!IsGateOpen(kExpeditionsGate)) return;
    if (auto* expeditions = ExpeditionController::Instance()) expeditions->ShowWindow();
}

void SmalIslands::OnCards() {
    if (!IsGateOpen(kCardsGate)) return;
    // The manager given to Init comes first; the shared instance serves when that was null or Init
    // has not run.
    WindowController* windows = _controller ? _controller : WindowController::Instance();
    if (CardsWindow* window = windows ? windows->GetWindow<CardsWindow>() : nullptr) window->SelectGroup(ProductionGroup::Mine).Show();
}
