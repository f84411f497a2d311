#include "framework/UI/ViewBase.h"

#include "engine/Scene/Pictures.h"
#include "engine/Scene/World.h"
#include "engine/Services/ICrashReporter.h"
#include "engine/Services/IPictures.h"

namespace Corvane {

ViewBase::ViewBase(Node& node) : Component(node) {
    if (Animator* animator = node.Get<Animator>(); animator && animator->HasState("MoveIn"))
        m_AnimatorList.emplace_back(animator);
}

void ViewBase::OnStart() {
    if (!m_WasOpened) SetActive(false);
}

// Until its pictures are ready a view stays hidden, so that no frame stops to read them. What its screen puts below it
// meanwhile, such as the customers who come into the store a frame or two after it is asked for, is waited for too: the
// view then shows whole, where the first frame that drew them would have been held back for their pages.
//
// It then shows, and "MoveIn" starts a frame later. Through that frame the view holds the first pose of "MoveIn",
// where it would have flashed the pose that it was left in. A view that moves in or out is watched, whether the player
// opened it or it came by itself, as a bargain that springs open after a stage: frames keep the full rate meanwhile.
Task<> ViewBase::Open() {
    Trace("Open view : ", "OPEN_VIEW");
    co_await PreparePicturesBelow(*this, world().service<IPictures>(), node());
    const FullRate watched = loop().HoldFullRate();
    m_WasOpened = true;
    SetActive(true);
    HoldFirstPose("MoveIn");
    co_await NextFrame();
    SetActive(true);
    co_await PlayAnimation("MoveIn");
}

void ViewBase::HoldFirstPose(std::string_view animationName) {
    for (const Handle<Animator>& animator : m_AnimatorList)
        if (animator && animator->HasState(animationName)) animator->Hold(animationName);
}

Task<> ViewBase::Close() {
    Trace("Close view : ", "CLOSE_VIEW");
    return MoveOut().SuppressCancellation().WithoutValue();
}

Task<> ViewBase::MoveOut() {
    const FullRate watched = loop().HoldFullRate();
    co_await NextFrame();
    co_await PlayAnimation("MoveOut");
    SetActive(false);
}

Task<> ViewBase::PlayAnimation(std::string_view animationName) {
    return AnimationUtility::AnimationListAsync(m_AnimatorList, animationName);
}

void ViewBase::Trace(std::string_view prefix, std::string_view key) const {
    auto& crashReporter = world().service<ICrashReporter>();
    crashReporter.Log(std::string(prefix) + node().name());
    crashReporter.SetCustomKey(key, node().name());
}

} // namespace Corvane
