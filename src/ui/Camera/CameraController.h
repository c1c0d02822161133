#pragma once
// The location camera's controller: the scroll limits from the camera settings, the glide to
// the top of the mine when a location is entered, the scroll arrows shown where there is
// more mine to see, and a shake when a new shaft opens.
#include <memory>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "production/ILocationChangeReciver.h"
#include "production/IMinesState.h"
#include "ui/Camera/Arrows.h"
#include "ui/Camera/CameraConfig.h"
#include "ui/Camera/CameraMovement.h"

class CameraController final : public SoloController<CameraController>,
                               public MasterFSM::IControlEntity,
                               public ILocationChangeReciver,
                               public Hollin::Injectable {
public:
    // ---- set on the scene object ----
    engine::Ref<CameraMovement> cameraMovement;
    // Null: read from its asset at start-up.
    std::shared_ptr<CameraConfig> cameraConfig;
    // How far past a limit the camera must be before an arrow offers the way there.
    float delta = 0.5f;
    engine::Ref<Arrows> arrowsCamera;
    float duradtion = 0.4f;
    float strenth = 0.15f;
    int vibrato = 12;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;

    static constexpr float kEnterGlideSeconds = 0.5f;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

    void CheckArrows();
    bool IsInited() const { return inited; }
    // The glide into a location is under way.
    bool IsFlying() const { return m_EnterTween && m_EnterTween->IsPlaying(); }

protected:
    void OnDestroy() override;

private:
    void Init();
    void Shake();
    engine::GameObject* CameraObject() const;

    bool inited = false;
    engine::Subscription m_ScrollSubscription, m_MineAdded;
    tween::TweenPtr m_EnterTween, m_ShakeTween;
    Hollin::Inject<IMinesState> m_MinesState{this};
};

HOLLIN_CLASS(CameraController, .MonoController().Implements<MasterFSM::IControlEntity, ILocationChangeReciver>().Stage("GameScenePhase1", 200));
