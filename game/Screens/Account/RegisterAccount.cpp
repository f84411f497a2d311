/*
 * Tells the container which classes serve the account's dialogs. Each dialog is added as an
 * IModal, next to the presenter and any repository that goes with it. The handover dialogs also
 * rely on AccountKeeper and the message services, which are added in RegisterAccount and not in
 * RegisterHandover.
 */
#include "game/Screens/Account/RegisterAccount.h"

#include "game/Save/AccountKeeper.h"
#include "game/Screens/Account/Deletion/Finish/DeleteAccountFinish.h"
#include "game/Screens/Account/Deletion/Input/DeleteAccountInput.h"
#include "game/Screens/Account/Deletion/Input/DeleteAccountInputPresenter.h"
#include "game/Screens/Account/Deletion/Question/DeleteAccountQuestions.h"
#include "game/Screens/Account/Deletion/Running/DeleteAccountRunning.h"
#include "game/Screens/Account/Handover/Cancel/MigrationCancel.h"
#include "game/Screens/Account/Handover/Explain/MigrationExplain.h"
#include "game/Screens/Account/Handover/Import/MigrationImport.h"
#include "game/Screens/Account/Handover/Import/MigrationImportPresenter.h"
#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Account/Handover/Top/MigrationTop.h"
#include "game/Screens/Account/Handover/Transfer/MigrationTransfer.h"
#include "game/Screens/Account/Handover/Transfer/MigrationTransferPresenter.h"
#include "game/Screens/Account/Message/MigrationMessage.h"
#include "game/Screens/Account/Message/MigrationMessagePresenter.h"
#include "game/Screens/Account/Message/MigrationMessageRepository.h"

namespace Orlep {

void RegisterAccount(Container& scope) {
    scope.Add<AccountKeeper>();

    // One class under two types: it is shown as a modal, while the handover dialogs listen to it
    // as IMigrationMessage. Both types must lead to the same object, or those listeners would miss
    // the closing.
    scope.Add<MigrationMessage, IModal, IMigrationMessage>();
    scope.Add<MigrationMessagePresenter, IMigrationMessagePresenter>();
    scope.Add<MigrationMessageRepository, IMigrationMessageRepository>();

    scope.Add<DeleteAccountOption, IModal>();
    // Added under its own class alone. IQuestionPresenter is shared by several presenters and
    // would not say which layout is meant.
    scope.Add<DeleteAccountOptionPresenter>();
    scope.Add<DeleteAccountCaution, IModal>();
    scope.Add<DeleteAccountCautionPresenter>();
    scope.Add<DeleteAccountInput, IModal>();
    scope.Add<DeleteAccountInputPresenter, IDeleteAccountInputPresenter>();
    scope.Add<DeleteAccountRunning, IModal>();
    scope.Add<DeleteAccountRunningPresenter>();
    scope.Add<DeleteAccountFinish, IModal>();
    scope.Add<DeleteAccountFinishPresenter, IDeleteAccountFinishPresenter>();
}

void RegisterHandover(Container& scope) {
    // The handover dialogs keep a reference to this context, so it has to live as long as they do.
    scope.Add<MigrationContext>();
    scope.Add<MigrationTop, IModal>();
    scope.Add<MigrationTopPresenter, IMigrationTopPresenter>();
    scope.Add<MigrationExplain, IModal>();
    scope.Add<MigrationExplainPresenter>();
    scope.Add<MigrationTransfer, IModal>();
    scope.Add<MigrationTransferPresenter, IMigrationTransferPresenter>();
    // MigrationTransfer reads the code from here each time it begins, so the code must be stored
    // before that dialog opens.
    scope.Add<MigrationTransferRepository, IMigrationTransferRepository>();
    scope.Add<MigrationCancel, IModal>();
    scope.Add<MigrationCancelPresenter>();
    scope.Add<MigrationImport, IModal>();
    scope.Add<MigrationImportPresenter, IMigrationImportPresenter>();
}

} // namespace Orlep
