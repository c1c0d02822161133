/*
 * Builds one tween sequence for a whole opening: the briefcase part first, then for each result
 * either the short card reveal or the long special one, and last the OnAnimationEnd call. The
 * parts are all built before anything plays, so whatever depends on the moment of playing, such as
 * resets and picture changes, sits in callbacks. Those callbacks hold a Ref to the window or the
 * card and test it before use. m_AnimationInfo is chosen before building and read later by the
 * briefcase callbacks.
 */
#include "screens/Briefcases/OpenBriefcaseAnimation.h"

#include "screens/Briefcases/BriefcaseTweens.h"

using namespace BriefcaseTweens;
using tween::Ease;

// A Legendary result qualifies at any amount, a Zedo one only from 30: 29 fragments get the short
// reveal, 30 the long one.
bool OpenBriefcaseAnimation::IsSpecial(const ResultAnimationInfo& info) {
    const ManagerRarity rarity = info.CardSettings.m_Rarity;
    return rarity == ManagerRarity::Legendary || (rarity == ManagerRarity::Zedo && info.RewardView.Amount() >= 30);
}

void OpenBriefcaseAnimation::PlayAnimation(const std::vector<ResultAnimationInfo>& resultAnimationInfos, const std::string& key) {
    m_AnimationInfo = nullptr;
    for (const auto& info : m_OpenBriefcaseAnimationInfos)
        if (info.m_Key == key) {
            // This points into m_OpenBriefcaseAnimationInfos, so that list must not be changed
            // while the animation can still read the entry.
            m_AnimationInfo = &info;
            break;
        }
    // An unknown key falls back to the first entry. With an empty list the pointer stays null and
    // the callbacks leave the briefcase picture as it is.
    if (!m_AnimationInfo && !m_OpenBriefcaseAnimationInfos.empty()) m_AnimationInfo = &m_OpenBriefcaseAnimationInfos.front();
    // An earlier run would otherwise go on moving the same briefcase and card as the new one.
    if (m_ShowFragmentSeq) m_ShowFragmentSeq->Kill();
    m_ShowFragmentSeq = tween::Sequence::Create();
    m_ShowFragmentSeq->Append(OpenBriefcase());
    for (const auto& result : resultAnimationInfos) {
        const std::string& sprite = result.RewardView.RewardIcon();
        const int count = result.RewardView.Amount();
        m_ShowFragmentSeq->Append(IsSpecial(result) ? SpecialFragment(sprite, count) : ShowNextFragment(sprite, count));
        // The pause follows the last result too, so OnAnimationEnd comes half a second after its
        // reveal has finished.
        m_ShowFragmentSeq->AppendInterval(0.5f);
    }
    engine::Ref<OpenBriefcaseAnimation> self(this);
    m_ShowFragmentSeq->AppendCallback([self] {
        // The handler is looked up when the sequence ends, so one assigned after PlayAnimation has
        // started is still called.
        if (self && self->OnAnimationEnd) self->OnAnimationEnd();
    });
    m_ShowFragmentSeq->Play();
}

// The jump takes 0.6 s (three steps of 0.2) and the shake 0.7 s (0.1 + 0.15 + 0.25 + 0.2), both
// from the same start. The part therefore lasts 0.7 s.
std::shared_ptr<tween::Sequence> OpenBriefcaseAnimation::OpenBriefcase() {
    engine::Ref<OpenBriefcaseAnimation> self(this);
    auto seq = tween::Sequence::Create();
    engine::Ref<engine::GameObject> briefcase(m_Briefcase ? m_Briefcase->GetGameObject() : nullptr);
    // Clears what an earlier opening left behind: the last fragment, its count, the pose of the
    // briefcase and its open picture.
    seq->AppendCallback([self] {
        if (!self) return;
        if (self->m_FragmentImage) self->m_FragmentImage->sprite = self->m_StartFragment;
        if (self->m_TMPText) self->m_TMPText->SetText("");
        if (self->m_Briefcase) {
            self->m_Briefcase->SetAnchoredPosition({0, 0});
            self->m_Briefcase->GetGameObject()->localRotation = 0;
        }
        if (self->m_BriefcaseImage && self->m_AnimationInfo) self->m_BriefcaseImage->sprite = self->m_AnimationInfo->m_CloseBriefcase;
        if (self->m_Shine) self->m_Shine->SetActive(false);
    });
    const float start = 0;
    seq->Insert(start, Chain({AnchoredY(m_Briefcase, 200, 0.2f, Ease::InOutSine), AnchoredY(m_Briefcase, -50, 0.2f, Ease::InOutSine),
                              AnchoredY(m_Briefcase, 0, 0.2f, Ease::InOutSine)}));
    seq->Insert(start, Chain({RotateTo(briefcase, 5, 0.1f, Ease::InOutSine), RotateTo(briefcase, -10, 0.15f, Ease::InOutSine),
                              RotateTo(briefcase, 10, 0.25f, Ease::InOutSine), RotateTo(briefcase, 0, 0.2f, Ease::InOutSine)}));
    // The picture changes to the open briefcase halfway through the 0.6 s jump, while the
    // briefcase is moving.
    seq->InsertCallback(0.3f, [self] {
        if (!self) return;
        if (self->m_BriefcaseImage && self->m_AnimationInfo) self->m_BriefcaseImage->sprite = self->m_AnimationInfo->m_OpenBriefcase;
        if (self->m_Shine) self->m_Shine->SetActive(true);
    });
    // Placed at the end of the shake, this sets the exact rest pose whatever the tweens left.
    seq->InsertCallback(0.7f, [self] {
        if (!self || !self->m_Briefcase) return;
        self->m_Briefcase->SetAnchoredPosition({0, 0});
        self->m_Briefcase->GetGameObject()->localRotation = 0;
    });
    return seq;
}

// Three tracks run side by side from 0: the scale pulse for 0.8 s, the spin for 0.9 s and the glow
// for 0.75 s. The final reset at 0.9 s closes the part.
std::shared_ptr<tween::Sequence> OpenBriefcaseAnimation::ShowNextFragment(const std::string& sprite, int count) {
    engine::Ref<OpenBriefcaseAnimation> self(this);
    engine::Ref<engine::GameObject> card(m_Fragment ? m_Fragment->GetGameObject() : nullptr);
    auto seq = tween::Sequence::Create();
    seq->AppendCallback([card] {
        if (!card) return;
        card->localScale = {1, 1, 1};
        card->localRotation = 0;
    });
    // The sprite and count are captured by value, since this runs long after the function has
    // returned.
    auto reveal = [self, sprite, count] {
        if (!self) return;
        if (self->m_FragmentImage) self->m_FragmentImage->sprite = sprite;
        if (self->m_TMPText) self->m_TMPText->SetText("x" + std::to_string(count));
        if (self->m_OpenEffect) self->m_OpenEffect->Play();
    };
    auto pulse = Chain({Scale(card, 0.8f, 0.1f, Ease::InOutSine), Scale(card, 1.2f, 0.2f, Ease::InOutSine)});
    // The reveal comes after 0.1 + 0.2 = 0.3 s, when the card is at its largest and in the middle
    // of its fast turn, which covers the change of picture.
    pulse->AppendCallback(reveal);
    pulse->Append(Scale(card, 0.9f, 0.3f, Ease::InOutSine));
    pulse->Append(Scale(card, 1, 0.2f, Ease::InOutSine));
    seq->Insert(0, pulse);
    // The second step is relative: from 10 degrees, -380 is one full turn back and 20 degrees
    // more, so the card looks tilted to -10 before it swings to 5 and comes to rest at 0.
    seq->Insert(0, Chain({RotateTo(card, 10, 0.1f, Ease::InOutSine), RotateBy(card, -380, 0.4f, Ease::InOutSine), RotateTo(card, 5, 0.2f, Ease::InOutSine),
                          RotateTo(card, 0, 0.2f, Ease::InOutSine)}));
    auto glow = tween::Sequence::Create();
    glow->AppendInterval(0.15f);
    glow->Append(Alpha(m_Glow, 1, 0.1f, Ease::InSine));
    glow->Append(Alpha(m_Glow, 0, 0.5f, Ease::InOutSine));
    seq->Insert(0, glow);
    // Leaves the glow off and the card upright at unit scale, so the next result starts from a
    // known pose.
    seq->InsertCallback(0.9f, [self, card] {
        if (self && self->m_Glow) self->m_Glow->color.a = 0;
        if (!card) return;
        card->localScale = {1, 1, 1};
        card->localRotation = 0;
    });
    return seq;
}

// Three seconds of spinning under a growing glow, followed by the ordinary reveal of 0.9 s, make
// 3.9 s in all.
std::shared_ptr<tween::Sequence> OpenBriefcaseAnimation::SpecialFragment(const std::string& sprite, int count) {
    engine::Ref<OpenBriefcaseAnimation> self(this);
    engine::Ref<engine::GameObject> card(m_Fragment ? m_Fragment->GetGameObject() : nullptr);
    auto seq = tween::Sequence::Create();
    // The start picture and the empty count hide both the previous result and the coming one until
    // the ordinary reveal sets them.
    seq->AppendCallback([self, card] {
        if (!self) return;
        if (self->m_Glow) self->m_Glow->color.a = 0;
        if (self->m_FragmentImage) self->m_FragmentImage->sprite = self->m_StartFragment;
        if (self->m_TMPText) self->m_TMPText->SetText("");
        if (card) {
            card->localScale = {1, 1, 1};
            card->localRotation = 0;
        }
        if (self->m_SpeciaOpenEffect) self->m_SpeciaOpenEffect->Play();
        if (self->m_SpeciaOpenBackEffect) self->m_SpeciaOpenBackEffect->Play();
    });
    // -2880 degrees are eight whole turns, so the card ends upright, just as ShowNextFragment
    // takes it over.
    seq->Insert(0, RotateBy(card, -2880, 3, Ease::OutSine));
    seq->Insert(0, Alpha(m_Glow, 0.5f, 3));
    seq->InsertCallback(3, [self] {
        if (!self) return;
        if (self->m_SpeciaOpenEffect) self->m_SpeciaOpenEffect->Stop();
        if (self->m_SpeciaOpenBackEffect) self->m_SpeciaOpenBackEffect->Stop();
    });
    seq->Insert(3, ShowNextFragment(sprite, count));
    return seq;
}
