/*
 * Declares the options dialog, whose collaborators arrive bundled in one struct.
 */
#pragma once

#include "game/Screens/Common/ISetting.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Settings/WayToTitle.h"

namespace Orlep {

class ISettingPresenter;
class WebPages;

/// The options of both the title and the store.
class Setting final : public ModalBase, public ISetting {
public:
    struct Deps {
        const ScreenContext& context;
        ISettingPresenter& presenter;
        IAdManager& ads;
        const WebPages& webPages;
        const WayToTitle& exit;
    };
    explicit Setting(Deps deps);

    Stream<bool> changeBgmEnable() const override;
    Task<> Begin() override;

private:
    Task<> MoveScene();

    // The struct is copied but holds references, so the objects behind them must outlive this
    // dialog.
    Deps m_Deps;
};

} // namespace Orlep
