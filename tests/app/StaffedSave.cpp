// staffed-save: the save of a game whose first location has three shafts and a manager on
// every line, for the headless runs that compare frame sizes; and the line levels of a save.
//   staffed-save write DIR    writes the records into DIR/Data/
//   staffed-save levels DIR   prints "soft=<first island's balance> levels=<shafts>,<lift>,<warehouse>"
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "production/GlobalData.h"
#include "production/Lift/LiftData.h"
#include "production/Managers/LocationManagersData.h"
#include "production/Mines/MinesData.h"
#include "production/Trade/TradeData.h"
#include "world/Currency/SoftCurrencyData.h"

namespace {

// The shaft lines and their managers are both built from this count: with 3, line ids 0, 1 and 2
// each get a manager whose line_id is the same number.
constexpr int kShafts = 3;
const LocationKey kFirst{Island::Island1, Location::Location1};

// Write and Load both build their paths here, so a record is read back from where it was saved:
// "out" and "MinesController" give out/Data/MinesController.data.
std::string RecordPath(const std::filesystem::path& dir, const char* controller) {
    return (dir / "Data" / (std::string(controller) + ".data")).string();
}

// A failure is reported on stderr, which keeps stdout for the one line Levels prints.
bool Save(const Data& record, const std::filesystem::path& dir, const char* controller) {
    std::string error;
    if (Controllers::DataLoading::DataLoaderFromFile().SaveData(record, RecordPath(dir, controller), &error)) return true;
    std::fprintf(stderr, "staffed-save: %s: %s\n", controller, error.c_str());
    return false;
}

std::shared_ptr<ManagerData> PlacedManager(ProductionGroup group, int line, int nameId) {
    auto manager = std::make_shared<ManagerData>();
    manager->in_use = true;
    manager->group = group;
    manager->line_id = line;
    manager->manager_type = ManagerType::MoveSpeed;
    manager->name_id = nameId;
    return manager;
}

int Write(const std::filesystem::path& dir) {
    // With the error_code overload a folder that already exists is no error, so writing into the
    // same DIR again gets past this step.
    std::error_code ec;
    std::filesystem::create_directories(dir / "Data", ec);
    if (ec) {
        std::fprintf(stderr, "staffed-save: cannot create %s: %s\n", (dir / "Data").c_str(), ec.message().c_str());
        return 1;
    }
    GlobalData<MinesData> mines;
    mines.SetActiveLocation(kFirst);
    MinesData shafts(kFirst);
    for (int i = 0; i < kShafts; ++i) {
        auto line = std::make_shared<ProductionLineData>();
        line->id = i;
        line->level = 1;
        shafts.lines_data.push_back(line);
    }
    // The location is moved in, so its lines must all be added before this call.
    mines.AddLocation(std::move(shafts));

    GlobalData<LocationManagersData> managers;
    managers.SetActiveLocation(kFirst);
    LocationManagersData staff(kFirst);
    // The index serves as both line and name id, so the three shaft managers differ in both.
    for (int i = 0; i < kShafts; ++i) staff.GetGroup(ProductionGroup::Mine).managers.push_back(PlacedManager(ProductionGroup::Mine, i, i));
    staff.GetGroup(ProductionGroup::Lift).managers.push_back(PlacedManager(ProductionGroup::Lift, 0, 0));
    staff.GetGroup(ProductionGroup::Trade).managers.push_back(PlacedManager(ProductionGroup::Trade, 0, 0));
    managers.AddLocation(std::move(staff));

    // The managers are saved only if the shafts were; when the second save fails, the shafts'
    // record stays on disk and the result is still 1. No lift or trade record is written here,
    // though Levels needs both.
    return Save(mines, dir, "MinesController") && Save(managers, dir, "ManagerController") ? 0 : 1;
}

// Gives null both when nothing was loaded and when the record is of another type; in the latter
// case the record is destroyed on return.
template <typename T>
std::unique_ptr<T> Load(const std::filesystem::path& dir, const char* controller) {
    std::unique_ptr<Data> data = Controllers::DataLoading::DataLoaderFromFile().LoadData(RecordPath(dir, controller));
    if (auto* record = dynamic_cast<T*>(data.get())) {
        // Ownership is given up before the cast pointer is wrapped, or two owners would delete the
        // same record.
        data.release();
        return std::unique_ptr<T>(record);
    }
    return nullptr;
}

int Levels(const std::filesystem::path& dir) {
    auto mines = Load<GlobalData<MinesData>>(dir, "MinesController");
    auto lift = Load<GlobalData<LiftData>>(dir, "LiftController");
    auto trade = Load<GlobalData<TradeData>>(dir, "TradeController");
    const MinesData* shafts = mines ? mines->GetLocationData(kFirst) : nullptr;
    const LiftData* liftLine = lift ? lift->GetLocationData(kFirst) : nullptr;
    const TradeData* tradeLine = trade ? trade->GetLocationData(kFirst) : nullptr;
    if (!shafts || !liftLine || !tradeLine) {
        std::fprintf(stderr, "staffed-save: %s holds no lines of the first location\n", dir.c_str());
        return 1;
    }
    // The balance is optional, unlike the three line records: without a matching wallet it prints
    // as "-" and the result is still 0.
    auto soft = Load<SoftCurrencyData>(dir, "SoftCurrencyController");
    std::string balance = "-";
    if (soft)
        for (const auto& wallet : soft->softIslands)
            if (wallet.Island == kFirst.island && wallet.CurrencyValue()) balance = wallet.CurrencyValue()->ToString();
    std::string levels;
    // Each shaft adds its level and a comma, so shafts at 1, 1, 1, a lift at 4 and a warehouse at
    // 2 print as 1,1,1,4,2. A missing line shows as -1.
    for (const auto& line : shafts->lines_data) levels += std::to_string(line ? line->level : -1) + ",";
    levels += std::to_string(liftLine->level) + "," + std::to_string(tradeLine->line_data ? tradeLine->line_data->level : -1);
    std::printf("soft=%s levels=%s\n", balance.c_str(), levels.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Any other argument count leaves the command empty, so argv[2] is read only when it exists
    // and the call ends in the usage text with exit code 2.
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "write") return Write(argv[2]);
    if (command == "levels") return Levels(argv[2]);
    std::fprintf(stderr, "usage: staffed-save write|levels DIR\n");
    return 2;
}
