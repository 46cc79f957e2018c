/*
 * Lists a bank's postings, takes the date on which each voucher line cleared, keeps the totals up
 * to date and saves the dates. rows_ holds the statement and the grid is a picture of it, with
 * grid row r standing for rows_[r]. FillLedger reads rows_ and showRows draws it; a date typed in
 * the grid goes through checkDate back into rows_, from which CalcTotal and Save work. Code that
 * changes a date must therefore change rows_ and not just the cell. loading_ keeps the window's
 * own cell writes from being checked as typed dates.
 */
#include "books/window/frmBankReconciliation.h"

#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace books::bankrec;
using books::ui::cell;
using books::ui::setCell;

frmBankReconciliation::frmBankReconciliation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBankReconciliation"));
    setWindowTitle(QStringLiteral("Bank Reconciliation"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cboLedger = new QComboBox(this);
    cboLedger->setObjectName(QStringLiteral("cboLedger"));
    cboLedger->setEditable(true);
    // The combo can be typed in, but typed text is not added as an entry: the entries carry the
    // bank ids and a new one would have none.
    cboLedger->setInsertPolicy(QComboBox::NoInsert);
    cboSelection = new QComboBox(this);
    cboSelection->setObjectName(QStringLiteral("cboSelection"));
    // FillLedger passes the chosen index, not the text, as the criterion, so the order of this
    // list matters.
    cboSelection->addItems(Criteria());
    cboSelection->setCurrentIndex(0);
    cmdShow = button("cmdShow", QStringLiteral("&Show"));
    msgDetails = new QTableWidget(0, kColumns, this);
    msgDetails->setObjectName(QStringLiteral("msgDetails"));
    msgDetails->setHorizontalHeaderLabels({"VchDate", "ReconcileDate", "Particulars  ", "VchType  ", "VchNo  ", "SkipX", "",
                                           "Debit  ", "Credit", "Balance ", ""});
    for (int c : {colVchType, colVchNo, colDebit, colCredit, colBalance})
        msgDetails->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hidden and not left out, so that the column numbers of the grid and of a row's cells stay
    // the same.
    for (int c : {colTrID, colRef, colSpare})
        msgDetails->setColumnHidden(c, true);
    msgDetails->verticalHeader()->hide();
    // The viewport can change width without the window doing so, for instance when a vertical
    // scroll bar appears; resizeEvent alone would miss that.
    msgDetails->viewport()->installEventFilter(this);
    txtFloat = new QLineEdit(msgDetails->viewport());
    txtFloat->setObjectName(QStringLiteral("txtFloat"));
    txtFloat->setPlaceholderText(QStringLiteral("DD/MMM/YYYY"));
    txtFloat->hide();
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFrameShape(QFrame::Panel);
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    txtReconciled = label("txtReconciled");
    txtNotReconciled = label("txtNotReconciled");
    txtBalance = label("txtBalance");
    cmdSave = button("cmdSave", QStringLiteral("Save"));
    cmdExport = button("cmdExport", QStringLiteral("&Export"));
    cmdReceipt = button("cmdReceipt", QStringLiteral("Receipt"));
    cmdPayment = button("cmdPayment", QStringLiteral("Payment"));
    cmdContra = button("cmdContra", QStringLiteral("Contra"));
    cmdJournal = button("cmdJournal", QStringLiteral("Journal"));
    cmdChequeRegister = button("cmdChequeRegister", QStringLiteral("ChequeRegister"));
    cmdClose = button("cmdClose", QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Bank :"), this));
    top->addWidget(cboLedger, 2);
    top->addWidget(cboSelection, 2);
    top->addWidget(cmdShow);
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    for (auto [l, caption] : {std::pair{txtReconciled, "Reconciled"}, std::pair{txtNotReconciled, "NotReconciled"},
                              std::pair{txtBalance, "Balance"}}) {
        sums->addWidget(new QLabel(QString::fromLatin1(caption), this));
        sums->addWidget(l);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdReceipt, cmdPayment, cmdContra, cmdJournal, cmdChequeRegister})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdExport, cmdClose})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(msgDetails, 1);
    v->addLayout(sums);
    v->addLayout(buttons);
    resize(11900 / 15, 7500 / 15);

    // Only voucher lines take a date: the opening, totals and empty rows have no editor.
    GridCellEditor::Attach(msgDetails, [this](int row) {
        GridCellEditor::Editors e(kColumns, nullptr);
        // A mainId above 0 marks a line with a voucher behind it; openLine uses the same test. The
        // bounds are checked first, because the grid can ask about a row that rows_ does not have.
        if (row >= 0 && row < rows_.size() && rows_[row].mainId > 0)
            e[colReconcileDate] = txtFloat;
        return e;
    });
    GridCellEditor::Options o = GridCellEditor::GetOptions(msgDetails);
    // Adding or removing a grid row would break the match between grid rows and rows_, and dates
    // would then be checked and stored against other vouchers.
    o.addRowAtEnd = false;
    o.allowRemoveRow = false;
    GridCellEditor::SetOptions(msgDetails, o);
    connect(msgDetails, &QTableWidget::cellChanged, this, [this](int row, int col) {
        // Changes in other columns need no check, and checkDate's own rewriting of the cell is
        // kept out by loading_.
        if (!loading_ && col == colReconcileDate)
            checkDate(row);
    });
    connect(msgDetails, &QTableWidget::currentCellChanged, this, [this] { CalcTotal(); });
    connect(msgDetails, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openLine(row); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShowClick(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExportClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The key is what the launcher looks up and need not equal the caption: the button says
    // ChequeRegister, the key is Cheque Register with a space. It is copied into the handler,
    // which runs long after this loop.
    for (auto [b, key] : {std::pair{cmdReceipt, "Receipt"}, std::pair{cmdPayment, "Payment"}, std::pair{cmdContra, "Contra"},
                          std::pair{cmdJournal, "Journal"}, std::pair{cmdChequeRegister, "Cheque Register"}})
        connect(b, &QPushButton::clicked, this, [k = QString::fromLatin1(key)] { sd::launcher::OpenKey(k); });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // The window still opens when the banks cannot be read, with an empty combo.
    try {
        books::ui::fill(cboLedger, Banks(*db_));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    fitColumns();
}

frmBankReconciliation::~frmBankReconciliation()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Gives the visible columns their shares of the grid's width. The shares add up to 0.9, so a tenth
// stays free; at a width of 800 the particulars get 160 pixels and the debit column 80. A share of
// 0 leaves the column's width alone.
void frmBankReconciliation::fitColumns()
{
    static const double fractions[kColumns] = {0.09, 0.09, 0.2, 0.09, 0.1, 0, 0, 0.1, 0.1, 0.13, 0};
    const int w = msgDetails->viewport()->width();
    for (int c = 0; c < kColumns; ++c)
        if (fractions[c] > 0)
            msgDetails->setColumnWidth(c, static_cast<int>(w * fractions[c]));
}

void frmBankReconciliation::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fitColumns();
}

bool frmBankReconciliation::eventFilter(QObject* watched, QEvent* event)
{
    // The columns keep their shares of the grid's width as the grid changes size.
    if (watched == msgDetails->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The event is passed on, so the grid still handles its own resizing.
    return QWidget::eventFilter(watched, event);
}

// Reads the bank's lines for the period under the chosen criterion and draws them. A failed read
// ends with an empty grid and not with the lines of the bank shown before.
void frmBankReconciliation::FillLedger(qint64 LedgerID, const QDate& FromDate, const QDate& Todate)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The full name is needed, because this method hides the engine's function of the same
        // name.
        rows_ = books::bankrec::FillLedger(*db_, LedgerID, FromDate, Todate, cboSelection->currentIndex());
    } catch (const sd::DbError& e) {
        rows_.clear();
        // Override cursors stack, so each way out restores exactly once. Here it happens before
        // the message, which would otherwise stand under the wait cursor.
        QApplication::restoreOverrideCursor();
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        showRows();
        return;
    }
    showRows();
    QApplication::restoreOverrideCursor();
}

// Draws the whole grid anew from rows_, whatever was in it, and then works out the totals once. It
// runs after a failed read too, with rows_ empty.
void frmBankReconciliation::showRows()
{
    GridCellEditor::MoveEditor(msgDetails, GridCellEditor::LeaveCell, {});
    loading_ = true;
    {
        // Holds back the cell and current-cell signals, so the totals are not worked out again
        // while rows are still being filled.
        const QSignalBlocker block(msgDetails);
        // Going through 0 rows drops the old items, and with them the bold and alignment of lines
        // that stood there before.
        msgDetails->setRowCount(0);
        msgDetails->setRowCount(rows_.size());
        QFont bold = msgDetails->font();
        bold.setBold(true);
        for (int r = 0; r < rows_.size(); ++r) {
            for (int c = 0; c < kColumns; ++c) {
                // An empty text leaves the cell without an item. Alignment and font are set on the
                // item, so they must come after setCell has put one there.
                if (rows_[r].cells[c].isEmpty())
                    continue;
                setCell(msgDetails, r, c, rows_[r].cells[c]);
                if (c >= colDebit && c <= colBalance)
                    msgDetails->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (rows_[r].bold)
                    msgDetails->item(r, c)->setFont(bold);
            }
        }
    }
    loading_ = false;
    CalcTotal();
}

// Settles a typed reconcile date. One reported as early against the voucher's date brings a
// message and is emptied, a text that gives no date is emptied without one, and a good date is
// rewritten in the program's date format. The outcome goes into rows_ as well as the cell.
void frmBankReconciliation::checkDate(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    const QString typed = cell(msgDetails, row, colReconcileDate);
    bool early = false;
    // The voucher's date is taken from rows_, which holds it as shown text, so it has to be read
    // back into a date first.
    const auto d = ReadReconcileDate(typed, ReadShownDate(rows_[row].cells[colVchDate]), &early);
    QString text;
    if (early)
        sd::MsgBox(QStringLiteral("Reconciliation date invalid"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    else if (d)
        text = d->toString(AppState.gstrDateFormat);
    // Stored before the totals are worked out below, since those are counted from rows_ and not
    // from the grid.
    rows_[row].cells[colReconcileDate] = text;
    if (text != typed) {
        // Writing the cell raises cellChanged again; without the flag the corrected text would be
        // checked a second time.
        loading_ = true;
        setCell(msgDetails, row, colReconcileDate, text);
        loading_ = false;
    }
    CalcTotal();
}

void frmBankReconciliation::CalcTotal()
{
    const Totals t = books::bankrec::CalcTotal(rows_);
    txtReconciled->setText(fig::text(t.reconciled, 2));
    txtNotReconciled->setText(fig::text(t.notReconciled, 2));
    txtBalance->setText(fig::text(t.balance, 2));
}

// The period runs from the start of the financial year to the working date. With no bank chosen
// the id passed on is 0.
void frmBankReconciliation::cmdShowClick()
{
    FillLedger(books::ui::chosenId(cboLedger), AppState.gdtFYStart, AppState.gdtAppDate);
    setWindowTitle(QStringLiteral("BANK RECONCILIATION"));
}

int frmBankReconciliation::cmdSaveClick()
{
    // The edit is ended before rows_ is read for saving.
    GridCellEditor::MoveEditor(msgDetails, GridCellEditor::LeaveCell, {});
    const int n = Save(*db_, rows_, cboLedger->currentText());
    // A count of 0 is still a save and is reported as 0 transactions; a negative one means nothing
    // was saved and brings no message from here.
    if (n >= 0)
        sd::MsgBox(QStringLiteral("Reconciled ") + QString::number(n) + QStringLiteral(" Transactions "), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
    cboLedger->setFocus();
    return n;
}

void frmBankReconciliation::cmdExportClick()
{
    GridCellEditor::MoveEditor(msgDetails, GridCellEditor::LeaveCell, {});
    mdlReports::ExportGridToExcel(msgDetails, QStringLiteral("Bank Reconciliation Statement ") + cboLedger->currentText());
}

// Finds the voucher of a line and picks the window by its type. Opening, total and empty lines do
// nothing, nor do lines whose voucher is not found or whose type fits no window.
void frmBankReconciliation::openLine(int row)
{
    if (row < 0 || row >= rows_.size() || rows_[row].mainId <= 0)
        return;
    std::optional<VoucherRef> v;
    try {
        v = VoucherOfLine(*db_, rows_[row].mainId);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (!v)
        return;
    // The names are compared exactly, case and spaces included, so both spellings such as Petty
    // Sales and PettySales are listed. A type missing here falls through to the accounts test at
    // the end.
    static const QStringList sales = {"Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit",
                                      "SalesCredit", "Estimate", "Quotation", "Sales Advanced", "SalesAdvanced", "POS Billing"};
    static const QStringList purchase = {"Purchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit",
                                         "PurchaseCredit"};
    sd::launcher::OpenArgs a;
    a.editMode = true;
    // The voucher's id is kept as text in particulars; a text that is not a number gives 0.
    a.id = v->particulars.toLongLong();
    a.vchType = v->trType;
    if (sales.contains(v->trType)) {
        a.windowClass = QStringLiteral("frmEasySales");
        a.title = QStringLiteral("Sales");
        // For sales and purchases the window gets the type shown on the line in place of trType,
        // which served to choose the window.
        a.vchType = rows_[row].cells[colVchType];
    } else if (purchase.contains(v->trType)) {
        a.windowClass = QStringLiteral("frmPurchase");
        a.title = QStringLiteral("Purchase");
        a.vchType = rows_[row].cells[colVchType];
    } else if (v->trType == QLatin1String("ServiceReceipt")) {
        a.windowClass = QStringLiteral("frmService");
        a.title = QStringLiteral("Service Receipt");
    } else if (v->trType == QLatin1String("Sales Return") || v->trType == QLatin1String("Purchase Return") ||
               v->trType == QLatin1String("Receipt Note") || v->trType == QLatin1String("Delivery Note")) {
        // These four share one window, and WinMode tells it which to be: a Sales Return opens with
        // 5 and its own name as the caption.
        static const QHash<QString, int> modes = {
            {"Receipt Note", 3}, {"Delivery Note", 4}, {"Sales Return", 5}, {"Purchase Return", 6}};
        a.windowClass = QStringLiteral("frmStockJournal");
        a.title = v->trType;
        a.options.insert(QStringLiteral("WinMode"), modes.value(v->trType));
        a.options.insert(QStringLiteral("Caption"), v->trType);
    } else {
        // Every accounts kind and the user types under them, whatever their names.
        bool accounts = books::AccountsKindId(v->trType) > 0;
        if (!accounts) {
            // A type that is no accounts kind by its own name may still have one as its parent, so
            // the parent is looked up and tested the same way. If the lookup fails, accounts stays
            // false and nothing opens.
            try {
                const QString parent =
                    db_->scalar(QStringLiteral("SELECT ParentID FROM tblVchType WHERE VchType = ?"), {v->trType}).toString();
                accounts = books::AccountsKindId(parent) > 0;
            } catch (const sd::DbError&) {
            }
        }
        if (!accounts)
            return;
        // a.vchType still holds trType here, so a user type reaches the receipt window under its
        // own name and not its parent's.
        a.windowClass = QStringLiteral("frmReceipt");
        a.title = v->trType;
    }
    sd::launcher::OpenOrSay(a);
}

// Escape closes the window and F9 moves the focus to the grid; keys taken by the focused control
// do not come this far.
void frmBankReconciliation::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F9) {
        msgDetails->setFocus();
        return;
    }
    QWidget::keyPressEvent(e);
}
