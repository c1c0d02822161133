/*
 * Loads and saves the records of a set of controllers, and saves them when the game loses focus or
 * quits. A pass is snapshotted on the calling thread, then encoded and written by WritePass,
 * either at once through SaveAll or on one worker thread fed by a queue. m_QueueMutex guards the
 * queue, the stop flag and the busy count; m_Locker guards the files and the pass writer. The
 * worker reports finished passes through atomic counters, which Update turns into the throttle and
 * auto-save state. Initing loads the records before it arms the auto save.
 */
#include "data/Controllers/DataLoading/DataController.h"

#include <algorithm>
#include <filesystem>

#include "core/DebugExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Controllers::DataLoading {

// The thread uses the queue, its mutex and its signal at once, so those members must be declared
// before m_Worker.
DataController::DataController() : m_Worker([this] { WorkerLoop(); }) {}

DataController::~DataController() {
    {
        std::lock_guard lock(m_QueueMutex);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep. Passes still queued are written before the join returns.
        m_Stop = true;
    }
    m_QueueSignal.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
}

// Lets queued passes reach the disk; the thread itself lives on until the destructor.
void DataController::OnDestroy() { WaitForWorker(); }

std::string DataController::SavePath() { return engine::Application::PersistentDataPath().string() + "/Data"; }

namespace {
template <typename T>
std::vector<Hollin::BeanPtr<T>> Borrowed(const std::vector<T*>& objects) {
    std::vector<Hollin::BeanPtr<T>> handles;
    for (T* object : objects)
        if (object) handles.push_back(Hollin::BeanPtr<T>::Borrow(object));
    return handles;
}

// Gives a fresh list without the handles that no longer lead to an object, so callers need no null
// check and a change to the member list during their loop does no harm.
template <typename T>
std::vector<T*> Live(const std::vector<Hollin::BeanPtr<T>>& handles) {
    std::vector<T*> live;
    live.reserve(handles.size());
    for (const auto& handle : handles)
        if (T* object = handle.Get()) live.push_back(object);
    return live;
}
}  // namespace

void DataController::SetDataControllers(const std::vector<IDataController*>& controllers) { m_DataControllers = Borrowed(controllers); }

std::vector<IDataController*> DataController::Keepers() const { return Live(m_DataControllers); }

void DataController::TakeInjected() {
    // An injected list replaces one set by hand only if it has a value; otherwise the earlier one
    // stays.
    if (m_InjectedDataControllers.HasValue()) m_DataControllers = m_InjectedDataControllers.Handles();
    if (m_InjectedForceSaveRequesters.HasValue()) m_ForceSaveRequesters = m_InjectedForceSaveRequesters.Items();
    if (m_InjectedMilestoneSaveRequesters.HasValue()) m_MilestoneSaveRequesters = m_InjectedMilestoneSaveRequesters.Items();
}

MasterFSM::OperationStatus DataController::Initing() {
    TakeInjected();
    if (!m_SavesLoader) m_SavesLoader = &m_DefaultLoader;
    if (!m_DataPathBuilder) m_DataPathBuilder = &m_DefaultPathBuilder;
    m_Serializer = std::make_unique<MISC::IO::Serializer<Data>>();
    {
        // A run killed in the middle of a pass left it unfinished or not yet swapped in.
        std::lock_guard lock(m_Locker);
        // The number must not fall back, or new passes would look older than the one on disk: with
        // 41 from Recover and 0 here, the next pass is 42.
        m_PassSerial = std::max(m_PassSerial, PassWriter().Recover());
    }
    std::error_code ec;
    std::filesystem::create_directories(SavePath(), ec);
    if (ec) DebugExtension::LogError(*this, "cannot create " + SavePath() + ": " + ec.message());
    // A second Initing starts from an empty list instead of adding to the first one's
    // subscriptions.
    m_ForceSaveSubscriptions.clear();
    for (auto* requester : m_ForceSaveRequesters)
        if (requester) m_ForceSaveSubscriptions.push_back(requester->OnForceSave().Subscribe([this] { OnForceSaveRequested(); }));
    for (auto* requester : m_MilestoneSaveRequesters)
        if (requester) m_ForceSaveSubscriptions.push_back(requester->OnMilestoneSave().Subscribe([this] { OnMilestoneSaveRequested(); }));
    LoadAll();
    // Armed only after LoadAll, so no auto save can snapshot controllers that have not loaded yet.
    // The first one is due a full period from now.
    m_AutoSaveArmed = true;
    m_AutoSaveDue = engine::Time::UnscaledTime() + m_AutoSaveTime;
    return MasterFSM::kDone;
}

// Call it with m_Locker held: a changed folder replaces the writer, which another thread could be
// using.
SavePassWriter& DataController::PassWriter() {
    // The data folder may be set after the component was made (--data-dir, tests).
    if (!m_PassWriter || m_PassWriter->Folder() != SavePath()) m_PassWriter = std::make_unique<SavePassWriter>(SavePath());
    return *m_PassWriter;
}

void DataController::LoadAll() {
    std::vector<IDataController*> ordered = Keepers();
    // Stable, so controllers of equal order load as listed: orders 0, 10, 0 load first, third,
    // second.
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->LoadOrder() < b->LoadOrder(); });
    for (auto* controller : ordered) {
        const std::string path = m_DataPathBuilder->Build(controller->DataTypeName());
        std::unique_ptr<Data> record = m_SavesLoader->LoadData(path);
        // A record of another class is as unreadable as a torn one: the controller would
        // drop it for defaults and the next pass would write over what the player had.
        if (record && controller->RecordTypeName() != record->RecordTypeName()) {
            engine::Debug::LogError("the record is a " + std::string(record->RecordTypeName()) + ", not a " +
                                    std::string(controller->RecordTypeName()) + " [path: " + path + "]");
            DataLoaderFromFile::MoveAside(path);
            record.reset();
        }
        // Each controller is called, with null where no usable record was found.
        controller->Load(std::move(record));
    }
}

// Names are built once per type and thrown away when the path builder changes. They are shared
// pointers because a queued pass may still hold them after the cache is cleared.
const std::shared_ptr<const DataController::KeeperNames>& DataController::NamesOf(const IDataController& controller) {
    if (m_NamesBuilder != m_DataPathBuilder) {
        m_Names.clear();
        m_NamesBuilder = m_DataPathBuilder;
    }
    const std::string_view type = controller.DataTypeName();
    auto found = m_Names.find(type);
    if (found == m_Names.end()) {
        auto names = std::make_shared<KeeperNames>();
        names->fileName = std::filesystem::path(m_DataPathBuilder->Build(type)).filename().string();
        names->controller = std::string(type);
        found = m_Names.emplace(std::string(type), std::move(names)).first;
    }
    return found->second;
}

DataController::Pass DataController::TakeSnapshots() {
    Pass pass;
    // Numbered when the snapshot is taken, not when it is written, so the order of numbers is the
    // order of the states they hold.
    pass.serial = ++m_PassSerial;
    const std::vector<IDataController*> keepers = Keepers();
    pass.jobs.reserve(keepers.size());
    for (auto* controller : keepers) {
        Job job;
        job.names = NamesOf(*controller);
        try {
            auto record = controller->GetSave();
            if (!record) throw std::runtime_error("no record to save");
            job.fields = DataLoaderFromFile::Snapshot(*record);
            job.recordType = record->RecordTypeName();
            job.taken = true;
        } catch (const std::exception& e) {
            // One failing controller does not stop the others: its job stays in the pass, not
            // taken, and carries the reason for WritePass to log.
            job.fields = nullptr;
            job.problem = std::string(" (") + e.what() + ")";
        }
        pass.jobs.push_back(std::move(job));
    }
    return pass;
}

// True when all records were written or a newer pass already was. False when the write failed or a
// record could not be taken, even if the others did reach the disk.
bool DataController::WritePass(Pass& pass) {
    // The pass's own fields: encoded before the writer is locked, so a load waits only for the write.
    for (Job& job : pass.jobs) {
        if (!job.taken) continue;
        job.taken = false;
        try {
            job.bytes = DataLoaderFromFile::Encode(job.fields, job.recordType);
        } catch (const std::exception& e) {
            job.bytes.clear();
            job.problem = std::string(" (") + e.what() + ")";
        }
        // Frees this tree before the next record is encoded, so trees and bytes do not pile up
        // together.
        job.fields = nullptr;
    }
    std::lock_guard lock(m_Locker);
    std::vector<SavePassWriter::Record> records;
    records.reserve(pass.jobs.size());
    std::string failed;
    for (Job& job : pass.jobs) {
        // A record that could not be taken keeps its file of the previous pass.
        if (job.bytes.empty()) failed += (failed.empty() ? "" : ", ") + job.names->controller + job.problem + ": could not take the record";
        // A failed record goes in with empty bytes rather than being left out, so the writer still
        // learns its file name.
        records.push_back({job.names->fileName, std::move(job.bytes)});
    }
    std::string error;
    bool dropped = false;
    if (!PassWriter().Write(pass.serial, records, &error, &dropped)) {
        engine::Debug::LogError("DataController.SaveAll >>> not saved: " + error);
        return false;
    }
    // Counts as success, since what is on disk is later than this pass.
    if (dropped) {
        engine::Debug::Log("DataController >>> save pass " + std::to_string(pass.serial) + " dropped, a newer one is written");
        return true;
    }
    if (failed.empty()) engine::Debug::Log("DataController >>> Save All, pass " + std::to_string(pass.serial));
    else engine::Debug::LogError("DataController.SaveAll >>> not saved: " + failed);
    return failed.empty();
}

// Writes on the calling thread and past the queue. If pass 7 is still queued, this one is written
// as 8 and the worker's 7 is then dropped as older.
bool DataController::SaveAll() {
    if (m_DataControllers.empty()) return false;
    if (!m_DataPathBuilder) m_DataPathBuilder = &m_DefaultPathBuilder;
    Pass pass = TakeSnapshots();
    return WritePass(pass);
}

// Only the snapshot costs the caller time; encoding and writing happen on the worker.
void DataController::StartWorkerPass(PassKind kind) {
    if (!m_DataPathBuilder) m_DataPathBuilder = &m_DefaultPathBuilder;
    Pass pass = TakeSnapshots();
    {
        std::lock_guard lock(m_QueueMutex);
        m_Queue.emplace_back(std::move(pass), kind);
    }
    m_QueueSignal.notify_all();
}

void DataController::WorkerLoop() {
    for (;;) {
        std::pair<Pass, PassKind> job;
        {
            std::unique_lock lock(m_QueueMutex);
            m_QueueSignal.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
            // Tests the queue and not m_Stop, so the thread ends only once everything queued has
            // been written.
            if (m_Queue.empty()) return;
            job = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Raised under the same lock as the pop; otherwise WaitForWorker could see an empty
            // queue and nobody busy while this pass is still unwritten.
            ++m_Busy;
        }
        WritePass(job.first);
        // Counted before m_Busy drops, so whoever returns from WaitForWorker finds the counter up
        // to date. Milestone passes are not counted because Update follows nothing about them.
        if (job.second == PassKind::Forced) m_FinishedForced.fetch_add(1);
        else if (job.second == PassKind::Auto) m_FinishedAuto.fetch_add(1);
        {
            std::lock_guard lock(m_QueueMutex);
            --m_Busy;
        }
        // The worker and WaitForWorker sleep on the same signal, so all are woken and each tests
        // its own condition.
        m_QueueSignal.notify_all();
    }
}

void DataController::WaitForWorker() {
    std::unique_lock lock(m_QueueMutex);
    m_QueueSignal.wait(lock, [this] { return m_Queue.empty() && m_Busy == 0; });
}

// However many requests come in while the throttle holds, they end in one further pass.
void DataController::OnForceSaveRequested() {
    if (!m_CanForceSave) {
        m_ForceSavePending = true;  // served once when the throttle ends
        return;
    }
    m_CanForceSave = false;
    m_ForcedPassRunning = true;
    engine::Debug::Log("Force save");
    StartWorkerPass(PassKind::Forced);
}

// Skips the throttle: each request makes a pass of its own and leaves the forced and auto-save
// state alone.
void DataController::OnMilestoneSaveRequested() {
    engine::Debug::Log("Milestone save");
    StartWorkerPass(PassKind::Milestone);
}

void DataController::Update() {
    const double now = engine::Time::UnscaledTime();
    // The throttle starts when the finished pass is noticed, not when it was asked for: noticed at
    // 100 with m_ForceSaveTime 10, the next forced save may start at 110.
    if (m_ForcedPassRunning && m_FinishedForced.load() > 0) {
        m_FinishedForced.fetch_sub(1);
        m_ForcedPassRunning = false;
        m_ForceSaveAllowedAt = now + m_ForceSaveTime;
    }
    // A negative time means no throttle end is set. The small tolerance keeps rounding in the sum
    // from costing one more frame.
    if (!m_CanForceSave && !m_ForcedPassRunning && m_ForceSaveAllowedAt >= 0 && now >= m_ForceSaveAllowedAt - 1e-9) {
        m_CanForceSave = true;
        m_ForceSaveAllowedAt = -1;
        // The flag is cleared before the call, and m_CanForceSave is already true, so the pending
        // request starts a pass instead of being put off again.
        if (std::exchange(m_ForceSavePending, false)) OnForceSaveRequested();
    }
    if (m_AutoPassRunning && m_FinishedAuto.load() > 0) {
        m_FinishedAuto.fetch_sub(1);
        m_AutoPassRunning = false;
        // The period runs from the end of one pass to the start of the next.
        if (m_AutoSaveArmed) m_AutoSaveDue = now + m_AutoSaveTime;
    }
    // Never two auto passes at once. With a period of 60, a pass started at 60 and seen finished
    // at 62 puts the next at 122.
    if (m_AutoSaveArmed && !m_AutoPassRunning && now >= m_AutoSaveDue - 1e-9) {
        m_AutoPassRunning = true;
        engine::Debug::Log("Auto save");
        StartWorkerPass(PassKind::Auto);
    }
}

// Falls back to the default loader and paths, so it works before Initing too. The lock keeps the
// read from meeting a pass that is being written.
std::unique_ptr<Data> DataController::GetSave(std::string_view controllerTypeName) {
    std::lock_guard lock(m_Locker);
    ISavesLoader* loader = m_SavesLoader ? m_SavesLoader : &m_DefaultLoader;
    IDataPathBuilder* paths = m_DataPathBuilder ? m_DataPathBuilder : &m_DefaultPathBuilder;
    return loader->LoadData(paths->Build(controllerTypeName));
}

void DataController::DeleteData(std::string_view controllerTypeName) {
    std::lock_guard lock(m_Locker);
    IDataPathBuilder* paths = m_DataPathBuilder ? m_DataPathBuilder : &m_DefaultPathBuilder;
    std::error_code ec;
    // With an error code the call does not throw, and a file that is not there is no error.
    std::filesystem::remove(paths->Build(controllerTypeName), ec);
}

std::unique_ptr<Data> DataController::Load(std::string_view controllerTypeName) {
    std::lock_guard lock(m_Locker);
    // Made on demand for a call before Initing. This path reads through the serializer, where
    // GetSave goes through the saves loader.
    if (!m_Serializer) m_Serializer = std::make_unique<MISC::IO::Serializer<Data>>();
    IDataPathBuilder* paths = m_DataPathBuilder ? m_DataPathBuilder : &m_DefaultPathBuilder;
    return m_Serializer->Load(paths->Build(controllerTypeName));
}

// Expects no pass to be under way, since one written afterwards would make the folder again;
// DeleteAllData stops the auto save and waits for the worker first.
void DataController::SimpleDeleteData() {
    engine::Debug::Log("Delete Data Folder");
    std::error_code ec;
    // With the passes that were on their way in or out, and the one kept for the next pass to
    // build on.
    std::filesystem::remove_all(SavePath() + ".new", ec);
    std::filesystem::remove_all(SavePath() + ".old", ec);
    std::filesystem::remove_all(SavePath() + ".spare", ec);
    if (!std::filesystem::exists(SavePath(), ec)) {
        engine::Debug::Log("Data already empty");
        return;
    }
    std::filesystem::remove_all(SavePath(), ec);
    engine::Debug::Log("Data deleted");
}

void DataController::DeleteAllData() {
    DebugExtension::Log(*this, "Start delete save");
    StopAutoSave();
    WaitForWorker();
    SimpleDeleteData();
    // An optional hook, skipped when none is set.
    if (s_ClearBundleCache) s_ClearBundleCache();
    engine::Application::Quit();
}

MasterFSM::OperationStatus FocusController::PreInit() {
    engine::Application::SetTargetFrameRate(60);
    return MasterFSM::kDone;
}
void FocusController::SetListeners(const std::vector<IGameFocusListener*>& focus, const std::vector<IGameExitListener*>& exit) {
    m_IGameFocusListeners = Borrowed(focus);
    m_IGameExitListeners = Borrowed(exit);
}

void FocusController::TakeInjected() {
    if (m_InjectedFocusListeners.HasValue()) m_IGameFocusListeners = m_InjectedFocusListeners.Handles();
    if (m_InjectedExitListeners.HasValue()) m_IGameExitListeners = m_InjectedExitListeners.Handles();
    // Without an injected controller the one already set is kept, and with neither the save on
    // focus loss or quit is skipped.
    if (m_InjectedDataController) m_DataController = m_InjectedDataController.Get();
}

MasterFSM::OperationStatus FocusController::Initing() {
    TakeInjected();
    return MasterFSM::kDone;
}
MasterFSM::OperationStatus FocusController::PostInit() {
    m_IsInitialized = true;
    return MasterFSM::kDone;
}

void FocusController::OnApplicationFocus(bool focus) {
    // Focus changes that come before PostInit are ignored, both for the listeners and for the
    // save.
    if (!m_IsInitialized) return;
    for (auto* listener : Live(m_IGameFocusListeners)) listener->OnFocus(focus);
    // Comes after the listeners, so what they change still gets into the save. SaveAll returns
    // only when the write is over, rather than leaving it to the worker while the game is in the
    // background.
    if (!focus && m_DataController) m_DataController->SaveAll();
}

void FocusController::OnApplicationQuit() {
    // Listeners go first here too, so their last changes are part of the final save.
    for (auto* listener : Live(m_IGameExitListeners)) listener->BeforeExit();
    if (m_DataController) m_DataController->SaveAll();
}

}  // namespace Controllers::DataLoading
