#include "screens/Expeditions/ExpeditionWindow.h"

#include "platform/engine/Time.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "ui/Map/Plane.h"

namespace {
std::vector<RewardRef> RewardRefs(const ExpeditionData& data) {
    std::vector<RewardRef> refs;
    for (const auto& reward : data.rewardExpeditionData) refs.push_back(reward.RewardRef);
    return refs;
}
std::vector<int> Amounts(const ExpeditionData& data) {
    std::vector<int> amounts;
    for (const auto& reward : data.rewardExpeditionData) amounts.push_back(reward.Amount);
    return amounts;
}
}  // namespace

void ExpeditionWindow::AtInit() {
    engine::Ref<ExpeditionWindow> self(this);
    if (close_btn) close_btn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    m_CardTaps.clear();
    for (const auto& card : cards)
        if (card) card->Init();
    for (const auto& card : cards)
        if (card) m_CardTaps.push_back(card->StartTimerAction.Subscribe([this](ExpeditionObject* tapped) { ListenStartExpedeion(tapped); }));
    if (popap) {
        popap->Init();
        m_Continue = popap->OnClickContinue.Subscribe([this] { ListenClickContinueButton(); });
    }
}

void ExpeditionWindow::AtShow() { GetGameObject()->SetActive(true); }

void ExpeditionWindow::AtClose() { GetGameObject()->SetActive(false); }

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
    if (data.Timer()) {
        SetWindowGetReward(*controller);
        return;
    }
    SetPool(*controller);
}

void ExpeditionWindow::FillCard(ExpeditionController& controller, ExpeditionObject& card, const ExpeditionData& data, int number) {
    card.GetGameObject()->SetActive(true);
    const ExpeditionRewards* config = controller.ExpeditionRewardConfig(data.rarityObject);
    static const ExpeditionRewards kBlank;
    card.SetExpeditionObject(config ? *config : kBlank, controller.GetSpriteById(RewardRefs(data)), Amounts(data),
                             controller.GetTimeExpedition(data), number);
}

void ExpeditionWindow::SetPool(ExpeditionController& controller) {
    controller.PrepareOffers(IsTutorialMode);
    SetLandscapeMoving(false);
    if (plane) plane->SetActive(false);
    // Card n stands for offer n of the record, in the record's order.
    const auto& offers = controller.GetData().CurrentExpeditions();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        if (i < offers.size()) FillCard(controller, *cards[i], offers[i], static_cast<int>(i));
        else cards[i]->GetGameObject()->SetActive(false);
    }
}

void ExpeditionWindow::SetPoolRunExpedition(ExpeditionController& controller) {
    const GeneralExpeditionData& data = controller.GetData();
    for (const auto& card : cards)
        if (card) card->GetGameObject()->SetActive(false);
    if (cards.empty() || !cards[0] || data.CurrentExpeditions().empty()) return;
    ExpeditionObject& card = *cards[0];
    FillCard(controller, card, data.CurrentExpeditions()[0], 0);
    card.SetObjectSelected();
    card.SetProgress(data.Timer()->Passed(), data.Timer()->BaseTime());
    m_Running = &card;
    SetLandscapeMoving(true);
    if (plane) {
        plane->SetActive(true);
        if (Plane* flyer = plane->GetComponent<Plane>()) flyer->StartAnimantion();
    }
}

void ExpeditionWindow::SetWindowGetReward(ExpeditionController& controller) {
    const GeneralExpeditionData& data = controller.GetData();
    for (const auto& card : cards)
        if (card) card->GetGameObject()->SetActive(false);
    SetLandscapeMoving(false);
    if (plane) plane->SetActive(false);
    if (!popap || data.CurrentExpeditions().empty()) return;
    const ExpeditionData& finished = data.CurrentExpeditions()[0];
    popap->SetPopap(finished, controller.ExpeditionRewardConfig(finished.rarityObject), controller.GetSpriteById(RewardRefs(finished)));
}

void ExpeditionWindow::ListenStartExpedeion(ExpeditionObject* card) {
    ExpeditionController* controller = ExpeditionController::Instance();
    if (!card || !controller || !controller->ListenStartExpedition(card->IdExpedition())) return;
    SetWindow();
}

void ExpeditionWindow::ListenEndTimer() {
    ExpeditionController* controller = ExpeditionController::Instance();
    m_Running = nullptr;
    if (controller) SetWindowGetReward(*controller);
    OnEndTimer.Invoke();
}

void ExpeditionWindow::ListenClickContinueButton() {
    ExpeditionController* controller = ExpeditionController::Instance();
    if (controller) controller->ListenClickContinue();
    SetWindow();
}

void ExpeditionWindow::SetLandscapeMoving(bool moving) {
    m_LandscapeMoving = moving;
    if (!moving) m_LandscapeOffset = 0;
    if (background) background->SetAnchoredPosition({-m_LandscapeOffset, background->GetAnchoredPosition().y});
}

void ExpeditionWindow::Update() {
    if (m_LandscapeMoving && background && m_LandscapeWidth > 0) {
        m_LandscapeOffset += static_cast<float>(engine::Time::DeltaTime()) * m_LandscapeSpeed;
        while (m_LandscapeOffset >= m_LandscapeWidth) m_LandscapeOffset -= m_LandscapeWidth;
        background->SetAnchoredPosition({-m_LandscapeOffset, background->GetAnchoredPosition().y});
    }
    ExpeditionObject* running = RunningCard();
    ExpeditionController* controller = ExpeditionController::Instance();
    if (!running || !controller) return;
    const auto& timer = controller->GetData().Timer();
    if (!timer) {
        m_Running = nullptr;
        return;
    }
    // The saved timer counts, so a long frame or a time away lands on the right second.
    running->SetProgress(timer->Passed(), timer->BaseTime());
    if (timer->IsCompleted()) ListenEndTimer();
}
