/*
 * Plays the reveal of briefcase results. StartAnimation stops what is running, fills the slots
 * and, after a pause, calls Animate, which builds the sequence for one result or for several.
 * Revealed cards then bob in endless loops held in m_Sequences, while m_Main holds the pause and
 * later the reveal, so closing the window can stop them all.
 */
#include "screens/Briefcases/BriefcaseResultView.h"

#include <map>

#include "screens/Briefcases/BriefcaseTweens.h"
#include "screens/Common/WindowClose.h"

using namespace BriefcaseTweens;
using tween::Ease;

namespace {

engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<ui::Image>& image) { return engine::Ref<engine::GameObject>(image ? image->GetGameObject() : nullptr); }

// Hides the amount, lets the fragment settle at 0.3 of its size.
std::shared_ptr<tween::Sequence> FragmentSettles(const engine::Ref<BriefcaseResultSuperManager>& slot) {
    // The size dips to 0.3, swells to 0.34 and returns, in 0.57 + 0.25 + 0.25 = 1.07 seconds.
    auto fragment = ObjectOf(slot->m_Fragment);
    auto counter = slot->m_FragmentCounter;
    auto seq = tween::Sequence::Create();
    seq->AppendCallback([counter] {
        if (counter) counter->SetActive(false);
    });
    seq->Append(Scale(fragment, 0.3f, 0.57f));
    seq->Append(Scale(fragment, 0.34f, 0.25f));
    seq->Append(Scale(fragment, 0.3f, 0.25f));
    return seq;
}

// Flies in world space to where `target` stands when the flight starts.
tween::TweenPtr FlyTo(engine::Ref<engine::GameObject> object, engine::Ref<engine::GameObject> target, float seconds) {
    // Both callbacks share this pair: OnStart fills it and the update reads it, so it has to
    // outlive this function.
    auto ends = std::make_shared<std::pair<engine::Vector3, engine::Vector3>>();
    auto tween = tween::Tween::Float(0, 1, seconds, [object, ends](float t) {
        if (object) object->SetPosition(ends->first + (ends->second - ends->first) * t);
    });
    tween->OnStart([object, target, ends] {
        if (object) ends->first = object->GetPosition();
        // With no target the flight ends where it began, and the object stays in place.
        ends->second = target ? target->GetPosition() : ends->first;
    });
    return tween;
}

}  // namespace

void BriefcaseResultView::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void BriefcaseResultView::AtClose() {
    // The card loops run apart from m_Main and never end by themselves, so killing m_Main alone
    // would leave them moving the cards.
    for (auto& seq : m_Sequences)
        if (seq) seq->Kill();
    m_Sequences.clear();
    if (m_Main) m_Main->Kill();
    GetGameObject()->SetActive(false);
}

void BriefcaseResultView::StartAnimation(std::vector<ResultAnimationInfo> results) {
    for (auto& seq : m_Sequences)
        if (seq) seq->Kill();
    m_Sequences.clear();
    if (m_Main) m_Main->Kill();
    // Stored before the slots are filled, because Set hands out the address of the settings inside
    // these elements. The vector must not be changed while the slots show them.
    m_ResultAnimationInfos = std::move(results);
    const std::size_t n = m_ResultAnimationInfos.size();
    // Several results use the list and a single one the separate slot, so one of the two layouts
    // is hidden.
    for (const auto& slot : m_ResultObjectsList)
        if (slot) slot->GetGameObject()->SetActive(n > 1);
    if (m_ResultObjectsListOne) m_ResultObjectsListOne->GetGameObject()->SetActive(n <= 1);
    if (n > 1) {
        // Slots beyond the results stay hidden; results beyond the slots are not shown.
        for (std::size_t i = 0; i < m_ResultObjectsList.size(); ++i) {
            auto& slot = m_ResultObjectsList[i];
            if (!slot) continue;
            if (i >= n) {
                slot->GetGameObject()->SetActive(false);
                continue;
            }
            slot->Set(m_ResultAnimationInfos[i]);
            slot->Reset();
        }
    } else if (n == 1 && m_ResultObjectsListOne) {
        m_ResultObjectsListOne->Set(m_ResultAnimationInfos[0]);
        m_ResultObjectsListOne->Reset();
    }
    engine::Ref<BriefcaseResultView> self(this);
    m_Main = tween::Sequence::Create();
    m_Main->AppendInterval(0.7f);
    m_Main->AppendCallback([self] {
        if (self) self->Animate();
    });
    m_Main->Play();
}

// Replaces the finished pause in m_Main with the reveal. It relies on the slots having been reset,
// with cards at scale 0 and fragments at full size.
void BriefcaseResultView::Animate() {
    const std::size_t n = m_ResultAnimationInfos.size();
    auto main = tween::Sequence::Create();
    if (n == 1 && m_ResultObjectsListOne) {
        auto slot = m_ResultObjectsListOne;
        engine::Ref<engine::GameObject> card(slot->m_SuperManagerView ? slot->m_SuperManagerView->GetGameObject() : nullptr);
        // Once the fragment has settled beside the card, the amount won is written under it:
        // a single result says how many fragments it gave, as each of several does.
        auto fragment = FragmentSettles(slot);
        auto counter = slot->m_FragmentCounter;
        fragment->AppendCallback([counter] {
            if (counter) counter->SetActive(true);
        });
        main->Insert(0, fragment);
        main->Insert(0, Scale(card, slot->CardScale(), 0.44f));
        // Card and fragment start together and take 0.44 and 1.07 seconds, so the bobbing begins
        // 0.5 seconds after the fragment, at 1.57.
        main->AppendInterval(0.5f);
        engine::Ref<BriefcaseResultView> self(this);
        main->AppendCallback([self, card] {
            if (self) self->m_Sequences.push_back(self->CardLoop(card));
        });
    } else if (n > 1) {
        // Maps a manager's id to the first slot that shows it. For ids 7, 7, 9 the first and third
        // slots reveal their cards, while the second sends its fragment to the first. The steps
        // run one after another: 1.07 + 0.65 + 1.07 = 2.79 seconds.
        std::map<int, engine::Ref<BriefcaseResultSuperManager>> leads;
        engine::Ref<BriefcaseResultView> self(this);
        for (std::size_t i = 0; i < m_ResultObjectsList.size() && i < n; ++i) {
            auto slot = m_ResultObjectsList[i];
            if (!slot) continue;
            auto lead = leads.find(slot->ManagerId());
            if (lead == leads.end()) {
                leads.emplace(slot->ManagerId(), slot);
                engine::Ref<engine::GameObject> card(slot->m_SuperManagerView ? slot->m_SuperManagerView->GetGameObject() : nullptr);
                auto step = tween::Sequence::Create();
                step->Insert(0, Scale(card, slot->CardScale(), 0.44f));
                auto fragment = FragmentSettles(slot);
                auto counter = slot->m_FragmentCounter;
                auto picture = ObjectOf(slot->m_Fragment);
                fragment->AppendCallback([counter, picture] {
                    if (counter) counter->SetActive(true);
                    // Unlike the single result, the picture goes away here and leaves the card
                    // with the amount.
                    if (picture) picture->SetActive(false);
                });
                step->Insert(0, fragment);
                main->Append(step);
                // The loop is built when the card's step is over, not now, so this card bobs while
                // later slots are still being revealed.
                main->AppendCallback([self, card] {
                    if (self) self->m_Sequences.push_back(self->CardLoop(card));
                });
            } else {
                auto picture = ObjectOf(slot->m_Fragment);
                // The first slot's picture is already hidden by then, but its object still gives
                // the position to fly to. This slot's own card stays at scale 0.
                auto target = ObjectOf(lead->second->m_Fragment);
                auto counter = slot->m_FragmentCounter;
                auto step = tween::Sequence::Create();
                step->AppendCallback([counter] {
                    if (counter) counter->SetActive(false);
                });
                step->Insert(0, Scale(picture, 0.25f, 0.52f));
                step->Insert(0, FlyTo(picture, target, 0.65f));
                // After the flight the slot keeps just its amount, so repeated managers still show
                // what each result gave.
                step->AppendCallback([counter, picture] {
                    if (counter) counter->SetActive(true);
                    if (picture) picture->SetActive(false);
                });
                main->Append(step);
            }
        }
        main->AppendInterval(0.5f);
    }
    m_Main = main;
    m_Main->Play();
}

// Bobs the card around the height it has at the call. With y 100 and an offset of 10 it goes to
// 110, 90 and back to 100 in 1 + 2 + 1 seconds; ending where it began lets the loop repeat without
// a jump. The caller has to keep the returned sequence, or nothing can stop it.
std::shared_ptr<tween::Sequence> BriefcaseResultView::CardLoop(engine::Ref<engine::GameObject> card) {
    const float y = card ? card->localPosition.y : 0;
    auto loop = Chain({LocalY(card, y + FinalyYOffset, 1, Ease::OutSine), LocalY(card, y - FinalyYOffset, 2, Ease::InOutSine), LocalY(card, y, 1, Ease::InSine)});
    loop->SetLoops(-1);
    loop->Play();
    return loop;
}
