#pragma once
// The live-ops server for a region: the regional server for "RU", else the default one.
#include <string>

#include "content/liveops/IZedoLiveOpsUrlProvider.h"

namespace Common::LiveOps {

class ZedoLiveOpsUrlProvider final : public IZedoLiveOpsUrlProvider {
public:
    explicit ZedoLiveOpsUrlProvider(const std::string& regionCode);
    const std::string& GetServerUrl() const override { return m_ServerUrl; }

private:
    std::string m_ServerUrl;
};

}  // namespace Common::LiveOps
