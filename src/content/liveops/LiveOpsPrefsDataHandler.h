#pragma once
// The last accepted live-ops reply, kept in the local preferences (a file in the data folder,
// written atomically) so that the next run starts on it while the server is away.
#include <cstddef>
#include <optional>
#include <string>

#include "content/liveops/LiveOpsResponceJsonContainer.h"

namespace VexPlugins::LiveOps {

class LiveOpsPrefsDataHandler {
public:
    // What the stored reply may take of the preferences file, as it stands there (a string
    // value: every quote and backslash of the reply's text escaped once more). The file's own
    // limit is 8 MiB and holds every other preference too; the game's replies take a few
    // hundred bytes.
    static constexpr std::size_t MaxStoredBytes = std::size_t{1} << 20;

    // "({0})_data" with the handler's full type name.
    static const std::string& Key();

    // The held reply; else the stored one; else an empty reply, which is stored.
    const LiveOpsResponceJsonContainer& Data();
    // Holds `data`, writes it under the key and flushes the preferences to disk. A reply that
    // would take more than MaxStoredBytes is neither held nor stored (false, with the reason in
    // `error`): the reply kept before stays, and so does every other preference.
    bool Save(LiveOpsResponceJsonContainer data, std::string* error = nullptr);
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
