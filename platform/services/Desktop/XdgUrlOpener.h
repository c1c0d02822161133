#pragma once
// The phone's address opener on the Linux desktop: hands the address to
// `xdg-open` as one argument (no shell sees it) and does not wait for it. A desktop without
// the opener logs that it has none. Only "mailto:", "http:" and "https:" addresses are opened.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/IUrlOpener.h"

namespace services {

class XdgUrlOpener final : public IUrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open") : m_Program(std::move(program)) {}
    bool OpenURL(const std::string& url) override;

private:
    std::string m_Program;
    std::vector<pid_t> m_Running;
};

}  // namespace services
