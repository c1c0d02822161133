#pragma once
// The contracts between the save system and the persistent controllers.
#include <memory>
#include <string>
#include <string_view>

#include "data/Data.h"
#include "platform/engine/Event.h"

class IDataController {
public:
    virtual ~IDataController() = default;
    virtual int LoadOrder() const = 0;
    // The record to store, as it is now.
    virtual std::unique_ptr<Data> GetSave() = 0;
    // The stored record, or null when there is none; on null the controller builds defaults.
    virtual void Load(std::unique_ptr<Data> data) = 0;
    // The controller's full type name ("Namespace.Class"), which names its file.
    virtual std::string_view DataTypeName() const = 0;
    // The stored name of the record class it keeps; a file holding another is not loaded.
    virtual std::string RecordTypeName() const = 0;
};

class IForceSaveRequester {
public:
    virtual ~IForceSaveRequester() = default;
    virtual engine::Event<>& OnForceSave() = 0;
};

// A controller whose progress must reach the disk at once at a rare milestone (a finished
// tutorial block). Its pass runs outside the throttled forced-save slot, so the prestiges and
// purchases that need that slot never wait behind it.
class IMilestoneSaveRequester {
public:
    virtual ~IMilestoneSaveRequester() = default;
    virtual engine::Event<>& OnMilestoneSave() = 0;
};

class IGameFocusListener {
public:
    virtual ~IGameFocusListener() = default;
    virtual void OnFocus(bool focus) = 0;
};

class IGameExitListener {
public:
    virtual ~IGameExitListener() = default;
    virtual void BeforeExit() = 0;
};

class IDataControllerLoader {
public:
    virtual ~IDataControllerLoader() = default;
    virtual std::unique_ptr<Data> Load(std::string_view controllerTypeName) = 0;
};

namespace Controllers::DataLoading {

class ISavesLoader {
public:
    virtual ~ISavesLoader() = default;
    // The record stored at `path`, or null (missing file: silently; unreadable: logged).
    virtual std::unique_ptr<Data> LoadData(const std::string& path) = 0;
    // Writes the record; false (with the reason in `error`) when it could not be written.
    virtual bool SaveData(const Data& data, const std::string& path, std::string* error) = 0;

    template <typename T>
    std::unique_ptr<T> Load(const std::string& path) {
        auto data = LoadData(path);
        if (auto* typed = dynamic_cast<T*>(data.get())) {
            data.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
};

class IDataPathBuilder {
public:
    virtual ~IDataPathBuilder() = default;
    virtual std::string Build(std::string_view typeName) const = 0;
};

}  // namespace Controllers::DataLoading
