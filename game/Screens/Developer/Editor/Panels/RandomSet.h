#pragma once

#include "engine/Core/Random.h"
#include "game/Screens/Developer/Editor/EditorViews.h"
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"

namespace Orlep::Editor {

class RandomSetView final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    Stream<> onRandom() { return m_RandomButton.onClickObserve(); }

private:
    ButtonBase& m_RandomButton = Bind<ButtonBase>("RandomButton");
};

class RandomSetPresenter {
public:
    explicit RandomSetPresenter(RandomSetView& view) : m_View(view) {}

    Stream<> onRandom() const { return m_View.onRandom(); }

private:
    RandomSetView& m_View;
};

/// Fills every cell that holds no item or obstacle with one of the falling pieces. That may make matches.
class RandomSet final : public Owner {
public:
    RandomSet(FrameLoop& loop, RandomSetPresenter& presenter, IPuzzleEditorRepository& repository, Random& random);

    void Set();

private:
    PieceType GetRandomStandardPieceType();

    IPuzzleEditorRepository& m_Repository;
    Random m_Rand;
};

} // namespace Orlep::Editor
