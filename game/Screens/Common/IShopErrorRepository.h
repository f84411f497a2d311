#pragma once

#include <string>

namespace Orlep {

/// The texts of the shop's error dialog. Choose them, then open ModalIndex::ShopError.
class IShopErrorRepository {
public:
    virtual ~IShopErrorRepository() = default;

    virtual const std::string& title() const = 0;
    virtual const std::string& message() const = 0;
    /// Says that a purchase did not go through.
    virtual void SetCancelMessage() = 0;
    /// Takes localised texts.
    virtual void SetMessage(std::string title, std::string message) = 0;
};

} // namespace Orlep
