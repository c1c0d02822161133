/*
 * Runs the windows that ask for a rating and builds their object trees. Each Build function makes
 * an inactive tree and stores its parts in the window component; the setters then supply the
 * callbacks and texts of one request. The star window keeps the chosen index in m_StarCount until
 * a button reports it. The early window works on a timer that no button has to start: AtShow sets
 * a delay, the delay starts the dollars' flight, and the end of the flight calls GetReward.
 */
#include "screens/RateUs/RateUsWindows.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace Scripts::MISC::Utility::RateUs {

// ---------------------------------------------------------------- the five-star request

void RateUsWindow::AtInit() {
    // A star's index is its place in m_Stars, so the order in which the builder adds them decides
    // what a click reports.
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i].m_StarButton) continue;
        m_Stars[i].m_StarButton->onClick.RemoveAllListeners();
        m_Stars[i].m_StarButton->onClick.AddListener([this, i] { ClickStart(static_cast<int>(i)); });
    }
}

void RateUsWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // Each show starts with no choice, so a grade from an earlier show can't be sent again.
    ClickStart(-1);
}

// Lights the stars up to the chosen one: index 2 lights 0, 1 and 2, while -1 lights none and
// disables the grade button. The loop counter is cast to int because comparing -1 with an unsigned
// value would turn it into a huge number and light them all.
void RateUsWindow::ClickStart(int index) {
    m_StarCount = index;
    for (std::size_t i = 0; i < m_Stars.size(); ++i)
        if (m_Stars[i].m_StarImage) m_Stars[i].m_StarImage->GetGameObject()->SetActive(static_cast<int>(i) <= index);
    const bool interactable = index != -1;
    if (m_GradeButton) {
        m_GradeButton->interactable = interactable;
        m_GradeButton->RefreshTint();
    }
    if (m_GradeButtonText) m_GradeButtonText->color = interactable ? kGreenText : kGreyText;
}

RateUsWindow* RateUsWindow::Initialized(GradeCallback onGrade, LaterCallback onLater, const std::string& reason) {
    if (m_GradeButton) {
        m_GradeButton->onClick.RemoveAllListeners();
        // The star is read at the click, while onGrade and reason are copied now. The index counts
        // from zero, so the fifth star reports 4.
        m_GradeButton->onClick.AddListener([this, onGrade, reason] {
            if (onGrade) onGrade(m_StarCount, reason);
        });
    }
    // Both buttons give the same answer. The window doesn't close itself here; it is passed to
    // onLater instead.
    for (ui::Button* button : {m_LaterButton.Get(), m_CloseButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, onLater, reason] {
            if (onLater) onLater(m_StarCount, reason, this);
        });
    }
    return this;
}

// ---------------------------------------------------------------- the early request

int StartRateUsWindow::DollarCount(int rewardCount, int maxDollarCount) {
    if (rewardCount <= 0) return 0;
    // A gift of 100 with a maximum of 20 gives a step of 5, and 99 / 5 makes 19 dollars. A gift of
    // 5 with the same maximum raises the step from 0 to 1, and 4 fly. A maximum of zero or less
    // makes the step the whole gift, so the result is 0.
    const int step = std::max(1, maxDollarCount > 0 ? rewardCount / maxDollarCount : rewardCount);
    // The multiples of the step from one step on that stay below the gift.
    return (rewardCount - 1) / step;
}

StartRateUsWindow* StartRateUsWindow::Initialized(std::function<void()> onGrade, LaterCallback onLater, const std::string& reason,
                                                  std::optional<RateUsRewardConfig> config) {
    // AtShow decides by this config whether there is a gift, so it has to be set before the window
    // is shown.
    m_RateUsRewardConfig = std::move(config);
    if (m_CountText)
        m_CountText->SetText(m_RateUsRewardConfig ? CompositeFormat::Format(TextLocalizer::Localize(kSupercash),
                                                                            {std::to_string(m_RateUsRewardConfig->RewardCount)})
                                                  : std::string());
    if (m_YesButton) {
        m_YesButton->onClick.RemoveAllListeners();
        m_YesButton->onClick.AddListener([this, onGrade] {
            Close();
            if (onGrade) onGrade();
        });
    }
    if (m_NoButton) {
        m_NoButton->onClick.RemoveAllListeners();
        m_NoButton->onClick.AddListener([this, onLater, reason] {
            // This window has no stars, so the answer carries -1, the value for no choice.
            if (onLater) onLater(-1, reason, this);
        });
    }
    return this;
}

tween::TweenPtr StartRateUsWindow::DoFly() {
    std::shared_ptr<tween::Sequence> fly = m_TweenAnimDollarFly ? m_TweenAnimDollarFly->DoFly() : nullptr;
    // Without its picture the gift still waits for a flight's time before it is paid.
    if (!fly) return tween::Tween::DelayedCall(0.6f, [] {});
    return fly;
}

void StartRateUsWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (!m_RateUsRewardConfig) {
        if (m_PanelCash) m_PanelCash->SetActive(false);
        return;
    }
    if (m_PanelCash) m_PanelCash->SetActive(true);
    // A delay left from an earlier show is dropped, so two timers can't both start a flight.
    if (m_Delay) m_Delay->Kill();
    m_Delay = tween::Tween::DelayedCall(m_RateUsRewardConfig->TimeToStartReward, [this] {
        if (m_Tween) m_Tween->Kill();
        auto sequence = tween::Sequence::Create();
        const int dollars = DollarCount(m_RateUsRewardConfig->RewardCount, m_RateUsRewardConfig->MaxDollarCount);
        // The flights are joined, so they run side by side and the reward comes once, after the
        // longest of them, not once per dollar.
        for (int i = 0; i < dollars; ++i) sequence->Join(DoFly());
        // GetReward is copied out, so the payment needs neither the window nor its current config
        // when the flight ends.
        auto reward = m_RateUsRewardConfig->GetReward;
        sequence->OnComplete([reward] {
            if (reward) reward();
        });
        m_Tween = sequence;
    });
    m_Delay->SetTarget(this);
}

// Kill(true) completes the delay instead of dropping it, so its callback runs now and starts the
// flight early. A flight already in m_Tween is left alone.
void StartRateUsWindow::AtClose() {
    // The gift is not lost when the window closes before the dollars land: the flight
    // finishes on its own and pays.
    if (m_Delay && m_Delay->IsActive()) m_Delay->Kill(true);
    GetGameObject()->SetActive(false);
}

// ---------------------------------------------------------------- after a low grade

void LowGradeRateUsWindow::SetFeedbackState(std::function<void()> continueCallback) {
    m_ClickCallback = std::move(continueCallback);
    if (m_ButtonText) m_ButtonText->SetText(TextLocalizer::Localize(kContinue));
    if (m_DescriptionText) m_DescriptionText->SetText(TextLocalizer::Localize(kToSupport));
}

void LowGradeRateUsWindow::AtInit() {
    if (!m_OkButton) return;
    m_OkButton->onClick.RemoveAllListeners();
    m_OkButton->onClick.AddListener([this] { ClickContinue(); });
}

void LowGradeRateUsWindow::ClickContinue() {
    // The callback runs before Close; without one the button just closes the window.
    if (m_ClickCallback) m_ClickCallback();
    Close();
}

// ---------------------------------------------------------------- the object trees

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Builds the part the three windows share and returns the window component; panel is an out
// parameter, on which the caller hangs its own parts. The title's place follows from the size: a
// panel 760 high puts it at y 300, one 640 high at 240.
template <typename W>
W* Frame(GameObject* root, GameObject*& panel, ui::Vector2 size, const char* titleKey) {
    root->AddComponent<ui::CanvasGroup>();
    panel = Picture("Panel", root, "achievement_popup_panel", size)->GetGameObject();
    Label("Title", panel, {size.x - 160, 90}, {0, size.y / 2 - 80}, 50, TextLocalizer::Localize(titleKey));
    auto* window = root->AddComponent<W>();
    PopupAnimator(root);
    return window;
}

}  // namespace

engine::GameObject* BuildRateUsWindow(engine::GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("RateUsWindow", parent);
    GameObject* panel = nullptr;
    auto* window = Frame<RateUsWindow>(root, panel, {860, 760}, "rate_us/title");
    Label("Text", panel, {760, 140}, {0, 170}, 38, TextLocalizer::Localize("rate_us/text"));
    for (int i = 0; i < 5; ++i) {
        const ui::Vector2 at{-300.0f + 150.0f * static_cast<float>(i), 10};
        auto* back = Picture("Star", panel, "substrate-1", {130, 130}, at);
        auto* button = back->GetGameObject()->AddComponent<ui::Button>();
        button->targetGraphic = back;
        auto* star = Picture("Filled", back->GetGameObject(), "coin", {110, 110});
        // The filled picture lies over the button's own graphic, so it must not take the tap meant
        // for the button.
        star->raycastTarget = false;
        window->m_Stars.push_back({button, star});
    }
    ui::Text* gradeText = nullptr;
    window->m_GradeButton = TextButton("GradeButton", panel, "button_green", {340, 120}, {180, -230}, TextLocalizer::Localize("rate_us/rate"), 40, {}, &gradeText);
    window->m_GradeButtonText = gradeText;
    window->m_LaterButton = TextButton("LaterButton", panel, "button_grey", {340, 120}, {-180, -230}, TextLocalizer::Localize("rate_us/later"));
    window->m_CloseButton = CloseButton(panel, {370, 320}, 100);
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildStartRateUsWindow(engine::GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("StartRateUsWindow", parent);
    GameObject* panel = nullptr;
    auto* window = Frame<StartRateUsWindow>(root, panel, {860, 760}, "rate_us/title");
    Label("Text", panel, {760, 160}, {0, 160}, 40, TextLocalizer::Localize("rate_us/start_text"));
    GameObject* cash = Picture("PanelCash", panel, "popup_plate", {520, 130}, {0, -20})->GetGameObject();
    ui::Image* dollars = Picture("Icon", cash, "hard_currency", {90, 90}, {-180, 0});
    window->m_CountText = Label("Count", cash, {360, 110}, {50, 0}, 46, "");
    window->m_CountText->color = {0.22f, 0.16f, 0.1f, 1};
    window->m_PanelCash = cash;
    auto* fly = cash->AddComponent<TweenAnimDollarFly>();
    fly->dollars_icon = dollars;
    fly->start_radius = 120;
    window->m_TweenAnimDollarFly = fly;
    window->m_YesButton = TextButton("YesButton", panel, "button_green", {340, 120}, {180, -250}, TextLocalizer::Localize("rate_us/yes"));
    window->m_NoButton = TextButton("NoButton", panel, "button_grey", {340, 120}, {-180, -250}, TextLocalizer::Localize("rate_us/no"));
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildLowGradeRateUsWindow(engine::GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("LowGradeRateUsWindow", parent);
    GameObject* panel = nullptr;
    auto* window = Frame<LowGradeRateUsWindow>(root, panel, {860, 640}, "rate_us/title");
    // This text and the button's label start empty; SetFeedbackState fills them in.
    window->m_DescriptionText = Label("Description", panel, {760, 220}, {0, 60}, 40, "");
    ui::Text* okText = nullptr;
    window->m_OkButton = TextButton("OkButton", panel, "button_green", {340, 120}, {0, -200}, "", 40, {}, &okText);
    window->m_ButtonText = okText;
    root->SetActive(false);
    return root;
}

}  // namespace Scripts::MISC::Utility::RateUs
