#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {
class Settings;
}

namespace Corvane {

/// A text that does not decipher: it is damaged, or was written with another key.
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text that is not even Base64.
class Base64Error : public CryptError {
public:
    using CryptError::CryptError;
};

/// The cipher of the local files: AES-256 in CBC mode with PKCS#7 padding and a fixed vector, as Base64.
class Crypt {
public:
    /// Throws std::invalid_argument, naming the setting, unless the key has 32 bytes and the vector 16.
    Crypt(std::string key, std::string iv);
    /// From "aesKey" and "aesIv".
    explicit Crypt(const Engine::Settings& settings);

    std::string Encrypt(std::string_view text) const;
    /// The first line of the text; none if the text is empty. White space in `cipher` is ignored.
    std::optional<std::string> Decrypt(std::string_view cipher) const;

private:
    enum class Direction { Decipher, Encipher };
    std::string Transform(std::string_view bytes, Direction direction) const;

    std::string m_Key;
    std::string m_Iv;
};

std::string ToBase64(std::string_view bytes);
/// Ignores white space, and throws Base64Error for anything else that does not belong.
std::string FromBase64(std::string_view text);

} // namespace Corvane
