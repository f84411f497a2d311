#pragma once

#include "framework/Common/IViewLoader.h"
#include "framework/Common/Refusal.h"
#include "framework/Common/Screen.h"

namespace Corvane {

/// What becomes of a view when it has closed.
enum class AfterClose { Keep, Dispose };

/// What every presenter does: it creates its view when it opens and holds none, and outlives any number of them.
/// A presenter relays its view's events, fills it in `Prepare`, and overrides Open or Close only to do more.
template <class View, class Interface = IPresenter>
class Presenter : public Owner, public Interface {
public:
    Presenter(FrameLoop& loop, IViewLoader& loader, std::string viewAssetName, AfterClose afterClose,
              SceneSlotIndex slot = SceneSlotIndex::ModalArea)
        : Owner(loop),
          m_Loader(loader),
          m_ViewAssetName(std::move(viewAssetName)),
          m_AfterClose(afterClose),
          m_Slot(slot) {}

    using Interface::Open;
    Task<> Open() override { return OpenView(); }

    /// Does nothing without a view.
    Task<> Close() override {
        if (!hasView()) co_return;
        co_await view().Close();
        if (m_AfterClose == AfterClose::Dispose) DisposeView();
    }

protected:
    /// What Open does: creates the view if there is none, prepares it and opens it. A presenter that needs data to
    /// open calls it once it has handed them on, and refuses the bare Open.
    Task<> OpenView() {
        Prepare(EnsureView());
        co_await view().Open();
    }
    /// OpenView for a view that refuses its bare Open: it hands the view what it shows.
    template <class... Arguments>
        requires(sizeof...(Arguments) > 0)
    Task<> OpenView(Arguments&&... arguments) {
        Prepare(EnsureView());
        return view().Open(std::forward<Arguments>(arguments)...);
    }

    /// Once for each view, before it is first prepared.
    virtual void OnViewCreated(View&) {}
    /// Before every opening.
    virtual void Prepare(View&) {}

    bool hasView() const { return static_cast<bool>(m_View.value()); }
    /// Throws when there is none.
    View& view() const { return *m_View.value(); }
    IViewLoader& loader() const { return m_Loader; }
    /// For a presenter with several layouts. It holds for the next view that is created.
    void SetViewAssetName(std::string name) { m_ViewAssetName = std::move(name); }

    View& EnsureView() {
        if (!hasView()) {
            m_View.Publish(m_Loader.Create<View>(m_ViewAssetName, m_Slot));
            OnViewCreated(view());
        }
        return view();
    }

    void DisposeView() {
        if (hasView()) view().Dispose();
    }

    /// One lasting stream of the events of whichever view there is: `Relay(&OfflineView::onClose)`.
    template <class Events>
    auto Relay(Events events) const {
        return SwitchLatest(m_View.stream().Select([events](const Handle<View>& view) {
            using Result = std::invoke_result_t<Events, View&>;
            return view ? std::invoke(events, *view) : Result();
        }));
    }

private:
    IViewLoader& m_Loader;
    std::string m_ViewAssetName;
    AfterClose m_AfterClose;
    SceneSlotIndex m_Slot;
    ReactiveProperty<Handle<View>> m_View;
};

namespace Detail {
inline Task<> FailAFrameLater(const Owner& owner, std::string message) {
    co_await owner.NextFrame();
    throw std::logic_error(message);
}
} // namespace Detail

/// The bare Open of a presenter that has none of its own: it fails as it would have opened, a frame later.
template <class Self>
Task<> RefuseOpenAFrameLater(const Self& self) {
    return Detail::FailAFrameLater(self, ClassNameOf<Self>() + ".Open() is not implemented.");
}

} // namespace Corvane
