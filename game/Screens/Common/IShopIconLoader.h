#pragma once

#include "engine/Core/Task.h"

namespace Orlep {

/// The pictures of the shop's items, which a dialog that shows them has made ready before it opens.
class IShopIconLoader {
public:
    virtual ~IShopIconLoader() = default;

    /// Finishes once the shop's icons can be had, ready at some size. Fails when they cannot be had.
    virtual Engine::Task<> PreLoad() = 0;
};

} // namespace Orlep
