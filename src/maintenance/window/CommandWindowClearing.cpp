// The console's clearing of transactions and its patch of duplicate batches within items: thin
// callers of the maintenance engine.
#include "maintenance/window/frmCommandWindow.h"

#include "core/db/Connections.h"
#include "maintenance/engine/ClearTransactions.h"
#include "maintenance/engine/DuplicateBatches.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QPushButton>

void frmCommandWindow::clearTransactions(maintenance::ClearKind kind)
{
    sd::MsgBox(maintenance::ClearNotice(), sd::MsgButtons::Ok, sd::MsgIcon::Critical, QStringLiteral("StoreDesk administrative console"));
    if (!passwordPrompt || !passwordPrompt()) {
        sd::MsgBox(QStringLiteral("Authentication failed"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    if (!asked(maintenance::ClearQuestion()))
        return;
    // The button stays off while any variant runs, and comes back whatever the outcome.
    cmdClearTransactions->setEnabled(false);
    runLogged(maintenance::ClearCaption(kind), [&] {
        const maintenance::RepairResult r = withProgress(maintenance::ClearCaption(kind), [&](const maintenance::RepostProgress& p) {
            return maintenance::ClearTransactions(sd::gcnCompany(), kind, p);
        });
        if (r.ok() && maintenance::ClearChecksDatabase(kind))
            dbCheck();
        tellRepair(r, maintenance::ClearDoneWord());
    });
    cmdClearTransactions->setEnabled(true);
}

void frmCommandWindow::patchDuplicateBatches()
{
    if (!asked(QStringLiteral("Do you want to Patch Duplicate Batch")))
        return;
    runLogged(QStringLiteral("Find and Patch Duplicate Batches (Items)"),
              [&] { tellRepair(maintenance::PatchDuplicateBatches(sd::gcnCompany()), QStringLiteral("Done")); });
}
