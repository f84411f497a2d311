/*
 * Binds one text and five buttons to named nodes of the dialog's layout and hands out the buttons'
 * click streams, leaving their meaning to the modal.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class ServerDebugView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onSaveToServer() { return m_SaveToServerButton.onClick(); }
    Stream<> onLoadFromServer() { return m_LoadFromServerButton.onClick(); }
    Stream<> onProcessLog() { return m_ProcessLogButton.onClick(); }
    Stream<> onLotteryBargain() { return m_LotteryBargainButton.onClick(); }
    Stream<> onLotteryRecommend() { return m_LotteryRecommendButton.onClick(); }

    // Shows the text as given; the "--" for an empty id is chosen in ServerDebugModal::Begin.
    void SetUserId(const std::string& userId) { m_UserIdText.SetText(userId); }

private:
    // These references are bound while the view is being constructed, so the names must match the
    // layout: rename a node and its string here has to follow.
    TextBase& m_UserIdText = Bind<TextBase>("UserIdText");
    ButtonBase& m_SaveToServerButton = Bind<ButtonBase>("SaveToServerButton");
    ButtonBase& m_LoadFromServerButton = Bind<ButtonBase>("LoadFromServerButton");
    ButtonBase& m_ProcessLogButton = Bind<ButtonBase>("ProcessLogButton");
    ButtonBase& m_LotteryBargainButton = Bind<ButtonBase>("LotteryBargainButton");
    ButtonBase& m_LotteryRecommendButton = Bind<ButtonBase>("LotteryRecommendButton");
};

} // namespace Orlep
