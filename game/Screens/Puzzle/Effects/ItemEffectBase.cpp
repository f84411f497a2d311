/*
 * Carries one activation through from start to end. Play stores it, awaits Run, starts the
 * clean-up and hands back the views erased on the way. Subclasses change Run or PlayEffect and
 * strike through ApplyDamage, which reads each outcome from the model and adds erased views to the
 * shared result list. The activation must be stored first, since the other steps read it.
 */
#include "game/Screens/Puzzle/Effects/ItemEffectBase.h"

#include "framework/UI/AnimationUtility.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"

namespace Orlep::Puzzle {

Task<ItemEffectBase::Views> ItemEffectBase::Play(ItemActivation activation) {
    m_Activation.emplace(std::move(activation));
    co_await Run();
    // Not awaited, so the caller gets the erased views without waiting for the animations to run
    // out.
    DestroyAsync().Forget();
    co_return m_RetList;
}

Task<> ItemEffectBase::Run() {
    // The strikes come before the visual part, which here is only a 100 ms wait.
    ApplyAllDamage();
    return PlayEffect();
}

Task<> ItemEffectBase::PlayEffect() {
    return Delay(100ms);
}

Task<> ItemEffectBase::DestroyAsync() {
    co_await WaitForAnimations();
    co_await BoardEffect::DestroyAsync();
}

void ItemEffectBase::ApplyDamage(PiecePosition cell) {
    for (PieceComponentBase* view : activation().componentList.GetAll(cell)) {
        const PiecePtr piece = activation().puzzleData.pieceList.Find(view->pieceData()->id());
        if (piece->isEmpty()) {
            view->Erase(true);
            m_RetList.push_back(view);
        } else {
            view->PlayDamageEffect(piece);
        }
    }
}

void ItemEffectBase::ApplyAllDamage() {
    ApplyDamage(executePosition());
    for (const DamageData::Entry& entry : activation().executeData.damageData.damage()) ApplyDamage(entry.position);
}

void ItemEffectBase::PlayAnimation(std::string_view animationName) {
    if (m_Animator) m_Animator->Play(animationName);
}

bool ItemEffectBase::CheckEndAnimationList() const {
    return AnimationUtility::CheckEndAnimation(m_Animator);
}

Task<> ItemEffectBase::WaitForAnimations() const {
    return WaitUntil([this] { return CheckEndAnimationList(); });
}

} // namespace Orlep::Puzzle
