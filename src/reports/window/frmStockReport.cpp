/*
 * Builds the stock report selector and keeps its filters in step with the chosen node. A node
 * click puts the controls back to a base state, looks the node's key up in a table of layout rows
 * and lets that row show, caption and fill the shared combos. The same key decides which report
 * Show opens and whether the item box starts the picker, whose choice comes back through a shared
 * variable when the box regains focus. Registration ties the window to its name and feeds the work
 * table's steps to the progress window of a filling display.
 */
#include "reports/window/frmStockReport.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WorkArea.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "reports/stock/StockWorkTable.h"
#include "reports/window/frmReportsDisplay.h"
#include "core/ui/frmInitialize.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QProgressBar>
#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace {

// Stands at index 0 with the id 0 wherever it is offered; Show's request sets its all flag by that
// position, not by this text.
const QString kEveryStock = QStringLiteral("<ALL>");
// The list queries give two columns, the id and then the text. Lists without a numeric id of their
// own repeat the text or put 0 first, so for them only the text tells the entries apart.
const QString kStockVoucherTypes = QStringLiteral("SELECT DISTINCT VchType, VchType FROM tblStockHistory");
const QString kAgeingTypes = QStringLiteral("SELECT DISTINCT 0 AS ID, VchType FROM tblStockHistory ORDER BY VchType");
const QString kStockCategories = QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY Category");
const QString kStockManufacturers = QStringLiteral("SELECT DISTINCT 0 AS ID, Manufacturer FROM tblItemMaster ORDER BY Manufacturer");
const QString kTaxRates = QStringLiteral("SELECT DISTINCT 0 AS ID, GSTPER FROM tblItemMaster");
// The position is the value: the index is stored at closing, sent with each request and handed to
// the valuation. Another order would change the meaning of settings already stored.
const QStringList kCostings = {"Item Master PRate", "Average PRate", "Average CRate", "Item Master SRate", "Item Master MRP"};

// What each node arranges (the settings rows K0 to K19).
const QHash<QString, int>& stockRows()
{
    // Several keys may share a row, and a key that is not listed counts as row 0, which adds
    // nothing to the base state. The keys must match those in stockTree letter for letter.
    static const QHash<QString, int> r = {
        {"Stock Reports", 0}, {"Stock Report Category Wise Consolidated", 10}, {"Stock Report Item Wise", 6},
        {"Stock & Sales Report", 11}, {"Stock Serial No Wise", 6}, {"Stock Report Manufacturer Wise", 12},
        {"Stock Value Reports", 18}, {"Stock Report value All Items", 17}, {"Stock Report value All Items TaxInclusive Value", 17},
        {"Stock Report value All Items BatchCode", 16}, {"Stock Report value All Items BatchCode Expiry", 16},
        {"Stock Report value Expired", 16}, {"Stock Report value Tax Percentage", 15},
        {"Stock Report Commodity code TaxPercentage", 17}, {"Stock Report value Opening", 17}, {"Stock Report Category Wise", 7},
        {"Stock Report Category Manufacturer", 8}, {"Stock Value Manufacturer Wise", 12}, {"Stock Value Manufacturer Category", 13},
        {"Stock Negative", 5}, {"Stock Zero Items", 0}, {"Stock Reorder", 1}, {"Stock Reorder Item Wise", 2},
        {"Stock Reorder Category Wise", 4}, {"Stock Reorder Manufacturer Wise", 3}, {"Stock Excess Items", 0},
        {"Stock Analysis Reports", 0}, {"ProductLedger", 6}, {"ProductLedgerCategory", 9}, {"Fast Moving Items", 1},
        {"Non-Moving Items", 1}, {"Item Ageing", 19}, {"Item Ageing BatchWise", 19}, {"Stock Below Prate", 14},
        {"Stock Below Crate", 14}, {"Stock Migration", 1}, {"Accounts Migration", 0},
    };
    return r;
}

// The nodes whose item box opens the item picker.
bool stockItemBox(const QString& key)
{
    // These are the keys of rows 2, 6 and 16, which show the item box. A node added to one of
    // those rows needs its key here too, or typing in the box opens no picker and a picked item is
    // dropped.
    static const QStringList keys = {"Stock Report Item Wise", "Stock Report value All Items BatchCode", "Stock Reorder Item Wise",
                                     "ProductLedger", "Stock Serial No Wise", "Stock Report value All Items BatchCode Expiry",
                                     "Stock Report value Expired"};
    return keys.contains(key);
}

// The arguments come key first, but a node is built text first, key second, with no children.
ReportSelector::Node stockLeaf(const char* key, const char* text) { return {QLatin1String(text), QLatin1String(key), {}}; }
ReportSelector::Node stockSame(const char* key) { return stockLeaf(key, key); }

// The texts repeat ("Category Wise" stands under three headings), so the rest of the window goes
// by the key. The three flags only leave leaves out; the order of the others stays the same.
QList<ReportSelector::Node> stockTree(bool serials, bool batchCodes, bool expiry)
{
    using Node = ReportSelector::Node;
    QList<Node> stock = {stockLeaf("Stock Report Category Wise Consolidated", "Category Wise"), stockLeaf("Stock Report Item Wise", "Item Wise"),
                         stockSame("Stock & Sales Report")};
    if (serials)
        stock << stockSame("Stock Serial No Wise");
    stock << stockLeaf("Stock Report Manufacturer Wise", "Manufacturer Wise");
    QList<Node> value = {stockLeaf("Stock Report value All Items", "All Items"),
                         stockLeaf("Stock Report value All Items TaxInclusive Value", "All Items TaxInclusive Value")};
    if (batchCodes)
        value << stockLeaf("Stock Report value All Items BatchCode", "All Items-BatchCode");
    // The expiry reports need batch codes as well, so the expiry setting alone adds nothing.
    if (batchCodes && expiry)
        value << stockLeaf("Stock Report value All Items BatchCode Expiry", "All Items-BatchCode Expiry") << stockSame("Stock Report value Expired");
    value << stockLeaf("Stock Report value Tax Percentage", "Tax Percentage wise") << stockSame("Stock Report Commodity code TaxPercentage")
          << stockLeaf("Stock Report value Opening", "Opening Stock") << stockLeaf("Stock Report Category Wise", "Category Wise")
          << stockLeaf("Stock Report Category Manufacturer", "Category Manufacturer")
          << stockLeaf("Stock Value Manufacturer Wise", "Manufacturer Wise")
          << stockLeaf("Stock Value Manufacturer Category", "Manufacturer Category") << stockSame("Stock Negative") << stockSame("Stock Zero Items");
    QList<Node> reorder = {stockLeaf("Stock Reorder Item Wise", "Item Wise"), stockLeaf("Stock Reorder Category Wise", "Category Wise"),
                           stockLeaf("Stock Reorder Manufacturer Wise", "Manufacturer Wise"), stockSame("Stock Excess Items")};
    QList<Node> analysis = {stockLeaf("ProductLedger", "Product Ledger"), stockLeaf("ProductLedgerCategory", "Product Ledger Category"),
                            stockSame("Fast Moving Items"), stockSame("Non-Moving Items"), stockSame("Item Ageing"), stockSame("Item Ageing BatchWise")};
    if (batchCodes)
        analysis << stockSame("Stock Below Prate") << stockSame("Stock Below Crate");
    analysis << stockSame("Stock Migration") << stockSame("Accounts Migration");
    // The headings have keys of their own and go through the same row table when clicked: "Stock
    // Value Reports" is row 18, "Stock Reorder" row 1 and the other two row 0.
    return {{QStringLiteral("Consolidated Stock Reports"), QStringLiteral("Stock Reports"), stock},
            {QStringLiteral("Stock Value Reports"), QStringLiteral("Stock Value Reports"), value},
            {QStringLiteral("Stock Reorder"), QStringLiteral("Stock Reorder"), reorder},
            {QStringLiteral("Stock Analysis Reports"), QStringLiteral("Stock Analysis Reports"), analysis}};
}

// True for exactly one letter or digit, such as "p" or "7". Arrow keys give an empty text, and Tab
// or Backspace a control character, so they fail and keep their usual effect.
bool typedLetterOrDigit(const QString& typed) { return typed.size() == 1 && typed.at(0).toUpper().isLetterOrNumber(); }

// Radio buttons exclude each other within one parent. The frame becomes the parent of its two, so
// choosing an output does not clear the choice between code and name.
QFrame* optionPair(QRadioButton* a, QRadioButton* b)
{
    auto* f = new QFrame;
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(b);
    return f;
}

}  // namespace

frmStockReport::frmStockReport(QWidget* parent) : ReportSelector(QStringLiteral("frmStockReport"), QStringLiteral("Stock Report"), parent)
{
    // The base's list and switch serve the sales window only.
    for (QWidget* w : std::initializer_list<QWidget*>{lstSelect, chkDosPrint, lblSeelectList}) {
        // With a parent the window owns them although they get no place in the layout, and the
        // explicit hide keeps them from appearing when the window is shown.
        w->setParent(this);
        w->hide();
    }
    LBLvCHtYPE->setText(QStringLiteral("&VoucherType:"));
    cboSelect = new QComboBox;
    cboSelect->setObjectName(QStringLiteral("cboSelect"));
    cboSelect->setEditable(true);
    // Typed text must not become an entry, since the entries carry the category ids that Show
    // reads.
    cboSelect->setInsertPolicy(QComboBox::NoInsert);
    lblSelect = new QLabel(QStringLiteral("&ItemName:"));
    lblSelect->setBuddy(cboSelect);
    lstItemClass = new QListWidget;
    lstItemClass->setObjectName(QStringLiteral("lstItemClass"));
    // The row number is the class id that itemClassText sends: ticking STOCK ITEM and LABOUR gives
    // "0,2". New classes belong at the end, or the ids of the others shift.
    for (const char* c : {"STOCK ITEM", "NON-STOCK ITEM", "LABOUR", "SERVICE", "DESCRIPTION ONLY"}) {
        auto* it = new QListWidgetItem(QLatin1String(c), lstItemClass);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    lstItemClass->setFixedHeight(sd::screen::TwipsToPixels(1300));
    lblPrdType = new QLabel(QStringLiteral("Item Class:"));
    cboCosting = new QComboBox;
    cboCosting->setObjectName(QStringLiteral("cboCosting"));
    cboCosting->addItems(kCostings);
    cmdUpdate = new QPushButton(QStringLiteral("Refresh"));
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    // The doubled ampersand shows as one; a single one would mark a shortcut letter.
    chkrefresh = new QCheckBox(QStringLiteral("Refresh && Show"));
    chkrefresh->setObjectName(QStringLiteral("chkrefresh"));
    chkConversion = new QCheckBox(QStringLiteral("LOCAL"));
    chkConversion->setObjectName(QStringLiteral("chkConversion"));
    chkDamagedStock = new QCheckBox(QStringLiteral("DamagedStock"));
    chkDamagedStock->setObjectName(QStringLiteral("chkDamagedStock"));
    for (QCheckBox* c : {chkConversion, chkDamagedStock}) {
        // The greyed third state means no filter, and both boxes start in it.
        c->setTristate(true);
        c->setCheckState(Qt::PartiallyChecked);
        c->installEventFilter(this);
        // The left button ticks and clears; only the right one greys.
        connect(c, &QCheckBox::clicked, this, [c] {
            // A tristate box steps from clear to greyed to ticked and back to clear. A click on a
            // clear box therefore arrives here greyed and is carried on to ticked. The signal
            // comes from clicks only, so the greying done in eventFilter is not undone.
            if (c->checkState() == Qt::PartiallyChecked)
                c->setCheckState(Qt::Checked);
        });
    }
    optItemCode = new QRadioButton(QStringLiteral("ItemCode"));
    optItemName = new QRadioButton(QStringLiteral("ItemName"));
    optItemCode->setObjectName(QStringLiteral("optItemCode"));
    optItemName->setObjectName(QStringLiteral("optItemName"));
    optItemName->setChecked(true);
    optPainPaper = new QRadioButton(QStringLiteral("Plain Paper"));
    optExcel = new QRadioButton(QStringLiteral("Excel"));
    optPainPaper->setObjectName(QStringLiteral("optPainPaper"));
    optExcel->setObjectName(QStringLiteral("optExcel"));
    optExcel->setChecked(true);
    PictureItem = optionPair(optItemCode, optItemName);
    PictureItem->setObjectName(QStringLiteral("PictureItem"));
    PictureOpt = optionPair(optPainPaper, optExcel);
    PictureOpt->setObjectName(QStringLiteral("PictureOpt"));

    auto* options = new QGridLayout;
    int row = 0;
    addPeriod(options, row);
    addRow(options, row, LBLvCHtYPE, cboVchType);
    addRow(options, row, lblSelect, cboSelect);
    addRow(options, row, lblitem, txtItem);
    addRow(options, row, lblPrdType, lstItemClass, Qt::AlignTop);
    // Only the last widget of a grid line advances the row, so the costing and its Refresh share
    // one line, as do the three check boxes below.
    options->addWidget(cboCosting, row, 1, 1, 2);
    options->addWidget(cmdUpdate, row++, 3);
    options->addWidget(chkConversion, row, 1);
    options->addWidget(chkDamagedStock, row, 2);
    options->addWidget(chkrefresh, row++, 3);
    options->addWidget(PictureItem, row++, 1, 1, 3);
    options->addWidget(PictureOpt, row++, 1, 1, 3);
    // The row now stands one past the last line, so this empty line takes the spare height and the
    // controls stay together at the top.
    options->setRowStretch(row, 1);
    // Tab goes down the window as it is drawn: the dates first after the tree.
    layOut(options, {trvMain, dtpFrom, dtpTo, cboVchType, cboSelect, txtItem, lstItemClass, cboCosting, cmdUpdate, chkConversion,
                     chkDamagedStock, chkrefresh, optItemCode, optItemName, optPainPaper, optExcel, cmdShow, cmdClose});
    watchCombo(cboVchType, QStringLiteral("Select from the list"));
    watchCombo(cboSelect, QStringLiteral("Select an Item from the list"));
    // The item box needs the filter for the picker, the class list for Enter.
    for (QWidget* w : std::initializer_list<QWidget*>{txtItem, lstItemClass})
        w->installEventFilter(this);
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdateClick(); });

    // A stored costing outside the list opens on "Average PRate"; -1 (closed without one) on none.
    bool ok = false;
    const int costing =
        sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("settings"), QStringLiteral("CostingMethod"), QStringLiteral("1"))
            .toInt(&ok);
    // The tests run in order: unreadable text gives 1, -1 gives no choice, 0 to 4 stand, and the
    // rest give 1, so "3" opens on "Item Master SRate" and "7" on "Average PRate". The test for -1
    // must come before the range check, which would turn it into 1.
    cboCosting->setCurrentIndex(!ok ? 1 : costing == -1 ? -1 : costing >= 0 && costing < cboCosting->count() ? costing : 1);
    // A database error here costs the voucher list and the flag set after it; once the message is
    // closed the constructor goes on and the window still opens.
    try {
        cboVchType->clear();
        fillWithFirst(cboVchType, kStockVoucherTypes, QStringLiteral("<All Vouchers>"), true);
        // The summaries' figures are stale for Show from every opening on.
        mdlMain::AppSetting(QStringLiteral("STOCKCHANGED"), true, QStringLiteral("1"));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // At least one class is ticked from the start, so the first request asks for class "0" and not
    // for "-1".
    lstItemClass->item(0)->setCheckState(Qt::Checked);
    resize(sd::screen::TwipsToPixels(8400), sd::screen::TwipsToPixels(7600));
    // Centring comes after the resize because it depends on the final size.
    sd::ui::CentreInWorkArea(this);
    setTree(stockTree(AppState.gintSerialNoMode > 0, AppState.gblnBatchCode, AppState.gblnExpiry));
    // The tree must be in place first, and the key must exist under every combination of settings;
    // this leaf is added without a condition.
    selectKey(QStringLiteral("Stock Report Category Wise Consolidated"));
    // Neither commonReset nor applyRow touches these two, so the choice made here holds while the
    // window lives. A hidden costing still keeps its index, which goes out with the requests and
    // is stored at closing.
    cmdUpdate->setVisible(!AppState.gblnBatchCode);
    cboCosting->setVisible(!AppState.gblnBatchCode);
}

QString frmStockReport::itemClassText() const
{
    QStringList ids;
    for (int i = 0; i < lstItemClass->count(); ++i)
        if (lstItemClass->item(i)->checkState() == Qt::Checked)
            ids << QString::number(i);
    // The -1 keeps the text from being empty and lies outside the row numbers 0 to 4.
    return ids.isEmpty() ? QStringLiteral("-1") : ids.join(u',');
}

// Works on whole groups, labels included, and turns "LOCAL" on at every call. A row that wants the
// box hidden, or a single control shown against its group, must therefore say so after this call.
void frmStockReport::ShowFilterControls(bool vchType, bool dates, bool item, bool, bool second)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LBLvCHtYPE, cboVchType})
        w->setVisible(vchType);
    for (QWidget* w : std::initializer_list<QWidget*>{dtpFrom, LBLfrom, dtpTo, lblTO})
        w->setVisible(dates);
    for (QWidget* w : std::initializer_list<QWidget*>{lblitem, txtItem})
        w->setVisible(item);
    // The text typed for the last node goes, but itemTag is left alone; Show sets it to 0 when it
    // finds the box blank.
    txtItem->clear();
    chkConversion->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cboSelect, lblSelect})
        w->setVisible(second);
}

void frmStockReport::fillWithFirst(QComboBox* combo, const QString& sql, const QString& first, bool select)
{
    fillCombo(combo, sql);
    // Inserted after the fill so that it stands first whatever the query's order is.
    combo->insertItem(0, first, 0);
    if (select)
        combo->setCurrentIndex(0);
}

void frmStockReport::commonReset()
{
    // Rows 14 and 17 lock the from date; without this line the lock would carry over to the next
    // node.
    dtpFrom->setEnabled(true);
    chkDamagedStock->setVisible(false);
    optItemName->setVisible(true);
    optItemCode->setVisible(true);
    ShowFilterControls(false, false, false, false, false);
    PictureItem->setVisible(false);
    chkConversion->setVisible(true);
    // Only hidden, not cleared: a tick survives a change of node, and Show counts it only while
    // the box is in view.
    chkrefresh->setVisible(false);
    cboSelect->setVisible(false);
    lblSelect->setVisible(false);
}

void frmStockReport::nodeClick(QTreeWidgetItem* node)
{
    // The key is copied out first, so the node itself is not needed once events are processed
    // below.
    const QString key = node->data(0, Qt::UserRole).toString();
    // A second click cannot start another selection while one is applied.
    trvMain->setEnabled(false);
    commonReset();
    // Lets the reset be drawn before the row's queries run.
    QApplication::processEvents();
    // The text is kept until the tree is enabled again. A message box inside the catch would run
    // its own event loop while the tree is still locked.
    QString failed;
    try {
        applyRow(stockRows().value(key, 0), key);
    } catch (const std::exception& e) {
        failed = QString::fromUtf8(e.what());
    }
    trvMain->setEnabled(true);
    // Disabling the tree took the keyboard focus from it, so it is given back, though not while
    // the window is still hidden.
    if (trvMain->isVisible())
        trvMain->setFocus();
    QApplication::processEvents();
    if (!failed.isEmpty())
        sd::MsgBox(failed, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
}

// Expects the state commonReset leaves. Each row first sets the groups and then makes its
// exceptions, because ShowFilterControls would overwrite them the other way round. The fills may
// throw; nodeClick catches that and reports it, and the row then stays partly applied.
void frmStockReport::applyRow(int row, const QString& key)
{
    // Captions the first combo only. The ampersand marks the Alt letter, such as O in
    // "Categ&ory:".
    const auto combo = [this](const QString& caption) { LBLvCHtYPE->setText(caption); };
    switch (row) {
    case 1:
        ShowFilterControls(false, true, false, false, false);
        // Hidden, the box also drops out of the request, so these reports get no local filter.
        chkConversion->setVisible(false);
        break;
    case 2:
        ShowFilterControls(false, false, true, false, false);
        lblitem->setText(QStringLiteral("&Items:"));
        lblitem->setVisible(true);
        chkrefresh->setVisible(true);
        break;
    case 3:
        ShowFilterControls(true, false, false, false, false);
        fillCombo(cboVchType, kStockManufacturers);
        combo(QStringLiteral("M&anufacturer:"));
        cboVchType->insertItem(0, kEveryStock, 0);
        cboVchType->setCurrentIndex(0);
        chkrefresh->setVisible(true);
        break;
    case 4:
        ShowFilterControls(true, false, false, false, false);
        fillWithFirst(cboVchType, kStockCategories, kEveryStock, true);
        combo(QStringLiteral("Categ&ory:"));
        chkrefresh->setVisible(true);
        break;
    case 5:
        ShowFilterControls(false, true, false, false, false);
        PictureOpt->setVisible(true);
        chkrefresh->setVisible(true);
        break;
    case 6:
        ShowFilterControls(false, true, true, false, false);
        // The ledger's request is made from the item, the dates and the box text, so the local
        // filter is not offered. The other two nodes of this row keep it.
        if (key == QLatin1String("ProductLedger"))
            chkConversion->setVisible(false);
        lblitem->setText(QStringLiteral("&Items:"));
        lblitem->setVisible(true);
        chkrefresh->setVisible(true);
        break;
    case 7:
    case 10:
        ShowFilterControls(true, true, false, false, false);
        fillWithFirst(cboVchType, kStockCategories, kEveryStock, true);
        combo(QStringLiteral("Categ&ory:"));
        chkrefresh->setVisible(true);
        break;
    case 8:
        ShowFilterControls(true, true, false, false, false);
        fillCombo(cboVchType, kStockCategories);
        // There is no all entry in this list: the first category is chosen, or none when the table
        // is empty. Show then puts an "<ALL>" entry into the empty combo.
        cboVchType->setCurrentIndex(cboVchType->count() > 0 ? 0 : -1);
        combo(QStringLiteral("Categ&ory:"));
        chkrefresh->setVisible(true);
        break;
    case 9:
        ShowFilterControls(true, true, false, false, false);
        // The ledger takes the id of one category, so no all entry is added; Show falls back on
        // the first category when none is chosen.
        fillCombo(cboVchType, kStockCategories);
        combo(QStringLiteral("Categ&ory: "));
        chkrefresh->setVisible(true);
        break;
    case 11:
    case 12:
        ShowFilterControls(true, true, false, false, false);
        fillCombo(cboVchType, kStockManufacturers);
        combo(QStringLiteral("M&anufacturer:"));
        // Rows 11 and 12 differ only in this text, which goes out with the request as the choice.
        cboVchType->insertItem(0, row == 11 ? QStringLiteral("<All Items>") : kEveryStock, 0);
        cboVchType->setCurrentIndex(0);
        chkrefresh->setVisible(true);
        break;
    case 13:
        ShowFilterControls(true, true, false, false, false);
        fillCombo(cboVchType, kStockManufacturers);
        combo(QStringLiteral("M&anufacturer:"));
        chkrefresh->setVisible(true);
        break;
    case 14:
        dtpFrom->setEnabled(false);
        ShowFilterControls(true, false, false, false, false);
        break;
    case 15:
        ShowFilterControls(true, true, false, false, false);
        fillCombo(cboVchType, kTaxRates);
        // Both go in at index 0, so the later one ends up on top: with rates 5 and 12 the list
        // reads "<ALL SUMMARY>", "<ALL DETAILED>", 5, 12. All of them have the id 0, so only text
        // and position tell them apart.
        cboVchType->insertItem(0, QStringLiteral("<ALL DETAILED>"), 0);
        cboVchType->insertItem(0, QStringLiteral("<ALL SUMMARY>"), 0);
        cboVchType->setCurrentIndex(0);
        combo(QStringLiteral("TaxPercentage/Summary:"));
        LBLvCHtYPE->setVisible(true);
        break;
    case 16:
        ShowFilterControls(true, true, true, false, false);
        lblSelect->setText(QStringLiteral("Category:"));
        fillWithFirst(cboSelect, kStockCategories, kEveryStock, true);
        // The call above hid the second combo and its label; here it offers the category while the
        // first one offers the manufacturer.
        cboSelect->setVisible(true);
        lblSelect->setVisible(true);
        fillWithFirst(cboVchType, kStockManufacturers, kEveryStock, true);
        combo(QStringLiteral("M&anufacturer:"));
        break;
    case 17:
        // May stand before the group call, which does not touch this box.
        chkDamagedStock->setVisible(true);
        ShowFilterControls(true, true, false, false, false);
        // The from date stays in view but cannot be changed; a request still carries its value.
        dtpFrom->setEnabled(false);
        break;
    case 18:
        ShowFilterControls(true, true, true, false, false);
        break;
    case 19:
        ShowFilterControls(true, true, false, false, false);
        // Ageing takes the category from the second combo and the voucher type from the first.
        // Show sends the category's id but the voucher type's text, since that list has only 0 for
        // ids.
        chkConversion->setVisible(false);
        cboSelect->setVisible(true);
        lblitem->setText(QStringLiteral("Category:"));
        lblitem->setVisible(true);
        fillWithFirst(cboSelect, kStockCategories, kEveryStock, true);
        combo(QStringLiteral("Voucher Type:"));
        fillWithFirst(cboVchType, kAgeingTypes, kEveryStock, true);
        break;
    default:
        break;
    }
}

void frmStockReport::cmdUpdateClick()
{
    // -1 names no costing, so Refresh falls back on the first one, "Item Master PRate".
    if (cboCosting->currentIndex() < 0)
        cboCosting->setCurrentIndex(0);
    try {
        // The next valuation computes afresh.
        mdlMain::AppSetting(QStringLiteral("DATACHANGED"), true, QStringLiteral("1"));
        mdlStock::CalcStockValuationRates(sd::gcnCompany(), cboCosting->currentIndex(), dtpTo->date(), false);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

bool frmStockReport::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    // Null for a widget that is no check box, which then matches neither of the two.
    auto* box = qobject_cast<QCheckBox*>(o);
    // The right button greys the box (no filter), and so does Delete, for the keyboard.
    if ((box == chkConversion || box == chkDamagedStock) &&
        ((type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) ||
         (type == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete))) {
        box->setCheckState(Qt::PartiallyChecked);
        // The event ends here, so the box does not act on the press or key itself.
        return true;
    }
    if (o == txtItem && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // On a picker node a letter or digit opens the picker with that character as its start,
        // and Enter in a blank box opens it empty. Enter on filled text goes on to the base.
        if (stockItemBox(selectedKey()) && (typedLetterOrDigit(k->text()) || (enter && txtItem->text().trimmed().isEmpty()))) {
            try {
                frmSubWindow::instance().OpenFor(txtItem, QStringLiteral("Sales"), enter ? QString() : k->text());
                // The key is used up: the picker already has the character, and the box must not
                // receive it as well. After a failed opening the key goes on to the base instead.
                return true;
            } catch (const std::exception& ex) {
                sd::MsgBox(QString::fromUtf8(ex.what()), sd::MsgButtons::AbortRetryIgnore, sd::MsgIcon::Exclamation);
            }
        }
    } else if (o == txtItem && type == QEvent::FocusIn) {
        // The choice is collected when focus returns to the box. The event is not held back, so
        // the box still takes the focus.
        takePickerChoice();
    } else if (o == lstItemClass && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The key is consumed only when the focus change reports success; otherwise the base gets
        // it.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            mdlControlManager::ChangeFocus(k->key(), k->modifiers(), lstItemClass))
            return true;
    }
    return ReportSelector::eventFilter(o, e);
}

void frmStockReport::takePickerChoice()
{
    // The choice is shared between windows, so it is cleared below even when this node has no item
    // picker; a later node must not take up an old one.
    if (stockItemBox(selectedKey()) && gcolSelectedItem) {
        txtItem->setText(gcolSelectedItem->ItemCode);
        // The box shows the code, but reports for one item go by this id.
        itemTag = gcolSelectedItem->ItemID;
    }
    gcolSelectedItem.reset();
}

void frmStockReport::closeEvent(QCloseEvent* e)
{
    // With no costing chosen this stores "-1", which the constructor reads back as no choice.
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("settings"), QStringLiteral("CostingMethod"),
                              QString::number(cboCosting->currentIndex()));
    ReportSelector::closeEvent(e);
}

void registerStockValueBranches();

void registerStockReport()
{
    // Show looks for a registered branch before its own cases, so the value reports' branches have
    // to be in place before the window can be opened.
    registerStockValueBranches();
    // The work table's steps shown in the progress window of the display that is reading.
    reports::stock::setWorkTableProgress([](int step, const QString& text) {
        // The callback may run outside the main thread, where widgets must not be touched, so the
        // work is queued to the application object. Step and text are captured by value because
        // the queued call runs after the callback has returned.
        QMetaObject::invokeMethod(
            qApp,
            [step, text] {
                // The displays are looked up when the call runs, not remembered, so one closed in
                // the meantime is simply not found. If two are filling, both show the step.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* d = qobject_cast<frmReportsDisplay*>(top);
                    if (!d || !d->isFilling() || !d->progress())
                        continue;
                    d->progress()->lblCAption->setText(text);
                    // The maximum goes first because a progress bar ignores a value outside its
                    // range. The clamp keeps the step between 0 and the number of steps.
                    d->progress()->prg->setMaximum(int(reports::stock::WorkTableSteps().size()));
                    d->progress()->prg->setValue(std::clamp(step, 0, int(reports::stock::WorkTableSteps().size())));
                }
            },
            Qt::QueuedConnection);
    });
    sd::registerWindow(QStringLiteral("frmStockReport"), [](const sd::OpenRequest&) -> QWidget* {
        // One selector serves all openings and keeps its choices. The guarded pointer turns null
        // when the window is destroyed, and the next opening then builds a new one.
        static QPointer<frmStockReport> selector;
        if (!selector)
            selector = new frmStockReport;
        return selector;
    });
}

}  // namespace reportwin
