/*
 * Exercises moving an account from one device to another with a password that the owner's device
 * obtains. The player prepares, keeps alive or cancels an offer, and the newcomer redeems it with
 * the account's id, the password and a new secret that replaces the old one. The helpers reduce
 * each answer to its number, 0 for success, and the tests pin which number comes back for missing,
 * expired, wrong or moved offers. Time passes only where a test advances the devices' clocks, so
 * the ten-minute life of an offer is checked without waiting.
 */
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using namespace std::chrono_literals;
using ResultCode = LoginApi::Result::ResultCode;

/// Secrets of devices that take the account.
const std::string NewSecret(64, 'a');
const std::string ThirdSecret(64, 'b');

struct HandoverTest : BackendTest {
    // The same seed draws the same player id first, which the newcomer must not end up with.
    Device newcomer{path, 1};
    std::string playerId = player.ids().playerId;

    HandoverTest() { newcomer.LogIn(); }

    std::string Prepare() { return player.Await(player.server().PrepareMigration()).result->password.value(); }
    int KeepAlive() { return Code(player.Await(player.server().AliveMigration())); }
    int Cancel() { return Code(player.Await(player.server().CancelMigration())); }
    int Run(std::string userId, std::string password, std::string deviceId = NewSecret) {
        return Code(newcomer.Await(newcomer.server().RunMigration(userId, password, deviceId)));
    }

    // Only for calls that were answered: value() throws when there is no result, so a general
    // failure ends the test instead of passing as a number.
    static int Code(const auto& outcome) { return static_cast<int>(outcome.result.value().resultCode); }

    // Moves both clocks of both devices by the same span, so an offset that a test has set between
    // the devices stays as it is.
    void Wait(Engine::TimeSpan span) {
        for (Device* device : {&player, &newcomer}) {
            device->clock.Advance(span);
            device->systemClock.Advance(span);
        }
    }
};

TEST_F(HandoverTest, MovesTheAccountOnceAndLocksTheOldDeviceOut) {
    player.actionLog().AppendUpdateDataInt(LogDataId::StageNum, 2, LogAction::PuzzleClear);
    player.Upload();
    const std::string password = Prepare();

    const auto moved = newcomer.Await(newcomer.server().RunMigration(playerId, password, NewSecret));
    EXPECT_EQ(moved.result->userData->stageNum, 2);
    // The right password again, with another valid secret: the first move used up the offer, so
    // the answer is 204, as if there had never been one.
    EXPECT_EQ(Run(playerId, password, ThirdSecret), 204);
    EXPECT_EQ(newcomer.Await(newcomer.server().LoginCheck(playerId, NewSecret)).resultCode, ResultCode::OK);

    // From here on the old device still acts with its former secret. Its calls must fail without
    // touching the account, and its next login tells it to reset.
    EXPECT_EQ(KeepAlive(), 202);
    EXPECT_EQ(Cancel(), 202);
    player.actionLog().AppendUpdateDataInt(LogDataId::StageNum, 3, LogAction::PuzzleClear);
    EXPECT_EQ(player.Upload().errorCode, ServerErrorCode::NG);
    player.ids().termConfirmLanguage = "ja";
    EXPECT_EQ(player.Await(player.server().UpdateData()).errorCode, ServerErrorCode::NG);
    EXPECT_EQ(player.Await(player.server().PrepareMigration()).errorCode, ServerErrorCode::NG);
    EXPECT_EQ(player.LogIn().resultCode, ResultCode::Reset);

    EXPECT_EQ(newcomer.LogIn().resultCode, ResultCode::OK);
    // Still 2, not the 3 that the old device tried to upload after the move.
    EXPECT_EQ(newcomer.Copy().stageNum, 2);
}

// Most calls here are wrong in more than one way, which pins the order of the checks: no offer
// (204), expired (203), wrong password (206), unusable new secret (207).
TEST_F(HandoverTest, RefusesWithTheFirstReasonThatApplies) {
    // An id without an account answers as one without an offer.
    EXPECT_EQ(Run("' OR 1=1 --", ""), 204);
    EXPECT_EQ(Run("000000000", ""), 204);
    EXPECT_EQ(Run(playerId, ""), 204);
    const std::string password = Prepare();
    // The guess contains the letter O, which passwords never use, so it cannot match a generated
    // one by chance.
    EXPECT_EQ(Run(playerId, "WRONG234", ""), 206);
    EXPECT_EQ(Run(playerId, password, ""), 207);
    EXPECT_EQ(Run(playerId, password, "short"), 207);
    // Long enough, but already the secret of the newcomer's own account, so it cannot serve for a
    // second one.
    EXPECT_EQ(Run(playerId, password, newcomer.ids().deviceId), 207);
    // One second past the ten minutes of an offer.
    Wait(601s);
    EXPECT_EQ(Run(playerId, "WRONG234"), 203);
    EXPECT_EQ(KeepAlive(), 203);
}

TEST_F(HandoverTest, AnOfferLivesUntilItIsReplacedOrCancelled) {
    const std::string first = Prepare();
    const std::string second = Prepare();
    Wait(9min);
    // Renews the offer at 9 minutes. Without it the offer would have run out by the 18 minutes
    // reached below.
    EXPECT_EQ(KeepAlive(), 0);
    Wait(9min);
    // 206 rather than 203 or 204: an offer is alive, but its password is now the second one.
    EXPECT_EQ(Run(playerId, first), 206);

    EXPECT_EQ(Cancel(), 0);
    EXPECT_EQ(KeepAlive(), 204);
    EXPECT_EQ(Run(playerId, second), 204);
}

TEST_F(HandoverTest, AClockSetBackOpensNoWindowForMoreGuesses) {
    const std::string password = Prepare();
    // If attempts stamped later than the current time dropped out of the count, each step back
    // would start a fresh window and the guesses would never be held.
    for (int guess = 0; guess < 200; ++guess) {
        // The game's clock and the system's alike.
        newcomer.clock.Advance(-1h);
        newcomer.systemClock.Advance(-1h);
        Run(playerId, "WRONG234");
    }
    // The right password is refused with the same number as a wrong one, so a held guesser cannot
    // tell that it was right.
    EXPECT_EQ(Run(playerId, password), 206);
}

/// How far each game's clock is off, the offering one's and the guessing one's.
struct ClockOffsets {
    Engine::TimeSpan owner;
    Engine::TimeSpan guesser;

    // GoogleTest finds this by argument lookup and uses it to show the parameter when a case
    // fails.
    friend void PrintTo(const ClockOffsets& offsets, std::ostream* out) {
        *out << Engine::TotalSeconds(offsets.owner) << " s, " << Engine::TotalSeconds(offsets.guesser) << " s";
    }
};

struct HandoverClockTest : HandoverTest, testing::WithParamInterface<ClockOffsets> {};

TEST_P(HandoverClockTest, AnOfferLivesItsTenMinutesWhateverTheGamesClocksSay) {
    // The offsets are set before the offer is made and stay in place, so its age must not come
    // from comparing one game's clock with the other's.
    player.clock.Advance(GetParam().owner);
    newcomer.clock.Advance(GetParam().guesser);
    const std::string password = Prepare();
    Wait(9min);
    EXPECT_EQ(KeepAlive(), 0);
    Wait(9min);
    EXPECT_EQ(Run(playerId, "WRONG234"), 206) << "kept alive until 19 minutes";
    Wait(2min);
    // 20 minutes after the offer and 11 after its renewal, so even the right password comes too
    // late.
    EXPECT_EQ(Run(playerId, password), 203);
    EXPECT_EQ(KeepAlive(), 203);
}

// The first case is the baseline without an offset. The others put one clock a day or exactly one
// offer's life off, and the last sets both back together.
INSTANTIATE_TEST_SUITE_P(SetBackOrAhead, HandoverClockTest,
                         testing::Values(ClockOffsets{0h, 0h}, ClockOffsets{0h, -24h}, ClockOffsets{0h, -10min},
                                         ClockOffsets{0h, 24h}, ClockOffsets{-24h, 0h}, ClockOffsets{24h, 0h},
                                         ClockOffsets{-24h, -24h}));

TEST_F(HandoverTest, WrongGuessesHoldTheGuesserButNotTheOwnersNextOffer) {
    Device guesser{path, 3};
    guesser.LogIn();
    const auto guess = [&](const std::string& password) {
        return Code(guesser.Await(guesser.server().RunMigration(playerId, password, ThirdSecret)));
    };
    Prepare();
    // Five wrong guesses are enough to hold this device, as the refused right password below
    // shows.
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(guess("WRONG234"), 206);

    const std::string password = Prepare();
    EXPECT_EQ(guess(password), 206) << "the guesser's device stays shut out";
    // Another device redeems the same offer, so the hold lies on the guesser and not on the
    // account or the offer.
    EXPECT_EQ(Run(playerId, password), 0);
}

TEST_F(HandoverTest, NobodyElseCanOfferOrCancelAnAccount) {
    const std::string password = Prepare();
    const std::string deviceId = player.ids().deviceId;
    // The request classes are used directly because the server object's own calls take no ids. The
    // newcomer's channel is logged in as the newcomer, so knowing the owner's id and secret must
    // not be enough.
    EXPECT_EQ(Code(newcomer.Await(PrepareMigrationApi(newcomer.channel()).Request(playerId, deviceId))), 201);
    EXPECT_EQ(Code(newcomer.Await(AliveMigrationApi(newcomer.channel()).Request(deviceId))), 204);
    EXPECT_EQ(newcomer.Await(CancelMigrationApi(newcomer.channel()).Request(playerId, deviceId)).errorCode,
              ServerErrorCode::NG);
    // The offer still works, so none of the three calls above replaced or cancelled it.
    EXPECT_EQ(Run(playerId, password), 0);
}

TEST_F(HandoverTest, ThePasswordIsInNeitherTheFileNorALog) {
    const std::string password = Prepare();
    Run(playerId, password);
    // Eight characters, without I, O, 0 and 1, which are easily confused when a player copies the
    // password by hand.
    EXPECT_THAT(password, testing::MatchesRegex("[A-HJ-NP-Z2-9]{8}"));
    EXPECT_EQ(FileContent().find(password), std::string::npos);
    for (Device* device : {&player, &newcomer}) {
        EXPECT_THAT(device->log.lines, testing::Each(testing::Not(testing::HasSubstr(password))));
    }
}

} // namespace
} // namespace Orlep::Backend
