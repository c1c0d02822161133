#pragma once
// The opening of briefcases: the briefcase jumps, shakes and opens, then the results are
// revealed one after the other in draw order; a Legendary one, or a Zedo one with the 30
// fragments that unlock it, gets the long special reveal. OnAnimationEnd is raised when the
// last result has been shown; the window's owner closes it then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Briefcases/ResultAnimationInfo.h"
#include "ui/Windows/Window.h"

struct OpenBriefcaseAnimationInfo {
    std::string m_Key;
    std::string m_CloseBriefcase, m_OpenBriefcase;

    const std::string& Key() const { return m_Key; }
    const std::string& CloseBriefcase() const { return m_CloseBriefcase; }
    const std::string& OpenBriefcase() const { return m_OpenBriefcase; }
};

class OpenBriefcaseAnimation final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::RectTransform> m_Briefcase;
    engine::Ref<ui::Image> m_BriefcaseImage;
    engine::Ref<engine::GameObject> m_Shine;
    std::vector<OpenBriefcaseAnimationInfo> m_OpenBriefcaseAnimationInfos;
    engine::Ref<ui::RectTransform> m_Fragment;
    engine::Ref<ui::Image> m_FragmentImage;
    engine::Ref<ui::Text> m_TMPText;
    engine::Ref<ui::Image> m_Glow;
    std::string m_StartFragment;
    engine::Ref<ui::ParticleSystem> m_OpenEffect, m_SpeciaOpenEffect, m_SpeciaOpenBackEffect;

    std::function<void()> OnAnimationEnd;

    void PlayAnimation(const std::vector<ResultAnimationInfo>& resultAnimationInfos, const std::string& key);
    // Whether a result gets the special reveal.
    static bool IsSpecial(const ResultAnimationInfo& info);
    const std::shared_ptr<tween::Sequence>& ShowFragmentSeq() const { return m_ShowFragmentSeq; }
    const OpenBriefcaseAnimationInfo* AnimationInfo() const { return m_AnimationInfo; }

private:
    std::shared_ptr<tween::Sequence> OpenBriefcase();
    std::shared_ptr<tween::Sequence> ShowNextFragment(const std::string& sprite, int count);
    std::shared_ptr<tween::Sequence> SpecialFragment(const std::string& sprite, int count);

    const OpenBriefcaseAnimationInfo* m_AnimationInfo = nullptr;
    std::shared_ptr<tween::Sequence> m_ShowFragmentSeq;
};

HOLLIN_CLASS(OpenBriefcaseAnimation, .MonoController());
