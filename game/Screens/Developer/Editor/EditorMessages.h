/*
 * Shows a message by storing its title and reason in the confirm repository and then pushing the
 * confirm modal.
 */
#pragma once

#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ModalIndex.h"
#include "game/Save/IConfirmRepository.h"

namespace Orlep::Editor {

/// Tells the author why something could not be done.
class EditorMessages {
public:
    EditorMessages(IConfirmRepository& confirm, Corvane::IModalStateChanger& modals)
        : m_Confirm(confirm), m_Modals(modals) {}

    void Show(std::string title, std::string reason) {
        // Stored before the push, so the text is in place when the modal opens.
        m_Confirm.Set(std::move(title), std::move(reason));
        m_Modals.Push(ModalIndex::Confirm);
    }

private:
    // Borrowed, so both services must outlive this object.
    IConfirmRepository& m_Confirm;
    Corvane::IModalStateChanger& m_Modals;
};

} // namespace Orlep::Editor
