#pragma once

#include "framework/Audio/IAudioRepository.h"
#include "game/Scenes/SceneBase.h"

namespace Orlep::Puzzle {
class IPuzzleRepository;
} // namespace Orlep::Puzzle

// Neither scene logs in, or reads or writes the player's save or suspend file.
namespace Orlep {

/// Opens the stage editor.
class PuzzleEditorScene final : public SceneBase {
public:
    PuzzleEditorScene(const SceneContext& context, IAudioRepository& sounds)
        : SceneBase(context, "PuzzleEditorScene"), m_Logger(context.logger), m_AudioRepository(sounds) {}
    ~PuzzleEditorScene() override;

private:
    Task<> Init() override;

    ILogger& m_Logger;
    IAudioRepository& m_AudioRepository;
};

/// Plays a built-in stage.
class PuzzleTestScene final : public SceneBase {
public:
    PuzzleTestScene(const SceneContext& context, IAudioRepository& sounds, Puzzle::IPuzzleRepository& stages)
        : SceneBase(context, "PuzzleTestScene"),
          m_Logger(context.logger),
          m_AudioRepository(sounds),
          m_PuzzleRepository(stages) {}
    ~PuzzleTestScene() override;

private:
    Task<> Init() override;

    ILogger& m_Logger;
    IAudioRepository& m_AudioRepository;
    Puzzle::IPuzzleRepository& m_PuzzleRepository;
};

} // namespace Orlep
