#pragma once

#include <string>

namespace Orlep {

/// One announcement: a key of the table "UI", and the number for its placeholder.
struct CommonTextData {
    std::string textKey;
    int num = 0;
};

} // namespace Orlep
