#pragma once
// Stands in for the locations controller until it lands and registers itself with Locations:
// one active location and a settable list of opened ones, (Island1, Location1) at first.
#include <optional>
#include <vector>

#include "production/ILocationsState.h"
#include "production/Locations.h"

class ILocationsStateStandin final : public ILocationsState {
public:
    ILocationsStateStandin() { Locations::SetController(this); }
    ~ILocationsStateStandin() override {
        if (Locations::Controller() == this) Locations::SetController(nullptr);
    }
    ILocationsStateStandin(const ILocationsStateStandin&) = delete;
    ILocationsStateStandin& operator=(const ILocationsStateStandin&) = delete;

    LocationKey CurrentKey() const override { return m_Current; }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return m_Opened; }

    void SetCurrent(const LocationKey& key) { m_Current = key; }
    // Nothing stands for a controller without a save record.
    void SetOpened(std::optional<std::vector<LocationKey>> opened) { m_Opened = std::move(opened); }

private:
    LocationKey m_Current;
    std::optional<std::vector<LocationKey>> m_Opened = std::vector<LocationKey>{LocationKey()};
};
