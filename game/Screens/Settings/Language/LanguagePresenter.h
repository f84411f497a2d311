/*
 * Carries the chosen locale code from the language view to its dialog.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Settings/Language/LanguageView.h"

namespace Orlep {

class ILanguagePresenter : public IClosablePresenter {
public:
    virtual Stream<std::string> onChange() = 0;
};

class LanguagePresenter final : public ClosablePresenter<LanguageView, ILanguagePresenter> {
public:
    LanguagePresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "LanguageModalView", AfterClose::Keep) {}

    Stream<std::string> onChange() override { return Relay(&LanguageView::onChange); }

private:
    // The view is kept between openings, so its mark for the current language has to be set anew
    // after a change.
    void Prepare(LanguageView& view) override { view.Init(); }
};

} // namespace Orlep
