/*
 * Makes the ids, passwords and digests that stand for files, players and devices, and checks
 * passwords against what is stored. File ids and salts come from the system's generator, player
 * ids and passwords from the generator that the caller passes in. A password is stretched with a
 * salt of its own, while a device's secret goes through a single SHA-256.
 */
#include "backend/Secrets.h"

#include "engine/Core/Format.h"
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
constexpr std::uint32_t FirstPlayerId = 1;
/// Not included.
constexpr std::uint32_t LastPlayerId = 999'999'999;
constexpr int HashSize = 32;
/// A password lives for minutes, and hashing it must fit into a frame.
constexpr int HashRounds = 10'000;
/// The games of before made 32 hexadecimal digits; they make 64 now.
constexpr std::size_t MinimumSecretLength = 32;

void Check(int status) {
    // OpenSSL answers 1 for success and 0 or less for failure. Without the throw, a failed draw
    // could go on as sixteen zero bytes.
    if (status != 1) throw std::runtime_error("the cryptography library failed");
}

Wire::Bytes SystemRandomBytes() {
    Wire::Bytes bytes(RandomSize);
    Check(RAND_bytes(bytes.data(), RandomSize));
    return bytes;
}

// Neither the rounds nor the size is stored with a hash, so changing either constant makes hashes
// stored before stop matching.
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

std::string NewPlayerId(Engine::ISecureRandom& random) {
    const auto number = FirstPlayerId + random.Below(LastPlayerId - FirstPlayerId);
    // The length goes into the format first, which then pads with zeros: 42 becomes 000000042.
    return Engine::FormatArgument(number).ToString(Engine::Format("D{0}", PlayerIdLength));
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
    // The size is compared first because the comparison reads HashSize bytes, and a shorter hash
    // would be read past its end.
    return hash.size() == HashSize && CRYPTO_memcmp(hash.data(), Stretch(password, salt).data(), HashSize) == 0;
}

Wire::Bytes Digest(std::span<const std::uint8_t> bytes) {
    Wire::Bytes digest(HashSize);
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return digest;
}

Wire::Bytes SecretDigest(std::string_view secret) {
    return Digest({reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()});
}

bool IsSameDigest(std::span<const std::uint8_t> stored, std::span<const std::uint8_t> offered) {
    return stored.size() == offered.size() && CRYPTO_memcmp(stored.data(), offered.data(), stored.size()) == 0;
}

bool IsStrongSecret(std::string_view secret) {
    return secret.size() >= MinimumSecretLength;
}

} // namespace Orlep::Backend
