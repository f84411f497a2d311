#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/ISceneSlotSelector.h"
#include "game/Data/Parameter.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/CandyStore/Bars/FlyingView.h"

namespace Orlep {

class IPlayerDataController;

/// Lets a gain fly into the header as a burst of coins or story points, each of which carries a share of it.
/// It grants nothing. When the last has landed, the counters follow the player's totals again.
///
/// A request finishes when its last object has been created, or normally too when it is cleared.
class CoinGenerator final : public Component {
public:
    struct Deps {
        const ISceneSlotSelector& slots;
        IAudioPlayer& audio;
        IPlayerDataController& player;
        IParameter& parameter;
    };
    CoinGenerator(Node& node, Deps deps) : Component(node), m_Deps(deps) {}

    /// The share of every object that arrives.
    Stream<int> onAddCoin() const { return m_Coin.onAdd; }
    Stream<int> onAddSp() const { return m_StoryPoint.onAdd; }

    /// A payment flies coin by coin.
    Task<> Generate(int amount, Vec2 screenPosition);
    Task<> GenerateByPuzzleReward(int amount, Vec2 worldPosition);
    Task<> GenerateSpByPuzzleReward(int amount, Vec2 worldPosition);
    void CancelAndClear();

    Vec2 GetLocalPositonFromWorldPosition(Vec2 worldPosition) const { return m_CoinParent.WorldToLocal(worldPosition); }

private:
    struct Currency {
        Node& flyingTemplate;
        Node& goalIcon;
        const char* sound;
        Subject<int> onAdd{};
    };
    struct Burst {
        Currency* currency;
        Vec2 basePoint; ///< In the coin area.
        int total;
        int count;

        int share() const;
    };

    Task<> GenerateReward(Currency& currency, int amount, Vec2 worldPosition, std::string_view logName);
    int Limited(int count) const;
    Task<> Emit(Burst burst);
    Task<> Fly(TaskGroup& flights, Burst burst, int amount);
    void PlayArrivalSound(const char* sound);

    Deps m_Deps;
    Node& m_CoinParent = *m_Deps.slots.Get(SceneSlotIndex::CoinArea);
    Currency m_Coin{BindNode("CoinView"), BindNode("CoinCounter/Icon"), SoundNameKeys::seCoin};
    Currency m_StoryPoint{BindNode("SpView"), BindNode("SpCounter/Icon"), SoundNameKeys::seStoryPoint};
    CancellationSource m_Requests;
    TaskGroup m_Flights{*this};
    double m_NextSoundTime = 0;
};

} // namespace Orlep
