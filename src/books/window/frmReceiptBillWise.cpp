/*
 * Lets the user spread a saved voucher's amount over the open bills of its party, and hands the
 * result to books::BillWise to be recorded. ShowBillWiseSettlement first checks that there is
 * something to settle, then gives the dialog its voucher, then its bills, and runs it. bills_ is
 * the working copy: grid row r shows bills_[r], one spare row follows, and the signal handlers
 * copy typed amounts back, so the total is taken from bills_ and not from the cells. loading_
 * keeps those handlers quiet while code fills the grid. The engine's answer to a save decides
 * whether the dialog closes, stays open or lists the bills afresh.
 */
#include "books/window/frmReceiptBillWise.h"

#include "books/Accounts.h"
#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using books::ui::cell;
using books::ui::setCell;

namespace {
// Holds the one runner shared by all dialogs of this class. Being a local static, it is built on
// first use, so setRunner may be called at any point of the start-up.
frmReceiptBillWise::Runner& runnerSlot()
{
    static frmReceiptBillWise::Runner r;
    return r;
}
}  // namespace

// Hands back the runner that was in place, so a caller can restore it afterwards. An empty runner
// brings the normal modal run back.
frmReceiptBillWise::Runner frmReceiptBillWise::setRunner(Runner runner)
{
    Runner old = std::move(runnerSlot());
    runnerSlot() = std::move(runner);
    return old;
}

void frmReceiptBillWise::run()
{
    if (runnerSlot())
        runnerSlot()(*this);
    else
        exec();
}

frmReceiptBillWise::frmReceiptBillWise(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceiptBillWise"));
    setWindowTitle(QStringLiteral("Payments / Receipts"));
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    txtVchNo = label("txtVchNo");
    txtVchType = label("txtVchType");
    dtpinvDate = label("dtpinvDate");
    txtBillAmount = label("txtBillAmount");
    txtBalance = label("txtBalance");
    txtOldSettlement = new QPlainTextEdit(this);
    txtOldSettlement->setObjectName(QStringLiteral("txtOldSettlement"));
    txtOldSettlement->setReadOnly(true);
    txtOldSettlement->setFont(QFont(QStringLiteral("Courier New")));
    msg = new QTableWidget(1, 7, this);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setHorizontalHeaderLabels({"No ", "Current Amount ", "VchType                    ", "Bill Amount  ",
                                    " BalanceAmount ", " Bill Number  ", "InvDate     "});
    msg->verticalHeader()->hide();
    msg->setToolTip(GridCellEditor::kKeyHelp);
    msgSetDet = new QTableWidget(0, 4, this);
    msgSetDet->setObjectName(QStringLiteral("msgSetDet"));
    msgSetDet->setHorizontalHeaderLabels({"InvDate         ", " Settled Amount ", "VchType       ", "VchNo   "});
    msgSetDet->verticalHeader()->hide();
    msgSetDet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgSetDet->setToolTip(GridCellEditor::kKeyHelp);
    // A child of the grid's viewport, so that it can lie over a cell and its position is counted
    // in the same coordinates as the cells.
    txtfloat = new QLineEdit(msg->viewport());
    txtfloat->setObjectName(QStringLiteral("txtfloat"));
    txtfloat->setAlignment(Qt::AlignRight);
    txtfloat->setMaxLength(13);
    // Digits with at most one point: "12.5" and an empty box pass, a minus sign does not, so no
    // negative amount can be typed here.
    txtfloat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), txtfloat));
    txtfloat->hide();
    cmdSave = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Dialog buttons are auto-default unless told otherwise, and Enter pressed while typing
    // amounts could then click Save or Close.
    cmdSave->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Vch No :"), this), 0, 0);
    head->addWidget(txtVchNo, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Vch Type"), this), 0, 2);
    head->addWidget(txtVchType, 0, 3);
    head->addWidget(new QLabel(QStringLiteral("Date"), this), 1, 0);
    head->addWidget(dtpinvDate, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("BillAmount"), this), 1, 2);
    head->addWidget(txtBillAmount, 1, 3);
    auto* v = new QVBoxLayout(this);
    v->addLayout(head);
    v->addWidget(new QLabel(QStringLiteral("Bills to Settle:"), this));
    v->addWidget(msg, 2);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(txtBalance);
    v->addLayout(total);
    v->addWidget(msgSetDet, 1);
    v->addWidget(new QLabel(QStringLiteral("Existing Settlement if Any :"), this));
    v->addWidget(txtOldSettlement, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    resize(720, 520);

    GridCellEditor::Attach(msg, [this](int) { return GridCellEditor::Editors{nullptr, txtfloat}; });
    GridCellEditor::Options o = GridCellEditor::GetOptions(msg);
    // Each row but the spare one stands for a bill in bills_; a row added by moving past the end
    // would have no bill behind it.
    o.addRowAtEnd = false;
    GridCellEditor::SetOptions(msg, o);
    // Entering the amount column of a bill shows that bill's earlier settlements below. The spare
    // row is beyond bills_ and is passed over.
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (loading_ || row < 0 || col != 1 || row >= bills_.size())
            return;
        fillbilldetails(bills_[row].AgeingID);
    });
    // textEdited comes only from the user's typing, not from setText. The amount goes into both
    // the cell and the bill at each keystroke, and must reach the bill before CalcTotal, which
    // adds up bills_.
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = GridCellEditor::EditingRow(msg);
        if (row < 0)
            return;
        setCell(msg, row, 1, text.left(13));
        if (row < bills_.size())
            bills_[row].Allocated = text.left(13);
        CalcTotal();
    });
    // Catches amounts that reach the cell by another way than typing in txtfloat.
    connect(msg, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (!loading_ && col == 1 && row < bills_.size())
            bills_[row].Allocated = cell(msg, row, 1);
    });
    // Keeps bills_ in step when rows are taken out of the grid, so the bill goes out of the
    // allocation with its row.
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (loading_)
            return;
        // Runs from the last row down so that the indexes still to come stay right. With rows 1
        // and 2 removed, bill 2 goes first, then bill 1; going upwards, the second step would hit
        // the former bill 3.
        for (int r = last; r >= first; --r)
            if (r < bills_.size())
                bills_.removeAt(r);
        // A filled voucher type in the last row means the spare row is gone, so a new one is
        // added.
        if (msg->rowCount() == 0 || !cell(msg, msg->rowCount() - 1, 2).isEmpty())
            msg->insertRow(msg->rowCount());
        CalcTotal();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveupdateTrans(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    mdlControlManager::ApplyWindowStyle(this);
}

frmReceiptBillWise::~frmReceiptBillWise()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Only keeps the voucher for the save and fills the header; the bills are fetched by
// fillPendingBills.
void frmReceiptBillWise::setVoucher(const books::SettlingVoucher& v, const QString& BillWiseDetails,
                                    const QString& IDPassString)
{
    voucher_ = v;
    txtVchNo->setText(v.VchNo);
    txtVchNo->setProperty("Tag", v.InvID);
    txtVchType->setText(QString::number(v.VchTypeID));
    dtpinvDate->setText(v.Date.toString(QStringLiteral("dd/MMM/yyyy")));
    txtBillAmount->setText(fig::amount(v.Amount));
    txtOldSettlement->setPlainText(BillWiseDetails);
    txtOldSettlement->setProperty("Tag", IDPassString);
}

// IDPassString carries amounts already allocated, in the form SaveupdateTrans builds for a reload:
// "AgeingID|amount/" for each bill. If the query fails, the assignment to bills_ is not reached,
// and the list held before is shown again.
void frmReceiptBillWise::fillPendingBills(qint64 LedgerID, const QString& IDPassString)
{
    ledger_ = LedgerID;
    try {
        bills_ = books::BillWise::fillPendingBills(*db_, LedgerID, IDPassString);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    showBills();
    if (!bills_.isEmpty())
        txtfloat->setText(bills_.first().Allocated);
}

// Rebuilds the grid from bills_, with one row more than there are bills: three bills give four
// rows. Column 0 is left to CalcTotal, which numbers the rows.
void frmReceiptBillWise::showBills()
{
    // The blocker below silences the table but not its model, so rowsRemoved still arrives when
    // the rows are cleared. Without this flag, that handler would empty bills_ before it is shown.
    loading_ = true;
    {
        const QSignalBlocker block(msg);
        msg->setRowCount(0);
        msg->setRowCount(bills_.size() + 1);
        for (int r = 0; r < bills_.size(); ++r) {
            const books::PendingBill& b = bills_[r];
            setCell(msg, r, 1, b.Allocated);
            setCell(msg, r, 2, b.VchType);
            setCell(msg, r, 3, fig::amount(b.BillAmount));
            setCell(msg, r, 4, fig::amount(b.Pending));
            setCell(msg, r, 5, b.InvNo);
            setCell(msg, r, 6, b.InvDate.toString(QStringLiteral("dd/MMM/yyyy")));
            books::ui::setRowData(msg, r, b.AgeingID);
        }
    }
    loading_ = false;
    CalcTotal();
}

// The old rows go first, so a failed query leaves an empty history and not that of the bill
// visited before.
void frmReceiptBillWise::fillbilldetails(qint64 AgeingID)
{
    msgSetDet->setRowCount(0);
    try {
        for (const books::BillSettlement& s : books::BillWise::fillbilldetails(*db_, AgeingID)) {
            const int r = msgSetDet->rowCount();
            msgSetDet->insertRow(r);
            setCell(msgSetDet, r, 0, s.SDate.toString(QStringLiteral("dd/MMM/yyyy")));
            setCell(msgSetDet, r, 1, fig::amount(s.Amount));
            setCell(msgSetDet, r, 2, s.VchType);
            setCell(msgSetDet, r, 3, s.VchNo);
        }
    } catch (const sd::DbError&) {
        // The history is a help to the user; the allocation goes on without it.
    }
}

void frmReceiptBillWise::CalcTotal()
{
    // The flag is put back to what it was, not simply cleared, so a call made during a load does
    // not end the load's protection.
    const bool was = loading_;
    loading_ = true;
    {
        const QSignalBlocker block(msg);
        for (int r = 0; r < msg->rowCount(); ++r)
            setCell(msg, r, 0, QString::number(r + 1));
    }
    loading_ = was;
    txtBalance->setText(fig::amount(books::BillWise::CalcTotal(bills_)));
}

// True only for a recorded allocation. A voucher gone or changed also closes the dialog but gives
// false; the remaining results leave it open.
bool frmReceiptBillWise::SaveupdateTrans(bool)
{
    // An amount still in the editor must be in its cell before the cells are read back below.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, {nullptr, txtfloat});
    for (int r = 0; r < bills_.size() && r < msg->rowCount(); ++r)
        bills_[r].Allocated = cell(msg, r, 1);
    const auto result = books::BillWise::SaveupdateTrans(*db_, voucher_, bills_, &saved_);
    // A voucher gone or changed since the dialog opened is settled from the voucher as it is now.
    if (result == books::BillWise::Result::Saved || result == books::BillWise::Result::NoVoucher ||
        result == books::BillWise::Result::Changed) {
        accept();
        return result == books::BillWise::Result::Saved;
    }
    if (result == books::BillWise::Result::Settled) {
        // The bills as they are now, with what the user typed for those still open.
        QString typed;
        for (const books::PendingBill& b : std::as_const(bills_))
            if (!b.Allocated.trimmed().isEmpty())
                typed += QStringLiteral("%1|%2/").arg(b.AgeingID).arg(b.Allocated.trimmed());
        fillPendingBills(ledger_, typed);
    }
    return false;
}

void frmReceiptBillWise::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        SaveupdateTrans(false);
        return;
    }
    QDialog::keyPressEvent(e);  // Esc closes
}

void frmReceiptBillWise::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (msg->rowCount() > 0) {
        // currentCellChanged is sent only when the current cell really changes. Going through
        // column 2 makes sure that the move to column 1 is a change, so the first bill's history
        // is loaded even if that cell was current already.
        msg->setCurrentCell(0, 2);
        msg->setCurrentCell(0, 1);
    }
}

namespace mdlAccounts {

void ShowBillWiseSettlement(const QString& VchNo, qint64 InvID, int VchTypeID, double BillAmount, qint64 LedgerID,
                            const QDate& InvDate, const QString& TableName, const QString& KeyColumn,
                            const QString& BillWiseDetails, const QString& IDPassString)
{
    if (!AppState.gblnBillwiseAgeing || LedgerID == 0)
        return;
    const sd::CompanyDb db_;
    try {
        if (books::BillWise::OpenBillCount(*db_, LedgerID) == 0)
            return;
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // Lives only for this call. The caller gets no result back, since the dialog records the
    // allocation itself.
    frmReceiptBillWise dlg;
    books::SettlingVoucher v;
    v.VchNo = VchNo;
    v.InvID = InvID;
    v.VchTypeID = VchTypeID;
    v.Date = InvDate;
    v.Amount = BillAmount;
    v.TableName = TableName;
    v.KeyColumn = KeyColumn;
    dlg.setVoucher(v, BillWiseDetails, IDPassString);
    dlg.fillPendingBills(LedgerID, IDPassString);
    dlg.run();
}

// TableName and KeyColumn matter only to the settlement, CCID only to the saved bill. A database
// error while saving is shown here and not passed on to the caller.
void UpdateBillWise(bool blnSave, const QString& VchNo, qint64 InvID, int VchTypeID, double BillAmount, qint64 LedgerID,
                    const QDate& InvDate, const QString& TableName, const QString& KeyColumn, int CCID)
{
    if (blnSave) {
        const sd::CompanyDb db_;
        try {
            SaveAgeingBill(*db_, VchNo, InvID, VchTypeID, BillAmount, false, LedgerID, InvDate, CCID, true);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        return;
    }
    ShowBillWiseSettlement(VchNo, InvID, VchTypeID, BillAmount, LedgerID, InvDate, TableName, KeyColumn, QString(),
                           QString());
}

}  // namespace mdlAccounts
