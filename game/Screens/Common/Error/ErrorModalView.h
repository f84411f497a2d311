/*
 * Shows one message with a single button to leave it.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class ErrorModalView final : public LogsDispose<ModalViewBase> {
public:
    using LogsDispose::LogsDispose;

    Stream<> select() { return m_YesButton.onClick(); }
    // Takes a key to be looked up, not the finished text.
    void Set(std::string key) { m_Info.SetKey(std::move(key)); }

private:
    ButtonBase& m_YesButton = Bind<ButtonBase>("YesButton");
    TextBase& m_Info = Bind<TextBase>("Info");
};

} // namespace Orlep
