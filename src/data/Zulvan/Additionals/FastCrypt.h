#pragma once
// A text cipher kept so that text enciphered by earlier builds can still be read and written
// the same way. Do not use it for anything new: it is DES-based and unauthenticated.
// Key: MD5 of the key text's UTF-8 bytes as a two-key Triple-DES key; ECB; PKCS #7 padding.
// Neither the value nor the key is ever logged.
#include <optional>
#include <string>
#include <string_view>

namespace Zulvan::Additionals {

class FastCrypt {
public:
    // Base64 of the ciphertext; nothing for an empty key.
    static std::optional<std::string> Encrypt(std::string_view value, std::string_view key);
    // Nothing for an empty key or value, or for text that does not decipher with the key.
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view key);
};

}  // namespace Zulvan::Additionals
