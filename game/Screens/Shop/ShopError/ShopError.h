/*
 * Carries the title and message of a shop failure to the dialog that shows them. The sender first
 * stores both in the repository and then pushes the dialog, which reads them when it begins. The
 * two share nothing else, so a push without a new message shows the stored one again.
 */
#pragma once

#include "game/Screens/Common/IShopErrorRepository.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Shop/ShopError/ShopErrorPresenter.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

// Holds a single pair of texts: a new message replaces the last one, and the dialog does not clear
// it on closing.
class ShopErrorRepository final : public IShopErrorRepository {
public:
    explicit ShopErrorRepository(ILocalizeController& localize) : m_Localize(localize) {}

    const std::string& title() const override { return m_Title; }
    const std::string& message() const override { return m_Message; }
    void SetCancelMessage() override {
        // The texts are looked up at the time of the call and stored as strings, so a later change
        // of language does not reach them.
        SetMessage(m_Localize.GetEntry("Shop", "STR_SHOP_PURCHASE_ERROR"),
                   m_Localize.GetEntry("Shop", "STR_SHOP_PURCHASE_ERROR_DESC"));
    }
    void SetMessage(std::string title, std::string message) override {
        m_Title = std::move(title);
        m_Message = std::move(message);
    }

private:
    ILocalizeController& m_Localize;
    std::string m_Title;
    std::string m_Message;
};

/// Says that a purchase failed, or that an offer could not be prepared.
class ShopError final : public ModalBase {
public:
    ShopError(const ScreenContext& context, IShopErrorPresenter& presenter, const IShopErrorRepository& repository)
        : ModalBase(context, ModalIndex::ShopError, presenter), m_Presenter(presenter), m_Repository(repository) {
        DismissOn(presenter.onClose());
    }

    Task<> Begin() override { return m_Presenter.Open(m_Repository.title(), m_Repository.message()); }

private:
    IShopErrorPresenter& m_Presenter;
    const IShopErrorRepository& m_Repository;
};

} // namespace Orlep
