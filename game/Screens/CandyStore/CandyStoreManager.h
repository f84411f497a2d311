#pragma once

#include "engine/Core/Tickable.h"
#include "engine/Core/Time.h"
#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/IApplicationBackgroundObserver.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/Parameter.h"
#include "game/Player/ICandyStoreManager.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

class ICollectionManager;
class ICustomerAreaProvider;
class ICustomerManager;
class ICustomerSpanManager;
class IDailyManager;
class IGameInformationController;
class ILoadChecker;
class IPlayerDataController;
class ISeasonManager;
class IShopUserDataController;
class ITaskController;
struct CustomerPaymentResultData;

/// Runs the store's day, whichever page is shown: customers come on a timer, or in a batch after an absence, and
/// what they pay is drawn from the day's stock.
class CandyStoreManager final : public Owner, public ITickable, public ICandyStoreManager {
public:
    struct Deps {
        FrameLoop& loop;
        const IClock& clock;
        IParameter& parameter;
        IPlayerDataController& player;
        ICustomerManager& customers;
        const ICustomerAreaProvider& areas;
        ICustomerSpanManager& customerSpan;
        IDailyManager& day;
        const ISeasonManager& season;
        ICollectionManager& collection;
        const IShopUserDataController& shop;
        const ITaskController& tasks;
        IGameInformationController& ticker;
        const ILoadChecker& loadChecker;
        const IApplicationBackgroundObserver& background;
        IAudioPlayer& audio;
        IModalStateChanger& modals;
    };
    explicit CandyStoreManager(Deps deps);

    /// It counts those who are walking out too.
    int limitCustomer() const;

    void EffectShopItem(LogItemId id) override;
    void Tick() override;

private:
    bool CanAdmit() const;
    void OnPayment(const CustomerPaymentResultData& payment);
    void Meet(int collectionId);
    Task<> Load(LocalTime saveTime);
    void OnBackground(bool isBackground);
    Task<> UpdateBackground(LocalTime beforeTime);

    Deps m_Deps;
    LocalTime m_BackgroundMoveTime = m_Deps.clock.Now();
    int m_LimitCustomerAdd = 0;
};

} // namespace Orlep
