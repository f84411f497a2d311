/*
 * Opens the celebration and then records, in the collection and in the log data, that it has been
 * seen. The detail modal reads the collection's flag to decide whether to push this modal again.
 */
#pragma once

#include "game/Player/ICollectionManager.h"
#include "game/Screens/Collection/Complete/CollectionCompletePresenter.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

/// Celebrates a full book, and notes that the player has seen it.
class CollectionCompleteModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        ICollectionCompletePresenter& presenter;
        ICollectionManager& collection;
        ILogDataManager& log;
    };
    explicit CollectionCompleteModal(Deps deps)
        : ModalBase(deps.context, ModalIndex::CollectionComplete, deps.presenter), m_Deps(deps) {
        DismissOn(m_Deps.presenter.onClose());
    }

    Task<> Begin() override {
        co_await ModalBase::Begin();
        // Recorded only after the opening has finished, so a failed opening leaves the celebration
        // still due.
        m_Deps.collection.SetViewedComplete(true);
        m_Deps.log.AppendUpdateDataInt(LogDataId::ViewedCollectionComplete, 1, LogAction::Customer);
    }

private:
    Deps m_Deps;
};

} // namespace Orlep
