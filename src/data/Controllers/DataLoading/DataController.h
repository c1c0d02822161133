#pragma once
// Loads every persistent controller's record when the game scene starts and writes them
// back: every 60 s, on a forced-save request (at most one pass each 5 s), on a milestone
// request (never held back), on focus loss and on quit. Records are taken
// on the main thread; encoding and writing of the periodic and forced passes run on a
// worker, one pass at a time under the save lock. Every pass carries a serial taken with its
// records and is swapped in whole (SavePassWriter); a pass older than one already written
// is dropped, so a queued worker pass never writes older state over a newer one.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Controllers/DataLoading/DataPathBuilder.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "data/Controllers/DataLoading/SavePassWriter.h"
#include "data/MISC/IO/Serializer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Controllers::DataLoading {

class DataController final : public engine::Component,
                             public MasterFSM::IControlEntity,
                             public IDataControllerLoader,
                             public Hollin::Injectable {
public:
    static constexpr float m_ForceSaveTime = 5.0f;
    static constexpr float m_AutoSaveTime = 60.0f;

    DataController();
    ~DataController() override;

    MasterFSM::OperationStatus Initing() override;

    // In place of what the container injects (tests without a container).
    void SetDataControllers(const std::vector<IDataController*>& controllers);
    void SetForceSaveRequesters(std::vector<IForceSaveRequester*> requesters) { m_ForceSaveRequesters = std::move(requesters); }
    void SetMilestoneSaveRequesters(std::vector<IMilestoneSaveRequester*> requesters) { m_MilestoneSaveRequesters = std::move(requesters); }
    void SetSavesLoader(ISavesLoader* loader) { m_SavesLoader = loader; }
    void SetDataPathBuilder(IDataPathBuilder* builder) {
        m_DataPathBuilder = builder;
        m_Names.clear();
    }

    // One save pass on the calling (main) thread; waits for a running worker pass first.
    // True when every record reached the disk.
    bool SaveAll();
    std::unique_ptr<Data> GetSave(std::string_view controllerTypeName);
    void DeleteData(std::string_view controllerTypeName);
    std::unique_ptr<Data> Load(std::string_view controllerTypeName) override;
    void DeleteAllData();
    void StopAutoSave() { m_AutoSaveArmed = false; }

    static std::string SavePath();
    static void SimpleDeleteData();

    // Blocks until the worker has written every pass handed to it (tests, shutdown).
    void WaitForWorker();
    bool CanForceSave() const { return m_CanForceSave; }
    // Hook for clearing the downloaded content cache on a developer reset.
    static inline std::function<void()> s_ClearBundleCache;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // A record's fields are taken on the main thread; they are encoded (and let go) by the
    // thread that writes the pass, which the frame need not wait for.
    // A keeper's file name and its name in the log, made once for each path builder: every
    // pass takes every record, and a path split into its parts for each was most of what a
    // pass asked of the heap besides the records' fields.
    struct KeeperNames {
        std::string fileName;
        std::string controller;
    };
    struct Job {
        std::shared_ptr<const KeeperNames> names;
        std::string problem;  // why the record could not be taken, for the log
        std::string recordType;
        nlohmann::json fields;
        bool taken = false;
        std::string bytes;
    };
    enum class PassKind { Auto, Forced, Milestone };
    struct Pass {
        std::uint64_t serial = 0;
        std::vector<Job> jobs;
    };

    Pass TakeSnapshots();
    bool WritePass(Pass& pass);
    void StartWorkerPass(PassKind kind);
    void OnForceSaveRequested();
    void OnMilestoneSaveRequested();
    void LoadAll();
    void WorkerLoop();
    SavePassWriter& PassWriter();

    void TakeInjected();
    // The keepers still there, in registration order.
    std::vector<IDataController*> Keepers() const;
    const std::shared_ptr<const KeeperNames>& NamesOf(const IDataController& controller);

    // Every persistent controller and forced-save requester the container holds, in its
    // registration order.
    Hollin::InjectList<IDataController> m_InjectedDataControllers{this};
    Hollin::InjectList<IForceSaveRequester> m_InjectedForceSaveRequesters{this};
    Hollin::InjectList<IMilestoneSaveRequester> m_InjectedMilestoneSaveRequesters{this};
    // Weak: a keeper that goes away (a destroyed scene component, a bean the container let go)
    // leaves the passes, and its file keeps the last record written.
    std::vector<Hollin::BeanPtr<IDataController>> m_DataControllers;
    std::vector<IForceSaveRequester*> m_ForceSaveRequesters;
    std::vector<IMilestoneSaveRequester*> m_MilestoneSaveRequesters;
    ISavesLoader* m_SavesLoader = nullptr;
    IDataPathBuilder* m_DataPathBuilder = nullptr;
    const IDataPathBuilder* m_NamesBuilder = nullptr;  // the builder m_Names were made with
    std::map<std::string, std::shared_ptr<const KeeperNames>, std::less<>> m_Names;  // by data type name
    DataLoaderFromFile m_DefaultLoader;
    DataPathBuilder m_DefaultPathBuilder;
    std::unique_ptr<MISC::IO::Serializer<Data>> m_Serializer;
    std::vector<engine::Subscription> m_ForceSaveSubscriptions;

    bool m_CanForceSave = true;
    bool m_ForceSavePending = false;  // a request that came while saving or cooling
    bool m_ForcedPassRunning = false;
    double m_ForceSaveAllowedAt = -1;
    bool m_AutoSaveArmed = false;
    bool m_AutoPassRunning = false;
    double m_AutoSaveDue = 0;

    std::mutex m_Locker;  // held for the whole of every save pass and every read by type
    std::unique_ptr<SavePassWriter> m_PassWriter;  // under m_Locker
    std::uint64_t m_PassSerial = 0;                // the last serial handed out, main thread

    // The worker and its queue.
    std::mutex m_QueueMutex;
    std::condition_variable m_QueueSignal;
    std::deque<std::pair<Pass, PassKind>> m_Queue;
    int m_Busy = 0;
    std::atomic<int> m_FinishedForced{0};
    std::atomic<int> m_FinishedAuto{0};
    bool m_Stop = false;
    std::thread m_Worker;
};

// Turns focus loss and quit into saves.
class FocusController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

    void SetListeners(const std::vector<IGameFocusListener*>& focus, const std::vector<IGameExitListener*>& exit);
    void SetDataController(DataController* controller) { m_DataController = controller; }

protected:
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    void TakeInjected();
    Hollin::InjectList<IGameFocusListener> m_InjectedFocusListeners{this};
    Hollin::InjectList<IGameExitListener> m_InjectedExitListeners{this};
    Hollin::Inject<DataController> m_InjectedDataController{this};
    bool m_IsInitialized = false;
    // Weak, as the save's keepers: a listener that went away is not told.
    std::vector<Hollin::BeanPtr<IGameFocusListener>> m_IGameFocusListeners;
    std::vector<Hollin::BeanPtr<IGameExitListener>> m_IGameExitListeners;
    engine::Ref<DataController> m_DataController;
};

HOLLIN_CLASS(DataController, .MonoController().Implements<MasterFSM::IControlEntity, IDataControllerLoader>().Stage("GameScenePhase1", 0));
HOLLIN_CLASS(FocusController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 7100));

}  // namespace Controllers::DataLoading
