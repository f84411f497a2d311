#pragma once

namespace Orlep {

/// Which timed offer ModalIndex::ShopReturn shows. Its opener sets `active`, and every way out clears it.
class IShopReturnRepository {
public:
    enum class ReturnType { Bargain, Recommend };

    virtual ~IShopReturnRepository() = default;

    virtual ReturnType type() const = 0;
    virtual bool active() const = 0;
    virtual void Set(ReturnType type) = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace Orlep
