/*
 * Keeps a list of banners and shows one at a time through two image views that slide past each
 * other. Arrow clicks, a swipe, the end of the rest time and the removal of the shown banner step
 * m_BilletIndex, wrap it with ValidateIndex and call PlayAnimation. That copies the banner at the
 * index into m_CurrentBilletInfo and starts a slide, whose closing callback puts the views back
 * and starts the banner's countdown. While IsSliding holds, player input is ignored and the rest
 * time does not count. A countdown that runs out calls Remove, which can start the next slide.
 */
#include "screens/Offers/ButtonSlider.h"

#include <cmath>

#include "core/TextLib.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace {
ui::RectTransform* RectOf(const engine::Ref<ui::Image>& image) {
    ui::Image* i = image.Get();
    return i ? i->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
}
}  // namespace

void ButtonSlider::Start() {
    // The listeners hold a Ref and test it at each click, so a click that comes after the slider
    // is gone does nothing.
    engine::Ref<ButtonSlider> self(this);
    if (ui::Button* left = m_LeftButton.Get())
        left->onClick.AddListener([self] {
            if (self) self->OnClickLeftButton();
        });
    if (ui::Button* right = m_RightButton.Get())
        right->onClick.AddListener([self] {
            if (self) self->OnClickRightButton();
        });
}

void ButtonSlider::SetArrows(bool shown) {
    for (const auto& arrow : {m_LeftButton, m_RightButton})
        if (ui::Button* b = arrow.Get()) b->GetGameObject()->SetActive(shown);
}

void ButtonSlider::ShowTimer(const BilletInfo& billet) {
    if (engine::GameObject* panel = m_TimerPanel.Get()) panel->SetActive(billet.RefTimer.has_value());
    if (billet.RefTimer) StartTimerTween(billet);
}

// After a slide the additional view has the new picture in the centre and the current view stands
// aside with the old one. Both are swapped back in one call, so the next slide starts from the
// same roles.
void ButtonSlider::ResetViews() {
    if (ui::RectTransform* a = RectOf(m_AdditionalView)) a->SetAnchoredPosition(m_Left);
    if (ui::Image* view = m_CurrentView.Get(); view && m_CurrentBilletInfo) view->sprite = m_CurrentBilletInfo->Sprite;
    if (ui::RectTransform* c = RectOf(m_CurrentView)) c->SetAnchoredPosition(m_Center);
}

void ButtonSlider::Add(const BilletInfo& billet) {
    if (m_Infos.empty()) {
        SetArrows(false);
        m_CurrentBilletInfo = billet;
        if (ui::Image* view = m_CurrentView.Get()) view->sprite = billet.Sprite;
        m_Infos.push_back(billet);
        GetGameObject()->SetActive(true);
        ShowTimer(billet);
        return;
    }
    if (m_Infos.size() == 1) {
        StartAutoScroll();
        SetArrows(true);
    }
    // A key already in the list is ignored: the entry added first keeps its picture, timer and
    // callback.
    for (const BilletInfo& info : m_Infos)
        if (info.Key == billet.Key) return;
    m_Infos.push_back(billet);
}

void ButtonSlider::Remove(const std::string& key) {
    // The index moves on only when nothing was erased, because an erase brings the next banner
    // into the same place.
    for (std::size_t i = 0; i < m_Infos.size();) {
        if (m_Infos[i].Key != key) {
            ++i;
            continue;
        }
        m_Infos.erase(m_Infos.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_Infos.size() <= 1) StopAutoScroll();
        if (m_Infos.empty()) {
            m_TimeTween.KillTimer();
            // Emptied mid-slide: the slide would end with no banner to show, so the views
            // are put back now, or the next banner would appear under the old picture.
            if (m_Seq) m_Seq->Kill();
            m_Seq.reset();
            // Must come before the current banner is cleared, since ResetViews takes the centre
            // picture from it.
            ResetViews();
            m_CurrentBilletInfo.reset();
            GetGameObject()->SetActive(false);
            return;
        }
        if (m_CurrentBilletInfo && m_CurrentBilletInfo->Key == key) {
            ++m_BilletIndex;
            ValidateIndex();
            PlayAnimation(true);
        }
    }
    SetArrows(m_Infos.size() > 1);
}

// Wraps a single step past either end: with three banners -1 becomes 2 and 3 becomes 0.
// PlayAnimation indexes the list with the result unchecked.
void ButtonSlider::ValidateIndex() {
    const int count = static_cast<int>(m_Infos.size());
    if (m_BilletIndex < 0) m_BilletIndex = count - 1;
    if (m_BilletIndex >= count) m_BilletIndex = 0;
}

void ButtonSlider::OnClickRightButton() {
    if (IsSliding() || m_Infos.empty()) return;
    ++m_BilletIndex;
    ValidateIndex();
    PlayAnimation(true);
}

void ButtonSlider::OnClickLeftButton() {
    if (IsSliding() || m_Infos.empty()) return;
    --m_BilletIndex;
    ValidateIndex();
    PlayAnimation(false);
}

void ButtonSlider::OnBeginDrag(ui::PointerEventData& data) {
    if (IsSliding() || m_Infos.size() < 2) return;
    // The scale makes short swipes count: 8 units to the left give x = -12, past kMinSwipe, while
    // 6 give -9 and are ignored. The swipe must also be more horizontal than vertical.
    const float x = (data.position.x - data.pressPosition.x) * kSwipeScale;
    const float y = (data.position.y - data.pressPosition.y) * kSwipeScale;
    if (std::abs(x) < kMinSwipe || std::abs(x) <= std::abs(y)) return;
    m_BilletIndex += x > 0 ? -1 : 1;
    ValidateIndex();
    PlayAnimation(x < 0);
}

void ButtonSlider::OnPointerClick(ui::PointerEventData&) {
    if (IsSliding() || !m_CurrentBilletInfo) return;
    // The callback may change the carousel: it runs from a copy.
    const auto callback = m_CurrentBilletInfo->Callback;
    if (callback) callback();
}

void ButtonSlider::Update() {
    if (!m_AutoScroll) return;
    if (IsSliding()) {
        // The full kRestTime starts over after a slide, so an arrow click also puts off the next
        // automatic step.
        m_Rest = 0;
        return;
    }
    m_Rest += static_cast<float>(engine::Time::DeltaTime());
    if (m_Rest < kRestTime) return;
    m_Rest = 0;
    ++m_BilletIndex;
    ValidateIndex();
    PlayAnimation(true);
}

void ButtonSlider::PlayAnimation(bool isLeft) {
    if (m_Infos.empty()) return;
    SetArrows(false);
    m_CurrentBilletInfo = m_Infos[static_cast<std::size_t>(m_BilletIndex)];
    ui::RectTransform* current = RectOf(m_CurrentView);
    ui::RectTransform* additional = RectOf(m_AdditionalView);
    // The new picture waits on the side opposite to the movement: for a slide to the left it comes
    // in from m_Right while the old one leaves to m_Left.
    if (additional) additional->SetAnchoredPosition(isLeft ? m_Right : m_Left);
    if (ui::Image* view = m_AdditionalView.Get()) view->sprite = m_CurrentBilletInfo->Sprite;
    if (engine::GameObject* panel = m_TimerPanel.Get()) panel->SetActive(false);
    m_TimeTween.KillTimer();
    if (m_Seq) m_Seq->Kill();
    m_Seq = tween::Sequence::Create();
    m_Seq->SetTarget(this);
    const engine::Vector2 currentEnd = isLeft ? m_Left : m_Right;
    if (current)
        m_Seq->Append(tween::Tween::To<engine::Vector2>([current] { return current->GetAnchoredPosition(); },
                                                         [current](engine::Vector2 v) { current->SetAnchoredPosition(v); }, currentEnd, kSlideTime));
    if (additional)
        m_Seq->Join(tween::Tween::To<engine::Vector2>([additional] { return additional->GetAnchoredPosition(); },
                                                       [additional](engine::Vector2 v) { additional->SetAnchoredPosition(v); }, m_Center, kSlideTime));
    engine::Ref<ButtonSlider> self(this);
    m_Seq->AppendCallback([self] {
        ButtonSlider* slider = self.Get();
        if (!slider || !slider->m_CurrentBilletInfo) return;
        slider->ResetViews();
        slider->SetArrows(slider->m_Infos.size() > 1);
        slider->ShowTimer(*slider->m_CurrentBilletInfo);
        slider->m_Seq.reset();
    });
}

void ButtonSlider::StartTimerTween(const BilletInfo& billet) {
    // Only the shown banner has a running countdown, as PlayAnimation kills it. The time left is
    // therefore read afresh here, and clamped so that an overdue timer gives 0.
    const float left = std::max(0.f, billet.RefTimer->TimeLeft());
    if (ui::Text* text = m_TimerText.Get()) text->SetText(TextLib::ToDaysTime(left, true));
    m_TimeTween.KillTimer();
    engine::Ref<ButtonSlider> self(this);
    // The key is copied because the current banner may be replaced before the countdown ends, and
    // the removal must still name this one.
    const std::string key = billet.Key;
    m_TimeTween.SetTimer(
        0, left,
        [self] {
            ButtonSlider* slider = self.Get();
            if (!slider || !slider->m_CurrentBilletInfo || !slider->m_CurrentBilletInfo->RefTimer) return;
            if (ui::Text* text = slider->m_TimerText.Get())
                text->SetText(TextLib::ToDaysTime(std::max(0.f, slider->m_CurrentBilletInfo->RefTimer->TimeLeft()), true));
        },
        [self, key] {
            if (self) self->Remove(key);
        });
}
