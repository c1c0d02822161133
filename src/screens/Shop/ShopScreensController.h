#pragma once
// Offers the hard-currency top-up whenever a hard-currency payment anywhere in the game
// falls short.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class ShopScreensController final : public engine::Component {
protected:
    // The currency controller comes up with the scene's stages: it is looked for until found.
    void Update() override;

private:
    engine::Subscription m_Shortage;
};

HOLLIN_CLASS(ShopScreensController, .MonoController());
