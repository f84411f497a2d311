/*
 * Pins the hexadecimal wire text byte by byte against literal examples, in both directions, and
 * checks that malformed input ends in an exception. The text starts with QX, then comes one byte
 * for the number of members, then the members in order with little-endian integers. ToWireText and
 * FromWireText handle that text, while the Wire functions work on the bare bytes.
 */
#include "game/Server/ApiUtility.h"
#include "game/Server/CloudRecords.h"

#include <gmock/gmock.h>

namespace Orlep {
namespace {

using namespace ApiUtility;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Wire, WritesTheThreeFormsOfText) {
    // Text is written as the complement of its UTF-8 byte count, its UTF-16 length and the bytes:
    // 3 bytes give ~3 = -4, or FCFFFFFF. Empty text is a bare 0 and absent text a bare -1.
    EXPECT_EQ(ToWireText(AliveMigrationRequest{"abc"}), "QX01FCFFFFFF03000000616263");
    EXPECT_EQ(ToWireText(AliveMigrationRequest{""}), "QX0100000000");
    EXPECT_EQ(ToWireText(AliveMigrationRequest{}), "QX01FFFFFFFF");
}

TEST(Wire, CountsTextInUtf16Units) {
    EXPECT_EQ(ToWireText(AliveMigrationRequest{"é"}), "QX01FDFFFFFF01000000C3A9");
    // The sweet takes 4 bytes (~4 = -5) but 2 UTF-16 units, a surrogate pair.
    EXPECT_EQ(ToWireText(AliveMigrationRequest{"🍬"}), "QX01FBFFFFFF02000000F09F8DAC");
}

TEST(Wire, ReadsUtf16Text) {
    // A positive length counts UTF-16 units, here 4: one for é, a pair for the sweet and a lone
    // high surrogate, which becomes the replacement character.
    EXPECT_EQ(FromWireText<AliveMigrationRequest>("QX0104000000E9003CD86CDF00D8")->deviceId, "é🍬\uFFFD");
}

TEST(Wire, ToleratesNoPrefixLowerCaseAnOddDigitAndTrailingBytes) {
    for (const char* text :
         {"QX02CA000000FFFFFFFF", "02ca000000ffffffff", "QX02CA000000FFFFFFFF7", "QX02CA000000FFFFFFFF0102"}) {
        const auto reply = FromWireText<CancelMigrationResponse>(text);
        EXPECT_EQ(reply->resultCode, CancelMigrationResultCode::MigrationCompleted) << text;
        EXPECT_EQ(reply->dummyText, std::nullopt) << text;
    }
}

TEST(Wire, WritesALogRecordWithItsTagAndHead) {
    const LogItem record{
        {1, LogType::GetItem, LogAction::PuzzleReward, "2025-01-31T09:05:00Z"}, LogItemId::FreeCoin, 30, 1030};
    // A list count of 1, the record's tag 00 and its 07 members come first; the fields follow in
    // order, ending with 0x0406 = 1030.
    const std::string list = "010000000007010000000200000004000000EBFFFFFF14000000"
                             "323032352D30312D33315430393A30353A30305A010000001E00000006040000";
    EXPECT_EQ(BytesToStr(Wire::EncodeLogList({record})), list);
    EXPECT_EQ(ToWireText(ProcessLogRequest{{{record}}}), "QX01" + list);

    // A record that knows its zone holds it last, so that one from before records did reads as it always has.
    LogItem inZone = record;
    inZone.utcOffset = "+09:00";
    EXPECT_EQ(BytesToStr(Wire::EncodeLogList({inZone})),
              "010000000008010000000200000004000000EBFFFFFF14000000"
              "323032352D30312D33315430393A30353A30305A010000001E00000006040000F9FFFFFF060000002B30393A3030");
    EXPECT_EQ(Wire::DecodeLogList(Wire::EncodeLogList({inZone})), std::vector<LogRecord>{inZone});
    // One from before, as an older save holds it, is written again byte for byte, so that the back end knows it for the
    // record that it may have taken already.
    const std::vector<LogRecord> older = Wire::DecodeLogList(StrToBytes(list));
    EXPECT_EQ(older, std::vector<LogRecord>{record});
    EXPECT_EQ(BytesToStr(Wire::EncodeLogList(older)), list);
}

TEST(Wire, EveryKindOfLogRecordSurvivesTheTrip) {
    const LogBase head{7, LogType::PurchaseItem, LogAction::Shop, "2026-06-15T03:00:00Z", "-03:30"};
    const std::vector<LogRecord> records{
        LogItem{{}, LogItemId::ItemBomb, -1, 2},
        LogPurchase{head, LogBundleId::BundleContinue1, 1, 2, 3, 4, std::vector<PurchaseItem>{}},
        LogPurchase{head},
        LogStorePurchase{head,
                         LogStoreBundleId::BundleCat,
                         *Decimal::Parse("-3.99"),
                         "id",
                         "",
                         "USD",
                         {{{LogItemId::EffectCat, 1}}}},
        LogUpdateData{head, LogDataId::FacilityIdList, "6,8,17"},
        LogCollection{head, 4095, LogCollectionType::View, 1},
        LogPresent{head, 9, LogPresentType::User},
    };
    EXPECT_EQ(Wire::DecodeLogList(Wire::EncodeLogList(records)), records);
}

TEST(Wire, WritesAPriceAsFlagsHighLowMiddle) {
    const auto priced = [](const char* price) {
        return ToWireText(LogRecord(LogStorePurchase{.price = *Decimal::Parse(price)}));
    };
    // 1.20 is 120 with two decimals, so its trailing zero survives: the flags hold 2 in their
    // third byte, and the low word is 0x78.
    EXPECT_THAT(priced("1.20"), HasSubstr("00000200000000007800000000000000"));
    // 3 x 2^64 + 2 x 2^32 + 1
    EXPECT_THAT(priced("-55340232229718589441"), HasSubstr("00000080030000000100000002000000"));
}

TEST(Decimal, KeepsItsDigitsAndRefusesWhatDoesNotFit) {
    // The longest number here is 2^96 - 1, the most that three 32-bit words hold; one more is
    // refused.
    for (const char* text : {"0", "1.20", "0.05", "-7", "79228162514264337593543950335"}) {
        EXPECT_EQ(Decimal::Parse(text)->ToString(), text);
    }
    for (const char* text : {"", "-", ".5", "5.", "1.2.3", "1e3", "79228162514264337593543950336"}) {
        EXPECT_EQ(Decimal::Parse(text), std::nullopt) << text;
    }
}

TEST(Wire, WritesThePlayersCopy) {
    EXPECT_EQ(Wire::Encode(UserDataDelivery{}).size(), 236U);

    UserDataDelivery copy{.collectionGetFlags = {{true, false, true}},
                          .collectionViewFlags = std::vector<bool>(33),
                          .shopStockRecords = {{{.bundleId = 5, .amount = 1}}}};
    copy.collectionViewFlags->back() = true;
    // Flags are packed into 32-bit words from the lowest bit: true, false, true is 1 + 4 = 5, and
    // the 33rd flag opens a second word with the value 1.
    EXPECT_THAT(ToWireText(copy), HasSubstr("0300000005000000"
                                            "210000000000000001000000"
                                            "01000000030500000001000000FFFFFFFF"));
    EXPECT_EQ(Wire::Decode<UserDataDelivery>(Wire::Encode(copy)), copy);
}

TEST(Wire, AShorterRecordLeavesDefaultsAndALongerOneFails) {
    Wire::Bytes bytes =
        Wire::Encode(UserDataDelivery{.receivedUserPresentIds = "4", .bonusNum = 2, .consecutiveWins = 3});
    // The first byte is the member count, so 55 makes the reader stop there: bonusNum and
    // consecutiveWins come later and keep their defaults.
    bytes[0] = 55;
    EXPECT_EQ(Wire::Decode<UserDataDelivery>(bytes), UserDataDelivery{.receivedUserPresentIds = "4"});
    bytes[0] = 62;
    EXPECT_THAT([&] { Wire::Decode<UserDataDelivery>(bytes); },
                ThrowsMessage<Wire::DecodeError>(HasSubstr("UserDataDelivery has 61 members, but 62")));
    EXPECT_EQ(FromWireText<UserDataDelivery>("QXFF"), std::nullopt);
}

TEST(Wire, RefusesLengthsThatTheBytesCannotHold) {
    // A list length of 0x7FFFFFFF must fail as a decoding error, not as an attempt to make room
    // for that many records.
    for (const char* text : {"", "QX", "QXZZ", "QX01", "QX01FFFFFF7F", "QX01FEFFFFFF", "QX010100000006"}) {
        EXPECT_THROW(FromWireText<ProcessLogRequest>(text), Wire::DecodeError) << text;
    }
    // 0x7FFFFFFF UTF-16 units would overflow a 32-bit int when doubled into bytes, and 0x80000000
    // is the complement of the same count of UTF-8 bytes.
    for (const char* text : {"QX01FFFFFF7F00", "QX010000008000000000"}) {
        EXPECT_THROW(FromWireText<AliveMigrationRequest>(text), Wire::DecodeError) << text;
    }
}

} // namespace
} // namespace Orlep
