#include "backend/Secrets.h"

#include "engine/Core/Random.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/CloudRecords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Orlep::Backend {
namespace {

constexpr std::string_view PasswordAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int RandomSize = 16;
constexpr int HashSize = 32;
/// A password lives for minutes, and hashing it must fit into a frame.
constexpr int HashRounds = 10'000;

void Check(int status) {
    if (status != 1) throw std::runtime_error("the cryptography library failed");
}

Wire::Bytes SystemRandomBytes() {
    Wire::Bytes bytes(RandomSize);
    Check(RAND_bytes(bytes.data(), RandomSize));
    return bytes;
}

Wire::Bytes Stretch(std::string_view password, const Wire::Bytes& salt) {
    Wire::Bytes hash(HashSize);
    Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                            static_cast<int>(salt.size()), HashRounds, EVP_sha256(), HashSize, hash.data()));
    return hash;
}

} // namespace

std::string NewFileId() {
    return ApiUtility::BytesToStr(SystemRandomBytes());
}

std::string NewPassword(Engine::ISecureRandom& random) {
    std::string password(MigrationPasswordLength, ' ');
    for (char& letter : password) letter = PasswordAlphabet[random.Below(PasswordAlphabet.size())];
    return password;
}

PasswordHash PasswordHash::Of(std::string_view password) {
    const Wire::Bytes salt = SystemRandomBytes();
    return {salt, Stretch(password, salt)};
}

bool PasswordHash::Matches(std::string_view password) const {
    return hash.size() == HashSize && CRYPTO_memcmp(hash.data(), Stretch(password, salt).data(), HashSize) == 0;
}

Wire::Bytes Digest(std::span<const std::uint8_t> bytes) {
    Wire::Bytes digest(HashSize);
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return digest;
}

} // namespace Orlep::Backend
