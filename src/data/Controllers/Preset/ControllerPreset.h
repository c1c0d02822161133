#pragma once
// The template a new saved controller starts from: a config, a record that it loads and
// saves, and the start-up steps, none of which does anything yet. It runs in the game scene
// like every controller, so a copy made from it is wired and saved from the first build.
#include <memory>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "data/Data.h"

// The template's config: a data asset with no fields.
struct PresetConfig {
    static constexpr const char* kMenuEntry = "Data/ConfigPreset";
    static constexpr const char* kFileName = "ConfigPreset";
};

// The template's record: no fields, and its defaults leave it as it is.
class PresetData final : public Data {
public:
    Data& SetDefault() override { return *this; }
    const char* RecordTypeName() const override { return "PresetData"; }
    void WriteFields(nlohmann::json&) const override {}
    void ReadFields(const nlohmann::json&) override {}
    std::unique_ptr<Data> Clone() const override { return std::make_unique<PresetData>(*this); }
};
REGISTER_DATA_RECORD(PresetData);

class ControllerPreset final : public SoloController<ControllerPreset>, public IDataController, public MasterFSM::IControlEntity {
public:
    // ---- set in the scene ----
    std::shared_ptr<const PresetConfig> config;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data ? m_Data->Clone() : nullptr; }
    void Load(std::unique_ptr<Data> record) override;
    std::string_view DataTypeName() const override { return "ControllerPreset"; }
    std::string RecordTypeName() const override { return PresetData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

    // The record; null until it is loaded.
    const PresetData* Record() const { return m_Data.get(); }

private:
    void Preload() { SetInstance(this); }
    std::unique_ptr<PresetData> m_Data;
};

HOLLIN_CLASS(ControllerPreset,
             .MonoController().Implements<IDataController, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 700));
