#pragma once
// The world map's four small islands: the shop, the research lab, the expeditions and the
// worker cards. The cards and the expeditions stay under a lock until their gate of the
// interface opens, as their buttons on the game screen do.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

class WindowController;

class SmalIslands final : public engine::Component {
public:
    // The gates that open the cards and the expeditions, by their save ids.
    static constexpr const char* kCardsGate = "content_cards";
    static constexpr const char* kExpeditionsGate = "content_second_location";

    // ---- set in the scene ----
    engine::Ref<ui::Button> btnShop;
    engine::Ref<ui::Button> btnRes;
    engine::Ref<ui::Button> btnExp;
    engine::Ref<ui::Button> btnCard;
    // The covers over the gated buttons, shown while their gate is closed.
    engine::Ref<engine::GameObject> expLock;
    engine::Ref<engine::GameObject> cardLock;

    // Keeps the window manager and wires the buttons (once).
    void Init(WindowController* controller);
    // Shows each gated button's lock exactly while its gate is still closed.
    void ValidateLocks();
    // Whether the gate with that save id is open; a game without gates has them all open.
    static bool IsGateOpen(const std::string& saveId);

    void OnShop();
    void OnResearch();
    void OnExpeditions();
    void OnCards();

private:
    WindowController* _controller = nullptr;
    engine::Subscription m_Shop, m_Res, m_Exp, m_Card;
};
