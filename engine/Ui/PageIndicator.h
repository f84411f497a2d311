#pragma once

#include "engine/Ui/LayoutGroup.h"

namespace Engine {

class ScrollView;

/// A row with a copy of its inactive child "Dot" for each page. The "On" inside the current page's dot is shown.
/// It follows the scroll view that its layout names, or else code tells it.
class PageIndicator : public RowLayout {
public:
    explicit PageIndicator(Node& node) : RowLayout(node) {}
    void Configure(const LayoutElement& element);

    void Show(int page, int count);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    std::string m_FollowedName;
    Handle<ScrollView> m_Followed;
    std::vector<Node*> m_Dots;
};

} // namespace Engine
