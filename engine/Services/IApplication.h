#pragma once

#include "engine/Core/Stream.h"

#include <string>

namespace Engine {

/// The running program: where it keeps things, and what the system tells it.
class IApplication {
public:
    virtual ~IApplication() = default;

    /// Such as "1.0.0".
    virtual const std::string& version() const = 0;

    /// The folder of the player's files, without a final slash.
    virtual const std::string& persistentDataPath() const = 0;

    /// The folder of the developer tools' files, two levels below the persistent one.
    virtual const std::string& dataPath() const = 0;

    /// Whether the debug menus may be opened.
    virtual bool isDeveloper() const = 0;

    /// True on going to the background, false on coming back. No frames run in between.
    virtual Stream<bool> onPause() = 0;

    /// False just before a pause, true just before its end.
    virtual Stream<bool> onFocus() = 0;

    /// Published once, while the scene is still whole, unless a handler keeps the program open.
    virtual Stream<> onQuit() = 0;
    /// From a handler of onQuit: the program goes on instead of ending, as if nobody had asked it to.
    virtual void KeepOpen() = 0;

    /// True throughout the frame in which the back key went down.
    virtual bool wasBackKeyPressed() const = 0;

    /// Ends the program when this frame is over.
    virtual void Quit() = 0;
};

} // namespace Engine
