/*
 * Exercises the small JSON record that holds a player's id and device secret, over an in-memory
 * file system. Store, Follow and Forget change it, and Load reads it back, giving nothing unless
 * both texts are there.
 */
#include "game/Server/IdentityFile.h"
#include "engine/Services/Application.h"
#include "engine/Services/MemoryFileSystem.h"
#include "platform/Local/SystemRandom.h"

#include <gtest/gtest.h>

namespace Orlep {
namespace {

struct IdentityFileTest : testing::Test {
    // The files and the application must stay above identity, which is built from them in
    // declaration order.
    Engine::MemoryFileSystem files;
    Engine::Application application{{.dataFolder = "data"}};
    IdentityFile identity{{application, files}};
    const std::string path = "data/Identity.json";
};

TEST_F(IdentityFileTest, KeepsWhatWasStored) {
    EXPECT_FALSE(identity.Load());
    identity.Store({"123456789", "secret"});
    EXPECT_EQ(identity.Load(), (DeviceIdentity{"123456789", "secret"}));
    identity.Forget();
    EXPECT_FALSE(identity.Load());
}

TEST_F(IdentityFileTest, ADamagedOrPartialFileIsNoIdentity) {
    // A number for the id, a missing secret and an empty id count as no identity, just as cut-off
    // JSON does.
    for (const char* content : {"", "{\"playerId\": \"1", "[1, 2]", "{\"playerId\": 5, \"deviceSecret\": \"s\"}",
                                "{\"playerId\": \"123456789\"}", "{\"playerId\": \"\", \"deviceSecret\": \"s\"}"}) {
        files.Write(path, content);
        EXPECT_FALSE(identity.Load()) << content;
    }
}

TEST_F(IdentityFileTest, FollowsASavesIdsButNeverForgetsThem) {
    identity.Follow("123456789", "secret");
    // Neither an empty pair nor an id without a secret replaces the stored pair; the complete pair
    // further down does.
    identity.Follow("", "");
    identity.Follow("987654321", "");
    EXPECT_EQ(identity.Load(), (DeviceIdentity{"123456789", "secret"}));
    identity.Follow("987654321", "other");
    EXPECT_EQ(identity.Load(), (DeviceIdentity{"987654321", "other"}));
}

TEST_F(IdentityFileTest, SecretsAreLongAndNeverRepeat) {
    Platform::SystemRandom random;
    const std::string first = IdentityFile::NewDeviceSecret(random);
    // Sixty-four hex digits are 32 bytes.
    EXPECT_EQ(first.size(), 64U);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, IdentityFile::NewDeviceSecret(random));
}

} // namespace
} // namespace Orlep
