#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class FontManager;
class ILanguagePresenter;

/// A tap only notes the choice; the language changes as the dialog closes.
class LanguageModal final : public ModalBase {
public:
    LanguageModal(const ScreenContext& context, ILanguagePresenter& presenter, FontManager& fontManager);

    Task<> Begin() override;
    Task<> Close() override;

private:
    Task<> ChangeLanguage();

    FontManager& m_FontManager;
    std::string m_NextLanguage;
};

} // namespace Orlep
