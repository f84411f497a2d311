/*
 * Fills the layout loader's table with element names and the widgets they build, then adds
 * attributes that put a further component on a node. The elements go through `ElementOf`, whereas
 * the attributes act on the node directly.
 */
#include "engine/Ui/Widgets.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/PageIndicator.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Scrollbar.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextField.h"
#include "engine/Ui/Toggle.h"

namespace Engine {

void RegisterWidgets(Layouts& layouts) {
    layouts.Register("Image", ElementOf<Image>());
    layouts.Register("Text", ElementOf<Text>());
    layouts.Register("Button", ElementOf<Button>());
    layouts.Register("Toggle", ElementOf<Toggle>());
    layouts.Register("ToggleGroup", ElementOf<ToggleGroup>());
    layouts.Register("ScrollView", ElementOf<ScrollView>());
    layouts.Register("Scrollbar", ElementOf<Scrollbar>());
    layouts.Register("PageIndicator", ElementOf<PageIndicator>());
    layouts.Register("TextField", ElementOf<TextField>());
    layouts.Register("Dropdown", ElementOf<Dropdown>());
    layouts.Register("Row", ElementOf<RowLayout>());
    layouts.Register("Column", ElementOf<ColumnLayout>());
    layouts.Register("Grid", ElementOf<GridLayout>());

    // `flex` and `float` share one `LayoutItem`: whichever is read first adds it, and the other
    // finds it there and sets only its own field.
    layouts.RegisterAttribute("flex", [](Node& node, const LayoutElement& element) {
        node.GetOrAdd<LayoutItem>().flex = element.Require<float>("flex");
    });
    layouts.RegisterAttribute("float", [](Node& node, const LayoutElement& element) {
        node.GetOrAdd<LayoutItem>().floats = element.Require<bool>("float");
    });
    layouts.RegisterAttribute("exclusive", [](Node& node, const LayoutElement& element) {
        // Gives a node a group without a `ToggleGroup` element. The group reads its settings from
        // this same element, so `allowNone` works beside `exclusive`. When false, nothing is
        // added, and toggles below look further up for a group.
        if (element.Require<bool>("exclusive")) node.GetOrAdd<ToggleGroup>().Configure(element);
    });
}

} // namespace Engine
