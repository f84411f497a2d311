/*
 * Shows or hides the header of the editor as a whole and offers clicks on its test button as a
 * stream.
 */
#pragma once

#include "game/Screens/Developer/Editor/EditorViews.h"

namespace Orlep::Editor {

class PuzzleEditorHeaderView final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    Stream<> onStartTest() { return m_TestButton.onClickObserve(); }

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

private:
    ButtonBase& m_TestButton = Bind<ButtonBase>("TestButton");
};

} // namespace Orlep::Editor
