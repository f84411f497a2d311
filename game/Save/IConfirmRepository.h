#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Orlep {

/// What the confirm dialog shows, and what it does with the answer.
struct ConfirmInfo {
    enum class Type { Empty, Ok, YesNo };

    Type type = Type::Empty;
    std::string title{};
    std::string info{};
    std::function<void()> yesCallback{};
    std::function<void()> noCallback{}; ///< Also runs when the dialog is dismissed.
};

/// The one slot from which the confirm dialog takes its content. Set it, then push ModalIndex::Confirm.
class IConfirmRepository {
public:
    virtual ~IConfirmRepository() = default;

    virtual void SetInfo(ConfirmInfo modalInfo) = 0;
    /// Raises an error when nothing is stored.
    virtual const ConfirmInfo& Get() const = 0;
    virtual void Reset() = 0;

    void Set(std::string title, std::string info, std::function<void()> yesCallback = {},
             std::function<void()> noCallback = {}) {
        const auto type = yesCallback && noCallback ? ConfirmInfo::Type::YesNo : ConfirmInfo::Type::Ok;
        SetInfo({type, std::move(title), std::move(info), std::move(yesCallback), std::move(noCallback)});
    }
};

} // namespace Orlep
