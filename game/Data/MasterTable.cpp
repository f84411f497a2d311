/*
 * Turns the authored JSON files under master/ into MasterTable rows and the Parameter record. Each
 * Fields list pairs the keys of one record type with its members, and FileName gives the file of
 * each row type that has its own table. Load hands that name to ReadAsset, which builds the path,
 * fills the record through RecordJson and puts the path in front of a JSON error. The
 * specializations must stand above the explicit instantiations near the end, because those compile
 * Load and with it the lookups of Fields and FileName.
 */
#include "game/Data/MasterTable.h"

#include "engine/Services/IAssets.h"
#include "game/Data/Parameter.h"
#include "game/Data/RecordJson.h"

namespace Orlep {

// The string is the key as the file spells it, and the pointer is the member that receives it.
// Renaming a member is therefore harmless to the data, while changing a key needs the same change
// in the JSON.
template <>
constexpr std::tuple Fields<StageSummaryMasterData> = {
    Field{"m_StageNum", &StageSummaryMasterData::stageNum},
    Field{"m_StageId", &StageSummaryMasterData::stageId},
    Field{"m_Level", &StageSummaryMasterData::level},
    Field{"m_IsChallenge", &StageSummaryMasterData::isChallenge},
};

// m_BonusNum and m_StageNum count different things here: the first numbers the bonus stages
// themselves, the second names the normal stage that offers one. In StageSummaryMasterData the
// same m_StageNum key is the row's own place in the order of play.
template <>
constexpr std::tuple Fields<BonusStageSummaryMasterData> = {
    Field{"m_BonusNum", &BonusStageSummaryMasterData::bonusNum},
    Field{"m_StageNum", &BonusStageSummaryMasterData::stageNum},
    Field{"m_StageId", &BonusStageSummaryMasterData::stageId},
    Field{"m_Level", &BonusStageSummaryMasterData::level},
    Field{"m_IsChallenge", &BonusStageSummaryMasterData::isChallenge},
};

// m_Id is the streak step that SelectStreak compares, so steps may be skipped: a missing step
// falls back to a lower row.
template <>
constexpr std::tuple Fields<StreakMasterData> = {
    Field{"m_Id", &StreakMasterData::id},           Field{"m_Rocket", &StreakMasterData::rocket},
    Field{"m_Missile", &StreakMasterData::missile}, Field{"m_Bomb", &StreakMasterData::bomb},
    Field{"m_Rainbow", &StreakMasterData::rainbow},
};

template <>
constexpr std::tuple Fields<ChapterMasterData> = {
    Field{"m_Id", &ChapterMasterData::id},
    Field{"m_Title", &ChapterMasterData::title},
};

// These keys start with a small letter after the prefix (m_id, not m_Id), unlike those of the
// other records here. The entries are nested in an episode's m_CharacterList, so the type has a
// field list but no file name.
template <>
constexpr std::tuple Fields<EpisodeMasterData::CharacterInfo> = {
    Field{"m_id", &EpisodeMasterData::CharacterInfo::id},
    Field{"m_position", &EpisodeMasterData::CharacterInfo::position},
    Field{"m_direction", &EpisodeMasterData::CharacterInfo::direction},
};

// Reading m_CharacterList goes one level deeper and relies on the CharacterInfo list above for
// each element.
template <>
constexpr std::tuple Fields<EpisodeMasterData> = {
    Field{"m_Id", &EpisodeMasterData::id},
    Field{"m_Chapter", &EpisodeMasterData::chapter},
    Field{"m_Episode", &EpisodeMasterData::episode},
    Field{"m_Label", &EpisodeMasterData::label},
    Field{"m_CharacterList", &EpisodeMasterData::characterList},
    Field{"m_BgImageId", &EpisodeMasterData::bgImageId},
    Field{"m_Season", &EpisodeMasterData::season},
    Field{"m_LetterId", &EpisodeMasterData::letterId},
};

// One line of talk, read as an element of a story's m_TalkDataList and not from a file of its own.
template <>
constexpr std::tuple Fields<TalkData> = {
    Field{"m_Id", &TalkData::id},
    Field{"m_CharacterId", &TalkData::characterId},
    Field{"m_Side", &TalkData::side},
    Field{"m_Name", &TalkData::name},
    Field{"m_Talk", &TalkData::talk},
    Field{"m_Emotion", &TalkData::emotion},
    Field{"m_Face", &TalkData::face},
    Field{"m_Season", &TalkData::season},
    Field{"m_BgImageId", &TalkData::bgImageId},
};

// The id joins three tables: a task whose m_TalkId is 12 plays episode 12, and the lines of that
// episode are in the story row with id 12.
template <>
constexpr std::tuple Fields<StoryData> = {
    Field{"m_Id", &StoryData::id},
    Field{"m_TalkDataList", &StoryData::talkDataList},
};

// No key states the kind of task; it follows from which values are filled in. A row with m_Episode
// 0 and m_GachaCount 5 is a gacha task even if m_Facility is set as well, because the count is
// considered before the facility.
template <>
constexpr std::tuple Fields<TaskMasterData> = {
    Field{"m_Id", &TaskMasterData::id},
    Field{"m_Chapter", &TaskMasterData::chapter},
    Field{"m_Episode", &TaskMasterData::episode},
    Field{"m_TalkId", &TaskMasterData::talkId},
    Field{"m_Facility", &TaskMasterData::facility},
    Field{"m_GachaCount", &TaskMasterData::gachaCount},
    Field{"m_StoryPoint", &TaskMasterData::storyPoint},
    Field{"m_Label", &TaskMasterData::label},
};

// Despite its key, m_StockId fills a FacilityStock enum member and not an integer id.
template <>
constexpr std::tuple Fields<StockOrderMasterData> = {
    Field{"m_Order", &StockOrderMasterData::order},
    Field{"m_StockId", &StockOrderMasterData::stockId},
};

// The movement keys come in two groups: four types, each with its own enum, and three speeds. The
// kare type has no speed of its own.
template <>
constexpr std::tuple Fields<CustomerMasterData> = {
    Field{"m_Id", &CustomerMasterData::id},
    Field{"m_ImageId", &CustomerMasterData::imageId},
    Field{"m_Name", &CustomerMasterData::name},
    Field{"m_Chapter", &CustomerMasterData::chapter},
    Field{"m_SeasonList", &CustomerMasterData::seasonList},
    Field{"m_Explain", &CustomerMasterData::explain},
    Field{"m_Weight", &CustomerMasterData::weight},
    Field{"m_Coin", &CustomerMasterData::coin},
    Field{"m_CollectionId", &CustomerMasterData::collectionId},
    Field{"m_CreateMoveType", &CustomerMasterData::createMoveType},
    Field{"m_NormalMoveType", &CustomerMasterData::normalMoveType},
    Field{"m_OutMoveType", &CustomerMasterData::outMoveType},
    Field{"m_KareMoveType", &CustomerMasterData::kareMoveType},
    Field{"m_CreateMoveSpeed", &CustomerMasterData::createMoveSpeed},
    Field{"m_NormalMoveSpeed", &CustomerMasterData::normalMoveSpeed},
    Field{"m_OutMoveSpeed", &CustomerMasterData::outMoveSpeed},
};

// The image key ends in a capital ID here and in the gacha table, but in Id in the customer table.
// m_DescriptionId fills a string, since it is a string-table key and not a number.
template <>
constexpr std::tuple Fields<CollectionMasterData> = {
    Field{"m_Id", &CollectionMasterData::id},
    Field{"m_Name", &CollectionMasterData::name},
    Field{"m_Category", &CollectionMasterData::category},
    Field{"m_ImageID", &CollectionMasterData::imageId},
    Field{"m_DescriptionId", &CollectionMasterData::descriptionId},
    Field{"m_Season", &CollectionMasterData::season},
    Field{"m_Rarity", &CollectionMasterData::rarity},
    Field{"m_ServerId", &CollectionMasterData::serverId},
};

// The key m_IsRare fills the member isRarity; the two names differ, so a search for one does not
// find the other.
template <>
constexpr std::tuple Fields<GachaMasterData> = {
    Field{"m_Id", &GachaMasterData::id},           Field{"m_CollectionId", &GachaMasterData::collectionId},
    Field{"m_Chapter", &GachaMasterData::chapter}, Field{"m_IsLast", &GachaMasterData::isLast},
    Field{"m_IsRare", &GachaMasterData::isRarity}, Field{"m_Name", &GachaMasterData::name},
    Field{"m_ImageID", &GachaMasterData::imageId}, Field{"m_DescriptionId", &GachaMasterData::descriptionId},
};

template <>
constexpr std::tuple Fields<TutorialMasterData> = {
    Field{"m_Id", &TutorialMasterData::id},
    Field{"m_Type", &TutorialMasterData::type},
    Field{"m_StageNum", &TutorialMasterData::stageNum},
    Field{"m_InPuzzle", &TutorialMasterData::inPuzzle},
};

template <>
constexpr std::tuple Fields<StoryCharacterMasterData> = {
    Field{"m_Id", &StoryCharacterMasterData::id},
    Field{"m_Name", &StoryCharacterMasterData::name},
    Field{"m_Explain", &StoryCharacterMasterData::explain},
    Field{"m_BgImageId", &StoryCharacterMasterData::bgImageId},
};

// Every member of Parameter has an entry here. A new tuning value needs one too, or the file has
// no way to override its default. There is no FileName for this type, because its file holds a
// single record and Parameter::Load passes the name itself.
template <>
constexpr std::tuple Fields<Parameter> = {
    Field{"m_DivisorCoin", &Parameter::divisorCoin},
    Field{"m_ViewCoinLimit", &Parameter::viewCoinLimit},
    Field{"m_DailyCoinLimit", &Parameter::dailyCoinLimit},
    Field{"m_EffectManekinekoCoin", &Parameter::effectManekinekoCoin},
    Field{"m_StaminaRecoverTime", &Parameter::staminaRecoverTime},
    Field{"m_RewardStoryPoint", &Parameter::rewardStoryPoint},
    Field{"m_CoinContinueMoveBase", &Parameter::coinContinueMoveBase},
    Field{"m_CoinContinueMoveAdd", &Parameter::coinContinueMoveAdd},
    Field{"m_AdContinueMoveBase", &Parameter::adContinueMoveBase},
    Field{"m_AdContinueMoveAdd", &Parameter::adContinueMoveAdd},
    Field{"m_PlayCountForAddContinueMoveN", &Parameter::playCountForAddContinueMoveN},
    Field{"m_PlayCountForAddContinueMoveH", &Parameter::playCountForAddContinueMoveH},
    Field{"m_PlayCountForAddContinueMoveSH", &Parameter::playCountForAddContinueMoveSH},
    Field{"m_CoinCostBase", &Parameter::coinCostBase},
    Field{"m_CoinCostAdd", &Parameter::coinCostAdd},
    Field{"m_ViewCustomerLimit", &Parameter::viewCustomerLimit},
    Field{"m_IncrementViewCustomerLimit", &Parameter::incrementViewCustomerLimit},
    Field{"m_EffectManekinekoCustomer", &Parameter::effectManekinekoCustomer},
    Field{"m_CustomerSpanMin", &Parameter::customerSpanMin},
    Field{"m_CustomerSpanMax", &Parameter::customerSpanMax},
    Field{"m_CustomerAddSpan", &Parameter::customerAddSpan},
    Field{"m_CustomerAddSpanMax", &Parameter::customerAddSpanMax},
    Field{"m_CustomerCountMax", &Parameter::customerCountMax},
    Field{"m_DefaultSpanSpeed", &Parameter::defaultSpanSpeed},
    Field{"m_FeverSpanSpeed", &Parameter::feverSpanSpeed},
    Field{"m_BackgroundCustomerSpan", &Parameter::backgroundCustomerSpan},
    Field{"m_CustomerScaleMin", &Parameter::customerScaleMin},
    Field{"m_CustomerWorldScale", &Parameter::customerWorldScale},
};

namespace {

// The null default marks a type without a table file. A row type needs its own specialization
// before Load is instantiated for it, because ReadAsset takes a std::string and a null pointer
// cannot be turned into one.
template <typename Row>
constexpr const char* FileName = nullptr;
template <>
constexpr const char* FileName<StageSummaryMasterData> = "StageSummary";
template <>
constexpr const char* FileName<BonusStageSummaryMasterData> = "BonusStageSummary";
template <>
constexpr const char* FileName<StreakMasterData> = "Streak";
template <>
constexpr const char* FileName<ChapterMasterData> = "Chapter";
template <>
constexpr const char* FileName<EpisodeMasterData> = "Episode";
template <>
constexpr const char* FileName<StoryData> = "Story";
template <>
constexpr const char* FileName<TaskMasterData> = "Task";
template <>
constexpr const char* FileName<StockOrderMasterData> = "StockOrder";
template <>
constexpr const char* FileName<CustomerMasterData> = "Customer";
template <>
constexpr const char* FileName<CollectionMasterData> = "Collection";
template <>
constexpr const char* FileName<GachaMasterData> = "Gacha";
template <>
constexpr const char* FileName<TutorialMasterData> = "Tutorial";
template <>
constexpr const char* FileName<StoryCharacterMasterData> = "StoryCharacter";

// Serves both shapes of file: Content is a vector of rows for a table and a single record for
// Parameter.
template <typename Content>
Content ReadAsset(const Engine::IAssets& assets, const std::string& name) {
    const std::string path = "master/" + name + ".json";
    // Starts from the in-class defaults of the type, which for Parameter are the built-in tuning
    // values.
    Content content;
    // Opening and converting share one try block, so a JsonError from either step gets the path in
    // front, as in "master/Gacha.json: ...". Exceptions of other types pass through unchanged.
    try {
        RecordJson::ForAuthoredData().Read(assets.ReadJson(path), content);
    } catch (const Engine::JsonError& error) {
        throw Engine::AssetError(path + ": " + error.what());
    }
    return content;
}

} // namespace

template <typename Row>
MasterTable<Row> MasterTable<Row>::Load(const Engine::IAssets& assets) {
    // For StageSummaryMasterData the name is "StageSummary", so the rows come from
    // master/StageSummary.json.
    return MasterTable(ReadAsset<std::vector<Row>>(assets, FileName<Row>));
}

// Load is defined in this source file and not in the header, so other sources can link against it
// just for the row types listed here. A new table needs a line here besides its Fields and
// FileName.
template class MasterTable<StageSummaryMasterData>;
template class MasterTable<BonusStageSummaryMasterData>;
template class MasterTable<StreakMasterData>;
template class MasterTable<ChapterMasterData>;
template class MasterTable<EpisodeMasterData>;
template class MasterTable<StoryData>;
template class MasterTable<TaskMasterData>;
template class MasterTable<StockOrderMasterData>;
template class MasterTable<CustomerMasterData>;
template class MasterTable<CollectionMasterData>;
template class MasterTable<GachaMasterData>;
template class MasterTable<TutorialMasterData>;
template class MasterTable<StoryCharacterMasterData>;

Parameter Parameter::Load(const Engine::IAssets& assets) {
    return ReadAsset<Parameter>(assets, "Parameter");
}

// Scans all rows and keeps the best so far, so the table need not be sorted by id. With ids 1, 2
// and 3, a streakNum of 5 gives row 3 and a streakNum of 0 gives the zero row.
StreakMasterData SelectStreak(const MasterTable<StreakMasterData>& streaks, int streakNum) {
    const StreakMasterData* best = nullptr;
    for (const StreakMasterData& row : streaks) {
        // The test of best comes first because there is nothing to compare with until one row has
        // qualified. The strict comparison keeps the earlier of two rows with the same id.
        if (row.id <= streakNum && (!best || row.id > best->id)) best = &row;
    }
    // Returns a copy, so the result does not depend on the table's lifetime.
    return best ? *best : StreakMasterData{};
}

} // namespace Orlep
