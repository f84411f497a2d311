// Any bytes are either refused or give a record that survives being written and read again.

#include "game/Server/ApiUtility.h"
#include "game/Server/CloudRecords.h"

#include <cstdlib>

using namespace Orlep;

namespace {

// Bytes may be refused with a DecodeError, but once a record was read, its text form must read
// back. The second reading stands outside the try block, so an exception there ends the run as a
// failure. Texts are compared, not records.
template <typename Record>
void RoundTrip(std::span<const std::uint8_t> bytes) {
    std::optional<Record> record;
    try {
        record = Wire::Decode<Record>(bytes);
    } catch (const Wire::DecodeError&) {
        return;
    }
    if (!record) return;
    const std::string text = ApiUtility::ToWireText(*record);
    if (ApiUtility::ToWireText(ApiUtility::FromWireText<Record>(text).value()) != text) std::abort();
}

void ReadAsText(std::span<const std::uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    // A number that parses must print as a text that parses to the same number.
    if (const auto amount = Decimal::Parse(text); amount && Decimal::Parse(amount->ToString()) != amount) std::abort();
    try {
        ApiUtility::StrToBytesFromObject(text);
    } catch (const Wire::DecodeError&) {
        return;
    }
}

// The first byte picks the entry by remainder: with fifteen entries, 17 gives index 2,
// ProcessLogResponse. Adding or moving entries changes which decoder a saved input reaches.
constexpr std::array Decoders{
    ReadAsText,
    RoundTrip<ProcessLogRequest>,
    RoundTrip<ProcessLogResponse>,
    RoundTrip<DeleteLogRequest>,
    RoundTrip<DeleteLogResponse>,
    RoundTrip<LoadUserDataResponse>,
    RoundTrip<LotteryStoreResponse>,
    RoundTrip<PrepareMigrationRequest>,
    RoundTrip<PrepareMigrationResponse>,
    RoundTrip<AliveMigrationRequest>,
    RoundTrip<AliveMigrationResponse>,
    RoundTrip<CancelMigrationRequest>,
    RoundTrip<CancelMigrationResponse>,
    RoundTrip<RunMigrationRequest>,
    RoundTrip<RunMigrationResponse>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The size test guards data[0]; a single byte leaves the decoder an empty span.
    if (size > 0) Decoders[data[0] % Decoders.size()]({data + 1, size - 1});
    return 0;
}
