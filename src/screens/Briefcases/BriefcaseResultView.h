#pragma once
// The results of an opening: one slot per result (a single result has a slot of its own).
// Each super manager's first slot grows its card and settles its fragments; a repeated
// manager's fragments fly to that first slot. The cards then bob until the window closes.
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "screens/Briefcases/BriefcaseResultSuperManager.h"
#include "ui/Windows/Window.h"

class BriefcaseResultView final : public Window {
public:
    static constexpr float FinalyYOffset = 17;

    // ---- set in the scene ----
    std::vector<engine::Ref<BriefcaseResultSuperManager>> m_ResultObjectsList;
    engine::Ref<BriefcaseResultSuperManager> m_ResultObjectsListOne;
    engine::Ref<ui::Button> m_CloseButton;

    void StartAnimation(std::vector<ResultAnimationInfo> results);
    const std::vector<ResultAnimationInfo>& Results() const { return m_ResultAnimationInfos; }
    const std::vector<std::shared_ptr<tween::Sequence>>& Sequences() const { return m_Sequences; }

protected:
    void AtInit() override;
    void AtClose() override;

private:
    void Animate();
    std::shared_ptr<tween::Sequence> CardLoop(engine::Ref<engine::GameObject> card);

    std::vector<ResultAnimationInfo> m_ResultAnimationInfos;
    std::vector<std::shared_ptr<tween::Sequence>> m_Sequences;
    std::shared_ptr<tween::Sequence> m_Main;
};

HOLLIN_CLASS(BriefcaseResultView, .MonoController());
