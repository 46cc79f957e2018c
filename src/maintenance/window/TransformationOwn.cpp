// The window's own-company "Save" and the deletion of the checked source bills.
#include "maintenance/engine/OwnCompany.h"
#include "maintenance/window/FrmtransactionTransformation.h"

#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace {
// Reads a list widget into id and text pairs, in row order: the id comes from Qt::UserRole, the
// text is what the list shows. With checkedOnly false the check marks are ignored.
QVector<transform::ListedId> entriesOf(const QListWidget* list, bool checkedOnly)
{
    QVector<transform::ListedId> out;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (!checkedOnly || item->checkState() == Qt::Checked)
            out.push_back({item->data(Qt::UserRole).toLongLong(), item->text()});
    }
    return out;
}
}  // namespace

void FrmtransactionTransformation::SaveInOwnCompany()
{
    if (running_ || !sd::hasCompanyConnection())
        return;
    if (cboDestination->currentIndex() < 0) {
        sd::MsgBox(QStringLiteral("Please check destination voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    if (kind() == transform::BillKind::Purchase) {
        sd::MsgBox(QStringLiteral("Sorry Purchase canot be Transferred"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    sd::Db& db = sd::gcnCompany();
    transform::OwnTarget target;
    // The target is looked up before running_ is set, so a database error here can return with no
    // state to put back.
    try {
        target = transform::OwnTargetOf(db, cboSourceVoucher->currentData().toLongLong(), cboDestination->currentText());
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
        return;
    }
    running_ = true;
    cmdApply->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const transform::OwnRunResult r =
        transform::ResaveBills(db, cboSourceVoucher->currentData().toLongLong(), target, entriesOf(lstDestimation, false));
    QApplication::restoreOverrideCursor();
    running_ = false;
    cmdApply->setEnabled(true);
    // A non-empty stoppedAt is reported first, and a refused run ends here without a message.
    // Otherwise the count comes from r.done, so three saved bills read "3 bill(s) saved as" and
    // the target's name.
    if (!r.stoppedAt.isEmpty())
        sd::MsgBox(transform::StoppedText(r, false), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    else if (!r.refused)
        sd::ShowInfo(QStringLiteral("%1 bill(s) saved as %2.").arg(r.done.size()).arg(target.name));
}

void FrmtransactionTransformation::DeleteSourceVouchers()
{
    if (running_ || !sd::hasCompanyConnection())
        return;
    const QVector<transform::ListedId> chosen = entriesOf(lstSource, true);
    // Filled by the same test and in the same order as chosen, so position n means the same bill
    // in both. With list rows 1 and 4 checked, index 1 from the engine leads to rows[1], which is
    // list row 4.
    QVector<int> rows;
    for (int i = 0; i < lstSource->count(); ++i)
        if (lstSource->item(i)->checkState() == Qt::Checked)
            rows << i;
    // Handed to DeleteBills as a callback, so the engine decides when the question is put. No is
    // preselected, and anything but Yes counts as No.
    const auto asked = [] {
        return sd::MsgBox(QStringLiteral(" Do you want to delete Selected/Checked Source Vouchers. You wont be able to "
                                         "retrore it. take backups necessary"),
                          sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes;
    };
    running_ = true;
    const transform::OwnRunResult r = transform::DeleteBills(
        sd::gcnCompany(), kind(), cboSourceVoucher->currentData().toLongLong(), dtpVchDate->date(), chosen, asked, [&](int index) {
            // Marks the entry in place; taking the row out would shift the later row numbers held
            // in rows.
            QListWidgetItem* item = lstSource->item(rows[index]);
            item->setText(item->text() + QStringLiteral("DELETED"));
        });
    running_ = false;
    if (!r.stoppedAt.isEmpty())
        sd::MsgBox(transform::StoppedText(r, true), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
}
