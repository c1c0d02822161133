#pragma once
#include <string>

namespace Diagnostics {

// Takes the log lines a read finds, then hears when the read is over.
class ILogsHandler {
public:
    virtual ~ILogsHandler() = default;
    virtual void OnReadEntry(const std::string& entry) = 0;
    virtual void OnFinish() = 0;
};

}  // namespace Diagnostics
