/*
 * Holds the Japanese row labels of the debug dialog, one for each effect between Empty and End.
 * Many of them also tell the developer how the row's numbers are read.
 */
#include "game/Screens/Developer/Debug/DebugEntity.h"

namespace Orlep {

// DebugContent::Init looks labels up with at(), which throws for a missing key, so an effect added
// to the enum needs an entry here, or the Japanese dialog fails while its rows are built. The map
// is filled at the first call and lives until the program ends. The order of the entries does not
// matter, as the rows follow the enum.
const std::map<DebugEntity::Effect, std::string_view>& DebugEntity::textJp() {
    static const std::map<Effect, std::string_view> labels = {
        {Effect::ActiveAd, "広告(デバッグ未実装)"},
        {Effect::SetFreeCoin, "無償コイン追加(UI上の表示は無償+有償)"},
        {Effect::SetStamina, "スタミナ設定"},
        {Effect::RecoverStamina, "スタミナ全回復"},
        {Effect::StaminaInfinite, "スタミナ無限付与(カットイン準拠)"},
        {Effect::SetStoryPoint, "SP設定"},
        {Effect::Facility, "設備(-1:初期化、0:全て、1~:個別有効化)"},
        {Effect::Stock, "在庫割合(整数％)"},
        {Effect::StreakBonus, "連続クリアボーナス回数"},
        {Effect::SupportItem, "お助けアイテム個数"},
        {Effect::SupportInfinite, "お助け無限付与(カットイン準拠)"},
        {Effect::ActiveItem, "下部アイテム個数"},
        {Effect::NoLimitCustomer, "無制限のお客生成(~0:通常、1~:無制限)"},
        {Effect::SetStoryProgress, "おはなし進行度（章、話）"},
        {Effect::SetCollection, "コレクション(-1:初期化、0:全て、1~:個別OnOff)"},
        {Effect::SetStage, "ステージ設定"},
        {Effect::SetBonusStage, "ボーナスステージ設定"},
        {Effect::ResetOnlyBonusStage, "ボーナスステージを0に設定(Debug用)"},
        {Effect::SetChallenge, "チャレンジステージ設定"},
        {Effect::SetConsecutiveWins, "チャレンジ連勝数設定"},
        {Effect::EnableTestStage, "テスト用ステージ有効化(~0:無効、1~:有効)"},
        {Effect::PlayInformation, "インフォ再生"},
        {Effect::SetSeason, "季節設定(1~4:春~冬、~0:即時、1~:変化までの秒)"},
        {Effect::SetBarriar, "バリア設定(~0:off、1~:on)"},
        {Effect::ResetTutorial, "チュートリアル初期化"},
        {Effect::ActiveCutin, "カットイン有効化"},
        {Effect::ActiveBalloon, "風船有効化"},
        {Effect::ChangeDaily, "強制デイリー更新"},
        {Effect::TestViewSaveError, "容量不足モーダル表示"},
        {Effect::PuzzleStageClear, "パズルステージクリア"},
        {Effect::PuzzleStageFail, "パズルステージ失敗"},
    };
    return labels;
}

} // namespace Orlep
