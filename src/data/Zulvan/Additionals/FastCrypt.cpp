/*
 * Encrypts text to Base64 and back with two-key triple DES in ECB mode. Both directions share Run,
 * which derives the cipher key from the caller's key string by MD5. Failures come back as nullopt,
 * without a reason.
 */
#include "data/Zulvan/Additionals/FastCrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <vector>

#include "data/Common/Serialization/Encoder/Base64.h"

namespace Zulvan::Additionals {

namespace {
using Common::Serialization::Encoder::Base64;

// Sized for the largest digest OpenSSL produces. The destructor wipes the key on every way out of
// Run, early returns included.
struct KeyMaterial {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    ~KeyMaterial() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// MD5 yields 16 bytes, exactly the two 8-byte keys this cipher takes, hence the length test.
bool DeriveKey(std::string_view key, KeyMaterial& out) {
    unsigned int length = 0;
    return EVP_Digest(key.data(), key.size(), out.bytes.data(), &length, EVP_md5(), nullptr) == 1 && length == 16;
}

std::optional<std::string> Run(bool encrypt, std::string_view input, std::string_view key) {
    KeyMaterial material;
    if (!DeriveKey(key, material)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, material.bytes.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Leaves room for padding, which OpenSSL adds by default: 16 bytes of input encrypt to 24.
    // When decrypting, the final call fails if the padding does not fit, as a wrong key usually
    // causes.
    std::vector<unsigned char> out(input.size() + 2 * EVP_MAX_BLOCK_LENGTH);
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    std::string result(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written + tail));
    OPENSSL_cleanse(out.data(), out.size());
    return result;
}

// 16 MiB, which also keeps the size within int for the cast in Run.
constexpr std::size_t kMaxInput = 16u << 20;
}  // namespace

std::optional<std::string> FastCrypt::Encrypt(std::string_view value, std::string_view key) {
    if (key.empty() || value.size() > kMaxInput) return std::nullopt;
    auto cipher = Run(true, value, key);
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<std::string> FastCrypt::Decrypt(std::string_view value, std::string_view key) {
    // Encrypting an empty text still gives one block of padding, so an empty value cannot be a
    // result of Encrypt.
    if (key.empty() || value.empty() || value.size() > kMaxInput) return std::nullopt;
    auto cipher = Base64::Decode(value);
    if (!cipher) return std::nullopt;
    return Run(false, *cipher, key);
}

}  // namespace Zulvan::Additionals
