#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Data/FacilityId.h"
#include "game/Data/Season.h"
#include "game/Data/TutorialType.h"

#include <string>
#include <vector>

// The rows of the authored tables in assets/master. Names, titles, labels and descriptions are string-table keys.

namespace Orlep {

struct StageSummaryMasterData {
    int stageNum = 0; ///< Position in the order of play.
    int stageId = 0;  ///< Number of the stage file.
    DifficultyLevel level = DifficultyLevel::Empty;
    bool isChallenge = false;

    StageSummaryMasterData CreateTempWithStageNum(int num) const {
        StageSummaryMasterData copy = *this;
        copy.stageNum = num;
        return copy;
    }
};

struct BonusStageSummaryMasterData {
    int bonusNum = 0;
    int stageNum = 0; ///< The normal stage at which this bonus stage is offered.
    int stageId = 0;
    DifficultyLevel level = DifficultyLevel::Empty;
    bool isChallenge = false;
};

/// The items that a streak step places on the board.
struct StreakMasterData {
    int id = 0;
    int rocket = 0;
    int missile = 0;
    int bomb = 0;
    int rainbow = 0;
};

struct ChapterMasterData {
    int id = 0;
    std::string title{};
};

struct EpisodeMasterData {
    enum class Position { empty, right, left, center };
    enum class Direction { empty, right, left };

    struct CharacterInfo {
        int id = 0;
        Position position = Position::empty;
        Direction direction = Direction::empty;
    };

    int id = 0; ///< Shared with the episode's StoryData.
    int chapter = 0;
    int episode = 0;
    std::string label{};
    std::vector<CharacterInfo> characterList{};
    int bgImageId = 0;
    Season season = Season::Empty;
    int letterId = 0; ///< The collection entry granted for reading it; 0 or less for none.
};

/// One line of an episode.
struct TalkData {
    enum class Side { Empty, Center, Right, Left };
    enum class Emotion {
        Empty,
        Standard,
        Exclamation,
        Question,
        MusicalNote,
        Impact,
        Sweat,
        Angry,
        Silence,
        Smile,
        Embarrassed,
        Sigh,
        Sleep
    };
    enum class Face { Empty, Standard, Smile, Angry, Trouble, Surprise, Sad, Special1, Special2, Special3 };

    int id = 0;
    int characterId = 0; ///< A CustomerMasterData id; 0 or less for narration.
    Side side = Side::Empty;
    std::string name{};
    std::string talk{};
    Emotion emotion = Emotion::Empty;
    Face face = Face::Empty;
    Season season = Season::Empty;
    int bgImageId = 0;
};

struct StoryData {
    int id = 0;
    std::vector<TalkData> talkDataList{};
};

/// An episode task has an episode number; failing that, a gacha task has a count; failing that, a facility task has a
/// facility.
struct TaskMasterData {
    int id = 0;
    int chapter = 0;
    int episode = 0;
    int talkId = 0; ///< The id of the episode that it plays.
    FacilityId facility = FacilityId::Empty;
    int gachaCount = 0; ///< How many of the chapter's prizes must be owned.
    int storyPoint = 0; ///< The price.
    std::string label{};
};

struct StockOrderMasterData {
    int order = 0;
    FacilityStock stockId = FacilityStock::None;
};

enum class CreateMoveType { A, B, C, D, E, F, G };
enum class NormalMoveType { A, B, C, D, E, F, G };
enum class OutMoveType { A, B, C, D, E, F, G };
enum class KareMoveType { A, B, C, D, E };

struct CustomerMasterData {
    int id = 0;
    int imageId = 0;
    std::string name{};
    int chapter = 0; ///< The first chapter in which the customer comes.
    std::vector<Season> seasonList{};
    std::string explain{};
    int weight = 0;
    int coin = 0;
    int collectionId = 0;
    CreateMoveType createMoveType = CreateMoveType::A;
    NormalMoveType normalMoveType = NormalMoveType::A;
    OutMoveType outMoveType = OutMoveType::A;
    KareMoveType kareMoveType = KareMoveType::A;
    float createMoveSpeed = 0;
    float normalMoveSpeed = 0;
    float outMoveSpeed = 0;

    CustomerMasterData CreateTempWithCoin(int cappedCoin) const {
        CustomerMasterData copy = *this;
        copy.coin = cappedCoin;
        return copy;
    }
};

enum class CollectionCategory { Empty, Customer, Gacha, Letter };

struct CollectionMasterData {
    int id = 0;
    std::string name{};
    CollectionCategory category = CollectionCategory::Empty;
    int imageId = 0;
    std::string descriptionId{};
    Season season = Season::Empty;
    int rarity = 0;
    int serverId = 0; ///< The entry's index in the server's flag arrays. It must never change.
};

struct GachaMasterData {
    int id = 0;
    int collectionId = 0;
    int chapter = 0;
    bool isLast = false; ///< The chapter's last prize, left out of the ordinary draw.
    bool isRarity = false;
    std::string name{};
    int imageId = 0;
    std::string descriptionId{};
};

struct TutorialMasterData {
    int id = 0;
    TutorialType type = TutorialType::Empty;
    int stageNum = 0;
    bool inPuzzle = false;
};

struct StoryCharacterMasterData {
    int id = 0;
    std::string name{};
    std::string explain{};
    int bgImageId = 0;
};

constexpr auto MemberNames(EpisodeMasterData::Position) {
    return std::to_array<std::string_view>({"empty", "right", "left", "center"});
}

constexpr auto MemberNames(EpisodeMasterData::Direction) {
    return std::to_array<std::string_view>({"empty", "right", "left"});
}

constexpr auto MemberNames(TalkData::Side) {
    return std::to_array<std::string_view>({"Empty", "Center", "Right", "Left"});
}

constexpr auto MemberNames(TalkData::Emotion) {
    return std::to_array<std::string_view>({"Empty", "Standard", "Exclamation", "Question", "MusicalNote", "Impact",
                                            "Sweat", "Angry", "Silence", "Smile", "Embarrassed", "Sigh", "Sleep"});
}

constexpr auto MemberNames(TalkData::Face) {
    return std::to_array<std::string_view>(
        {"Empty", "Standard", "Smile", "Angry", "Trouble", "Surprise", "Sad", "Special1", "Special2", "Special3"});
}

constexpr auto MemberNames(CreateMoveType) {
    return std::to_array<std::string_view>({"A", "B", "C", "D", "E", "F", "G"});
}

constexpr auto MemberNames(NormalMoveType) {
    return MemberNames(CreateMoveType{});
}

constexpr auto MemberNames(OutMoveType) {
    return MemberNames(CreateMoveType{});
}

constexpr auto MemberNames(KareMoveType) {
    return std::to_array<std::string_view>({"A", "B", "C", "D", "E"});
}

constexpr auto MemberNames(CollectionCategory) {
    return std::to_array<std::string_view>({"Empty", "Customer", "Gacha", "Letter"});
}

} // namespace Orlep
