/*
 * Gives widget tests a complete world that runs in memory, with input, fonts, sprites and strings
 * but no window. A test calls Show with markup, acts through the pointer helpers or input(), lets
 * time pass with Frames, and then looks at nodes or at the shapes drawn. Errors logged on the way
 * are collected, and a test fails if any are left at its end.
 */
#pragma once

#include "engine/Core/Format.h"
#include "engine/Scene/DrawList.h"
#include "engine/Scene/World.h"
#include "engine/Services/EvenFonts.h"
#include "engine/Services/MemoryPreferences.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Services/StringTables.h"
#include "engine/Ui/Widgets.h"
#include "platform/Headless/MemoryAssets.h"

#include <gmock/gmock.h>

namespace Engine {

/// A world with the widgets, a few sprites and strings, and fonts in which a Latin letter is half an em wide.
class UiTest : public testing::Test, private ILog {
protected:
    // The services and widget tags have to be in place before Show builds the first layout.
    UiTest() {
        m_World.Provide<IFonts>(m_Fonts);
        m_World.Provide<IStringTables>(m_Strings);
        RegisterWidgets(m_World.layouts());
    }
    // A test that provokes an error must take it out of m_Errors before it ends.
    ~UiTest() override { EXPECT_THAT(m_Errors, testing::IsEmpty()); }

    /// Builds the elements on a canvas and runs their first frame.
    void Show(const std::string& elements) {
        // Each call defines "Screen" anew. A test that calls Show repeatedly destroys the scene in
        // between, or a lookup could find nodes of the earlier one.
        m_World.layouts().Define("Screen", "<Canvas>" + elements + "</Canvas>");
        m_World.Instantiate("Screen");
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_World.Advance(1.0f / 60);
    }

    Node& NodeNamed(std::string_view path) { return m_World.root().Require(path); }
    template <typename T>
    T& Widget(std::string_view path) {
        return *NodeNamed(path).Get<T>();
    }
    Input& input() { return m_World.input(); }
    Vec2 MiddleOf(std::string_view path) { return NodeNamed(path).screenRect().center(); }

    // Press and release fall into different frames, so widgets get a frame to react to each.
    void Tap(Vec2 point) {
        input().PointerDown(0, point);
        Frames(1);
        input().PointerUp(0, point);
        Frames(1);
    }
    void Tap(std::string_view path) { Tap(MiddleOf(path)); }
    /// Moves a finger evenly over some frames, and lifts it after it has rested for some more.
    void Drag(Vec2 from, Vec2 by, int frames, int restingFrames = 0) {
        input().PointerDown(0, from);
        for (int i = 1; i <= frames; ++i) {
            // Measured from the start rather than added up, so the last step lands on from + by:
            // -60 over 3 frames goes -20, -40, -60.
            input().PointerMove(0, from + by * (float(i) / float(frames)));
            Frames(1);
        }
        Frames(restingFrames);
        // No frame follows the lift, so the caller can still read the speed or overshoot of that
        // moment.
        input().PointerUp(0, from + by);
    }

    // Returns copies of the shapes of one kind in drawing order, so a result can be kept and
    // compared with a later one.
    template <typename Shape>
    std::vector<Shape> Drawn() {
        DrawList list;
        m_World.BuildDrawList(list);
        std::vector<Shape> shapes;
        for (const DrawItem& item : list.items)
            if (const Shape* shape = std::get_if<Shape>(&item.shape)) shapes.push_back(*shape);
        return shapes;
    }

    // Members are built from here down and destroyed in reverse. The error list comes first
    // because Write may be called as long as the members below exist; the world comes last because
    // it uses the others.
    std::vector<std::string> m_Errors;
    Platform::MemoryAssets m_Assets = MakeAssets();
    MemoryPreferences m_Preferences;
    FrameLoop m_Loop{*this};
    SpriteCatalog m_Sprites{m_Assets};
    StringTables m_Strings{m_Assets, m_Preferences, *this};
    EvenFonts m_Fonts;
    // The fixed seed makes runs repeatable.
    World m_World{m_Loop, m_Assets, m_Sprites, Random(1)};

private:
    // Static because it runs while the fixture's members are still being built.
    static Platform::MemoryAssets MakeAssets() {
        const auto sprite = [](const char* name, int x, int width, int height) {
            // Doubled braces stand for single ones in the formatted JSON. The sprites lie side by
            // side on one page, each starting where the last one ends: 0, 100 and 160.
            return Format(R"("{0}": {{"page": "Page.png", "atlas": "Page", "rect": [{1},0,{2},{3}], "size": [{2},{3}],
                                     "border": [0,0,0,0], "pivot": [0.5,0.5]}})",
                          name, x, width, height);
        };
        Platform::MemoryAssets assets;
        assets.Add("sprites.json", "{" + sprite("Coin", 0, 100, 50) + "," + sprite("Key", 100, 60, 60) + "," +
                                       sprite("Key_Pressed", 160, 60, 60) + "}");
        assets.Add("layouts/Theme.xml", R"(<Theme><Layers names="Default, UI, Overlay"/></Theme>)");
        assets.Add("strings/UI/ui.json", R"({"HEARTS": {"en": "{0} hearts", "ja": "ハート{0}こ"}})");
        return assets;
    }

    void Write(LogLevel level, std::string_view text) override {
        if (level == LogLevel::Error) m_Errors.emplace_back(text);
    }
};

} // namespace Engine
