#pragma once

#include "engine/Scene/Tween.h"
#include "framework/UI/Widgets.h"
#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Common/Views.h"

// What the opening and the ending have in common: a page that fills the screen, under falling petals.

namespace Orlep {

/// A page whose text fades in. Whatever it has under way ends with it, since it is destroyed when it has closed.
class StoryPageView : public ViewBase {
public:
    using ViewBase::ViewBase;

    Stream<> onClose() { return m_CloseButton.onClick(); }

    Task<> Open() override {
        m_Page1.SetActive(true);
        FadeIn(m_Text.node());
        return ViewBase::Open();
    }

protected:
    static Tween FadeIn(Node& part) {
        constexpr float FadeSeconds = 1;
        part.SetOpacity(0);
        return Tweens::Fade(part, 1, FadeSeconds).SetEase(Ease::Linear);
    }

    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");

private:
    Node& m_Page1 = BindNode("Page1");
    TextBase& m_Text = Bind<TextBase>("Page1/Text");
};

class StoryParticle final : public Component {
public:
    using Component::Component;

    void Close() { node().Destroy(); }
};

/// Makes the layouts "<name>View" and "<name>Particle" anew for every showing.
template <class View, class Interface>
class StoryPagePresenter : public ClosablePresenter<View, Interface> {
public:
    Task<> Close() override {
        co_await Presenter<View, Interface>::Close();
        if (m_Particle) m_Particle->Close();
    }

protected:
    StoryPagePresenter(FrameLoop& loop, IViewLoader& loader, const std::string& name)
        : ClosablePresenter<View, Interface>(loop, loader, name + "View", AfterClose::Dispose),
          m_ParticleAssetName(name + "Particle") {}

private:
    void OnViewCreated(View&) override {
        m_Particle = this->loader().template Create<StoryParticle>(m_ParticleAssetName, SceneSlotIndex::ParticleRoot);
    }

    std::string m_ParticleAssetName;
    Handle<StoryParticle> m_Particle;
};

} // namespace Orlep
