/*
 * Runs the language dialog: a choice is stored and the dialog popped, and Close then applies it
 * before the base class closes. Leaving without a choice stores nothing, so Close skips the
 * change.
 */
#include "game/Screens/Settings/Language/LanguageModal.h"

#include "game/Screens/Settings/Language/LanguagePresenter.h"
#include "game/Services/FontManager.h"

namespace Orlep {

LanguageModal::LanguageModal(const ScreenContext& context, ILanguagePresenter& presenter, FontManager& fontManager)
    : ModalBase(context, ModalIndex::Language, presenter), m_FontManager(fontManager) {
    Listen(onBack(), [this] { Dismiss(); });
    Listen(presenter.onClose(), [this] {
        PlayCancel();
        modals().CloseAll();
    });
    Listen(presenter.onChange(), [this](const std::string& code) {
        PlayClick();
        m_NextLanguage = code;
        modals().Pop();
    });
}

Task<> LanguageModal::Begin() {
    // The dialog object is reused, and an old choice would otherwise be applied again on a plain
    // dismissal.
    m_NextLanguage.clear();
    return ModalBase::Begin();
}

Task<> LanguageModal::Close() {
    // Awaited first, so the base close starts after the language change has ended or failed.
    co_await ChangeLanguage();
    co_await ModalBase::Close();
}

// A failure must not leave the dialog on the screen.
Task<> LanguageModal::ChangeLanguage() {
    if (m_NextLanguage.empty()) co_return;
    try {
        co_await m_FontManager.ChangeLanguage(m_NextLanguage);
    } catch (const std::exception& error) {
        loop().log().Error(error.what());
    }
}

} // namespace Orlep
