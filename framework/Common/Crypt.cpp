/*
 * Enciphers text with AES-256 in CBC mode and carries the result as Base64, or reverses both
 * steps. The constructor checks the lengths of key and iv, so Transform can rely on them. Encrypt
 * and Decrypt share Transform and differ in the direction they pass. Malformed Base64 and a failed
 * cipher step throw different exceptions, whereas a text that deciphers to nothing gives nullopt.
 */
#include "framework/Common/Crypt.h"

#include "engine/Core/Format.h"
#include "engine/Core/Utf8.h"
#include "engine/Services/Settings.h"

#include <openssl/evp.h>

#include <memory>

namespace Corvane {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL receives only pointers to key and iv and reads 32 and 16 bytes from them, so a shorter
// value would be read past its end. The size counts bytes, which equals characters only for ASCII.
std::string Sized(std::string value, std::size_t size, std::string_view setting) {
    if (value.size() == size) return value;
    throw std::invalid_argument(Engine::Format("The setting {0} must be {1} ASCII characters long", setting, size));
}

} // namespace

Crypt::Crypt(std::string key, std::string iv)
    : m_Key(Sized(std::move(key), KeySize, "aesKey")), m_Iv(Sized(std::move(iv), BlockSize, "aesIv")) {}

Crypt::Crypt(const Engine::Settings& settings) : Crypt(settings.GetString("aesKey"), settings.GetString("aesIv")) {}

std::string Crypt::Encrypt(std::string_view text) const {
    return ToBase64(Transform(text, Direction::Encipher));
}

std::optional<std::string> Crypt::Decrypt(std::string_view cipher) const {
    std::string text = Transform(FromBase64(cipher), Direction::Decipher);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    if (text.empty()) return std::nullopt;
    // Only the first line is returned: "a\r\nb" gives "a". Without a line break find_first_of
    // returns npos, and substr then takes the whole text.
    return Engine::Utf8::Encode(Engine::Utf8::Decode(text.substr(0, text.find_first_of("\r\n"))));
}

std::string Crypt::Transform(std::string_view bytes, Direction direction) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering, so one spare block is enough: 20 bytes become
    // 32 in a buffer of 36, and 16 bytes become 32 in a buffer of 32.
    std::string result(bytes.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and the first failure skips the rest. EVP_CipherFinal
    // writes behind the body bytes already produced; when deciphering, it also checks the padding.
    const bool succeeded =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(m_Key), In(m_Iv), direction == Direction::Encipher) &&
        EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size())) &&
        EVP_CipherFinal(context.get(), Out(result) + body, &tail);
    if (!succeeded) throw CryptError("The text does not decipher: it is damaged, or was written with another key");
    result.resize(body + tail);
    return result;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 4 bytes that makes 9; the call returns 8, and the resize cuts the zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts everything from the first '=' to the end, and gives 0 when there is none because min
    // turns npos into the size. In "QQ=A" it counts 2, but the last character is not '=', so the
    // text is rejected.
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    const bool wellFormed = packed.size() % 4 == 0 && padding <= 2 && (padding == 0 || packed.back() == '=');

    // EVP_DecodeBlock yields 3 bytes for every 4 characters and decodes padding as zero bytes,
    // which are removed afterwards: "QUI=" gives 3 bytes, of which "AB" remains. Its failure value
    // of -1 is negative, hence the comparison that respects signs.
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (!wellFormed ||
        std::cmp_not_equal(EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())), bytes.size()))
        throw Base64Error("The text is not valid Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Corvane
