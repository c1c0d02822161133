#pragma once
// The arrows of the tutorial, made from one template under the pool's object and reused.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"

namespace Tutorial {

class TutorialArrowClick;

class TutorialArrowClickPool final : public engine::Component, public ITutorialArrowClickPool {
public:
    // Makes the pool once; later calls keep it.
    void Init() override;
    ITutorialArrowClick* PopArrow() override;
    void ReturnInPool(ITutorialArrowClick* arrow) override;
    // The arrows out of the pool now whose finger is drawn (their target is on the screen).
    std::vector<TutorialArrowClick*> Shown() const;
    std::vector<ITutorialArrowClick*> OutArrows() const override;

    // The arrow's builder: makes one arrow under the given object.
    std::function<TutorialArrowClick*(engine::GameObject*)> m_Template;

private:
    bool m_Inited = false;
    std::vector<engine::Ref<TutorialArrowClick>> m_Free;
    std::vector<engine::Ref<TutorialArrowClick>> m_Out;
};

HOLLIN_CLASS(TutorialArrowClickPool, .MonoController().Implements<ITutorialArrowClickPool>());

}  // namespace Tutorial
