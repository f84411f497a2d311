#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/ModalIndex.h"
#include "game/Screens/Common/Views.h"

namespace Engine {
class IDevice;
class Settings;
class TouchArea;
} // namespace Engine

namespace Orlep {

/// The shop front with the logo, the player id and the buttons. It opens behind the splash.
class TitleView final : public Component, public IView {
public:
    struct Deps {
        IAudioPlayer& audio;
        IDevice& device;
        const Settings& settings;
    };
    TitleView(Node& node, Deps deps);

    Stream<> onStartObserve() { return m_StartButton.onClick(); }
    Stream<> onContactObserve() { return m_ContactButton.onClick(); }
    /// The dialog that a button asks for.
    Stream<ModalIndex> changeModalIndex();

    /// An empty id is hidden.
    void SetUserId(const std::string& userId);

    /// Finishes as the music starts, a second after the opening animation.
    Task<> Open() override;
    Task<> Close() override;
    void Dispose() override { node().Destroy(); }

private:
    Task<> PlayAnimation(std::string animationName);

    Deps m_Deps;
    Animator& m_Animator = Bind<Animator>();
    ButtonBase& m_StartButton = Bind<ButtonBase>("StartButton");
    ButtonBase& m_SettingButton = Bind<ButtonBase>("SettingButton");
    ButtonBase& m_LanguageButton = Bind<ButtonBase>("LanguageButton");
    ButtonBase& m_StaffRollButton = Bind<ButtonBase>("StaffRollButton");
    ButtonBase& m_RecommendButton = Bind<ButtonBase>("RecommendButton");
    ButtonBase& m_MigrationButton = Bind<ButtonBase>("MigrationButton");
    ButtonBase& m_ContactButton = Bind<ButtonBase>("ContactButton");
    Node& m_UserIdRoot = BindNode("UserIdRoot");
    TextBase& m_UserIdText = Bind<TextBase>("UserIdText");
    Node& m_Fade = BindNode("Fade");
};

} // namespace Orlep
