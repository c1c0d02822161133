#pragma once
// Wires the briefcase windows: the briefcase window's open buttons open briefcases; a paid
// opening plays the opening animation, then presents the super managers it unlocked, then
// lays out the results. The super-manager windows get their way to more fragments here.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "equipment/Briefcases/BriefcaseController.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "screens/Briefcases/BriefcaseResultView.h"
#include "screens/Briefcases/BriefcaseWindow.h"
#include "screens/Briefcases/OpenBriefcaseAnimation.h"

class SuperManagerScreensController;

class BriefcaseScreensController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<BriefcaseWindow> m_BriefcaseWindow;
    engine::Ref<BriefcaseResultView> m_ResultWindow;
    engine::Ref<OpenBriefcaseAnimation> m_OpenAnimation;
    engine::Ref<ui::Button> m_SmartButton;
    engine::Ref<SuperManagerScreensController> m_SuperManagerScreens;

    MasterFSM::OperationStatus Initing() override;

    void ShowWindow();
    void CloseWindow();
    bool IsWindowOpen() const;
    // The presentation of one paid opening.
    void PlayOpening(const BriefcaseOpening& opening);
    void AnimationEnd();
    void UnlockSuperManagerWindowOnEndClose();
    // The results of the last opening as presented.
    const std::vector<ResultAnimationInfo>& Results() const { return m_Results; }
    bool IsOpening() const { return m_Opening; }

protected:
    // The HUD button follows the super managers' switch, which may turn on after start-up.
    void Update() override;

private:
    std::vector<ResultAnimationInfo> BuildResults(const BriefcaseOpening& opening) const;

    std::vector<ResultAnimationInfo> m_Results;
    bool m_Opening = false;
    engine::Subscription m_Subscription;
    Hollin::InjectOptional<EquipmentSuperManagersController> m_Equipment{this};
};

HOLLIN_CLASS(BriefcaseScreensController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameSceneEndPhase", 5510));
