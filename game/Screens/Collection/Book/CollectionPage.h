#pragma once

#include "framework/UI/Widgets.h"
#include "game/Data/CollectionData.h"
#include "game/Screens/Common/Screens.h"

#include <span>

namespace Orlep {

/// One slot of the book.
class CollectionItem final : public Component {
public:
    explicit CollectionItem(Node& node);

    /// The entry's id.
    Stream<int> onClick();
    void Set(const CollectionData& data);

private:
    void SetImage(const CollectionMasterData& masterData);

    ButtonBase& m_Button = Bind<ButtonBase>();
    Node& m_UnknownIcon = BindNode("UnknownIcon");
    Image& m_CustomerIcon = Bind<Image>("CustomerIcon");
    Image& m_CollectionIcon = Bind<Image>("CollectionIcon");
    Node& m_NewMark = BindNode("NewMark");
    int m_Id = 0;
};

class CollectionPage final : public Component {
public:
    using Component::Component;

    int itemNum() const { return static_cast<int>(m_CollectionItemList.size()); }
    Stream<int> onClick();
    /// Shows the first of `entries`, and hides the slots that are left over.
    void Set(std::span<const CollectionData> entries, float width);

private:
    std::vector<CollectionItem*> m_CollectionItemList = BindChildren<CollectionItem>("Slots");
};

} // namespace Orlep
