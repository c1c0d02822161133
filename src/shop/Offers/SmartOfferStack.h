#pragma once
// The smart offer queue. Once the player is past the very beginning of the first mine it
// opens the first queued pop-up at once if no window is open, and each further one the next
// time every window has been closed. A pop-up never opens over a window, nor while the
// screen is busy otherwise (IOfferPopupGate): then it waits until the screen is quiet.
#include <deque>
#include <memory>

#include "data/ConstantsBalance/IConstantsConfig.h"
#include "platform/engine/Event.h"
#include "shop/Offers/ISmartOfferStack.h"

class IMinesState;
class IOfferPopupGate;
class IPrestigeController;
class WindowController;

class SmartOfferStack final : public ISmartOfferStack {
public:
    // Without a gate, only the windows hold a pop-up back.
    SmartOfferStack(IMinesState* minesController, IPrestigeController* prestigeController,
                    std::shared_ptr<const ConstantsBalance::IConstantsConfig> constantsConfig, IOfferPopupGate* gate = nullptr);

    void InitSmartOfferStack() override;
    void AddWindowStack(Action action) override;
    void ClearWindowStack() override;

    // Tries again a pop-up that waited for a busy screen; the controller calls it now and then.
    void RetryDeferred();

    bool IsStarted() const { return static_cast<bool>(m_AllClosed); }
    bool IsInitialization() const { return m_IsInitialization; }
    std::size_t Queued() const { return m_WindowStack ? m_WindowStack->size() : 0; }
    bool ValidateEnableMechanic() const;

private:
    void StartShowSmartOfferStack();
    void AddedShaft();
    void ShowSmartOfferStack();
    WindowController* Windows();

    std::unique_ptr<std::deque<Action>> m_WindowStack;
    bool m_IsInitialization = false;
    bool m_Deferred = false;
    bool m_HasServices = false;
    IMinesState* m_MinesController = nullptr;
    IPrestigeController* m_PrestigeController = nullptr;
    IOfferPopupGate* m_Gate = nullptr;
    std::shared_ptr<const ConstantsBalance::IConstantsConfig> m_ConstantsConfig;
    engine::Subscription m_ShaftAdded;
    engine::Subscription m_AllClosed;
};
