#pragma once
// What a developer page reads of an outside SDK: its name, its key, whether it started and
// the tag of its lines in the game's log.
#include <memory>
#include <optional>
#include <string>

namespace Statistics {

class IDiagnostics {
public:
    virtual ~IDiagnostics() = default;
    virtual std::string Name() const = 0;
    // None when the SDK has no key.
    virtual std::optional<std::string> SdkKey() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLogsAvailable() const = 0;
    // The tag that picks the SDK's lines out of the log; none when it writes none.
    virtual std::optional<std::string> GetLogsFilter() const = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
};

class IProductAnalyticsDiagnostics : public IDiagnostics {
public:
    // The geo-IP country the key was chosen by; none while unknown.
    virtual std::optional<std::string> GetIPBasedRegion() const = 0;
};

class IDeepLink {
public:
    virtual ~IDeepLink() = default;
    virtual std::string Error() const = 0;
    virtual bool IsDeferred() const = 0;
    virtual std::string MediaSource() const = 0;
    virtual std::string Value() const = 0;
    virtual std::string Json() const = 0;
};

class IAttributionDiagnostics : public IDiagnostics {
public:
    // None while no link was received.
    virtual std::shared_ptr<const IDeepLink> GetDeepLink() const = 0;
};

}  // namespace Statistics
