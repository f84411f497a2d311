#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/IBackKeyController.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/MenuIndex.h"
#include "game/Data/ModalIndex.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

class ILocalizeController;

/// The services that every page and dialog has.
struct ScreenContext {
    FrameLoop& loop;
    ILogger& logger;
    IAudioPlayer& audio;
    IMenuStateChanger& menus;
    IModalStateChanger& modals;
    IBackKeyController& backKey;
    ILocalizeController& localize;
};

/// What pages and dialogs have in common.
class ScreenBase : public Owner {
protected:
    explicit ScreenBase(const ScreenContext& context) : Owner(context.loop), m_Context(context) {}

    IAudioPlayer& audio() const { return m_Context.audio; }
    IMenuStateChanger& menus() const { return m_Context.menus; }
    IModalStateChanger& modals() const { return m_Context.modals; }
    IBackKeyController& backKey() const { return m_Context.backKey; }
    ILocalizeController& localize() const { return m_Context.localize; }

    void Log(std::string_view line) const { m_Context.logger.Log(line); }
    /// An entry of the table "UI".
    std::string UiText(std::string_view key) const;
    void PlayClick() const { audio().PlaySE(SoundNameKeys::seClick); }
    void PlayCancel() const { audio().PlaySE(SoundNameKeys::seCancel); }

    /// Finishes when a Change or Push would not be dropped; at once if that is so already.
    Task<> WaitUntilUnreserved() const {
        return WaitWhile([this] { return modals().isReserved(); });
    }

private:
    const ScreenContext& m_Context;
};

} // namespace Orlep
