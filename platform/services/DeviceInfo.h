#pragma once
// What a support letter says about the device: its model, the operating system's family and
// its full name.
#include <string>

namespace services {

struct DeviceInfo {
    std::string deviceModel;
    std::string operatingSystemFamily;
    std::string operatingSystem;

    static DeviceInfo Current();
};

}  // namespace services
