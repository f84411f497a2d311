#pragma once

#include "engine/Scene/Layouts.h"
#include "engine/Scene/Node.h"

namespace Engine {

/// Teaches the layout loader the elements of docs/widgets.md. The world must provide `IFonts` and `IStringTables`.
void RegisterWidgets(Layouts& layouts);

/// The element that builds a `Widget`: `Configure` reads its attributes, and `Assemble`, if it has one, finds its
/// parts among the children. To have layouts build a derived widget, register it in the other's place:
///
///     layouts.Register("Button", ElementOf<ButtonBase>());
template <typename Widget>
ElementType ElementOf() {
    return {.build = [](Node& node, const LayoutElement& element) { node.Add<Widget>().Configure(element); },
            .finish =
                [](Node& node, const LayoutElement& element) {
                    if constexpr (requires(Widget widget) { widget.Assemble(element); })
                        node.Get<Widget>()->Assemble(element);
                }};
}

} // namespace Engine
