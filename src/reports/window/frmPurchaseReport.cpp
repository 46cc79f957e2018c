/*
 * Builds the purchase report selector and keeps its filters in step with the chosen tree node. A
 * node's key is the thread through it all: nodeClick() looks up a row number for it, applyRow()
 * shows, captions and fills the filters of that row, and the key handling uses it to decide which
 * picker the search box opens. A picker's result comes back through the shared gcolSelectedItem
 * and gcolSelectedParty, read when the box regains focus, and ends up as text in txtItem and as an
 * id in itemTag. Show later reads the controls as these steps left them.
 */
#include "reports/window/frmPurchaseReport.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "reports/purchase/PurchaseReports.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace rp = reports::purchase;

namespace {

// What each node arranges (the settings rows Q0 to Q16).
const QHash<QString, int>& purchaseRows()
{
    // Built once, on the first call. The numbers are the case labels of applyRow(), and the keys
    // must match those in purchaseTree() letter for letter, since nothing checks them at build
    // time. A key left out, as "Barcode Print" and the three group nodes are, looks up as 0 and
    // arranges nothing.
    static const QHash<QString, int> r = {
        {"Purchase DayBook", 1}, {"Purchase DayBook Bills", 1}, {"VatPurchase", 1}, {"Purchase DayBook Tax Mode", 5},
        {"Purchase DayBook Detail TAX", 7}, {"PURCHASE TAX STATEMENT", 3}, {"Purchase Ledger", 6}, {"SupplierWiseTax", 15},
        {"TaxSplitDateWise", 8}, {"TaxSplitDateCategory", 9}, {"TaxSplitDayBook", 10}, {"TaxSplitDayBookSalesTaxWise", 10},
        {"Details of Purchases (TNVAT)", 1}, {"Details of Purchases (MHVAT) J2", 1}, {"Details of Purchases (KARNATAKA)", 1},
        {"Purchase DayBook Detail", 1}, {"Purchase DayBook Detail Category", 1}, {"Purchase DayBook Detail Supplier", 11},
        {"Purchase Category wise", 12}, {"Purchase Category wise Summary", 1}, {"Purchase Category wise Detail", 1},
        {"Purchase Manufacturer wise Summary", 1}, {"Purchase Manufacturer wise Detail", 1}, {"Purchase Item BatchCode", 4},
        {"Purchase Item wise", 13}, {"Supplier Ledger", 14}, {"Outstanding", 2}, {"Top Supplier", 1},
        {"Unregistered Dealer", 16}, {"Batch Code", 16}, {"PurchaseItemList", 1},
    };
    return r;
}

// The key comes first here but the text comes first in Node, so the two change places. same() is
// for nodes whose key is also their caption.
ReportSelector::Node leaf(const char* key, const char* text) { return {QLatin1String(text), QLatin1String(key), {}}; }
ReportSelector::Node same(const char* key) { return leaf(key, key); }

// The order of the lists is the order on screen, which is why the batch code entries are appended
// in two separate places. With batchCodes the first group has 16 nodes, without it 14. A renamed
// key has to be changed in purchaseRows() and in the Show code as well; a caption can change
// alone.
QList<ReportSelector::Node> purchaseTree(bool batchCodes)
{
    using Node = ReportSelector::Node;
    QList<Node> purchases = {leaf("Purchase DayBook", "DayBook"),
                             leaf("Purchase DayBook Bills", "DayBook Bills"),
                             leaf("Purchase DayBook Detail", "DayBook Detail"),
                             leaf("Purchase DayBook Detail Category", "DayBook Detail Category wise"),
                             leaf("Purchase DayBook Detail Supplier", "DayBook Detail Supplier wise"),
                             leaf("Purchase Category wise", "Category wise"),
                             leaf("Purchase Category wise Summary", "Category wise Summary"),
                             leaf("Purchase Category wise Detail", "Category wise Detail"),
                             leaf("Purchase Manufacturer wise Summary", "Manufacturer wise Summary"),
                             leaf("Purchase Manufacturer wise Detail", "Manufacturer wise Detail")};
    if (batchCodes)
        purchases << same("Purchase Item BatchCode");
    purchases << leaf("Purchase Item wise", "Item wise") << same("Supplier Ledger") << same("Outstanding") << same("Top Supplier");
    if (batchCodes)
        purchases << same("Barcode Print");
    QList<Node> tax = {leaf("VatPurchase", "Vat Purchase"),
                       leaf("Purchase DayBook Tax Mode", "DayBook Tax Mode"),
                       same("Purchase DayBook Detail TAX"),
                       leaf("PURCHASE TAX STATEMENT", "Purchase Tax Statement"),
                       same("Purchase Ledger"),
                       leaf("SupplierWiseTax", "Supplier Tax Statement"),
                       leaf("TaxSplitDateWise", "Tax Split-Up of Purchase"),
                       leaf("TaxSplitDateCategory", "Tax Split-Up Category Wise"),
                       leaf("TaxSplitDayBook", "Tax Split-Up Day Book"),
                       same("TaxSplitDayBookSalesTaxWise"),
                       same("Details of Purchases (TNVAT)"),
                       same("Details of Purchases (MHVAT) J2"),
                       same("Details of Purchases (KARNATAKA)")};
    QList<Node> bill = {same("Unregistered Dealer"), same("Batch Code"), same("PurchaseItemList")};
    return {{QStringLiteral("Purchase Reports"), QStringLiteral("Purchase Reports"), purchases},
            {QStringLiteral("Purchase Tax Reports"), QStringLiteral("Purchase Tax Reports"), tax},
            {QStringLiteral("Purchase BILL"), QStringLiteral("Purchase BILL"), bill}};
}

// The nodes whose search box opens the supplier picker.
bool supplierBox(const QString& key)
{
    // Opening the picker and taking its choice both ask here, so a node added to this test gets
    // both halves at once.
    return key == QLatin1String(rp::kDetailSupplier) || key == QLatin1String("Supplier Ledger") || key == QLatin1String("SupplierWiseTax");
}

// Tax types are told apart by their text, so the id column is a constant 0 and DISTINCT leaves one
// row for each type. Code that uses this list must read the entry's text, not its data.
const QString kTaxTypes = QStringLiteral("SELECT DISTINCT 0 AS ID, TaxType FROM tblPurchase ORDER BY TaxType");

}  // namespace

// Runs in a fixed order: controls first, then the layout that places them, then the filters and
// signals, and the database load last, so that the handlers are in place when the load changes the
// controls.
frmPurchaseReport::frmPurchaseReport(QWidget* parent)
    : ReportSelector(QStringLiteral("frmPurchaseReport"), QStringLiteral("Purchase Report"), parent, 0, EarlierItemChoice::Keep)
{
    cboMain = voucherTypeList(lblMain);
    LBLvCHtYPE->setText(QStringLiteral("&VoucherType:"));
    cboTaxPercent = new QComboBox;
    cboTaxPercent->setObjectName(QStringLiteral("cboTaxPercent"));
    cboTaxPercent->setEditable(true);
    // NoInsert keeps a typed value from joining the entries; request() reads the box's text,
    // whether typed or picked.
    cboTaxPercent->setInsertPolicy(QComboBox::NoInsert);
    lblTaxPercent = new QLabel(QStringLiteral("&TaxPercent:"));
    lblTaxPercent->setBuddy(cboTaxPercent);
    cboDateType = new QComboBox;
    cboDateType->setObjectName(QStringLiteral("cboDateType"));
    // The order counts: the Show code takes index 1 to mean the stock date and any other index the
    // invoice date.
    cboDateType->addItems({QStringLiteral("Invoice Date"), QStringLiteral("Stock Date")});
    lblDateType = new QLabel(QStringLiteral("&Date Type:"));
    lblDateType->setBuddy(cboDateType);
    lblitem->setText(QStringLiteral("&ItemName:"));
    txtItem->setToolTip(QStringLiteral("Keep the text blank to view all ..."));
    outputChoice(optPainPaper, optExcel);
    // This selector has no use for the base's second list, so it and its caption stay hidden.
    lstSelect->setVisible(false);
    lblSeelectList->setVisible(false);

    auto* options = new QGridLayout;
    int row = 0;
    addRow(options, row, lblMain, cboMain, Qt::AlignTop);
    addPeriod(options, row);
    addRow(options, row, lblDateType, cboDateType);
    addRow(options, row, lblitem, txtItem);
    addRow(options, row, LBLvCHtYPE, cboVchType);
    addRow(options, row, lblTaxPercent, cboTaxPercent);
    options->addWidget(optPainPaper, row, 1);
    options->addWidget(optExcel, row, 2);
    // The two output buttons and the switch share one grid row, so row moves on only with the last
    // of them. The stretch then falls on the empty row below and keeps the controls packed at the
    // top.
    options->addWidget(chkDosPrint, row++, 3);
    options->setRowStretch(row, 1);
    layOut(options, {trvMain, cboMain, dtpFrom, dtpTo, cboDateType, txtItem, cboVchType, cboTaxPercent, optPainPaper, optExcel,
                     chkDosPrint, cmdShow, cmdClose});
    resize(900, 600);
    watchCombo(cboVchType, QStringLiteral("Select from the list"));
    // Their key presses and focus changes reach eventFilter(), which moves on with Enter and
    // serves the pickers. A new input control needs to be added here to behave the same.
    for (QWidget* w : std::initializer_list<QWidget*>{txtItem, cboMain, cboDateType, cboTaxPercent, optExcel, optPainPaper, chkDosPrint})
        w->installEventFilter(this);
    // A box blanked is no filter: its text and its tag are emptied.
    connect(txtItem, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Three blanks, for example, make clear() fire this handler again with an empty text. That
        // inner call empties the tag, and the outer one then does so once more without effect.
        if (!text.isEmpty() && text.trimmed().isEmpty())
            txtItem->clear();
        if (text.trimmed().isEmpty())
            itemTag.clear();
    });

    // Load: the types to tick (the three fixed entries when the company has none), the stock
    // voucher types, the tree on the day book.
    try {
        // The tree is filled last, so an exception from a query ends the load with the message
        // before any node exists.
        mdlControlManager::FillControl(cboMain, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID IN ('Purchase')"));
        if (cboMain->count() == 0)
            for (const char* fixed : {"All", "Purchase", "Local Purchase"}) {
                // Given the list as parent, the item adds itself to it and is owned by it.
                auto* it = new QListWidgetItem(QLatin1String(fixed), cboMain);
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                // The check state has to be set even though it is unticked: an item without one
                // draws no check box.
                it->setCheckState(Qt::Unchecked);
            }
        cboMain->setCurrentRow(0);
        cboVchType->clear();
        fillWithFirst(cboVchType, QStringLiteral("SELECT DISTINCT VchType, VchType FROM tblStockHistory"), QStringLiteral("<All Vouchers>"),
                      true);
        cboDateType->setCurrentIndex(0);
        setTree(purchaseTree(AppState.gblnBatchCode));
        // Has to follow setTree(), because the key is looked for among the nodes of the tree.
        selectKey(QLatin1String(rp::kDayBook));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmPurchaseReport::ShowFilterControls(bool vchType, bool dates, bool item)
{
    // The element type is spelled out because a braced list that mixes QLabel* and QComboBox* has
    // no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{LBLvCHtYPE, cboVchType})
        w->setVisible(vchType);
    for (QWidget* w : std::initializer_list<QWidget*>{dtpFrom, LBLfrom, dtpTo, lblTO, lblDateType, cboDateType})
        w->setVisible(dates);
    for (QWidget* w : std::initializer_list<QWidget*>{lblitem, txtItem})
        w->setVisible(item);
    // If the box held text, clearing it fires textChanged, whose handler empties the tag again.
    // Both "0" and the empty tag read as 0 in tagId(), so either way no item or supplier is
    // chosen.
    itemTag = QStringLiteral("0");
    txtItem->clear();
}

QStringList frmPurchaseReport::chosenVoucherTypes() const
{
    // With three entries and none ticked the result is all three names; with one ticked it is that
    // name alone. It is empty only when the list itself is.
    QStringList names = tickedEntries(cboMain);
    if (names.isEmpty())
        for (int i = 0; i < cboMain->count(); ++i)
            names << cboMain->item(i)->text();
    return names;
}

// Undoes what single rows of applyRow() switch on or off, such as the From date disabled by row 2
// or the rate list shown by rows 6, 7 and 9. A row that touches another control needs its reset
// here, or the change stays for the next node.
void frmPurchaseReport::commonReset()
{
    dtpFrom->setEnabled(true);
    cboMain->setVisible(true);
    lblMain->setVisible(true);
    lblTaxPercent->setVisible(false);
    cboTaxPercent->setVisible(false);
    chkDosPrint->setVisible(false);
    chkDosPrint->setText(QStringLiteral("Summary/Detail"));
}

void frmPurchaseReport::nodeClick(QTreeWidgetItem* node)
{
    // The reset has to come first, since it hides controls the row may show again. It runs for
    // group nodes too, so these also lose the rate list and the switch.
    commonReset();
    try {
        applyRow(purchaseRows().value(node->data(0, Qt::UserRole).toString(), 0));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// In each row ShowFilterControls() comes first because it sets the visibility of whole groups and
// clears the search box; the steps after it make exceptions. For "TaxSplitDayBook", row 10, it
// hides the choice list and showVchType() brings it back with a new caption. Swapping the two
// would leave the list hidden.
void frmPurchaseReport::applyRow(int row)
{
    const QString all = QStringLiteral("<ALL>");
    const QString categories = QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY Category");
    const auto showVchType = [this](const char* caption) {
        LBLvCHtYPE->setText(QLatin1String(caption));
        LBLvCHtYPE->setVisible(true);
        cboVchType->setVisible(true);
    };
    const auto showTaxPercent = [this](const char* caption) {
        lblTaxPercent->setText(QLatin1String(caption));
        lblTaxPercent->setVisible(true);
        cboTaxPercent->setVisible(true);
    };
    const auto box = [this](const char* caption) {
        lblitem->setText(QLatin1String(caption));
        txtItem->clear();
    };
    switch (row) {
    case 1:
        ShowFilterControls(false, true, false);
        break;
    case 2:
        ShowFilterControls(false, true, false);
        // Only the To date counts for this row: delegated() sets the start of the period to its
        // end for "Outstanding".
        dtpFrom->setEnabled(false);
        break;
    case 3:
        // The tax statement keeps the choice list as the last node left it.
        ShowFilterControls(false, true, false);
        chkDosPrint->setVisible(true);
        cboVchType->setVisible(true);
        LBLvCHtYPE->setVisible(true);
        break;
    case 4:
        ShowFilterControls(true, true, false);
        fillWithFirst(cboVchType, QStringLiteral("SELECT DISTINCT 0 AS ID, Manufacturer FROM tblItemMaster ORDER BY Manufacturer"), all,
                      true);
        LBLvCHtYPE->setText(QStringLiteral("Ma&nufacturer:"));
        break;
    case 5:
        ShowFilterControls(true, true, false);
        showVchType("Tax Mode:");
        fillWithFirst(cboVchType, kTaxTypes, all, false);
        break;
    case 6:
        ShowFilterControls(false, true, false);
        showTaxPercent("TaxPercent:");
        // The entries here are more than plain rates: delegated() takes the chosen text apart with
        // ParseTaxLedgerEntry().
        fillTaxLedgers(cboTaxPercent, QStringLiteral("vwPurchaseLedger"));
        break;
    case 7:
        ShowFilterControls(true, true, false);
        showVchType("Tax Mode:");
        fillWithFirst(cboVchType, kTaxTypes, all, false);
        // "<ALL>" has to stay the first entry, since request() reads index 0 as no rate filter and
        // any other index as a rate.
        fillWithFirst(cboTaxPercent, QStringLiteral("SELECT DISTINCT 0 AS ID, GstPer FROM tblItemMaster ORDER BY GstPer"), all, true);
        showTaxPercent("TaxPercent:");
        break;
    case 8:
        ShowFilterControls(false, true, false);
        showVchType("Tax Mode:");
        fillWithFirst(cboVchType, kTaxTypes, all, false);
        break;
    case 9:
        ShowFilterControls(true, true, false);
        showVchType("Tax Mode:");
        fillWithFirst(cboVchType, kTaxTypes, all, false);
        // The rate list is lent to the categories here. Show takes the category's id from the
        // entry's data and its name from the text, so the query has to deliver both columns.
        fillWithFirst(cboTaxPercent, categories, all, true);
        showTaxPercent("Category:");
        break;
    case 10:
        ShowFilterControls(false, true, false);
        showVchType("Tax Mode");
        fillWithFirst(cboVchType, kTaxTypes, all, false);
        break;
    case 11:
        ShowFilterControls(false, true, true);
        box("&Party:");
        break;
    case 12:
        ShowFilterControls(true, true, false);
        LBLvCHtYPE->setText(QStringLiteral("Category"));
        // The first entry again stands for no filter: request() sends category 0 for index 0 and
        // the entry's id for the others.
        fillWithFirst(cboVchType, categories, QStringLiteral("<All Item>"), true);
        break;
    case 13:
        ShowFilterControls(false, true, true);
        box("Item &Name");
        break;
    case 14:
        ShowFilterControls(false, true, true);
        box("Su&ppllier:");
        break;
    case 15:
        // The one row that shows all three groups, and the summary switch besides. The box may
        // stay blank here, which Show turns into supplier id 0.
        ShowFilterControls(true, true, true);
        box("Su&ppllier:");
        LBLvCHtYPE->setText(QStringLiteral("Tax Mode:"));
        fillWithFirst(cboVchType, kTaxTypes, all, false);
        chkDosPrint->setVisible(true);
        break;
    case 16:
        // Just the search box is left: a bill is found by the number typed in it, so neither
        // period nor list applies.
        ShowFilterControls(false, false, true);
        box("InvNo");
        break;
    default:
        // A group node leaves the filters as they stand.
        break;
    }
}

// Returning true swallows the event, which happens only where a key has been fully dealt with.
// Everything else goes on to the base filter, also after a picker has been opened or a choice
// taken.
bool frmPurchaseReport::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    if (type == QEvent::KeyPress && o != txtItem && o != trvMain) {
        auto* k = static_cast<QKeyEvent*>(e);
        // When ChangeFocus() reports false the key is not used up and goes on to the base. The
        // cast holds only for widgets, so this filter must not be installed on other objects.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(o)))
            return true;
    } else if (o == txtItem && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter in an empty supplier box opens the picker instead of moving on.
        if (enter && supplierBox(selectedKey()) && txtItem->text().trimmed().isEmpty()) {
            // The focus must not move on here, so the key is swallowed without a call to
            // ChangeFocus().
            searchKey(k);
            return true;
        }
        // Each remaining key passes through here, and searchKey() itself ignores those that open
        // nothing. Enter then moves the focus on, so a supplier box that already has text is left
        // in the normal way.
        searchKey(k);
        if (enter && mdlControlManager::ChangeFocus(k->key(), k->modifiers(), txtItem))
            return true;
    } else if (o == txtItem && type == QEvent::FocusIn) {
        // The focus coming back to the box is the moment to look for a picker's result; with none
        // waiting the box stays as it is.
        takePickerChoice();
    }
    return ReportSelector::eventFilter(o, e);
}

// A letter or digit in the box opens the node's picker with it (Enter in an empty supplier box
// opens the supplier picker).
void frmPurchaseReport::searchKey(QKeyEvent* k)
{
    const QString key = selectedKey();
    const QString typed = k->text();
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    try {
        // Enter has no special part on the item node: only a letter or digit opens the item
        // picker, and an empty item box is left like any other.
        if (key == QLatin1String(rp::kItemWise)) {
            if (letterOrDigit(typed))
                frmSubWindow::instance().OpenFor(txtItem, QStringLiteral("Sales"), typed);
        } else if (supplierBox(key)) {
            // The picker opens without a starting text here, while a typed letter or digit is
            // handed to it as the last argument.
            if (enter && txtItem->text().trimmed().isEmpty())
                frmLedgerSubWindow::instance().OpenFor(txtItem, QStringLiteral("Sales"), true);
            else if (letterOrDigit(typed))
                frmLedgerSubWindow::instance().OpenFor(txtItem, QStringLiteral("Sales"), true, typed);
        }
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::AbortRetryIgnore, sd::MsgIcon::Exclamation);
    }
}

void frmPurchaseReport::takePickerChoice()
{
    const QString key = selectedKey();
    try {
        // The node decides which of the two shared choices is read, so an item picked earlier
        // cannot end up in a supplier box.
        if (key == QLatin1String(rp::kItemWise) && gcolSelectedItem) {
            txtItem->setText(gcolSelectedItem->ItemCode);
            itemTag = QString::number(gcolSelectedItem->ItemID);
        } else if (supplierBox(key) && gcolSelectedParty) {
            // Code "S01" and address "Main Road" show as "S01 - Main Road". The text is set before
            // the tag, because a blank text makes the textChanged handler empty the tag; in the
            // other order the new id could be lost.
            txtItem->setText(gcolSelectedParty->Code + QStringLiteral(" - ") + gcolSelectedParty->Address);
            itemTag = QString::number(gcolSelectedParty->LedgerID);
        }
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // Both are emptied whatever the node and even after an exception, so that a choice is used
    // once and not taken up by a later focus on another node.
    gcolSelectedItem.reset();
    gcolSelectedParty.reset();
}

// "42" gives 42, while "0", an empty tag and a text that is no number all give 0. Callers
// therefore treat 0 as nothing chosen.
qint64 frmPurchaseReport::tagId() const { return itemTag.trimmed().toLongLong(); }

void registerPurchaseReport()
{
    sd::registerWindow(QStringLiteral("frmPurchaseReport"), [](const sd::OpenRequest&) -> QWidget* {
        // One window serves repeated openings and keeps its choices between them. QPointer turns
        // null when the window is destroyed, so the next opening builds a new one instead of
        // returning a dangling pointer.
        static QPointer<frmPurchaseReport> selector;
        if (!selector)
            selector = new frmPurchaseReport;
        return selector;
    });
}

}  // namespace reportwin
