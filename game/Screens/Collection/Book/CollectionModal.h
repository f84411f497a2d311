#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class ICollectionManager;
class ICollectionPresenter;
class IInterstitialChecker;

/// The collection book. An entry opens its detail above it.
class CollectionModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        ICollectionPresenter& presenter;
        ICollectionManager& collection;
        IInterstitialChecker& interstitial;
    };
    explicit CollectionModal(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void OnClickItem(int id);
    void UpdateTabNew();

    Deps m_Deps;
};

} // namespace Orlep
