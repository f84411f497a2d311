#pragma once

#include "engine/Scene/Pointer.h"
#include "game/Data/Season.h"
#include "game/Screens/CandyStore/Customer/CustomerAreaProvider.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class FacilityView;

/// The picture of the store, from inside and from outside. A node of its scenery that is named after a season, or
/// after several as in "Spring+Fall", shows only then.
class CandyStoreGameView final : public ViewBase {
public:
    explicit CandyStoreGameView(Node& node);

    Stream<> onClickGacha() { return FirstFingerClicks(m_Gacha); }
    Stream<> onClickLetter() { return FirstFingerClicks(m_Letter); }

    CustomerArea customerAreaIn() const { return ReadCustomerArea(m_Inside); }
    CustomerArea customerAreaOut() const { return ReadCustomerArea(m_Outside); }
    const std::vector<FacilityView*>& facilityListIn() const { return m_FacilityListIn; }
    const std::vector<FacilityView*>& facilityListOut() const { return m_FacilityListOut; }

    void ChangeInOut(bool isIn);
    void ChangeSeason(Season season);
    void ActiveLetter(bool active) { m_Letter.SetActive(active); }

    /// The cover hides a change of side or season, and swallows every touch until it is open again.
    Task<> CloseCover() { return AnimationUtility::AnimationAsync(m_Transition, "In"); }
    Task<> OpenCover() { return AnimationUtility::AnimationAsync(m_Transition, "Out"); }

private:
    static Stream<> FirstFingerClicks(PointerEvents& target);
    static CustomerArea ReadCustomerArea(const Node& side);

    Node& m_Inside = BindNode("Inside");
    Node& m_Outside = BindNode("Outside");
    PointerEvents& m_Gacha = Bind<PointerEvents>("Gacha");
    PointerEvents& m_Letter = Bind<PointerEvents>("Letter");
    Animator& m_Transition = Bind<Animator>("StoreCover");
    std::vector<FacilityView*> m_FacilityListIn;
    std::vector<FacilityView*> m_FacilityListOut;
    std::vector<Node*> m_SeasonalNodes;
};

} // namespace Orlep
