/*
 * Shows one window in two modes: the stock history of an item, or a register of cheques, chosen by
 * a flag at construction. The constructor builds the widgets and SetWindow relabels and fills them
 * for the mode; Show then gathers the boxes into a filter, has the statements code read the rows
 * and puts them in the list. The chosen item lives as an id in the item box's "Tag" property, and
 * the text beside it is for display. Entry 0 of the filter combos stands for no restriction, so
 * later code tests for an index above 0. A double-click or Enter on a row opens its voucher, and
 * the list can be exported to a sheet.
 */
#include "reports/window/frmStockHistory.h"

#include "core/AppState.h"
#include "core/ReportPeriod.h"
#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"
#include "shell/pickers/frmSubWindow.h"
#include "shell/search/VoucherSearch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "core/db/Connections.h"

namespace reportwin {

namespace {

const QString kAllVouchers = QStringLiteral("<All Vouchers>");
const QString kAll = QStringLiteral("<ALL>");

// The window a row's voucher type opens, and the stock journal's mode for it.
struct Opening {
    QString windowClass;
    int winMode = 0;
    bool noteId = false;  // opened by the voucher id of the register's key
};

// Names are compared whole and case-sensitively, so "Sales Return" misses the sales list and
// reaches the journal table, giving frmStockJournal in mode 5. An empty result is not an error:
// OpenCurrentRow then tries again with the type's parent.
std::optional<Opening> openingOf(const QString& type)
{
    const auto in = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (type == QLatin1String(n))
                return true;
        return false;
    };
    if (type == QLatin1String("BarCodeChanger"))
        return Opening{QStringLiteral("frmBatchChanger")};
    // Opening stock is opened in the stock journal, mode 7, when serial numbers or batch codes are
    // in use; otherwise it opens the item window.
    if (in({"OpeningStock", "Opening"}))
        return AppState.gintSerialNoMode > 0 || AppState.gblnBatchCode ? Opening{QStringLiteral("frmStockJournal"), 7}
                                                                        : Opening{QStringLiteral("frmItem")};
    if (in({"Purchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit", "PurchaseCredit"}))
        return Opening{QStringLiteral("frmPurchase")};
    if (in({"Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit", "SalesCredit", "Estimate",
            "Quotation", "Sales Advanced", "SalesAdvanced"}))
        return Opening{QStringLiteral("frmEasySales")};
    if (type == QLatin1String("Repacking"))
        return Opening{QStringLiteral("frmRepacking")};
    if (type == QLatin1String("PhysicalStock"))
        return Opening{QStringLiteral("frmPhysicalStock")};
    const std::pair<const char*, int> journals[] = {
        {"Stock Adjustment", 2}, {"Sales Return", 5}, {"Purchase Return", 6}, {"Delivery Note", 4}, {"Receipt Note", 3}};
    for (const auto& [name, mode] : journals)
        if (type == QLatin1String(name))
            return Opening{QStringLiteral("frmStockJournal"), mode};
    // Mode 0 here means no mode at all: OpenCurrentRow passes "WinMode" on only when it is above
    // 0.
    if (in({"Receipt Cheque", "Receipt", "Payment Salary", "Petty Cash Payments", "Assets Purchase", "CashDeposit",
            "Payment Cheque", "Payment", "Contra", "Journal"}))
        return Opening{QStringLiteral("frmReceipt"), 0, true};
    return std::nullopt;
}

QString yy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yy")); }

}  // namespace

// The order matters near the end: the widgets must exist and the total captions must be named
// before SetWindow runs, because it finds what to hide by object name. WA_DeleteOnClose makes the
// window free itself, so whoever keeps a pointer to it needs one that clears, as
// registerStockHistory does.
frmStockHistory::frmStockHistory(bool chequeRegister, QWidget* parent) : QWidget(parent), mblnChequeRegister(chequeRegister)
{
    setObjectName(QStringLiteral("frmStockHistory"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(this);
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    txtItem = new QLineEdit(this);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    cboVchType = new QComboBox(this);
    cboSerialNO = new QComboBox(this);
    CboBatch = new QComboBox(this);
    // The combos accept typed text, but NoInsert keeps that text from becoming an entry, so their
    // lists hold only what was filled in. The event filter checks the text when focus leaves.
    for (QComboBox* c : {cboVchType, cboSerialNO, CboBatch}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->installEventFilter(this);
    }
    dtpFrom = new QDateEdit(this);
    dtpTo = new QDateEdit(AppState.gdtAppDate, this);
    // When the report period yields no dates, the From box stays at Qt's own default date.
    if (const auto period = mdlMain::ReportPeriodDates(mdlMain::ReportPeriod(), AppState.gdtAppDate, AppState.gdtFYStart))
        dtpFrom->setDate(period->from);
    for (QDateEdit* d : {dtpFrom, dtpTo})
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    cmdShow = new QPushButton(QStringLiteral("&Show"), this);
    cmdExport = new QPushButton(QStringLiteral("&Export"), this);
    lblitem = label(QStringLiteral("&Item"), txtItem);
    lblSerialNo = label(QStringLiteral("&Serial No:"), cboSerialNO);
    lblBatch = label(QStringLiteral("&Batch:"), CboBatch);
    g->addWidget(lblitem, 0, 0);
    g->addWidget(txtItem, 0, 1);
    g->addWidget(label(QStringLiteral("&VoucherType:"), cboVchType), 0, 2);
    g->addWidget(cboVchType, 0, 3);
    g->addWidget(label(QStringLiteral("&From:"), dtpFrom), 0, 4);
    g->addWidget(dtpFrom, 0, 5);
    g->addWidget(label(QStringLiteral("&To:"), dtpTo), 0, 6);
    g->addWidget(dtpTo, 0, 7);
    g->addWidget(lblSerialNo, 1, 0);
    g->addWidget(cboSerialNO, 1, 1);
    g->addWidget(lblBatch, 1, 2);
    g->addWidget(CboBatch, 1, 3);
    g->addWidget(cmdShow, 1, 5);
    g->addWidget(cmdExport, 1, 7);
    lvwHistory = new QTreeWidget(this);
    lvwHistory->setRootIsDecorated(false);
    lvwHistory->setObjectName(QStringLiteral("lvwHistory"));
    lvwHistory->installEventFilter(this);
    g->addWidget(lvwHistory, 2, 0, 1, 8);
    auto* totals = new QGridLayout;
    lblQtyIN = new QLabel(this);
    lblQtyOut = new QLabel(this);
    lblQtyBalance = new QLabel(this);
    int col = 0;
    // The object name is the caption without spaces and colons, plus "Caption": "Qty on Hand:"
    // becomes "QtyonHandCaption". SetWindow hides the labels with that ending in cheque mode, so a
    // new total follows along if it is added to this list.
    for (auto [caption, value] : {std::pair{"Qty IN", lblQtyIN}, {"Qty Out:", lblQtyOut}, {"Qty on Hand:", lblQtyBalance}}) {
        auto* c = new QLabel(QLatin1String(caption), this);
        c->setObjectName(QString::fromLatin1(caption).remove(u' ').remove(u':') + QStringLiteral("Caption"));
        value->setAutoFillBackground(true);
        value->setStyleSheet(QStringLiteral("background: black; color: white"));
        totals->addWidget(c, 0, col++);
        totals->addWidget(value, 0, col++);
    }
    g->addLayout(totals, 3, 0, 1, 8);
    g->setRowStretch(2, 1);

    connect(cmdShow, &QPushButton::clicked, this, &frmStockHistory::cmdShow_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmStockHistory::exportClicked);
    connect(lvwHistory, &QTreeWidget::itemDoubleClicked, this, [this] { OpenCurrentRow(); });
    txtItem->installEventFilter(this);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // The combos copy their label's state through isVisibleTo(this), since isVisible would be
    // false for everything while the window itself is not yet shown.
    lblSerialNo->setVisible(mblnChequeRegister || AppState.gintSerialNoMode > 0);
    cboSerialNO->setVisible(lblSerialNo->isVisibleTo(this));
    lblBatch->setVisible(!mblnChequeRegister && AppState.gblnBatchCode);
    CboBatch->setVisible(lblBatch->isVisibleTo(this));
    stockColumns();
    mdlControlManager::KeepCaptionsWhole(lvwHistory->header());
    SetWindow();
    resize(1280, 640);
}

frmStockHistory::~frmStockHistory() { mdlControlManager::DetachWindowHandlers(this); }

// Empties the list and restores the 16 stock headings, columns 0 to 15. Columns from 16 on come
// with the data and are hidden in cmdShow_Click; column 16 holds the voucher id that
// OpenCurrentRow reads, so adding or moving a heading means changing that number in each place.
void frmStockHistory::stockColumns()
{
    lvwHistory->clear();
    QStringList headers{QStringLiteral("Sl No."),     QStringLiteral("VoucherType."), QStringLiteral("Date"),
                        QStringLiteral("Party"),      QStringLiteral("VchNo"),        QStringLiteral("Qty In"),
                        QStringLiteral("Qty Out"),    QStringLiteral("PRate"),        QStringLiteral("SRate"),
                        QStringLiteral("MRP"),        QStringLiteral("P Value IN"),   QStringLiteral("P Value Out"),
                        QStringLiteral("Sales Value IN"), QStringLiteral("Sales Value Out"), QStringLiteral("MRP Value IN"),
                        QStringLiteral("MRP Value Out")};
    lvwHistory->setHeaderLabels(headers);
    // Integer division gives 33 pixels here and 80 for each of the other columns.
    lvwHistory->setColumnWidth(0, 500 / 15);
    for (int c = 1; c < headers.size(); ++c)
        lvwHistory->setColumnWidth(c, 1200 / 15);
}

// In cheque mode the same widgets take other roles: the item box holds a cheque number and the
// serial combo a cheque status. FillChequeRegister reads them in those roles.
void frmStockHistory::SetWindow()
{
    // A failed query is swallowed so the window still opens. The catch-all entry goes in after the
    // filling, which puts it at index 0 whatever the query returned.
    const auto fill = [](QComboBox* combo, const QString& sql, const QString& first) {
        combo->clear();
        try {
            mdlControlManager::FillControl(combo, sql);
        } catch (const std::exception&) {
            // An empty list still offers its first entry.
        }
        combo->insertItem(0, first);
        combo->setCurrentIndex(0);
    };
    if (mblnChequeRegister) {
        lblitem->setText(QStringLiteral("Cheque &Number"));
        setWindowTitle(QStringLiteral("Cheque Register"));
        lblSerialNo->setText(QStringLiteral("Status:"));
        for (QLabel* l : findChildren<QLabel*>())
            if (l->objectName().endsWith(QLatin1String("Caption")))
                l->hide();
        for (QLabel* l : {lblQtyIN, lblQtyOut, lblQtyBalance})
            l->hide();
        // The constant 0 as id lets DISTINCT return one row per type; a real id there would repeat
        // a type for every voucher.
        fill(cboVchType, QStringLiteral("SELECT DISTINCT 0 AS id, TrType FROM tblVoucher ORDER BY TrType"), kAllVouchers);
        fill(cboSerialNO, QStringLiteral("SELECT DISTINCT ChequeStatus, ChequeStatus FROM tblNotes WHERE ChequeStatus <> '' "
                                         "ORDER BY ChequeStatus"),
             kAll);
    } else {
        setWindowTitle(QStringLiteral("Stock History"));
        lblitem->setText(QStringLiteral("&Item"));
        // Only the voucher types are read at this point. Serial numbers and batches belong to an
        // item, so fillItemLists loads them once one is set.
        fill(cboVchType, QStringLiteral("SELECT DISTINCT 0 AS id, VchType FROM tblStockHistory ORDER BY VchType"), kAllVouchers);
        if (cboSerialNO->findText(kAll) < 0)
            cboSerialNO->insertItem(0, kAll);
        cboSerialNO->setCurrentIndex(0);
    }
}

// The id in "Tag" is what the queries go by, so text and Tag are set together. The lists are
// refilled last because fillItemLists reads the Tag.
void frmStockHistory::SetItem(qint64 itemId, const QString& itemName)
{
    txtItem->setText(itemName);
    txtItem->setProperty("Tag", itemId);
    fillItemLists();
}

// Reloads the serial and batch lists for the item in the Tag, each only if the company uses that
// feature, and puts both back to <ALL>. An error in the first query skips the second as well and
// is reported.
void frmStockHistory::fillItemLists()
{
    const qint64 item = txtItem->property("Tag").toLongLong();
    const auto fill = [&](QComboBox* combo, const QString& sql) {
        combo->clear();
        mdlControlManager::FillControl(combo, sql, false, false, false, {}, QStringLiteral("0"), {item});
        combo->insertItem(0, kAll);
        combo->setCurrentIndex(0);
    };
    try {
        if (AppState.gintSerialNoMode > 0)
            fill(cboSerialNO, QStringLiteral("SELECT DISTINCT 0 AS Code, SerialNo FROM tblStockHistorySerialNo WHERE ItemID = ? "
                                             "ORDER BY SerialNo"));
        if (AppState.gblnBatchCode)
            fill(CboBatch, QStringLiteral("SELECT DISTINCT 0 AS Code, BatchUnique FROM tblStock WHERE ItemID = ? ORDER BY BatchUnique"));
    } catch (const std::exception& e) {
        reports::statements::Tell(e);
    }
}

// Takes over the choice left in the global gcolSelectedItem, if there is one. It is copied and
// cleared before use, so that a later return of focus to the box does not apply the same choice
// again and reset the lists.
void frmStockHistory::takePickedItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice item = *gcolSelectedItem;
    gcolSelectedItem.reset();
    SetItem(item.ItemID, item.ItemName);
}

// Reads the filter from the boxes and fills the list page by page. The item is settled first, from
// a typed batch code or the Tag, because the history is always that of one item; with none, the
// picker opens and nothing is read.
void frmStockHistory::cmdShow_Click()
{
    if (mblnChequeRegister) {
        FillChequeRegister();
        return;
    }
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Stock History")))
        return;
    namespace st = reports::statements;
    try {
        // A batch code typed in place of a batch names its item, which the list then shows.
        sd::Db& db = *sd::CompanyDb();
        if (const QString typed = CboBatch->currentText().trimmed(); !typed.isEmpty()) {
            // Text and Tag are set directly here instead of through SetItem, which would refill
            // the batch list and replace the typed code with <ALL> before it reaches the filter.
            // If the code belongs to the item already chosen, nothing changes.
            if (const auto item = st::ItemOfBatchCode(db, typed); item && *item != txtItem->property("Tag").toLongLong()) {
                txtItem->setText(db.scalar(QStringLiteral("SELECT ItemCode FROM tblItemMaster WHERE ItemID = ?"), {*item}).toString());
                txtItem->setProperty("Tag", *item);
            }
        }
    } catch (const std::exception& e) {
        st::Tell(e);
        return;
    }
    // A Tag that was never set reads as 0, which therefore means no item.
    if (txtItem->property("Tag").toLongLong() == 0) {
        sd::ShowInfo(QStringLiteral("Please select an item to show details"));
        txtItem->setFocus();
        frmSubWindow::instance().OpenFor(txtItem, QString(), QStringLiteral("S"));
        return;
    }
    if (cboVchType->currentIndex() < 0 && cboVchType->count() > 0)
        cboVchType->setCurrentIndex(0);
    for (QComboBox* box : {cboSerialNO, CboBatch})
        if (box->currentText().trimmed().isEmpty())
            box->setEditText(kAll);
    st::StockHistoryFilter f;
    f.itemId = txtItem->property("Tag").toLongLong();
    f.from = dtpFrom->date();
    f.to = dtpTo->date();
    // Entry 0 is <All Vouchers>, which leaves the type in the filter empty.
    if (cboVchType->currentIndex() > 0)
        f.vchType = cboVchType->currentText();
    f.batch = CboBatch->currentText().trimmed();
    // The text is passed on even when it is <ALL>. Because typing in an editable combo can leave
    // currentIndex on the entry picked before, the flag below also compares the text: with "A1"
    // picked and "A12" typed over it, the index is still above 0 but the texts differ.
    f.serialNo = cboSerialNO->currentText().trimmed();
    // A serial number narrows the list only when chosen from it.
    f.serialChosen = cboSerialNO->currentIndex() > 0 && cboSerialNO->currentText() == cboSerialNO->itemText(cboSerialNO->currentIndex());
    f.batches = AppState.gblnBatchCode;
    f.serialMode = AppState.gintSerialNoMode;
    // Clearing comes before the read, so rows of an earlier item do not stay under the new filter
    // if the read fails.
    stockColumns();
    try {
        // Each page of rows goes on the list as it is read; the first is painted at once.
        const st::StockHistory h = st::FillStockHistory(*sd::CompanyDb(), f, [this](const reports::ReportTable& t, int first) {
            // A start of 0 or 1 marks the first page. Only then are the columns set up and the
            // extra ones hidden, as the width of the table is not known earlier.
            if (first <= 1) {
                lvwHistory->setColumnCount(t.columnCount());
                for (int c = 16; c < t.columnCount(); ++c)
                    lvwHistory->hideColumn(c);
            }
            // Table row 0 is passed over; the list takes rows from 1 on, as FillChequeRegister
            // does.
            for (int r = std::max(first, 1); r < t.rowCount(); ++r) {
                auto* item = new QTreeWidgetItem(lvwHistory);
                item->setData(0, Qt::UserRole, t.row(r).rowData);
                for (int c = 0; c < t.columnCount(); ++c)
                    item->setText(c, t.text(r, c));
            }
            if (first <= 1) {
                if (lvwHistory->topLevelItemCount() > 0)
                    lvwHistory->setCurrentItem(lvwHistory->topLevelItem(0));
                // The read keeps the event loop busy, so an ordinary update would wait until the
                // end; repaint draws the first page immediately.
                lvwHistory->repaint();
            }
            return true;
        });
        // The dates, types and numbers show whole whatever their length.
        const QAbstractItemView* view = lvwHistory;
        // Columns 1, 2 and 4 are type, date and voucher number. The call goes through the base
        // class pointer because sizeHintForColumn is public there but protected in the tree view.
        // The maximum means a column is never made narrower than it is.
        for (int c : {1, 2, 4})
            lvwHistory->setColumnWidth(c, std::max(lvwHistory->columnWidth(c), view->sizeHintForColumn(c)));
        lblQtyIN->setText(st::Amount(h.qtyIn));
        lblQtyOut->setText(st::Amount(h.qtyOut));
        // The balance is computed from the two totals: 30 in and 12 out leave 18.
        lblQtyBalance->setText(st::Amount(h.qtyIn - h.qtyOut));
    } catch (const std::exception& e) {
        st::Tell(e);
    }
}

// Fills the list with the cheques matching number, status, type and period. It replaces the stock
// headings that the constructor put up.
void frmStockHistory::FillChequeRegister()
{
    reports::statements::ChequeFilter f;
    f.from = dtpFrom->date();
    f.to = dtpTo->date();
    f.chequeNo = txtItem->text();
    if (cboVchType->currentIndex() > 0)
        f.vchType = cboVchType->currentText();
    if (cboSerialNO->currentIndex() > 0)
        f.status = cboSerialNO->currentText();
    lvwHistory->clear();
    try {
        const reports::ReportTable t = reports::statements::FillChequeRegister(*sd::CompanyDb(), f);
        QStringList headers;
        // Table column 0 is the row's key and gets no heading, so every other column moves one to
        // the left: table column 2 appears as list column 1, which OpenCurrentRow reads as the
        // voucher type.
        for (int c = 1; c < t.columnCount(); ++c)
            headers << t.caption(c);
        lvwHistory->setColumnCount(static_cast<int>(headers.size()));
        lvwHistory->setHeaderLabels(headers);
        for (int c = 0; c < headers.size(); ++c)
            lvwHistory->setColumnWidth(c, 2000 / 15);
        for (int r = 1; r < t.rowCount(); ++r) {
            auto* item = new QTreeWidgetItem(lvwHistory);
            // The key is kept out of sight on the item; ChequeRegisterVoucherId later turns it
            // into the voucher id.
            item->setData(0, Qt::UserRole, t.text(r, 0));
            for (int c = 1; c < t.columnCount(); ++c)
                item->setText(c - 1, t.text(r, c));
        }
        if (lvwHistory->topLevelItemCount() > 0)
            lvwHistory->setCurrentItem(lvwHistory->topLevelItem(0));
        setWindowTitle(QStringLiteral("Cheque Register"));
    } catch (const std::exception& e) {
        reports::statements::Tell(e);
    }
}

// Opens the voucher behind the selected row. The window is looked up by the row's type, then by
// the type's parent, and in stock mode finally through the voucher search. Both modes must keep
// the voucher type in list column 1.
void frmStockHistory::OpenCurrentRow()
{
    QTreeWidgetItem* row = lvwHistory->currentItem();
    if (!row || lvwHistory->topLevelItemCount() == 0)
        return;
    const QString type = row->text(1);
    auto opening = openingOf(type);
    if (!opening) {
        // A type of the company's own opens as the kind it was made from; a counter bill in the
        // counter's window, as the voucher search opens it.
        QString kind = type;
        // A type without a row or a parent gives an empty text, and the type itself is then kept
        // as the kind.
        try {
            const QString parent = sd::CompanyDb()->scalar(QStringLiteral("SELECT ParentID FROM tblVchType WHERE VchType = ?"), {type})
                                       .toString()
                                       .trimmed();
            if (!parent.isEmpty())
                kind = parent;
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
            return;
        }
        opening = openingOf(kind);
        if (!opening && !mblnChequeRegister) {
            if (std::optional<sd::launcher::OpenArgs> found = shell::search::OpenFound(kind, type, row->text(16).toLongLong())) {
                // A disabled list takes no input, so a second double-click or Enter cannot start
                // another opening while this one runs.
                lvwHistory->setEnabled(false);
                sd::launcher::OpenOrSay(*found);
                lvwHistory->setEnabled(true);
            }
            return;
        }
        if (!opening)
            return;
    }
    sd::launcher::OpenArgs a;
    a.windowClass = opening->windowClass;
    // Title and type stay those of the row even when the window was found through the parent, so a
    // company's own type is opened under its own name.
    a.title = type;
    a.vchType = type;
    a.editMode = true;
    const qint64 itemId = txtItem->property("Tag").toLongLong();
    a.id = mblnChequeRegister ? reports::statements::ChequeRegisterVoucherId(row->data(0, Qt::UserRole).toString())
                              : row->text(16).toLongLong();
    // The item window is not a voucher window, so it gets no voucher type, though the title keeps
    // it.
    if (opening->windowClass == QLatin1String("frmItem"))
        a.vchType.clear();
    // A "Purchase Return" row, for instance, passes WinMode 6 and its own type as caption.
    if (opening->winMode > 0) {
        a.options.insert(QStringLiteral("WinMode"), opening->winMode);
        a.options.insert(QStringLiteral("Caption"), type);
    }
    // In cheque mode the box holds a cheque number and no Tag, so the id is 0 and the option is
    // left out.
    if (itemId > 0)
        a.options.insert(QStringLiteral("SelItemID"), itemId);
    lvwHistory->setEnabled(false);
    sd::launcher::OpenOrSay(a);
    lvwHistory->setEnabled(true);
}

void frmStockHistory::exportClicked()
{
    if (lvwHistory->columnCount() == 0)
        return;
    if (sd::MsgBox(QStringLiteral("Do you want to export the displayed data to 'Excel'."), sd::MsgButtons::YesNo,
                   sd::MsgIcon::Question) == sd::MsgResult::Yes)
        ExportHistoryToExcel();
}

// Copies the list as text, headings first and then row by row, so the sheet gets the figures as
// formatted on screen and no new query runs.
void frmStockHistory::ExportHistoryToExcel()
{
    if (lvwHistory->columnCount() == 0)
        return;
    mdlReports::TextSheet sheet;
    sheet.Title = windowTitle() + QStringLiteral(" From:") + yy(dtpFrom->date()) + QStringLiteral(" To:") + yy(dtpTo->date());
    for (int c = 0; c < lvwHistory->columnCount(); ++c)
        sheet.Headers << lvwHistory->headerItem()->text(c);
    for (int r = 0; r < lvwHistory->topLevelItemCount(); ++r) {
        QStringList cells;
        const QTreeWidgetItem* item = lvwHistory->topLevelItem(r);
        for (int c = 0; c < item->columnCount(); ++c)
            cells << item->text(c);
        sheet.Rows << cells;
    }
    // A sheet name holds no "/": the period's dates are written with dots.
    const QString dots = QStringLiteral("dd.MM.yy");
    // A year's period gives "Sheet1 (01.04.24-31.03.25)", 26 characters, which stays within
    // Excel's limit of 31.
    sheet.SheetName = QStringLiteral("Sheet1 (") + dtpFrom->date().toString(dots) + u'-' + dtpTo->date().toString(dots) + u')';
    mdlReports::ExportTextSheet(sheet);
}

// Serves the list, the combos and the item box. Returning true swallows the key; everything else
// goes on to the widget, including the combo events handled here.
bool frmStockHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwHistory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenCurrentRow();
            return true;
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        if (event->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(event);
            // Focus leaving a hidden combo is not checked, so boxes that the mode does not use
            // raise no message.
            GridCellEditor::ComboKeyUp(combo, k->key(), static_cast<int>(k->modifiers()));
        } else if (event->type() == QEvent::FocusOut && combo->isVisible()) {
            bool cancel = false;
            GridCellEditor::ComboValidate(combo, QStringLiteral("Please select from the list."), windowTitle(), cancel);
            // Focus is still moving while FocusOut is handled, so taking it back has to wait for
            // the event loop. With the combo as context, the call is dropped if the combo is
            // destroyed first.
            if (cancel)
                QTimer::singleShot(0, combo, [combo] { combo->setFocus(); });
        }
    }
    // With stock, the item box is not typed into: a letter or digit opens the picker with that
    // character, "b" as "B", and is kept out of the box. Other keys pass through. In cheque mode
    // the box takes plain text.
    if (watched == txtItem && !mblnChequeRegister) {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text().toUpper();
            if (typed.size() == 1 && (typed.at(0).isDigit() || (typed.at(0) >= u'A' && typed.at(0) <= u'Z'))) {
                frmSubWindow::instance().OpenFor(txtItem, QString(), typed);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Focus coming back is the moment to look for a picked item. The work waits until the
            // focus event is over, since it changes the text and refills the lists.
            QTimer::singleShot(0, this, [this] { takePickedItem(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmStockHistory::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F9) {
        lvwHistory->setFocus();
        return;
    }
    // The window has no Close button: Esc leaves it, as it leaves every window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Registers the factory that builds the window from an open request. Dates, voucher type and item
// are set before a requested Show, because the query reads them from the widgets.
void registerStockHistory()
{
    // One window at a time: each opening starts afresh in the mode asked for.
    sd::registerWindow(QStringLiteral("frmStockHistory"), [](const sd::OpenRequest& r) -> QWidget* {
        // The guarded pointer turns null when the window deletes itself on close, so the test
        // below never meets a dangling address.
        static QPointer<frmStockHistory> open;
        const bool cheques = r.options.value(QStringLiteral("ChequeRegister")).toBool();
        // The right is checked before the old window is touched, so a refusal leaves it open.
        if (!mdlControlManager::CheckPermission(mdlRights::Open, cheques ? QStringLiteral("Cheque Register")
                                                                          : QStringLiteral("Stock History")))
            return nullptr;
        if (open)
            open->close();
        // close() only schedules the deletion, so the old window is deleted here at once, before
        // the new one is built. If it is already gone, deleting null does nothing.
        delete open.data();
        open = new frmStockHistory(cheques);
        if (r.options.contains(QStringLiteral("FromDate")))
            open->dtpFrom->setDate(r.options.value(QStringLiteral("FromDate")).toDate());
        if (r.options.contains(QStringLiteral("ToDate")))
            open->dtpTo->setDate(r.options.value(QStringLiteral("ToDate")).toDate());
        // A voucher type not in the list is refused by the combo's own check; none takes the first.
        if (!r.vchType.trimmed().isEmpty()) {
            GridCellEditor::CheckComboLeave(open->cboVchType, QString(), r.vchType.trimmed());
        } else if (open->cboVchType->count() > 0) {
            open->cboVchType->setCurrentIndex(0);
        }
        // An id is ignored for cheques, where SetItem would write an item name into the cheque
        // number box.
        if (!cheques && r.id > 0)
            open->SetItem(r.id, r.options.value(QStringLiteral("ItemName")).toString());
        if (r.options.value(QStringLiteral("Show")).toBool()) {
            frmStockHistory* w = open;
            // The query starts from the event loop, after this function has handed the window back
            // to its caller. The window is the timer's context, so closing and deleting it first
            // cancels the call.
            QTimer::singleShot(0, w, [w] { w->cmdShow_Click(); });
        }
        return open;
    });
}

}  // namespace reportwin
