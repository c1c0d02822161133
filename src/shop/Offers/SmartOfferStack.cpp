/*
 * Runs queued pop-up actions one by one. InitSmartOfferStack starts the queue at once when the
 * progress condition holds, or else listens for added mines until it does. From the start on, the
 * closing of all windows drives the queue, and each call of ShowSmartOfferStack takes at most one
 * action. When the gate refuses, no window event need follow, so m_Deferred records the refusal
 * and RetryDeferred tries again. Actions may be queued before the start; they wait in order.
 */
#include "shop/Offers/SmartOfferStack.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "shop/Offers/IOfferPopupGate.h"
#include "shop/Offers/ShopConstants.h"
#include "ui/Windows/WindowController.h"

SmartOfferStack::SmartOfferStack(IMinesState* minesController, IPrestigeController* prestigeController,
                                 std::shared_ptr<const ConstantsBalance::IConstantsConfig> constantsConfig, IOfferPopupGate* gate)
    : m_Gate(gate) {
    // One missing service leaves all three members null and m_HasServices false, so actions can
    // still be queued but the queue does not start.
    if (!minesController) {
        engine::Debug::LogError("SmartOfferStack >>> minesController is null");
        return;
    }
    if (!prestigeController) {
        engine::Debug::LogError("SmartOfferStack >>> prestigeController is null");
        return;
    }
    if (!constantsConfig) {
        engine::Debug::LogError("SmartOfferStack >>> constantsConfig is null");
        return;
    }
    m_MinesController = minesController;
    m_PrestigeController = prestigeController;
    m_ConstantsConfig = std::move(constantsConfig);
    m_HasServices = true;
}

// Makes the window and gate tests of the queue for a caller outside it. A missing window
// controller does not block here, while the queue itself shows nothing without one.
bool SelfOpenedPopupMayOpen() {
    if (WindowController* windows = WindowController::Instance(); windows && (windows->HasActiveWindow() || windows->HasAnyWindowInStack())) return false;
    auto* gate = Hollin::Beans::Find<IOfferPopupGate>();
    return !gate || !gate->IsScreenBusy();
}

WindowController* SmartOfferStack::Windows() { return WindowController::Instance(); }

bool SmartOfferStack::ValidateEnableMechanic() const {
    // Without its services the rule cannot be read: no pop-up is offered.
    if (!m_HasServices) return false;
    // A prestige level above 0 passes whatever the shaft count is; an unknown level counts as 0.
    if (m_PrestigeController->FindPrestigeLevel(Offer::ShopConstants::TargetLocation).value_or(0) > 0) return true;
    const int needed = m_ConstantsConfig->GetValue<int>(Offer::ShopConstants::MinOpenShaftKey, Offer::ShopConstants::DefaultMinShaft);
    return m_MinesController->GetCountOpenShaftInMine(Offer::ShopConstants::TargetLocation) >= needed;
}

void SmartOfferStack::InitSmartOfferStack() {
    m_IsInitialization = true;
    if (ValidateEnableMechanic()) return StartShowSmartOfferStack();
    m_ShaftAdded = {};
    // A repeated call replaces the earlier subscription instead of adding a second one.
    if (m_MinesController) m_ShaftAdded = m_MinesController->OnMineAdded().Subscribe([this](int) { AddedShaft(); });
}

void SmartOfferStack::AddedShaft() {
    // Not every added mine meets the condition, so the subscription stays until one does.
    if (!ValidateEnableMechanic()) return;
    m_ShaftAdded = {};
    StartShowSmartOfferStack();
}

void SmartOfferStack::StartShowSmartOfferStack() {
    WindowController* windows = Windows();
    m_AllClosed = {};
    if (!windows) {
        engine::Debug::LogError("SmartOfferStack >>> no window controller: no smart offer is shown");
        return;
    }
    m_AllClosed = windows->OnAllWindowsClosed.Subscribe([this] { ShowSmartOfferStack(); });
    // With no window open there may be no closing event to wait for, so the first pop-up is tried
    // directly.
    if (!windows->HasActiveWindow()) ShowSmartOfferStack();
}

void SmartOfferStack::ShowSmartOfferStack() {
    if (!m_IsInitialization) {
        engine::Debug::LogError("SmartOfferStack >>> ShowSmartOfferStack IsInitialization == false");
        return;
    }
    if (!m_WindowStack) {
        engine::Debug::Log("SmartOfferStack >>> ShowSmartOfferStack in m_WindowStack == null");
        return;
    }
    WindowController* windows = Windows();
    // Read again even after the closing event, because another listener may already have opened a
    // window. The action stays queued.
    if (!windows || windows->HasActiveWindow() || windows->HasAnyWindowInStack()) return;
    if (m_WindowStack->empty()) return;
    if (m_Gate && m_Gate->IsScreenBusy()) {
        // The action stays at the front, so the order is kept for the retry.
        m_Deferred = true;
        return;
    }
    m_Deferred = false;
    // Taken out before it runs: the action may itself add to the queue or clear it.
    Action action = std::move(m_WindowStack->front());
    m_WindowStack->pop_front();
    if (action) action();
}

void SmartOfferStack::RetryDeferred() {
    if (m_Deferred && IsStarted()) ShowSmartOfferStack();
}

void SmartOfferStack::AddWindowStack(Action action) {
    if (!action) {
        engine::Debug::LogError("SmartOfferStack >>> AddWindowStack in action == null");
        return;
    }
    if (!m_WindowStack) m_WindowStack = std::make_unique<std::deque<Action>>();
    m_WindowStack->push_back(std::move(action));
}

void SmartOfferStack::ClearWindowStack() {
    if (m_WindowStack) m_WindowStack->clear();
    // With the queue emptied there is no waiting pop-up left for RetryDeferred.
    m_Deferred = false;
}
