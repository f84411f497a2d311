/*
 * Starts the puzzle editor and test-play scenes: each runs the base Init, waits for the audio
 * preload and then changes to its own menu.
 */
#include "game/Scenes/DeveloperScenes.h"

#include "game/Data/MenuIndex.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Screens/Developer/TestPlay/PuzzleTestStageData.h"

namespace Orlep {

PuzzleEditorScene::~PuzzleEditorScene() {
    m_Logger.Log("PuzzleEditorScene has ended");
}

Task<> PuzzleEditorScene::Init() {
    co_await SceneBase::Init();
    co_await m_AudioRepository.Preload();
    co_await menuStateMachine().ChangeIndex(MenuIndex::PuzzleEditor);
}

PuzzleTestScene::~PuzzleTestScene() {
    m_Logger.Log("PuzzleTestScene has ended");
}

Task<> PuzzleTestScene::Init() {
    co_await SceneBase::Init();
    co_await m_AudioRepository.Preload();
    // The stage is in the repository before the change to the puzzle menu begins.
    m_PuzzleRepository.Set(Puzzle::PuzzleTestStageData::testData002Alpha());
    co_await menuStateMachine().ChangeIndex(MenuIndex::Puzzle);
}

} // namespace Orlep
