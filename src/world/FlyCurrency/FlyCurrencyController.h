#pragma once
// Sends bursts of currency icons from a place on screen to a counter of the HUD: from a
// point of the mine (through the mine's camera) or from a UI element. Each flight runs on a
// pooled fly animation; an animation still in the air drops a new request.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "world/FlyCurrency/FlyCurrencyTween.h"

class FlyCurrencyController final : public SoloController<FlyCurrencyController>, public MasterFSM::IControlEntity {
public:
    using Landed = std::function<void()>;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_FlyCurrencyWorld;
    engine::Ref<engine::GameObject> m_FlyCurrencyUI;
    engine::Ref<engine::GameObject> m_StopPoint;
    engine::Ref<ui::Camera> m_MainCamera;
    engine::Ref<ui::Camera> m_UICamera;
    engine::Ref<engine::GameObject> m_CurrencyPrefab;
    engine::Ref<ui::Canvas> m_Canvas;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    // From a scene object (moved by `offset`) on the given fly animation. `landed` runs when
    // the flight ends. False when the request is dropped.
    bool RunAnimationWorld(const std::string& sprite, engine::GameObject* startPos, engine::GameObject* endPos, ui::Image* endIcon,
                           FlyCurrencyTween* flyCurrencyTween, engine::Vector3 offset, bool isAutoFree, Landed landed = {});
    // From a UI element, on a fly animation taken from the pool.
    bool RunAnimationUI(const std::string& sprite, engine::GameObject* startPos, engine::GameObject* endPos, ui::Image* endIcon, bool isAutoFree,
                        Landed landed = {});
    // Reserves a free fly animation, making one when none is free.
    FlyCurrencyTween* GetFreeFlyCurrencyTween();
    // The point in canvas units (from the canvas's bottom-left corner) where `startPos` plus
    // `offset` is seen through `camera`.
    ui::Vector2 ConvertPosition(engine::GameObject* startPos, const ui::Camera& camera, engine::Vector3 offset) const;
    std::size_t PoolSize() const { return m_FlyCurrencyTween.size(); }

private:
    bool RunAnimation(const std::string& sprite, engine::GameObject* parent, ui::Vector2 start, engine::GameObject* endPos, ui::Image* endIcon,
                      FlyCurrencyTween* flyCurrencyTween, bool isAutoFree, Landed landed);

    std::vector<std::unique_ptr<FlyCurrencyTween>> m_FlyCurrencyTween;
};

HOLLIN_CLASS(FlyCurrencyController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 6900));
