#pragma once

#include <string>

namespace Orlep {

/// The localised texts of ModalIndex::ShopError. Set them, then open the dialog.
class IShopErrorRepository {
public:
    virtual ~IShopErrorRepository() = default;

    virtual const std::string& title() const = 0;
    virtual const std::string& message() const = 0;
    /// The texts for a purchase that did not go through.
    virtual void SetCancelMessage() = 0;
    virtual void SetMessage(std::string title, std::string message) = 0;
};

} // namespace Orlep
