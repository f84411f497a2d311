#pragma once

namespace Orlep {

/// Which timed offer ModalIndex::ShopReturn shows, and whether it is open.
class IShopReturnRepository {
public:
    enum class ReturnType { Bargain, Recommend };

    virtual ~IShopReturnRepository() = default;

    virtual ReturnType type() const = 0;
    /// Set by the opener, and cleared by the dialog when it closes.
    virtual bool active() const = 0;
    virtual void Set(ReturnType type) = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace Orlep
