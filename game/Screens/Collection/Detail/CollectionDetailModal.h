#pragma once

#include "game/Data/MasterData.h"
#include "game/Screens/Common/ModalBase.h"

#include <optional>

namespace Orlep {

class ICollectionDetailPresenter;
class ICollectionManager;

/// Shows the selected entry and marks it as seen. When it has filled the book, the celebration follows.
class CollectionDetailModal final : public ModalBase {
public:
    CollectionDetailModal(const ScreenContext& context, ICollectionDetailPresenter& presenter,
                          ICollectionManager& collection);

    Task<> Begin() override;
    Task<> Close() override;

private:
    Task<> CloseView() override;

    ICollectionDetailPresenter& m_Presenter;
    ICollectionManager& m_Collection;
    /// The entry shown, of which the presenter must know the kind to close it.
    std::optional<CollectionMasterData> m_Row;
};

} // namespace Orlep
