#include "platform/services/DeviceInfo.h"

#include <sys/utsname.h>

namespace services {

DeviceInfo DeviceInfo::Current() {
    DeviceInfo info;
    info.operatingSystemFamily = "Linux";
    utsname names{};
    if (uname(&names) == 0) {
        // The machine kind, not the host's name: the letter goes to strangers.
        info.deviceModel = std::string("PC (") + names.machine + ")";
        info.operatingSystem = std::string(names.sysname) + " " + names.release;
    } else {
        info.deviceModel = "PC";
        info.operatingSystem = "Linux";
    }
    return info;
}

}  // namespace services
