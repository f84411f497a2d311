/*
 * Connects the consent dialog's buttons to its outcome: a confirmation or a cancel goes through
 * Decide, which plays a sound, publishes the result and pops the dialog. The two document links
 * bypass it, so the dialog stays open for an answer after reading.
 */
#pragma once

#include "game/Screens/Common/IFirstService.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/WebPages.h"
#include "game/Screens/Settings/FirstService/FirstServicePresenter.h"

namespace Orlep {

/// Asks a new player to accept the terms and the privacy policy. A tap beside it decides nothing.
class FirstService final : public ModalBase, public IFirstService {
public:
    FirstService(const ScreenContext& context, IFirstServicePresenter& presenter, const WebPages& webPages)
        : ModalBase(context, ModalIndex::FirstService, presenter) {
        Listen(closeOrBack(presenter.onClose()), [this] { Decide(Result::Cancel); });
        Listen(presenter.onConfirm(), [this] { Decide(Result::Confirm); });
        // The listener keeps a reference to webPages, which must therefore outlive it.
        Listen(presenter.onPolicy(), [&webPages] { webPages.OpenPrivacyPolicy(); });
        Listen(presenter.onTerms(), [&webPages] { webPages.OpenTerms(); });
    }

    Stream<Result> onClose() const override { return m_OnClose; }

private:
    void Decide(Result result) {
        audio().PlaySE(result == Result::Confirm ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
        // Listeners get the result before the pop is requested.
        m_OnClose.Publish(result);
        modals().Pop();
    }

    Subject<Result> m_OnClose;
};

} // namespace Orlep
