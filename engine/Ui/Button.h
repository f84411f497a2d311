#pragma once

#include "engine/Ui/Pressable.h"

namespace Engine {

/// A node that can be clicked. Its children are its label.
class Button : public Pressable {
public:
    explicit Button(Node& node) : Pressable(node) {}

    Stream<> onClick() { return m_OnClick; }

protected:
    void OnClicked() override { m_OnClick.Publish(); }

private:
    Subject<> m_OnClick;
};

} // namespace Engine
