/*
 * Turns requests to switch screens into streams, and holds which screen is active. A request
 * publishes on its own subject and leaves the active index alone; that changes only through
 * SetActiveIndex. Page requests are published unconditionally, while a dialog change or push must
 * first take the single reserve index, and is logged and dropped if that is taken.
 */
#pragma once

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateChanger.h"

namespace Corvane {

class MenuStateChanger final : public IMenuStateChanger {
public:
    void ChangeIndex(ScreenIndex index) override { m_ChangeIndex.Publish(index); }
    void NextIndex(ScreenIndex index) override { m_NextIndex.Publish(index); }
    void PrevIndex() override { m_PrevIndex.Publish(); }
    ScreenIndex activeIndex() const override { return m_ActiveIndex; }

    Stream<ScreenIndex> changeIndex() const override { return m_ChangeIndex; }
    Stream<ScreenIndex> nextIndex() const override { return m_NextIndex; }
    Stream<> prevIndex() const override { return m_PrevIndex; }
    void SetActiveIndex(ScreenIndex index) override { m_ActiveIndex = index; }

private:
    Subject<ScreenIndex> m_ChangeIndex;
    Subject<ScreenIndex> m_NextIndex;
    Subject<> m_PrevIndex;
    // Stays empty until the first SetActiveIndex: a request alone does not show here.
    ScreenIndex m_ActiveIndex = MenuDefine::emptyIndex;
};

class ModalStateChanger final : public IModalStateChanger {
public:
    explicit ModalStateChanger(ILogger& logger) : m_Logger(logger) {}

    void Change(ScreenIndex index) override { Request(m_ChangeIndex, "change to", index); }
    void Push(ScreenIndex index) override { Request(m_PushIndex, "push of", index); }
    // Takes no reservation: a pop names no dialog, so it is published even while another request
    // is pending.
    void Pop() override { m_PopIndex.Publish(); }
    ScreenIndex activeIndex() const override { return m_ActiveIndex; }
    ScreenIndex reserveIndex() const override { return m_ReserveIndex; }

    Stream<ScreenIndex> changeIndex() const override { return m_ChangeIndex; }
    Stream<ScreenIndex> pushIndex() const override { return m_PushIndex; }
    Stream<> popIndex() const override { return m_PopIndex; }
    void SetActiveIndex(ScreenIndex index) override { m_ActiveIndex = index; }
    void SetReserveIndex(ScreenIndex index) override { m_ReserveIndex = index; }

private:
    // Shared by Change and Push, so a pending push also blocks a change. The reservation outlives
    // this call; SetReserveIndex is what replaces it.
    void Request(Subject<ScreenIndex>& requests, std::string_view what, ScreenIndex index) {
        if (isReserved()) {
            m_Logger.Log(Format("The {0} dialog {1} was dropped: dialog {2} is still pending", what, index.value,
                                m_ReserveIndex.value));
            return;
        }
        // Reserved before publishing, so that a subscriber called from Publish already reads the
        // new reserve index.
        m_ReserveIndex = index;
        requests.Publish(index);
    }

    ILogger& m_Logger;
    Subject<ScreenIndex> m_ChangeIndex;
    Subject<ScreenIndex> m_PushIndex;
    Subject<> m_PopIndex;
    ScreenIndex m_ActiveIndex = ModalDefine::emptyIndex;
    ScreenIndex m_ReserveIndex = ModalDefine::emptyIndex;
};

} // namespace Corvane
