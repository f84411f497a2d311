/*
 * The capsule machine's dialog, built on the closable one. Opening fills in the chapter and the
 * box name, while the figures come separately through UpdateNums and can change while it is open.
 * Its widgets are bound by name as the view is constructed.
 */
#pragma once

#include "engine/Core/Random.h"
#include "framework/UI/Widgets.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

/// The figures on the capsule machine.
struct GachaNums {
    int sp = 0;
    int cost = 0;
    // Drawn so far, out of boxNum; the box counts as sold out once the two are equal.
    int ownedNum = 0;
    int boxNum = 0;
};

class GachaView final : public LogsDispose<DismissibleView> {
public:
    struct Deps {
        Random& random;
    };

    // Keeps a fork by value, so the generator passed in is not needed after construction.
    GachaView(Node& node, Deps deps) : LogsDispose(node), m_Random(deps.random.Fork()) {}

    // The button and the tap area count as the same request.
    Stream<> onClickGacha() { return Merge(m_GachaButton.onClick(), m_TapButton.onClick()); }
    Stream<> onClickCollection() { return m_CollectionButton.onClick(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(int chapterNum, std::string boxNameKey) {
        SetBox(chapterNum, std::move(boxNameKey));
        // Qualified on purpose: a plain Open() would reach the override above, which refuses.
        return LogsDispose::Open();
    }
    void UpdateNums(GachaNums nums);
    /// Turns the handle and drops a capsule, with every button off meanwhile.
    Task<> TurnGacha();

private:
    void SetBox(int chapterNum, std::string boxNameKey);
    void ShowCapsules(int ownedNum, int boxNum);
    void SetButtonsInteractable(bool interactable);

    Random m_Random;
    ButtonBase& m_GachaButton = Bind<ButtonBase>("GachaButton");
    ButtonBase& m_TapButton = Bind<ButtonBase>("TapButton");
    ButtonBase& m_CollectionButton = Bind<ButtonBase>("CollectionButton");
    TextBase& m_SpText = Bind<TextBase>("StoryPoints/Value");
    TextBase& m_VersionText = Bind<TextBase>("Version");
    TextBase& m_CountText = Bind<TextBase>("OwnedCount/Value");
    TextBase& m_CostText = Bind<TextBase>("Cost");
    TextBase& m_LocalizeSetName = Bind<TextBase>("Title");
    Node& m_Souldout = BindNode("SoldOut");
    Animator& m_GachaAnimator = Bind<Animator>("Machine");
    std::vector<Node*> m_Capsules = BindNodes("Capsules");
    Image& m_DropCupsule = Bind<Image>("DropCapsule");
    const std::vector<LayoutElement>& m_CupsuleSprites = BindNode("CapsuleSprites").rows();
    // Read during construction, before UpdateNums can recolour the text. Members are initialised
    // in order of declaration, so m_SpText has to stay above it.
    Color m_SpNumDefaultColor = m_SpText.color();
    Color m_SpNumDisableColor = node().param<Color>("disabledColor");
};

} // namespace Orlep
