#pragma once
// The live-ops value "analyticInfo": {"AttributionSandbox": true} starts attribution in its
// sandbox environment.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/liveops/ILiveOpsImpl.h"

namespace Analytics {

class AnalyticConfig final : public VexPlugins::LiveOps::ILiveOpsParams {
public:
    // Nothing (the reason in `error`) for a value that is not such an object.
    static std::unique_ptr<AnalyticConfig> Read(const nlohmann::json& value, std::string& error);
    bool Validate() const override { return true; }

    bool m_IsSandbox = false;
};

}  // namespace Analytics
