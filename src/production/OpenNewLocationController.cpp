/*
 * Keeps the list of locations whose window is still due. ShowNewLocationWindow adds a key, and
 * AfterLocationChanged takes it out again once that location is entered and a window is set.
 */
#include "production/OpenNewLocationController.h"

#include <algorithm>

#include "core/DebugExtension.h"

namespace CoreGameplay::Mine {

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

OpenNewLocationController::OpenNewLocationController() : m_Data(std::make_unique<OpenNewLocationData>()) {}

void OpenNewLocationController::Load(std::unique_ptr<Data> data) {
    if (auto* record = dynamic_cast<OpenNewLocationData*>(data.get())) {
        // Ownership passes to m_Data; without the release both pointers would delete the record.
        data.release();
        m_Data.reset(record);
        return;
    }
    m_Data = std::make_unique<OpenNewLocationData>();
}

void OpenNewLocationController::ShowNewLocationWindow(const LocationKey& key) {
    // Islands numbered from the start location's island upwards are not listed.
    if (static_cast<int>(key.island) >= static_cast<int>(m_ContinentConstants.m_StartLocation.island)) return;
    auto& list = m_Data->NotOpenedNewsLocations;
    // Keeps keys unique, so the single erase in AfterLocationChanged is enough.
    if (std::find(list.begin(), list.end(), key) != list.end()) return;
    list.push_back(key);
}

void OpenNewLocationController::LocationChanged(const LocationKey&) {}

void OpenNewLocationController::AfterLocationChanged(const LocationKey& key) {
    auto& list = m_Data->NotOpenedNewsLocations;
    auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return;
    if (!m_NewLocationWindow) {
        // Keep the notice for a later visit rather than lose it.
        DebugExtension::LogError(*this, "m_NewLocationWindow is null");
        return;
    }
    list.erase(it);
    m_NewLocationWindow->Set(key).Show();
}

}  // namespace CoreGameplay::Mine
