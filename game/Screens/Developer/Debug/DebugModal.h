/*
 * Declares the dialog that turns debug presses into changes of the game. Its constructor
 * subscribes to the presenter, and from then on EnterEffect is the single way to the private
 * actions, after CanApplyHere has agreed.
 */
#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Developer/Debug/DebugEntity.h"

namespace Orlep {

// Declarations are enough here, because Deps holds these types by reference alone.
class DebugProgress;
class DebugWallet;
class ICandyStoreGameMenu;
class IConfirmRepository;
class IDebugPresenter;
class IGameInformationController;
class ILogDataManager;
class ILotteryDataManager;
class ILotteryMasterRepository;
class IRewardChecker;
class ISeasonManager;

namespace Puzzle {
class IPuzzlePresenter;
class PuzzleController;
} // namespace Puzzle

/// Changes the running game at a developer's word. The changes reach the file with the next ordinary save.
class DebugModal final : public ModalBase {
public:
    // Nothing in here is owned: whoever creates the dialog must keep all of these objects alive
    // for as long as it exists.
    struct Deps {
        const ScreenContext& context;
        IDebugPresenter& presenter;
        DebugWallet& wallet;
        DebugProgress& progress;
        IClock& clock;
        ICandyStoreGameMenu& store;
        IGameInformationController& information;
        ISeasonManager& seasons;
        ILogDataManager& log;
        ILotteryDataManager& lottery;
        ILotteryMasterRepository& lotteryMasters;
        IRewardChecker& rewards;
        Puzzle::PuzzleController& puzzle;
        Puzzle::IPuzzlePresenter& puzzlePresenter;
        IConfirmRepository& confirm;
    };

    explicit DebugModal(Deps deps);

private:
    void EnterEffect(const DebugEntity::EffectData& press);
    bool CanApplyHere(DebugEntity::Effect effect) const;
    void PlayInfomation();
    void SetSeason(int season, int seconds);
    void ActiveCutin();
    void ActiveBalloon();
    void TestViewSaveError();
    void PuzzleStageClear();
    void PuzzleStageFail();

    // Copies the references, not the objects, so the Deps passed in may be a temporary.
    Deps m_Deps;
};

} // namespace Orlep
