#pragma once
// One fact about the running application each, as the live-ops request path needs them.
#include <string>

namespace VexPlugins::LiveOps {

class IApplicationInfoHandler {
public:
    virtual ~IApplicationInfoHandler() = default;
    virtual std::string GetInfo() const = 0;
};

// The application's package identifier.
class ApplicationIdInfoHandler final : public IApplicationInfoHandler {
public:
    std::string GetInfo() const override;
};

// The store package that installed the application; this desktop build was installed by
// none, so it answers the setting it is given (empty by default).
class ApplicationInstallerInfoHandler final : public IApplicationInfoHandler {
public:
    std::string m_Installer;
    std::string GetInfo() const override { return m_Installer; }
};

// The production application id the live-ops server knows the game by.
class CustomApplicationIdInfoHandler final : public IApplicationInfoHandler {
public:
    static constexpr const char* DefaultAppId = "com.roz.orvalis";
    std::string m_ProductionAppId = DefaultAppId;
    std::string m_TestAppId = DefaultAppId;
    bool IsTestBuild() const { return false; }
    std::string GetInfo() const override { return m_ProductionAppId; }
};

class CustomInfoHandler final : public IApplicationInfoHandler {
public:
    std::string m_CustomInstaller;
    std::string GetInfo() const override { return m_CustomInstaller; }
};

// The running platform's name in lower case ("android" on Android).
class PlatformInfoHandler final : public IApplicationInfoHandler {
public:
    std::string GetInfo() const override;
};

}  // namespace VexPlugins::LiveOps
