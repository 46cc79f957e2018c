// The item picker's window, lists, choosing, closing and keys. The search, filter, rates and
// purchase details are in frmSubWindowSearch.cpp.
#include "shell/pickers/frmSubWindow.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PickerWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace pickers;

namespace {
// Sizes in this code are held in twips and divided by this to get pixels. At 15 twips to the
// pixel, a column of 1500 becomes 100 pixels wide; the division is whole-number, so any remainder
// is dropped.
int kTw() { return sd::screen::TwipsPerPixelInt(); }
// Held loosely: whoever deletes the window (the program's end, a test's) leaves no dangling picker.
QPointer<frmSubWindow> gInstance;
// Column 0 of a row carries two hidden values: the item's key under Qt::UserRole, and under this
// role the full list of sub-item texts in ItemSubItemKeys() order. Code that changes a row must
// keep this list and the visible texts in step, because choosing reads the list.
const int kSubItemsRole = Qt::UserRole + 1;

// A width of 0 twips means the column starts hidden though its text is still filled in. The right
// flag sets the alignment of the header; fillRow aligns the cells itself.
struct ColumnDef {
    const char* caption;
    int twips;
    bool right;
};
// Column 0 is the item code and column i + 1 shows sub-item i, so this order has to follow the
// order of ItemSubItems().
const ColumnDef kColumns[12] = {{"ItemCode", 1500, false}, {"ItemName", 1600, false}, {"BlnTaxONMRP", 0, false},
                                {"Unit", 0, false},        {"PRate", 800, false},     {"SRate", 800, true},
                                {"MRP", 800, true},        {"CST%", 0, false},        {"KGST%", 0, false},
                                {"Rack", 800, false},      {"Description", 0, false}, {"", 0, false}};

// An unknown key, or a list too short to reach it, gives an empty string instead of an
// out-of-range read. cmdOK_Click then counts such a blank as 0 where it wants a number.
QString subItem(const QTreeWidgetItem* it, const QString& key)
{
    const int i = ItemSubItemKeys().indexOf(key);
    const QStringList subs = it->data(0, kSubItemsRole).toStringList();
    return i >= 0 && i < subs.size() ? subs.at(i) : QString();
}
}  // namespace

// The window is made on the first call and has no parent to delete it. Because gInstance turns
// null when the window is deleted elsewhere, the next call makes a new one.
frmSubWindow& frmSubWindow::instance()
{
    if (!gInstance)
        gInstance = new frmSubWindow();
    return *gInstance;
}

bool frmSubWindow::exists()
{
    return gInstance != nullptr;
}

void frmSubWindow::destroy()
{
    // Deleting a null pointer does nothing, so this may be called when no picker was ever made.
    delete gInstance;
    gInstance = nullptr;
}

frmSubWindow::frmSubWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSubWindow"));
    setWindowTitle(QStringLiteral("ItemView"));
    // The control pointers have no value until buildUi has run, so it must come before wireSignals
    // and before anything else that touches a control.
    buildUi();
    wireSignals();
    mdlControlManager::ApplyWindowStyle(this);
    // Load: centred in the work area, 1000 twips lower.
    resize(9000 / kTw(), 5955 / kTw());
    // Load All is offered only when the items were not loaded beforehand.
    ChkloadAll->setVisible(!AppState.gblnItemsPreloaded);
}

void frmSubWindow::buildUi()
{
    auto* root = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("ItemView"), this);
    auto* cmdMem = new QLabel(QStringLiteral("X"), this);
    cmdMem->setObjectName(QStringLiteral("cmdMem"));
    // A label has no clicked signal, so eventFilter catches the mouse press and knows this label
    // by its object name. The loop at the end of buildUi installs the same filter again; Qt keeps
    // one installation, so a press is handled once.
    cmdMem->installEventFilter(this);
    auto* title = new QHBoxLayout;
    title->addWidget(Label1, 1);
    title->addWidget(cmdMem);
    root->addLayout(title);

    auto* boxes = new QGridLayout;
    // Each search box takes one grid column, with its caption in row 0 and the edit in row 1.
    auto box = [&](const char* name, const char* label, int col) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        boxes->addWidget(new QLabel(QString::fromLatin1(label), this), 0, col);
        boxes->addWidget(e, 1, col);
        return e;
    };
    txtItem = box("txtItem", "ItemCode :", 0);
    txtItemName = box("txtItemName", "ItemName :", 1);
    txtManufacturer = box("txtManufacturer", "Manuf:", 2);
    txtMRP = box("txtMRP", "MRP:", 3);
    chkSearchAnywhere = new QCheckBox(QStringLiteral("Search any where"), this);
    ChkloadAll = new QCheckBox(QStringLiteral("Load All"), this);
    boxes->addWidget(chkSearchAnywhere, 0, 4);
    boxes->addWidget(ChkloadAll, 1, 4);
    root->addLayout(boxes);

    // Both lists are built with the same columns so that fillRow and the width routines can treat
    // them alike.
    auto makeList = [&](const char* name) {
        auto* l = new QTreeWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setRootIsDecorated(false);
        l->setUniformRowHeights(true);
        l->setAllColumnsShowFocus(true);
        l->setColumnCount(12);
        QStringList captions;
        for (const auto& c : kColumns)
            captions << QString::fromLatin1(c.caption);
        l->setHeaderLabels(captions);
        for (int i = 0; i < 12; ++i) {
            l->setColumnWidth(i, kColumns[i].twips / kTw());
            // A hidden column is not lost: MemGridListColPos shows it again when the saved layout
            // holds a width above zero for it.
            l->setColumnHidden(i, kColumns[i].twips == 0);
            if (kColumns[i].right)
                l->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        }
        // With automatic sorting off, rows stay in the order they were added until sortItems is
        // called for them.
        l->setSortingEnabled(false);
        root->addWidget(l, 1);
        return l;
    };
    lsvGlobalList = makeList("lsvGlobalList");
    lsvLocal = makeList("lsvLocal");
    lsvLocal->setVisible(false);
    // A header reports sectionClicked only while its sections are clickable, and
    // lsvGlobalList_ColumnClick depends on that signal.
    lsvGlobalList->header()->setSectionsClickable(true);

    FraPurchaseDet = new QFrame(this);
    FraPurchaseDet->setObjectName(QStringLiteral("FraPurchaseDet"));
    auto* pd = new QVBoxLayout(FraPurchaseDet);
    pd->addWidget(new QLabel(QStringLiteral("Purchase Details"), FraPurchaseDet));
    msgPurchaseDetails = new QTableWidget(FraPurchaseDet);
    txtPurchaseRates = new QLabel(FraPurchaseDet);
    txtSalesRates = new QLabel(FraPurchaseDet);
    pd->addWidget(msgPurchaseDetails);
    pd->addWidget(txtPurchaseRates);
    pd->addWidget(txtSalesRates);
    FraPurchaseDet->setVisible(false);
    root->addWidget(FraPurchaseDet);

    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(QStringLiteral("QOH"), this));
    lblQty = new QLabel(this);
    lblQty->setObjectName(QStringLiteral("lblQty"));
    info->addWidget(lblQty);
    info->addWidget(new QLabel(QStringLiteral("Rate"), this));
    lblSRate = new QLabel(this);
    lblSRate->setObjectName(QStringLiteral("lblSRate"));
    info->addWidget(lblSRate);
    lblHelp = new QLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    info->addWidget(lblHelp, 1);
    root->addLayout(info);

    msgPricelist = new QTableWidget(this);
    msgPricelist->setObjectName(QStringLiteral("msgPricelist"));
    msgPricelist->horizontalHeader()->setVisible(false);
    msgPricelist->verticalHeader()->setVisible(false);
    msgPricelist->setMaximumHeight(60);
    msgPricelist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    root->addWidget(msgPricelist);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) { return AddButton(this, buttons, name, caption); };
    CmdOK = button("CmdOK", "Ok");
    cmdClose = button("cmdClose", "Close");
    cmdNew = button("cmdNew", "New F3");
    cmdEdit = button("cmdEdit", "Edit F4");
    cmdRefresh = button("cmdRefresh", "Refresh F8");
    cmdItemNames = button("cmdItemNames", "ItemName F2");
    cmdSwapItem = button("cmdSwapItem", "SwapItem F12");
    cmdPricelistRates = button("cmdPricelistRates", "Rates [F5]");
    cmdPurchDet = button("cmdPurchDet", "PurchDet[F11]");
    cmdHistory = button("cmdHistory", "History");
    root->addLayout(buttons);

    fraPointerTop = MakePointerFrame(this);
    fraPointer = MakePointerFrame(this);
    Timer1 = new QTimer(this);
    // A repeating timer: once started it goes on calling timerFired until something stops it.
    Timer1->setSingleShot(false);

    // The window sees keys before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The connections made here name this window as receiver or context, so Qt drops them when the
// window is deleted, those from DataNotifier included.
void frmSubWindow::wireSignals()
{
    connect(CmdOK, &QPushButton::clicked, this, &frmSubWindow::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSubWindow::closeWithoutChoice);
    connect(cmdNew, &QPushButton::clicked, this, [this] { newItem(true); });
    connect(cmdEdit, &QPushButton::clicked, this, &frmSubWindow::editItem);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmSubWindow::cmdREfresh_Click);
    connect(cmdItemNames, &QPushButton::clicked, this, &frmSubWindow::toggleNameMode);
    connect(cmdSwapItem, &QPushButton::clicked, this, &frmSubWindow::swapLists);
    connect(cmdPricelistRates, &QPushButton::clicked, this, &frmSubWindow::SwitchRates);
    connect(cmdPurchDet, &QPushButton::clicked, this, &frmSubWindow::purchaseDetails);
    connect(cmdHistory, &QPushButton::clicked, this, &frmSubWindow::showHistory);
    connect(Timer1, &QTimer::timeout, this, &frmSubWindow::timerFired);
    // textChanged also fires when code sets the text, not just when the user types. OpenFor relies
    // on this to start the search, while places that must not search block the signal first.
    connect(txtItem, &QLineEdit::textChanged, this, &frmSubWindow::codeChanged);
    for (QLineEdit* b : {txtItemName, txtManufacturer, txtMRP})
        connect(b, &QLineEdit::textChanged, this, [this, b] { boxChanged(b); });
    // clicked comes from the user's own click and not from setChecked in code. All four boxes are
    // run again with the text they hold, since the tick changes what a search may load.
    connect(ChkloadAll, &QCheckBox::clicked, this, [this] {
        codeChanged();
        for (QLineEdit* b : {txtItemName, txtManufacturer, txtMRP})
            boxChanged(b);
    });
    for (QTreeWidget* l : {lsvGlobalList, lsvLocal}) {
        KeepCurrentSelected(l);
        connect(l, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { showDetails(it); });
        connect(l, &QTreeWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    }
    connect(lsvGlobalList->header(), &QHeaderView::sectionClicked, this, &frmSubWindow::lsvGlobalList_ColumnClick);
    auto& n = sd::DataNotifier::instance();
    connect(&n, &sd::DataNotifier::itemSaved, this, &frmSubWindow::itemSaved);
    connect(&n, &sd::DataNotifier::itemDeleted, this, &frmSubWindow::itemDeleted);
    // Table names are compared without regard to case. A change to any other table leaves the
    // picker as it is.
    connect(&n, &sd::DataNotifier::tableChanged, this, [this](const QString& table) {
        if (table.compare(QStringLiteral("tblPriceList"), Qt::CaseInsensitive) == 0)
            FillPriceLists();
        else if (table.compare(QStringLiteral("tblItemMaster"), Qt::CaseInsensitive) == 0) {
            ItemSearchIndex::instance().invalidate();  // many items changed at once
            // The rows are dropped here and not read again, so the lists stay empty until
            // something fills them.
            ClearLists();
        } else if (table.compare(QStringLiteral("tblAppSettings"), Qt::CaseInsensitive) == 0) {
            cmdREfresh_Click();  // the rows show what the company's settings say
        }
    });
}

void frmSubWindow::OpenFor(QWidget* focusControl, const QString& layoutKey, const QString& typed, bool local,
                           const QString& classIds, const QString& strItems, qint64 priceListId)
{
    // Keys typed (or scanned) before the picker has taken the keyboard still reach the box it
    // was opened for: they go on the end of what it holds, never in place of it.
    if (isVisible() && FocusControl == focusControl && !typed.isEmpty()) {
        // With "AB" in the box and "1" typed, the box becomes "AB1" and the search runs on the
        // whole text, not on the "1" alone.
        txtItem->setText(txtItem->text() + typed);
        KeypressSearchItem(txtItem->text());
        // The rest of the opening is skipped on purpose: the layout key, STRITEMS, the class ids
        // and the price list stay as the first call set them, and the other boxes keep their text.
        return;
    }
    STRITEMS = strItems;
    // The stock shown is read again each time the picker opens: bills saved since it last showed
    // an item have moved it, even when the list still stands on that item.
    mlngShownItemID = 0;
    lblQty->clear();
    // The Tag is the name the column widths are saved and loaded under, so it has to be set before
    // FixColwidth below. While it is not empty, closeEvent also refuses to close the window.
    lsvGlobalList->setProperty("Tag", layoutKey);
    lsvLocal->setProperty("Tag", layoutKey);
    FocusControl = focusControl;
    ShowMe();
    for (QLineEdit* b : {txtItem, txtItemName, txtManufacturer, txtMRP}) {
        // Without the block, each clear would fire textChanged and run codeChanged or boxChanged
        // on a half-emptied set of boxes.
        const QSignalBlocker block(b);
        b->clear();
    }
    SetVisibleList(local);
    StrItemClassIds = classIds;
    // Without preloading, the rows are left over from an earlier use and are thrown away. With it,
    // they are kept from one opening to the next.
    if (!AppState.gblnItemsPreloaded)
        ClearLists();
    // The id is stored before cmdRate_Click is called, as in the calling sequence the header
    // gives. An id of 0 means no price list.
    MIntPlID = priceListId;
    if (priceListId > 0)
        cmdRate_Click();
    txtItem->setText(typed);  // its change searches and arms the search delay
    KeypressSearchItem(typed);
    FixColwidth();
    // A child counts as visible only when its window is shown, so this test depends on ShowMe
    // having run earlier.
    if (txtItem->isEnabled() && txtItem->isVisible())
        txtItem->setFocus();
}

// The argument is ignored. The window is centred only when it was hidden, so calling this on an
// open picker raises it without moving it from where the user put it.
void frmSubWindow::ShowMe(int)
{
    if (!isVisible()) {
        CentreInWorkArea(this, 0, 1000);
    }
    show();
    raise();
    activateWindow();
}

// Shows one list and hides the other, so that visibleList has a clear answer while the window is
// open.
void frmSubWindow::SetVisibleList(bool local)
{
    lsvLocal->setVisible(local);
    lsvGlobalList->setVisible(!local);
}

// While the window is hidden neither list counts as visible, and the answer is then lsvGlobalList.
// Ask this only with the picker on screen if the local list matters.
QTreeWidget* frmSubWindow::visibleList() const
{
    return lsvGlobalList->isVisible() || !lsvLocal->isVisible() ? lsvGlobalList : lsvLocal;
}

// ---- rows ----

void frmSubWindow::fillRow(QTreeWidgetItem* it, const ItemRow& row)
{
    // The loop below reads entries 0 to 10 without checking, so ItemSubItems must give at least 11
    // texts. Longer lists are fine: the extra ones stay under kSubItemsRole with no column.
    const QStringList subs = ItemSubItems(row, AppState.gblnHideProfit, AppState.gstrAmountFormat);
    it->setText(0, row.code);
    it->setData(0, Qt::UserRole, RowKey(row.itemId));
    it->setData(0, kSubItemsRole, subs);
    for (int i = 0; i < 11; ++i)
        it->setText(i + 1, subs.at(i));
    // Columns 5 and 6 are SRate and MRP, the two marked right in kColumns.
    it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    it->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
}

// A local item goes to lsvLocal unless the combined setting is on, in which case both kinds share
// lsvGlobalList.
void frmSubWindow::addRow(const ItemRow& row)
{
    QTreeWidget* list = row.local && !AppState.gblnShowItemCombined ? lsvLocal : lsvGlobalList;
    list->setSortingEnabled(false);
    // Building the item with the list as its parent appends it and gives the list ownership, so
    // the pointer need not be kept.
    fillRow(new QTreeWidgetItem(list), row);
}

// A straight scan through both lists, lsvGlobalList first, comparing stored keys. If an item stood
// in both, the row in lsvGlobalList would be returned.
QTreeWidgetItem* frmSubWindow::FindRow(qint64 itemId) const
{
    const QString key = RowKey(itemId);
    for (QTreeWidget* l : {lsvGlobalList, lsvLocal})
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
                return l->topLevelItem(i);
    return nullptr;
}

// The old row is deleted and a new one added, not edited in place, because the saved item may now
// belong in the other list. An item not yet listed is simply added.
void frmSubWindow::PutItemRow(const ItemRow& row)
{
    if (QTreeWidgetItem* old = FindRow(row.itemId)) {
        // mobjFoundRow is a plain pointer and does not notice the deletion, so it has to be
        // cleared before the row goes. cmdOK_Click would otherwise read freed memory.
        if (old == mobjFoundRow)
            mobjFoundRow = nullptr;
        delete old;
    }
    addRow(row);
    // Puts the list back in code order, replacing any order chosen by a header click. Codes
    // compare as text, so "10" comes before "9".
    lsvGlobalList->sortItems(0, Qt::AscendingOrder);
    lsvGlobalList->setSortingEnabled(false);
}

// Changes only the four rate entries of a listed row, and does nothing if the item is not listed.
// The list under kSubItemsRole and the cells are both rewritten, since cmdOK_Click takes its rates
// from the former.
void frmSubWindow::UpdateItemRates(qint64 itemId, double prate, double srate, double mrp)
{
    QTreeWidgetItem* it = FindRow(itemId);
    if (!it)
        return;
    QStringList subs = it->data(0, kSubItemsRole).toStringList();
    const auto& keys = ItemSubItemKeys();
    const QString p = mdlMain::NumberText(prate);
    // With profit hidden, a rate of 42.5 shows as "$$$$$" while PRATEHIDDEN keeps the real number.
    // The choice handed back takes PRate from PRATEHIDDEN, so the mask never reaches the caller as
    // a value.
    subs[keys.indexOf("PRATE")] = AppState.gblnHideProfit ? QStringLiteral("$$$$$") : p;
    subs[keys.indexOf("PRATEHIDDEN")] = p;
    subs[keys.indexOf("SRATE")] = mdlMain::FormatNumber(srate, AppState.gstrAmountFormat);
    subs[keys.indexOf("MRP")] = mdlMain::FormatNumber(mrp, AppState.gstrAmountFormat);
    it->setData(0, kSubItemsRole, subs);
    for (int i = 0; i < 11; ++i)
        it->setText(i + 1, subs.at(i));
}

void frmSubWindow::ClearLists()
{
    // clear() deletes the rows, so a remembered one must be forgotten first.
    mobjFoundRow = nullptr;
    lsvGlobalList->clear();
    lsvLocal->clear();
}

// Runs when any part of the program reports a saved item. The search index is patched first, then
// the row is replaced from a fresh read.
void frmSubWindow::itemSaved(qint64 itemId)
{
    try {
        sd::Db& db = sd::gcnCompany();
        ItemSearchIndex::instance().patch(db, itemId);
        const auto row = ReadItem(db, itemId);
        if (row) {
            PutItemRow(*row);
            // The saved item's code is put in the box for the user to see; the block stops this
            // from starting a search.
            const QSignalBlocker block(txtItem);
            txtItem->setText(row->code);
        } else {
            // The item can no longer be read, so it is treated as deleted and its row removed.
            itemDeleted(itemId);
        }
    } catch (const sd::DbError&) {
        // The next search reads the item anyway.
    }
}

// A failure to patch the index is swallowed so that the row is still taken out of the list.
void frmSubWindow::itemDeleted(qint64 itemId)
{
    try {
        ItemSearchIndex::instance().patch(sd::gcnCompany(), itemId);
    } catch (const sd::DbError&) {
    }
    if (QTreeWidgetItem* it = FindRow(itemId)) {
        if (it == mobjFoundRow)
            mobjFoundRow = nullptr;
        delete it;
    }
}

// ---- reload ----

void frmSubWindow::cmdREfresh_Click()
{
    try {
        sd::Db& db = sd::gcnCompany();
        FillPriceLists();
        for (QTreeWidget* l : {lsvGlobalList, lsvLocal}) {
            l->headerItem()->setText(0, QStringLiteral("ItemCode"));
            l->headerItem()->setText(1, QStringLiteral("ItemName"));
        }
        ItemSearchIndex::instance().invalidate();
        // The items are read before the lists are cleared. If the read throws, the old rows are
        // still there.
        const QVector<ItemRow> rows = LoadItems(db, !AppState.gblnItemsPreloaded);
        ClearLists();
        mlngShownItemID = 0;
        // F8 in windowKey checks this button, so disabling it also keeps the key from starting a
        // second reload inside this one. Both ways out of the function must enable it again.
        cmdRefresh->setEnabled(false);
        {
            // The inner block ends the progress display before the list is shown and the button is
            // enabled.
            LoadProgress progress(rows.size(), QStringLiteral("Items"));
            for (int i = 0; i < rows.size(); ++i) {
                addRow(rows[i]);
                progress.advance(i + 1);
            }
        }
        SetVisibleList(blnLocal);
        cmdRefresh->setEnabled(true);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        SetVisibleList(false);
        cmdRefresh->setEnabled(true);
    }
}

// ---- choosing and closing ----

void frmSubWindow::cmdOK_Click()
{
    // Widths are saved before the early returns below, so they are kept even when nothing gets
    // chosen.
    MemGridListColPos(AppState.gstrAppExeName, lsvGlobalList, lsvGlobalList->property("Tag").toString(), true);
    MemGridListColPos(AppState.gstrAppExeName, lsvLocal, lsvLocal->property("Tag").toString(), true);
    // Forgetting the shown item makes showDetails below read the stock again, even if the chosen
    // row was already on display. c.QOH is taken from the label it fills.
    mlngShownItemID = 0;
    if (!isVisible())
        return;
    // Any earlier choice is removed first. If the list turns out to be empty, the picker stays
    // open and a caller finds no choice.
    gcolSelectedItem.reset();
    QTreeWidget* list = visibleList();
    if (list->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* row = list->currentItem();
    if (!row || !row->isSelected()) {
        // With no selected row, the row the search found is taken if it is in the list on screen,
        // otherwise the first row.
        row = mobjFoundRow && mobjFoundRow->treeWidget() == list ? mobjFoundRow : list->topLevelItem(0);
        ChooseRow(list, row);
    }
    // The quantity handed back is the chosen row's own.
    showDetails(row);
    const qint64 id = IdFromKey(row->data(0, Qt::UserRole).toString());
    // The list's texts are the picker's own numbers; a blank one is 0.
    auto number = [](const QString& text) { return mdlMain::ParseNumber(text).value_or(0); };
    auto num = [&](const char* key) { return number(subItem(row, QString::fromLatin1(key))); };
    ItemChoice c;
    c.ItemID = id;
    c.ItemCode = row->text(0).trimmed();
    c.ItemName = subItem(row, "ItemName").trimmed();
    // Any number other than 0 counts as yes; a blank or unreadable text counts as no.
    c.TaxOnMRP = num("TaxOnMRP") != 0;
    c.Unit = subItem(row, "UNIT").trimmed();
    c.PRate = num("PRATEHIDDEN");
    c.SRate = num("SRATE");
    // The price-list rate is read from row 1 of msgPricelist in the current column. When there is
    // no price list, no current column (-1) or no such cell, SRateSLECT and PLID keep their
    // defaults and SRate stands alone.
    if (MIntPlID >= 1 && msgPricelist->isVisible() && msgPricelist->currentColumn() >= 0 && msgPricelist->rowCount() > 1 &&
        msgPricelist->item(1, msgPricelist->currentColumn())) {
        c.SRateSLECT = number(msgPricelist->item(1, msgPricelist->currentColumn())->text());
        c.PLID = MIntPlID;
    }
    c.MRP = num("MRP");
    c.ProductType = static_cast<qint64>(num("ProductTypeID"));
    c.GstPer = num("GSTPEr");
    c.Description = subItem(row, "Description").trimmed();
    c.RateInclusive = subItem(row, "RateInclusive").trimmed().compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
    c.ScheduleNo = subItem(row, "ScheduleNo").trimmed();
    c.PSTPER = num("PSTPER");
    c.MRPPer = num("MRPPer");
    c.ProductGroupIDs = subItem(row, "ProductGroupIDs").trimmed();
    // This is the quantity as formatted on the label. If the stock could not be read, showDetails
    // has left "0" there, and 0 is handed back.
    c.QOH = number(lblQty->text());
    c.IntLocal = list == lsvLocal;
    // Stored before the focus moves, so that whatever runs when the caller's control gets the
    // focus already finds the choice.
    gcolSelectedItem = c;

    // Name mode ends with the choice and does not carry over to the next opening.
    if (mblnNameMode)
        toggleNameMode();
    // Stays 0 when the item is new to the caller's list or the user answers Yes. After No it is
    // the row of the line that already has the item.
    int tag = 0;
    if (ContainsItem(STRITEMS, id)) {
        const auto answer = sd::MsgBox(QStringLiteral("Item is already added to the list. Press YES to add as a new item. NO "
                                                      "to focus to the existing item location."),
                                       sd::MsgButtons::YesNo, sd::MsgIcon::Question);
        if (answer == sd::MsgResult::No)
            tag = ExistingItemRow(STRITEMS, id);
    }
    // The ids belong to this one opening; left in place, they could raise the duplicate question
    // for another window.
    STRITEMS.clear();
    txtItem->setStyleSheet(QString());
    // Kept in a QPointer because the control might be deleted while the picker hides; the test
    // below then skips it. FocusControl is emptied before hiding, so the finished opening is no
    // longer tied to the control.
    QPointer<QWidget> target = FocusControl;
    FocusControl = nullptr;
    hide();
    if (target) {
        // The Tag is set before setFocus so that a focus handler can read it.
        target->setProperty("Tag", tag);
        target->setVisible(true);
        target->activateWindow();
        target->setFocus();
    }
}

// Leaves without a choice: gcolSelectedItem and the control's Tag are not touched, and
// FocusControl keeps pointing at the control. Column widths are saved just as when choosing.
void frmSubWindow::closeWithoutChoice()
{
    MemGridListColPos(AppState.gstrAppExeName, lsvGlobalList, lsvGlobalList->property("Tag").toString(), true);
    MemGridListColPos(AppState.gstrAppExeName, lsvLocal, lsvLocal->property("Tag").toString(), true);
    mlngShownItemID = 0;
    hide();
    if (FocusControl) {
        FocusControl->activateWindow();
        FocusControl->setFocus();
    }
}

// An ignored close leaves the window on screen. Hiding it is the work of closeWithoutChoice and
// cmdOK_Click.
void frmSubWindow::closeEvent(QCloseEvent* event)
{
    // Lives until the main window empties the layout key at the program's end.
    if (!lsvGlobalList->property("Tag").toString().isEmpty())
        event->ignore();
    else
        event->accept();
}

// ---- selection details ----

void frmSubWindow::showDetails(QTreeWidgetItem* row)
{
    if (!row)
        return;
    QTreeWidget* list = row->treeWidget();
    const qint64 id = IdFromKey(row->data(0, Qt::UserRole).toString());
    // Clicking the same row again skips the stock query. OpenFor, the reload, choosing and closing
    // set the remembered id to 0 so that the next row shown is read afresh.
    const bool sameItem = id == mlngShownItemID;
    try {
        if (!sameItem) {
            mlngShownItemID = id;
            // The zero goes in first because QtyOnHand may throw; the label would otherwise still
            // show the previous item's stock.
            lblQty->setText(QStringLiteral("0"));
            lblQty->setText(mdlMain::FormatNumber(QtyOnHand(sd::gcnCompany(), id), AppState.gstrQtyFormat));
        }
        // For the local list the rates are shown again even when the item has not changed.
        if (!sameItem || list == lsvLocal)
            showRates(row, list == lsvLocal);
    } catch (const sd::DbError& e) {
        // A database error is reported for lsvGlobalList only; in the local list it passes
        // silently and the details stay partly filled.
        if (list == lsvGlobalList)
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    SelectionInListView(list);
    const int col = msgPricelist->currentColumn();
    // The row's own SRATE is shown unless a price list is set and its current column has a cell in
    // row 1, which then takes its place.
    if (MIntPlID == 0 || col < 0 || !msgPricelist->item(1, col))
        lblSRate->setText(mdlMain::FormatNumber(subItem(row, "SRATE").toDouble(), AppState.gstrAmountFormat));
    else
        lblSRate->setText(mdlMain::FormatNumber(msgPricelist->item(1, col)->text().toDouble(), AppState.gstrAmountFormat));
}

void frmSubWindow::SelectionInListView(QTreeWidget* list)
{
    PlacePointer(this, list, fraPointerTop, fraPointer);
}

// ---- column widths ----

void frmSubWindow::MemGridListColPos(const QString& appName, QAbstractItemView* view, const QString& FormName, bool BlnSave)
{
    // Works for a tree or a table widget. Any other view, or an empty FormName, is left alone, so
    // nothing is saved or loaded while the Tag is empty.
    auto* list = qobject_cast<QTreeWidget*>(view);
    auto* grid = qobject_cast<QTableWidget*>(view);
    if ((!list && !grid) || FormName.isEmpty())
        return;
    const int n = list ? list->columnCount() : grid->columnCount();
    // For the layout key "Sales" the section is WindowSettings\Sales\colwidth, and the view's
    // object name is the entry in it. Two views under one key therefore need different object
    // names.
    const QString section = QStringLiteral("WindowSettings\\") + FormName + QStringLiteral("\\colwidth");
    auto widthOf = [&](int c) {
        if (list)
            return list->isColumnHidden(c) ? 0 : list->columnWidth(c);
        return grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
    };
    if (BlnSave) {
        QString v;
        // Each column adds a colon and its width in twips, 0 if hidden. At 15 twips to the pixel,
        // widths of 100, hidden and 50 are saved as ":1500:0:750".
        for (int c = 0; c < n; ++c)
            v += u':' + QString::number(widthOf(c) * kTw());
        sd::registry::SaveSetting(appName, section, view->objectName(), v);
        return;
    }
    const QString v = sd::registry::GetSetting(appName, section, view->objectName());
    if (v.isEmpty())
        return;
    // The leading colon makes field 0 empty, so column c is read from field c + 1.
    const QStringList fields = v.split(u':');
    for (int c = 0; c < n; ++c) {
        if (c + 1 >= fields.size())
            return;  // fewer fields than columns: the rest stay
        bool ok = false;
        const int w = fields.at(c + 1).toInt(&ok) / kTw();
        // A field that is not a number ends the loading. Columns before it keep their restored
        // widths, and the rest stay as they were.
        if (!ok)
            return;
        if (list) {
            // A width of 0 hides the column, and so does a saved value smaller than one pixel's
            // twips, since the division gives 0. Anything larger shows it, even if kColumns had it
            // hidden.
            list->setColumnHidden(c, w == 0);
            if (w > 0)
                list->setColumnWidth(c, w);
        } else {
            grid->setColumnHidden(c, w == 0);
            if (w > 0)
                grid->setColumnWidth(c, w);
        }
    }
}

void frmSubWindow::FixColwidth()
{
    // The saved widths must be loaded before the PRate column is hidden, because loading shows
    // every column saved with a width.
    MemGridListColPos(AppState.gstrAppExeName, lsvGlobalList, lsvGlobalList->property("Tag").toString(), false);
    MemGridListColPos(AppState.gstrAppExeName, lsvLocal, lsvLocal->property("Tag").toString(), false);
    // Users whose group hides profit never see the purchase-rate column, whatever a saved layout says.
    if (AppState.gblnHideProfit)
        for (QTreeWidget* list : {lsvGlobalList, lsvLocal})
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->headerItem()->text(c) == QLatin1String("PRate"))
                    list->setColumnHidden(c, true);
}

void frmSubWindow::lsvGlobalList_ColumnClick(int column)
{
    // One flag serves all columns. It is unset at first and reads as false, so the first click
    // sorts descending and the second ascending, even if the second is on another column.
    const Qt::SortOrder order = lsvGlobalList->property("sortDesc").toBool() ? Qt::AscendingOrder : Qt::DescendingOrder;
    lsvGlobalList->setProperty("sortDesc", order == Qt::DescendingOrder);
    lsvGlobalList->sortItems(column, order);
    lsvGlobalList->setSortingEnabled(false);
}

// ---- keys ----

void frmSubWindow::keyPressEvent(QKeyEvent* event)
{
    // The event filter sits on the child controls, so keys sent to the window itself arrive here
    // and get the same treatment.
    if (!windowKey(event))
        QWidget::keyPressEvent(event);
}

// Sees events before the control they are meant for. A key is offered to windowKey first, then to
// searchBoxKey if a text box has it, then to the font and list handling; returning true keeps it
// from the control.
bool frmSubWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("cmdMem")) {
        closeWithoutChoice();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    // Because this comes first, Return on a focused button such as Close chooses the item and does
    // not press the button.
    if (windowKey(e))
        return true;
    if (auto* box = qobject_cast<QLineEdit*>(watched))
        if (searchBoxKey(box, e))
            return true;
    // Only the plus and minus of the number pad change the font size. The key has to be pressed in
    // lsvGlobalList, but both lists change together, and the size stops shrinking at 4 points.
    if (watched == lsvGlobalList && (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) &&
        (e->modifiers() & Qt::KeypadModifier)) {
        for (QTreeWidget* l : {lsvGlobalList, lsvLocal}) {
            QFont f = l->font();
            f.setPointSize(qMax(4, f.pointSize() + (e->key() == Qt::Key_Plus ? 1 : -1)));
            l->setFont(f);
        }
        return true;
    }
    // The list has not yet handled the key here, so its current row is still the old one. The
    // zero-delay timer waits until the key has been dealt with and then shows the row moved to.
    if (watched == lsvGlobalList || watched == lsvLocal) {
        // Moving in a list shows the row's details.
        QTimer::singleShot(0, this, [this, l = static_cast<QTreeWidget*>(watched)] {
            // The list may have been emptied by the time the timer runs.
            if (l->currentItem())
                showDetails(l->currentItem());
        });
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key has been used up, and false to let the focused control have it.
bool frmSubWindow::windowKey(QKeyEvent* e)
{
    // The keypad flag is dropped so that it cannot spoil the exact comparison for Ctrl+N below.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Escape: closeWithoutChoice(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: cmdOK_Click(); return true;
    case Qt::Key_F2: toggleNameMode(); return true;
    case Qt::Key_F3: newItem(true); return true;
    case Qt::Key_N:
        // Exactly Ctrl: a plain N must still reach the search boxes as a letter, and Ctrl+Shift+N
        // is passed on as well.
        if (mods == Qt::ControlModifier) {
            newItem(true);
            return true;
        }
        return false;
    case Qt::Key_F4: editItem(); return true;
    case Qt::Key_F5:
        // Shift+F5 is passed on, as is Shift+F12 below; only the forms without Shift belong to the
        // picker.
        if (mods & Qt::ShiftModifier)
            return false;
        SwitchRates();
        return true;
    case Qt::Key_F8:
        // During a reload the key is swallowed without effect, not passed on to the control.
        if (cmdRefresh->isEnabled())
            cmdREfresh_Click();
        return true;
    case Qt::Key_F9:
        // F9 goes from the code box to the list; pressed anywhere else it is left to the focused
        // control.
        if (QApplication::focusWidget() == txtItem) {
            lsvGlobalList->setFocus();
            return true;
        }
        return false;
    case Qt::Key_F11: purchaseDetails(); return true;
    case Qt::Key_F12:
        if (mods & Qt::ShiftModifier)
            return false;
        swapLists();
        return true;
    default: return false;
    }
}

