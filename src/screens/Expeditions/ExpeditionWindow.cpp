/*
 * Keeps the window in step with the controller's record. SetWindow chooses a view from the
 * record's timer: none means offers, a live one means a single running card, a completed one means
 * the reward popup. A tap on a card goes to the controller, and if it accepts, that card becomes
 * the running one. From then on Update feeds the card from the timer until it completes and
 * ListenEndTimer opens the popup. The popup's continue button reports to the controller and calls
 * SetWindow again. Cards are pooled in m_Made, and m_Running marks the card that Update has to
 * drive.
 */
#include "screens/Expeditions/ExpeditionWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Common/WindowClose.h"

namespace {
// Keeps the record's order, as does GetAmountRewardFromData, so index i means the same reward in
// both lists.
std::vector<RewardRef> GetRewardRefsbyData(const ExpeditionData& data) {
    std::vector<RewardRef> refs;
    for (const auto& reward : data.rewardExpeditionData) refs.push_back(reward.RewardRef);
    return refs;
}
std::vector<int> GetAmountRewardFromData(const ExpeditionData& data) {
    std::vector<int> amounts;
    for (const auto& reward : data.rewardExpeditionData) amounts.push_back(reward.Amount);
    return amounts;
}
}  // namespace

void ExpeditionWindow::AtInit() {
    WindowClose::OnTap(close_btn, this);
    if (popap) {
        // The popup hooks up its button here, and its event then leads to
        // ListenClickContinueButton.
        popap->Init();
        m_Continue = popap->OnClickContinue.Subscribe([this] { ListenClickContinueButton(); });
    }
    // Pushes the starting split into the anchors, so the scene's own values for them do not
    // matter.
    SetSplit(m_Split);
}

void ExpeditionWindow::AtShow() { GetGameObject()->SetActive(true); }

void ExpeditionWindow::AtClose() { GetGameObject()->SetActive(false); }

// Builds a new vector on each call, so callers may change the panel while they walk the result.
// Layout items of other types are skipped, and without a panel the list is empty.
std::vector<ExpeditionObject*> ExpeditionWindow::Cards() const {
    std::vector<ExpeditionObject*> cards;
    if (!panel) return cards;
    for (IExpeditionLayoutItem* item : panel->Items())
        if (auto* card = dynamic_cast<ExpeditionObject*>(item)) cards.push_back(card);
    return cards;
}

// A free card is one in m_Made that the panel does not list; there is no separate flag to keep in
// step. The first free one is reused, and a new one is made when there is none. Returns null when
// no free card exists and the template is unset or yields nothing.
ExpeditionObject* ExpeditionWindow::TakeCard() {
    ExpeditionObject* card = nullptr;
    const std::vector<ExpeditionObject*> listed = Cards();
    for (const auto& made : m_Made)
        if (made && std::find(listed.begin(), listed.end(), made.Get()) == listed.end()) {
            card = made.Get();
            break;
        }
    if (!card && m_CardTemplate) {
        card = m_CardTemplate(m_PoolRoot ? m_PoolRoot.Get() : GetGameObject());
        if (!card) return nullptr;
        card->Init();
        m_Made.emplace_back(card);
        // Subscribed once, when the card is made. Doing this on reuse would make one tap start the
        // expedition several times.
        m_CardTaps.push_back(card->StartTimerAction.Subscribe([this](ExpeditionObject* tapped) { ListenStartExpedeion(tapped); }));
    }
    if (!card) return nullptr;
    card->GetGameObject()->SetActive(true);
    if (panel) panel->AddItem(card);
    return card;
}

void ExpeditionWindow::ReturnCards(const ExpeditionObject* keep) {
    for (ExpeditionObject* card : Cards()) {
        if (card == keep) continue;
        if (panel) panel->RemoveItem(card);
        card->GetGameObject()->SetActive(false);
        if (m_PoolRoot) card->GetGameObject()->SetParent(m_PoolRoot.Get());
    }
}

// May be called at any moment: it hides the popup and forgets the running card before it reads the
// record, so nothing of the earlier view is driven by Update. Without a controller it stops there.
void ExpeditionWindow::SetWindow() {
    ExpeditionController* controller = ExpeditionController::Instance();
    if (popap) popap->Hide();
    m_Running = nullptr;
    if (!controller) return;
    GeneralExpeditionData& data = controller->GetData();
    if (data.Timer() && !data.Timer()->IsCompleted()) {
        SetPoolRunExpedition(*controller);
        return;
    }
    // A live timer has returned above, so a timer found here has run out and its reward is still
    // to be collected.
    if (data.Timer()) {
        SetWindowGetReward(*controller);
        return;
    }
    SetPool(*controller);
}

void ExpeditionWindow::SetObjectsByData(ExpeditionController& controller, ExpeditionObject& card, const ExpeditionData& data, int numberExpedition) {
    // A rarity without a config falls back to a blank one, because the card takes a reference and
    // not a pointer. The blank is static, so that reference stays valid after this call.
    const ExpeditionRewards* config = controller.ExpeditionRewardConfig(data.rarityObject);
    static const ExpeditionRewards kBlank;
    card.SetExpeditionObject(config ? *config : kBlank, controller.GetSpriteById(GetRewardRefsbyData(data)), GetAmountRewardFromData(data),
                             controller.GetTimeExpedition(data), numberExpedition);
}

void ExpeditionWindow::SetPool(ExpeditionController& controller) {
    // Must come before SetPoolByData, which reads the offers from the record.
    controller.PrepareOffers(IsTutorialMode);
    SetDefaultBackGround();
    SetPlaneFlying(false);
    AnimationStopExp();
    SetPoolByData(controller);
}

void ExpeditionWindow::SetPoolByData(ExpeditionController& controller) {
    // Card n stands for offer n of the record, in the record's order; the cards already listed
    // are filled again, so reopening the window never adds cards.
    ReturnCards();
    const auto& offers = controller.GetData().CurrentExpeditions();
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (ExpeditionObject* card = TakeCard()) SetObjectsByData(controller, *card, offers[i], static_cast<int>(i));
}

void ExpeditionWindow::SetPoolRunExpedition(ExpeditionController& controller) {
    ReturnCards();
    if (controller.GetData().CurrentExpeditions().empty()) return;
    if (ExpeditionObject* card = TakeCard()) StartExpedeiosnFormData(controller, *card);
}

// Needs a timer and at least one expedition in the record, and reads both unchecked. The running
// expedition is taken from index 0, whichever card was tapped. The fill comes first, then the
// selected look and the progress on top of it.
void ExpeditionWindow::StartExpedeiosnFormData(ExpeditionController& controller, ExpeditionObject& card) {
    const GeneralExpeditionData& data = controller.GetData();
    SetObjectsByData(controller, card, data.CurrentExpeditions()[0], 0);
    card.SetObjectSelected();
    card.SetProgress(data.Timer()->Passed(), data.Timer()->BaseTime());
    m_Running = &card;
    AnimationStart();
}

void ExpeditionWindow::SetWindowGetReward(ExpeditionController& controller) {
    const GeneralExpeditionData& data = controller.GetData();
    ReturnCards();
    SetDefaultBackGround();
    SetPlaneFlying(false);
    // The popup comes over the landscape as the expedition left it.
    if (m_SplitTween) m_SplitTween->Kill();
    SetSplit(kRunningSplit);
    if (!popap || data.CurrentExpeditions().empty()) return;
    const ExpeditionData& finished = data.CurrentExpeditions()[0];
    popap->SetPopap(finished, controller.ExpeditionRewardConfig(finished.rarityObject), controller.GetSpriteById(GetRewardRefsbyData(finished)));
}

void ExpeditionWindow::ListenStartExpedeion(ExpeditionObject* card) {
    ExpeditionController* controller = ExpeditionController::Instance();
    // The controller has the last word: if it refuses the start, the offers stay as they are.
    if (!card || !controller || !controller->ListenStartExpedition(card->IdExpedition())) return;
    // The tapped card stays where it is and turns into the running one; the others go.
    ReturnCards(card);
    StartExpedeiosnFormData(*controller, *card);
}

void ExpeditionWindow::ListenEndTimer() {
    ExpeditionController* controller = ExpeditionController::Instance();
    // Cleared first, so Update finds no running card on the next frame and the end is reported
    // once. Listeners of OnEndTimer are called after the popup has been set up.
    m_Running = nullptr;
    if (controller) SetWindowGetReward(*controller);
    OnEndTimer.Invoke();
}

void ExpeditionWindow::ListenClickContinueButton() {
    ExpeditionController* controller = ExpeditionController::Instance();
    // The controller goes first because SetWindow rebuilds from the record; in the other order it
    // would still see the finished expedition.
    if (controller) controller->ListenClickContinue();
    SetWindow();
}

void ExpeditionWindow::AnimationStart() {
    if (scrollRect) {
        scrollRect->vertical = false;
        // Stops leftover scrolling from pulling against the slide to the top in MoveSplit.
        scrollRect->StopMovement();
    }
    engine::Ref<ExpeditionWindow> self(this);
    MoveSplit(kRunningSplit, [self] {
        // The move takes a second, and the expedition may end or the window be rebuilt meanwhile;
        // then the plane must stay down.
        if (!self || !self->m_Running) return;
        self->SetPlaneFlying(true);
        self->m_LandscapeMoving = true;
    });
}

void ExpeditionWindow::AnimationStopExp() {
    MoveSplit(kOffersSplit, {});
    if (scrollRect) scrollRect->vertical = true;
}

// Starts from the present split, so a move that interrupts another goes on without a jump. Halfway
// from 0.745 to 0.3 the split is 0.5225, and a list scrolled by 200 stands at 100. If the split
// and the list are already in place, `done` runs at once, before this method returns.
void ExpeditionWindow::MoveSplit(float target, std::function<void()> done) {
    if (m_SplitTween) m_SplitTween->Kill();
    m_SplitTween = nullptr;
    const float from = m_Split;
    const ui::Vector2 scrolledFrom = content ? content->GetAnchoredPosition() : ui::Vector2{};
    if (std::fabs(from - target) < 1e-4f && std::fabs(scrolledFrom.y) < 1e-3f) {
        SetSplit(target);
        if (done) done();
        return;
    }
    engine::Ref<ExpeditionWindow> self(this);
    m_SplitTween = tween::Tween::Float(0, 1, kSplitSeconds, [self, from, target, scrolledFrom](float t) {
        if (!self) return;
        self->SetSplit(from + (target - from) * t);
        // The list slides back to its top as it shrinks or grows.
        if (self->content) self->content->SetAnchoredPosition({scrolledFrom.x, scrolledFrom.y * (1 - t)});
    });
    m_SplitTween->SetTarget(this);
    if (done) m_SplitTween->OnComplete(std::move(done));
}

// Both parts share this one edge, so they meet without gap or overlap. At 0.3 the list has the
// lower 30 percent and the landscape the rest.
void ExpeditionWindow::SetSplit(float split) {
    m_Split = split;
    if (mainPart) mainPart->SetAnchorMax({mainPart->GetAnchorMax().x, split});
    if (topPart) topPart->SetAnchorMin({topPart->GetAnchorMin().x, split});
}

void ExpeditionWindow::SetDefaultBackGround() {
    m_LandscapeMoving = false;
    m_LandscapeOffset = 0;
    if (background) background->SetAnchoredPosition({0, background->GetAnchoredPosition().y});
}

void ExpeditionWindow::SetPlaneFlying(bool flying) {
    if (!plane) return;
    plane->GetGameObject()->SetActive(flying);
    if (flying) plane->StartAnimantion();
}

void ExpeditionWindow::Update() {
    // The width must be above zero, or the wrapping loop would never end.
    if (m_LandscapeMoving && background && m_LandscapeWidth > 0) {
        // Wrapping subtracts the width instead of resetting to zero, so the remainder is kept:
        // with a width of 1000, an offset of 1003 becomes 3 and the motion stays even.
        m_LandscapeOffset += static_cast<float>(engine::Time::DeltaTime()) * m_LandscapeSpeed;
        while (m_LandscapeOffset >= m_LandscapeWidth) m_LandscapeOffset -= m_LandscapeWidth;
        background->SetAnchoredPosition({-m_LandscapeOffset, background->GetAnchoredPosition().y});
    }
    ExpeditionObject* running = RunningCard();
    ExpeditionController* controller = ExpeditionController::Instance();
    if (!running || !controller) return;
    const auto& timer = controller->GetData().Timer();
    // The record no longer has a timer, so the card has nothing left to count.
    if (!timer) {
        m_Running = nullptr;
        return;
    }
    // The saved timer counts, so a long frame or a time away lands on the right second.
    running->SetProgress(timer->Passed(), timer->BaseTime());
    if (timer->IsCompleted()) ListenEndTimer();
}
