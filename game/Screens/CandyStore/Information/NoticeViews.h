#pragma once

#include "game/Screens/CandyStore/Information/CommonTextData.h"
#include "game/Screens/Common/Views.h"

namespace Corvane {
class IModalStateChanger;
}

namespace Orlep {

class ICollectionManager;
struct CustomerMasterData;

/// Something that passes over the screen by itself, from "MoveIn" on, and destroys itself when its last state has
/// ended.
class NoticeView : public Component {
protected:
    NoticeView(Node& node, std::string lastState);

    virtual void OnFinished() {}

private:
    void OnUpdate() override;

    Animator& m_Animator = Bind<Animator>();
    std::string m_LastState;
};

/// One line of the ticker.
class AnnouncementView final : public NoticeView {
public:
    static constexpr std::string_view GachaCompleteKey = "STR_INFORMATION_002";
    static constexpr std::string_view ShuffleKey = "STR_INFORMATION_015";

    explicit AnnouncementView(Node& node) : NoticeView(node, "MoveIn") {}

    void Init(const CommonTextData& data);

private:
    TextBase& m_Text = Bind<TextBase>("AnnouncementText");
};

class StaminaRecoverInformationView final : public NoticeView {
public:
    explicit StaminaRecoverInformationView(Node& node) : NoticeView(node, "MoveIn") {}

    void Init(std::string localizeEntry) { m_Text.SetKey(std::move(localizeEntry)); }

private:
    TextBase& m_Text = Bind<TextBase>("AnnouncementText");
};

/// A card with the picture and the name of somebody who has joined the story.
class NewCustomerStoryInformationView : public NoticeView {
public:
    explicit NewCustomerStoryInformationView(Node& node) : NoticeView(node, "MoveOut") {}

    void Init(const CustomerMasterData& data);

private:
    Image& m_Icon = Bind<Image>("CustomerIcon");
    TextBase& m_Name = Bind<TextBase>("CustomerName");
    /// The card comes by itself, however long after the last tap, and is watched as it slides in and out.
    FullRate m_Watched = loop().HoldFullRate();
};

/// The same card for a first visit to the store, which may have completed the collection.
class NewCustomerInformationView final : public NewCustomerStoryInformationView {
public:
    struct Deps {
        ICollectionManager& collection;
        IModalStateChanger& modals;
    };
    NewCustomerInformationView(Node& node, Deps deps) : NewCustomerStoryInformationView(node), m_Deps(deps) {}

private:
    void OnFinished() override;

    Deps m_Deps;
};

} // namespace Orlep
