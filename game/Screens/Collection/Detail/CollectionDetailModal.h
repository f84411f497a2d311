#pragma once

#include "game/Screens/Common/ModalBase.h"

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
    ICollectionDetailPresenter& m_Presenter;
    ICollectionManager& m_Collection;
};

} // namespace Orlep
