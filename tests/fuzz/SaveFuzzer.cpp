#include "engine/Core/Json.h"
#include "framework/Common/Crypt.h"
#include "game/Save/SaveDataJson.h"
#include "platform/Headless/VirtualClock.h"
#include "tools/Bench/LateGameSave.h"

#include <cstdint>

namespace {

using namespace Orlep;

/// Reading may refuse a text, but whatever it accepts must be writable again.
void Read(std::string_view json, const Engine::IClock& clock) {
    SaveData record;
    try {
        record = ReadSaveData(json, clock);
    } catch (const Engine::JsonError&) {
        return;
    } catch (const std::invalid_argument&) {
        return;
    }
    Engine::Json::Parse(WriteSaveData(record, clock));
}

/// Random text hardly ever spells a key, so the input also damages a real save: two bytes say where, one says how many
/// characters go, and the rest take their place.
std::string Damaged(std::string save, std::string_view input) {
    constexpr std::size_t Header = 3;
    if (input.size() < Header) return save;
    const auto byte = [input](std::size_t index) -> std::size_t { return static_cast<std::uint8_t>(input[index]); };
    return save.replace(((byte(0) << 8) | byte(1)) % save.size(), byte(2), input.substr(Header));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Platform::VirtualClock clock;
    static const Corvane::Crypt crypt(std::string(32, 'k'), std::string(16, 'v'));
    static const std::string save = WriteSaveData(LateGameSave(clock.Now()), clock);

    const std::string input(data, data + size);
    Read(input, clock);
    Read(Damaged(save, input), clock);
    try {
        Read(crypt.Decrypt(input).value_or(""), clock);
    } catch (const Corvane::CryptError&) {
        return 0;
    }
    return 0;
}
