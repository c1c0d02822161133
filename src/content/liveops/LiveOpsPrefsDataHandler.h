#pragma once
// The last accepted live-ops reply, kept in the local preferences (a file in the data folder,
// written atomically) so that the next run starts on it while the server is away.
#include <optional>
#include <string>

#include "content/liveops/LiveOpsResponceJsonContainer.h"

namespace VexPlugins::LiveOps {

class LiveOpsPrefsDataHandler {
public:
    // "({0})_data" with the handler's full type name.
    static const std::string& Key();

    // The held reply; else the stored one; else an empty reply, which is stored.
    const LiveOpsResponceJsonContainer& Data();
    // Holds `data`, writes it under the key and flushes the preferences to disk.
    void Save(LiveOpsResponceJsonContainer data);
    void Save();
    // The stored reply; false when there is none or it cannot be read (logged).
    bool Load(LiveOpsResponceJsonContainer& data);
    static LiveOpsResponceJsonContainer CreateDefault() { return {}; }
    bool HasData() const;
    void ClearData();

private:
    std::optional<LiveOpsResponceJsonContainer> m_Data;
};

}  // namespace VexPlugins::LiveOps
