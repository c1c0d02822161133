/*
 * Keeps record factories by stored name in one mutex-guarded table.
 */
#include "data/Data.h"

#include <map>
#include <mutex>

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, DataRecordRegistry::Factory, std::less<>> factories;
};
// Built on first use, so registrars run during static initialization find it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void DataRecordRegistry::Register(std::string name, Factory factory) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.factories[std::move(name)] = std::move(factory);
}

std::unique_ptr<Data> DataRecordRegistry::Create(std::string_view name) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.factories.find(name);
    // The factory runs under the lock, so it must not call the registry itself.
    return it == r.factories.end() ? nullptr : it->second();
}
