#pragma once
// How a feature receives its remote values: it names the key of its object in the reply's
// "data" and reads that object into its own parameters type.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace VexPlugins::LiveOps {

class ILiveOpsParams {
public:
    virtual ~ILiveOpsParams() = default;
    // The feature's own check of what arrived; the client never calls it.
    virtual bool Validate() const = 0;
};

class ILiveOpsImpl {
public:
    virtual ~ILiveOpsImpl() = default;
    virtual std::string ImplKey() const = 0;
    virtual void UpdateParameters(const ILiveOpsParams& parameters) = 0;
    // No usable values: the feature goes on with its defaults.
    virtual void SetDefaultParameters() = 0;
    // The feature's value read into its parameters type; null (the reason in `error`) when
    // the value is not one.
    virtual std::unique_ptr<ILiveOpsParams> ReadParameters(const nlohmann::json& value, std::string& error) const = 0;
};

}  // namespace VexPlugins::LiveOps
