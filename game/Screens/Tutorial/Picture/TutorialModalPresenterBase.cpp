/*
 * Creates a tutorial's view on opening, passes its clicks on through a subject that outlives the
 * view, and disposes of the view on closing.
 */
#include "game/Screens/Tutorial/Picture/TutorialModalPresenterBase.h"

#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Tutorial/Picture/TutorialItemView.h"

#include <stdexcept>

namespace Orlep {

namespace {

constexpr std::string_view PagedViewName = "TutorialModalAViewBase";

} // namespace

Task<> TutorialModalPresenterBase::Open() {
    throw std::logic_error("TutorialModalPresenterBase.Open() requires arguments.");
}

Task<> TutorialModalPresenterBase::Open(std::string viewName) {
    // A view that is still held is opened again as it is, and the name then has no effect. The
    // subscription is made once for each view created.
    if (!m_View) {
        m_View = CreateView(viewName);
        m_View->Listen(m_View->onClick(), [this] { m_OnClick.Publish(); });
    }
    co_await m_View->Open();
}

Task<> TutorialModalPresenterBase::Close() {
    if (m_View) co_await m_View->Close();
    // Tested again because the handle may have become empty while the close was awaited.
    if (m_View) m_View->Dispose();
}

ITutorialModalViewBase& TutorialModalPresenterBase::CreateView(std::string_view viewName) {
    if (viewName == PagedViewName) return m_Loader.Create<TutorialItemView>(viewName, SceneSlotIndex::TutorialArea);
    return m_Loader.Create<TutorialModalViewBase>(viewName, SceneSlotIndex::TutorialArea);
}

} // namespace Orlep
