/*
 * Holds at most one message between the opener that sets it and the dialog that answers it.
 */
#pragma once

#include "game/Save/IConfirmRepository.h"

#include <optional>
#include <stdexcept>

namespace Orlep {

class ConfirmRepository final : public IConfirmRepository {
public:
    void SetInfo(ConfirmInfo modalInfo) override { m_ModalInfo = std::move(modalInfo); }
    // The reference is good only until the next SetInfo or Reset.
    const ConfirmInfo& Get() const override {
        if (!m_ModalInfo) throw std::logic_error("モーダルの情報が設定されていません");
        return *m_ModalInfo;
    }
    void Reset() override { m_ModalInfo.reset(); }

private:
    std::optional<ConfirmInfo> m_ModalInfo;
};

} // namespace Orlep
