#pragma once
// The build number, kept in the built-in resource "Version" ({"Version": "<build number>"}).
#include <optional>
#include <string>

namespace Common::Version {

struct VersionConfig {
    static constexpr const char* kResourceName = "Version";

    std::string Version;

    // Nothing (logged) when the resource is missing or unreadable.
    static std::optional<VersionConfig> Load();
};

}  // namespace Common::Version
