#pragma once

#include "engine/Core/Random.h"
#include "game/Data/MasterTable.h"
#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

struct GachaBox;
struct GachaNums;
class ICandyStoreGameMenu;
class ICollectionManager;
class IGachaPresenter;
class IGameInformationController;
class IInterstitialChecker;
class IPlayerDataController;
class IRemoteConfig;
class ITaskController;

/// The capsule machine. For story points it gives a toy of the current chapter's box that the player still lacks.
class GachaModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IGachaPresenter& presenter;
        ITaskController& tasks;
        ICollectionManager& collection;
        IPlayerDataController& player;
        ICandyStoreGameMenu& store;
        const MasterTable<GachaMasterData>& prizes;
        IGameInformationController& ticker;
        IInterstitialChecker& interstitials;
        IRemoteConfig& remoteConfig;
        Random& random;
    };

    explicit GachaModal(Deps deps);

    Task<> Begin() override;

private:
    GachaBox box() const;
    GachaNums nums() const;

    void Leave();
    Task<> OnClickGacha();
    void Award(const GachaMasterData& prize, int cost);
    void UpdateNums();

    Deps m_Deps;
    Random m_Random = m_Deps.random.Fork();
    int m_InterstitialCount = 2;
    /// This visit has emptied the box.
    bool m_DrawLast = false;
    bool m_IsPlaying = false;
    Subscription m_RemoteReady;
};

} // namespace Orlep
