/*
 * A small state machine, stepped by Update, plays the opening moves. It waits for the mines and
 * trade controllers, takes the free shaft through the buy block and subscribes to sales, then taps
 * the unstaffed lines in rounds. A sale above zero, or a shaft already owned at the outset, sets
 * m_Done, after which Update returns at once.
 */
#include "HeadlessFirstTap.h"

#include "core/CustomEventTrigger.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventData.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"

namespace game {

namespace {

void Tap(Utility::UIElements::CustomEventTrigger* area) {
    if (!area || !area->GetGameObject()->ActiveInHierarchy()) return;
    ui::PointerEventData data;
    area->OnPointerClick(data);
}

bool Staffed(const LineKey& line) {
    ManagerController* managers = ManagerController::Instance();
    // Without a manager controller a line counts as unstaffed and is tapped.
    return managers && managers->HasPlacedManager(line);
}

}  // namespace

void HeadlessFirstTap::Update(double time) {
    if (m_Done) return;
    MinesController* mines = MinesController::Instance();
    TradeController* trade = TradeController::Instance();
    if (!mines || !trade) return;
    if (!m_ShaftTaken) {
        // Only a new game: a location that owns a shaft has had its first taps.
        if (mines->GetMinesCount() > 0) {
            m_Done = true;
            return;
        }
        BuyMineBlock* block = mines->buy_block.Get();
        // Any unmet condition just retries on the next call; a block with a price is never
        // clicked.
        if (!block || !block->ButtonsShown() || block->Animating() || block->SoftPrice().Sign() != 0) return;
        engine::Debug::Log("HeadlessFirstTap >>> takes the free first shaft");
        block->ListenSoftClick();
        m_ShaftTaken = true;
        // The callback captures this, so the object must not move while subscribed.
        m_Sale = trade->OnSell.Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper& amount) {
            if (sgn(amount.Value()) <= 0) return;
            engine::Debug::Log("HeadlessFirstTap >>> the first sale landed; the game is left alone");
            m_Done = true;
        });
        m_NextTap = time + 1;
        return;
    }
    if (time < m_NextTap || mines->GetMinesCount() == 0) return;
    // Counted from the current time, so a five-second frame brings one round of taps, not five.
    m_NextTap = time + 1;
    if (MineLine* shaft = mines->GetMine(0); shaft && !Staffed(LineKey::Mine(0))) Tap(shaft->worker_click_catcher.Get());
    if (LiftController* lift = LiftController::Instance(); lift && !Staffed(LineKey::Lift())) Tap(lift->worker_click_catcher.Get());
    if (!Staffed(LineKey::Trade())) Tap(trade->worker_click_catcher.Get());
}

}  // namespace game
