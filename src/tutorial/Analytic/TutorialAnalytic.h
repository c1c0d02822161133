#pragma once
// The analytics marker of a step: the name the step is reported under and, for a step where
// the player chooses, the choice.
#include <string>

#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Common::Tutorial::Analytic {

class TutorialAnalytic final : public engine::Component, public ::Tutorial::ITutorialAnalytic {
public:
    // {"State": the step's name} and, when a choice is set, {"Choice": it}.
    nlohmann::json GetAnalyticParameters() override {
        nlohmann::json parameters{{"State", m_StateId}};
        if (!m_Parameter.empty()) parameters["Choice"] = m_Parameter;
        return parameters;
    }

    std::string m_StateId;
    std::string m_Parameter;
};

}  // namespace Common::Tutorial::Analytic
