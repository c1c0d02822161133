/*
 * Answers the player property questions with fixed values and keeps no state.
 */
#pragma once
// The start scene's player properties: nothing is known yet.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "services/Player/IPlayerProperties.h"

class PlayerStartSceneController final : public engine::Component, public IPlayerProperties {
public:
    // A real count starts at 0, so -1 keeps "unknown" apart from "no purchases".
    int TotalInApps() const override { return -1; }
    std::map<std::string, nlohmann::json> GetUserProperties() const override { return {}; }
};

HOLLIN_CLASS(PlayerStartSceneController, .MonoController().Implements<IPlayerProperties>());
