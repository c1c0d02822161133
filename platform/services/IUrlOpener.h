#pragma once
// The system's address opener: "mailto:" addresses go to the mail program (the support
// e-mail), web addresses to the browser (the store page, the terms of use).
#include <string>

namespace services {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the system has nothing to open it with (logged).
    virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace services
