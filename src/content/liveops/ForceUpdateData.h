#pragma once
// The forced-update check's live-ops feature: the lowest version and build the server still
// accepts, under the key "MinimalVersion".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/liveops/ILiveOpsImpl.h"

namespace ForceUpdate {

class IForceUpdateDataInfo {
public:
    virtual ~IForceUpdateDataInfo() = default;
    virtual const std::optional<std::string>& Version() const = 0;
    virtual int Bundle() const = 0;
};

// {"min_version": "1.4.2", "bundle": 12}; either may be missing.
class ForceUpdateDataInfo final : public VexPlugins::LiveOps::ILiveOpsParams, public IForceUpdateDataInfo {
public:
    // Nothing (the reason in `error`) for a value that is not such an object.
    static std::unique_ptr<ForceUpdateDataInfo> Read(const nlohmann::json& value, std::string& error);

    bool Validate() const override { return m_Version.has_value(); }
    const std::optional<std::string>& Version() const override { return m_Version; }
    int Bundle() const override { return m_Bundle; }

private:
    std::optional<std::string> m_Version;
    int m_Bundle = 0;
};

class ForceUpdateData final : public VexPlugins::LiveOps::ILiveOpsImpl {
public:
    explicit ForceUpdateData(std::function<void()> getDataCallback) : GetDataCallback(std::move(getDataCallback)) {}

    std::string ImplKey() const override { return m_ImplKey; }
    void UpdateParameters(const VexPlugins::LiveOps::ILiveOpsParams& parameters) override;
    void SetDefaultParameters() override;
    std::unique_ptr<VexPlugins::LiveOps::ILiveOpsParams> ReadParameters(const nlohmann::json& value, std::string& error) const override;

    const std::optional<std::string>& Version() const { return m_Version; }
    int Bundle() const { return m_Bundle; }

private:
    static constexpr const char* m_ImplKey = "MinimalVersion";
    std::optional<std::string> m_Version;
    int m_Bundle = 0;
    std::function<void()> GetDataCallback;
};

}  // namespace ForceUpdate
