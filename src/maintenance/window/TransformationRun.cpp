// The window's bill lists, the choice of bills and the transfer into the paired company.
#include "maintenance/window/FrmtransactionTransformation.h"

#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

namespace {
// The bill's amount, kept beside the text that shows it.
constexpr int kAmountRole = Qt::UserRole + 1;
}  // namespace

void FrmtransactionTransformation::wireSelection()
{
    connect(Tabtrans, &QTabBar::currentChanged, this, [this] { fillTypes(kind()); });
    connect(cboSourceVoucher, &QComboBox::currentIndexChanged, this, &FrmtransactionTransformation::ListSource);
    // The from date relists; the to date is read at the next listing.
    connect(dtpVchDate, &QDateEdit::dateChanged, this, &FrmtransactionTransformation::ListSource);
    // Fires for any change to an entry, its check mark included, which is why code that changes
    // many entries blocks the list's signals first.
    connect(lstSource, &QListWidget::itemChanged, this, [this] { showSelected(); });
    connect(chkCheckAll, &QCheckBox::toggled, this, [this](bool on) {
        // Without the block each changed row would fire itemChanged and add up the whole list
        // again; the total is worked out once afterwards. The rows still repaint, as the block
        // silences the list widget and not its model.
        lstSource->blockSignals(true);
        for (int i = 0; i < lstSource->count(); ++i)
            lstSource->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        lstSource->blockSignals(false);
        showSelected();
    });
    // Copies the checked bills and leaves the source list as it is. clone() carries the item data
    // along, so the bill id and the amount under kAmountRole stay available to SaveInOwnCompany
    // and GetBillAmountDestination.
    connect(cmdTransfer, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lstSource->count(); ++i)
            if (lstSource->item(i)->checkState() == Qt::Checked)
                lstDestimation->addItem(lstSource->item(i)->clone());
        for (int i = 0; i < lstDestimation->count(); ++i)
            lstDestimation->item(i)->setFlags(lstDestimation->item(i)->flags() & ~Qt::ItemIsUserCheckable);
        Label4->setText(fig::amount(GetBillAmountDestination()));
        // Locked once the destination list holds anything: SaveInOwnCompany passes a single source
        // type for all its entries, so bills of two types must not mix there.
        cboSourceVoucher->setEnabled(lstDestimation->count() == 0);
    });
    // A double click or Enter shows the whole line.
    connect(lstDestimation, &QListWidget::itemActivated, this, [](QListWidgetItem* item) { sd::MsgBox(item->text()); });
    connect(cmdTransferToCompany, &QPushButton::clicked, this, &FrmtransactionTransformation::TransferToCompany);
    connect(cmdverifyledger, &QPushButton::clicked, this, &FrmtransactionTransformation::VerifyLedger);
    // Sets a flag and no more; the run notices it when it next asks the cancelled callback made in
    // runLog.
    connect(cmdStop, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    connect(cmdApply, &QPushButton::clicked, this, &FrmtransactionTransformation::SaveInOwnCompany);
    connect(CmdDeleteSource, &QPushButton::clicked, this, &FrmtransactionTransformation::DeleteSourceVouchers);
    // What makes the pairing's boxes differ from what is saved.
    const auto changed = [this] { dirty_ = true; };
    // activated and textEdited come from the user's own actions and not from values set by code,
    // so filling the boxes does not mark the pairing as changed.
    for (QComboBox* box : {cboCompanyDisp, cboItems, cboTaxMode, cboShortKey, cbo})
        connect(box, &QComboBox::activated, this, changed);
    for (QLineEdit* box : {txtPRateDiscount, txtSRateDiscount, txtMRPDiscount})
        connect(box, &QLineEdit::textEdited, this, changed);
}

// Index 1 is Purchase; any other index, also -1 when no tab is current, counts as Sales.
transform::BillKind FrmtransactionTransformation::kind() const
{
    return Tabtrans->currentIndex() == 1 ? transform::BillKind::Purchase : transform::BillKind::Sales;
}

void FrmtransactionTransformation::fillTypes(transform::BillKind k)
{
    const bool sales = k == transform::BillKind::Sales;
    cboTaxMode->setVisible(sales);
    lblTaxMode->setVisible(sales);
    lstSource->clear();
    try {
        const auto rows = sd::gcnCompany().rows(
            QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID = ? ORDER BY VchType"),
            {sales ? QStringLiteral("Sales") : QStringLiteral("Purchase")});
        for (QComboBox* box : {cboDestination, cboSourceVoucher}) {
            // Blocked because refilling the source box would set off ListSource through
            // currentIndexChanged; it is called once at the end instead.
            box->blockSignals(true);
            box->clear();
            for (const sd::Row& r : rows)
                box->addItem(r.text(QStringLiteral("VchType")), r.id(QStringLiteral("VchTypeID")));
            // With no types the index is -1, currentData() is invalid and ListSource stops with an
            // empty list and zero totals.
            box->setCurrentIndex(box->count() > 0 ? 0 : -1);
            box->blockSignals(false);
        }
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
    ListSource();
}

// Rebuilds the list with every bill unchecked, so an earlier choice is lost on each call. Both
// totals are set to zero first and stay so when there is no type or no company connection.
void FrmtransactionTransformation::ListSource()
{
    lstSource->clear();
    txttotVal->setText(fig::amount(0));
    txtSelVal->setText(fig::amount(0));
    const QVariant type = cboSourceVoucher->currentData();
    if (!type.isValid() || !sd::hasCompanyConnection())
        return;
    try {
        // Setting the data and the check state of an item would otherwise fire itemChanged and
        // recompute the selected total. The block has to be lifted on the error path as well, or
        // later ticks would go unnoticed.
        lstSource->blockSignals(true);
        for (const transform::ListedBill& b :
             transform::ListBills(sd::gcnCompany(), kind(), cboSourceVoucher->currentText(), dtpVchDate->date(), dtpto->date())) {
            auto* item = new QListWidgetItem(b.text, lstSource);
            item->setData(Qt::UserRole, b.id);
            item->setData(kAmountRole, b.amount);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        lstSource->blockSignals(false);
    } catch (const sd::DbError& e) {
        lstSource->blockSignals(false);
        sd::ShowError(e.message());
    }
    txttotVal->setText(fig::amount(GetBillAmount(false)));
}

double FrmtransactionTransformation::GetBillAmount(bool blnCheckedonly) const
{
    double total = 0;
    for (int i = 0; i < lstSource->count(); ++i)
        if (!blnCheckedonly || lstSource->item(i)->checkState() == Qt::Checked)
            total += lstSource->item(i)->data(kAmountRole).toDouble();
    return total;
}

double FrmtransactionTransformation::GetBillAmountDestination() const
{
    double total = 0;
    for (int i = 0; i < lstDestimation->count(); ++i)
        total += lstDestimation->item(i)->data(kAmountRole).toDouble();
    return total;
}

void FrmtransactionTransformation::showSelected() { txtSelVal->setText(fig::amount(GetBillAmount(true))); }

void FrmtransactionTransformation::askTarget()
{
    // The box opens with the present selected total. Cancelling gives no value and leaves the
    // choice untouched; text that does not parse as a figure is refused with a message.
    const auto answer = sd::InputBox(QStringLiteral("Pease enter value of transactoin"), windowTitle(), txtSelVal->text());
    if (!answer)
        return;
    double target = 0;
    if (!fig::parse(*answer, target)) {
        sd::MsgBox(fig::notANumber(*answer, QStringLiteral("the value")), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    SelectToTarget(target);
}

void FrmtransactionTransformation::SelectToTarget(double target)
{
    // Has to come first: if the box was on, its toggled handler unchecks every bill, which would
    // wipe the choice made below.
    chkCheckAll->setChecked(false);
    QVector<double> amounts;
    for (int i = 0; i < lstSource->count(); ++i)
        amounts << lstSource->item(i)->data(kAmountRole).toDouble();
    // The answer is read by position, so entry i must belong to list row i; amounts is built in
    // row order for that reason.
    const QVector<bool> chosen = transform::SelectBills(amounts, target);
    lstSource->blockSignals(true);
    for (int i = 0; i < lstSource->count(); ++i)
        lstSource->item(i)->setCheckState(chosen[i] ? Qt::Checked : Qt::Unchecked);
    lstSource->blockSignals(false);
    showSelected();
}

QVector<qint64> FrmtransactionTransformation::chosenBills() const
{
    QVector<qint64> ids;
    for (int i = 0; i < lstSource->count(); ++i)
        if (lstSource->item(i)->checkState() == Qt::Checked)
            ids << lstSource->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

QString FrmtransactionTransformation::destName() const { return cboCompanyDisp->currentText(); }

transform::RunLog FrmtransactionTransformation::runLog()
{
    // The callbacks process events, and the window may be destroyed meanwhile. The QPointer is
    // null from then on: line does nothing and cancelled reports true, which tells the run to
    // stop.
    const QPointer<FrmtransactionTransformation> self(this);
    transform::RunLog log;
    log.line = [self](const QString& text) {
        if (!self)
            return;
        self->lstDestimation->addItem(text);
        self->lstDestimation->scrollToBottom();
        // The window stays painted and Cancel is heard between the run's pieces of work.
        QCoreApplication::processEvents();
    };
    log.cancelled = [self] {
        QCoreApplication::processEvents();
        return !self || self->cancelled_;
    };
    return log;
}

void FrmtransactionTransformation::TransferToCompany()
{
    // SaveSettings comes before the other checks, so the pairing is already stored even when one
    // of them, or the question, ends the transfer.
    if (running_ || !SaveSettings())
        return;
    if (cboDestination->currentIndex() < 0) {
        sd::MsgBox(QStringLiteral("Please choose Destination voucher type"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    // A transfer into this company itself would copy its bills twice and rewrite its own masters.
    if (cboCompanyDisp->currentIndex() <= 0 || cbocompany->currentText().compare(gstrDatabaseName, Qt::CaseInsensitive) == 0) {
        sd::MsgBox(QStringLiteral("Source and Destination companies are same"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    if (sd::MsgBox(QStringLiteral("Do you want to migrate ") + cboSourceVoucher->currentText() +
                       QStringLiteral(" of this company to ") + destName() + QStringLiteral(" ( Voucher types as per settings) "),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    transform::CopyRun run;
    run.kind = kind();
    run.sourceType = cboSourceVoucher->currentData().toLongLong();
    run.items = transform::itemClassOf(cboItems->currentText());
    run.discounts = {fig::value(txtPRateDiscount->text()), fig::value(txtSRateDiscount->text()),
                     fig::value(txtMRPDiscount->text())};
    const auto dest = transform::OpenDestination(cbocompany->currentText());
    if (!dest)
        return;
    // Taken once before the run: events are processed while it works, so ticks changed meanwhile
    // do not alter the set that the masters and the bills share.
    const QVector<qint64> bills = chosenBills();
    const QPointer<FrmtransactionTransformation> self(this);
    running_ = true;
    // Cleared here so that a Cancel left over from an earlier run does not stop this one.
    cancelled_ = false;
    cmdTransferToCompany->setEnabled(false);
    cmdStop->setEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const transform::RunLog log = runLog();
    sd::Db& src = sd::gcnCompany();
    // The masters go first and the bills last; the same log object links the three steps to the
    // list and to Cancel.
    transform::MigrateMasters(src, *dest, run.kind, bills, log);
    transform::VerifyMasters(src, *dest, log);
    transform::MigrateBills(src, *dest, run, bills, log);
    // The pointer belongs to the whole application, so it is restored before the test whether the
    // window still exists. Members may be touched only past that test.
    QApplication::restoreOverrideCursor();
    if (!self)
        return;
    running_ = false;
    cmdTransferToCompany->setEnabled(true);
    cmdStop->setEnabled(false);
    if (cancelled_)
        sd::ShowInfo(QStringLiteral("The transfer was stopped. The bills copied before it stopped are in %1 whole.").arg(destName()));
    else
        sd::MsgBox(QStringLiteral("Transaction Export completed. Go to Destination company and open command window and click "
                                  "'update migrated' button to finalise the migration. "),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
}

void FrmtransactionTransformation::VerifyLedger()
{
    // Stays out of the way of a running transfer, which writes its lines to the same list.
    if (running_)
        return;
    const auto dest = transform::OpenDestination(cbocompany->currentText());
    if (!dest)
        return;
    cmdverifyledger->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    transform::VerifyMasters(sd::gcnCompany(), *dest, runLog());
    QApplication::restoreOverrideCursor();
    lstDestimation->setEnabled(true);
    cmdverifyledger->setEnabled(true);
}
