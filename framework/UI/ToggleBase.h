#pragma once

#include "engine/Ui/Toggle.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// What a layout's `<Toggle>` is in this game: a second finger cannot change its pressed look.
class ToggleBase : public Toggle {
public:
    explicit ToggleBase(Node& node) : Toggle(node) {}

    Stream<bool> onValueChangedObserve() { return onValueChanged(); }
    Stream<bool> onClickObserve() { return onClick(); }

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

} // namespace Corvane
