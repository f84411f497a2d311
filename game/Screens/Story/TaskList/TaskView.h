/*
 * Binds the nodes of one row and offers its click and a single call to fill it. The row keeps no
 * task, only the nodes, the episode table and the colours it switches between.
 */
#pragma once

#include "game/Data/MasterTable.h"
#include "game/Screens/Story/EpisodeBanner.h"

namespace Orlep {

/// One row of the task list. A task that is too dear looks it, but can still be tapped.
class TaskView final : public Component {
public:
    TaskView(Node& node, const MasterTable<EpisodeMasterData>& episodes) : Component(node), m_Episodes(episodes) {}

    Stream<> onClick() { return m_SPButton.onClick(); }

    // For an episode task, the chapter and episode must be in the table, or this throws with the
    // row half filled.
    void Set(const TaskMasterData& task, int ownedNum, int sp);

private:
    void SetCost(int cost, int sp);
    const EpisodeMasterData& EpisodeOf(const TaskMasterData& task) const;

    // A reference, so the table must outlive the row.
    const MasterTable<EpisodeMasterData>& m_Episodes;
    EpisodeBanner& m_Banner = Bind<EpisodeBanner>("Banner");
    Node& m_Icon = BindNode("EpisodeIcon");
    Node& m_IconEnding = BindNode("EndingIcon");
    TextBase& m_LabelText = Bind<TextBase>("TaskLabel");
    TextBase& m_LabelFacility = Bind<TextBase>("FacilityName");
    Node& m_CountParent = BindNode("Progress");
    TextBase& m_CountText = Bind<TextBase>("Progress/Count");
    ButtonBase& m_SPButton = Bind<ButtonBase>("SPButton");
    TextBase& m_Caption = Bind<TextBase>("Caption");
    Node& m_SpNumParent = BindNode("Cost");
    TextBase& m_SpButtonNum = Bind<TextBase>("Cost/Price");
    Node& m_SpButtonDisableImage = BindNode("TooDear");

    // Initializers run in declaration order, so the colours must stay below the texts they read.
    // The defaults are taken here, before Set first recolours the texts, and could not be read
    // back from them later.
    Color m_LabelColorDefault = m_LabelText.color();
    Color m_LabelColorEnding = m_LabelText.node().param<Color>("endingColor");
    Color m_SpNumDefaultColor = m_SpButtonNum.color();
    Color m_SpNumDisableColor = m_SpButtonNum.node().param<Color>("disabledColor");
};

} // namespace Orlep
