#pragma once
// The application version for which the download cache was last accepted: a different
// version means an update, after which every cached bundle is thrown away.
#include <string>

namespace Common::AssetBundles {

class IVersionValidator {
public:
    virtual ~IVersionValidator() = default;
    virtual bool CheckVersionChange(bool& mustHaveInternet) = 0;
    virtual std::string SavedVersion() = 0;
    virtual void SetSavedVersion(const std::string& version) = 0;
};

class VersionValidator final : public IVersionValidator {
public:
    static constexpr const char* AppVersionKey = "app_version";
    bool CheckVersionChange(bool& mustHaveInternet) override;
    std::string SavedVersion() override;
    void SetSavedVersion(const std::string& version) override;
};

}  // namespace Common::AssetBundles
