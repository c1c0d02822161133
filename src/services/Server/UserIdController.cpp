/*
 * Supplies the user id: the one saved by SetUserId, else one for the device. The device id is a
 * hash of the machine's id when that can be read, and otherwise random bytes kept in the
 * preferences, so it stays the same between runs.
 */
#include "services/Server/UserIdController.h"

#include <openssl/evp.h>

#include <fstream>
#include <random>

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

constexpr const char* kDeviceIdKey = "device_unique_id";

std::string Hex(const unsigned char* bytes, unsigned length) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Each byte gives two digits, high half first: 15 becomes "0f".
    for (unsigned i = 0; i < length; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        // Reading one word drops the line end; an id shorter than 16 characters counts as missing
        // and the next path is tried.
        if (file >> id && id.size() >= 16) return id;
    }
    return {};
}

}  // namespace

std::string UserIdController::DeviceUniqueIdentifier() {
    static const std::string machine = MachineId();
    if (!machine.empty()) {
        // This prefix is part of the hashed text, so changing it would give every such device a
        // new id.
        const std::string text = "idle-mine/user-id/" + machine;
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned length = 0;
        // The first 16 of the 32 digest bytes give 32 digits, as long as the random id below.
        if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) == 1) return Hex(digest, length < 16 ? length : 16);
    }
    std::string stored = engine::PlayerPrefs::GetString(kDeviceIdKey);
    if (!stored.empty()) return stored;
    std::random_device device;
    unsigned char bytes[16];
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device() & 0xff);
    stored = Hex(bytes, sizeof bytes);
    // Saved before it is returned, so later calls find this id instead of drawing another.
    engine::PlayerPrefs::SetString(kDeviceIdKey, stored);
    engine::PlayerPrefs::Save();
    return stored;
}

std::string UserIdController::GetUserId() const {
    const std::string stored = engine::PlayerPrefs::GetString(m_UserIdKey);
    return stored.empty() ? DeviceUniqueIdentifier() : stored;
}

void UserIdController::SetUserId(const std::string& value) {
    engine::Debug::Log("USER PROFILE LOG: Set user id: [" + value + "];");
    engine::PlayerPrefs::SetString(m_UserIdKey, value);
    engine::PlayerPrefs::Save();
}
