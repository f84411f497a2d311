/*
 * Limits both fields to the lengths of a code and works out the import button's state again on
 * each change of either. A click reads the texts as they are at that moment.
 */
#include "game/Screens/Account/Handover/Import/MigrationImportView.h"

#include "engine/Core/Utf8.h"
#include "game/Server/CloudRecords.h"

namespace Orlep {
namespace {

bool IsFull(const TextField& field) {
    // cmp_equal compares by value even when one side is signed and the other is not.
    return std::cmp_equal(Utf8::Length(field.text()), field.characterLimit());
}

} // namespace

MigrationImportView::MigrationImportView(Node& node) : DismissibleView(node) {
    m_UserIdInput.SetCharacterLimit(PlayerIdLength);
    m_PasswordInput.SetCharacterLimit(MigrationPasswordLength);
    Listen(Merge(m_UserIdInput.onValueChanged(), m_PasswordInput.onValueChanged()), [this] { SetButtonState(); });
    // No change has been published yet, so the first state is set by hand.
    SetButtonState();
}

Stream<MigrationCodeData> MigrationImportView::onImport() {
    return m_ImportButton.onClick().Select(
        [this] { return MigrationCodeData{m_UserIdInput.text(), m_PasswordInput.text()}; });
}

void MigrationImportView::SetButtonState() {
    m_ImportButton.SetInteractable(IsFull(m_UserIdInput) && IsFull(m_PasswordInput));
}

} // namespace Orlep
