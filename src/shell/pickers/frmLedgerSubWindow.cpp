/*
 * Lets the user find a customer or supplier, shows the balance of the party picked out, and hands
 * the choice back through gcolSelectedParty. OpenFor stores the caller's key and focus widget,
 * shows the window and picks the list; typing then runs through boxChanged, which refills the
 * lists from the database or moves the pointer in them, depending on AppState.gblnItemsPreloaded.
 * Rows carry the ledger id as a text key, and the click, edit, statement and Ok steps read the id
 * back from it. Ok and Close hide the one shared window instead of deleting it, so rows and column
 * layout are still there at the next opening. Ledger saves and deletes announced by DataNotifier
 * patch the rows in place.
 */
#include "shell/pickers/frmLedgerSubWindow.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "shell/pickers/PickerWidgets.h"
#include "shell/pickers/frmSummary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace pickers;

namespace {
// Sizes here are written in twips and divided by this to get pixels: at 15 twips per pixel a width
// of 3000 becomes 200 pixels.
int kTw() { return sd::screen::TwipsPerPixelInt(); }
// Held loosely: whoever deletes the window (the program's end, a test's) leaves no dangling picker.
QPointer<frmLedgerSubWindow> gParty;

// Gives a list six columns whatever cols holds, because addRow fills six cells. A column with
// width 0, or one beyond the end of cols, is hidden but still keeps its text. The rows are cleared
// too, so this belongs before any loading.
void setHeaders(QTreeWidget* l, const QList<QPair<const char*, int>>& cols)
{
    l->clear();
    l->setColumnCount(6);
    QStringList caps;
    for (const auto& c : cols)
        caps << QString::fromLatin1(c.first);
    while (caps.size() < 6)
        caps << QString();
    l->setHeaderLabels(caps);
    for (int i = 0; i < 6; ++i) {
        const int tw = i < cols.size() ? cols[i].second : 0;
        l->setColumnHidden(i, tw == 0);
        if (tw > 0)
            l->setColumnWidth(i, tw / kTw());
    }
}
}  // namespace

// Creates the window on first use and again after it was deleted, since the QPointer turns null by
// itself. The window has no parent, so destroy() is what frees it.
frmLedgerSubWindow& frmLedgerSubWindow::instance()
{
    if (!gParty)
        gParty = new frmLedgerSubWindow();
    return *gParty;
}

// A reference obtained from instance() must not be used after this; the next instance() call
// builds a new window with empty lists.
void frmLedgerSubWindow::destroy()
{
    delete gParty;
    gParty = nullptr;
}

frmLedgerSubWindow::frmLedgerSubWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmLedgerSubWindow"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Customer"), this);
    lblPArty = new QLabel(QStringLiteral("Supplier [F12]"), this);
    auto* x = new QLabel(QStringLiteral("X"), this);
    x->setObjectName(QStringLiteral("cmdX"));
    top->addWidget(Label1, 1);
    top->addWidget(lblPArty);
    top->addWidget(x);
    root->addLayout(top);
    auto* g = new QGridLayout;
    auto box = [&](const char* name, const char* label, int col) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        g->addWidget(new QLabel(QString::fromLatin1(label), this), 0, col);
        g->addWidget(e, 1, col);
        return e;
    };
    txtItem = box("txtItem", "Code :", 0);
    txtPartyName = box("txtPartyName", "Name :", 1);
    txtAddress = box("txtAddress", "Address :", 2);
    txtPhone = box("txtPhone", "Mobile :", 3);
    root->addLayout(g);
    auto makeList = [&](const char* name) {
        auto* l = new QTreeWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setRootIsDecorated(false);
        l->setUniformRowHeights(true);
        l->setAllColumnsShowFocus(true);
        l->header()->setSectionsClickable(true);
        root->addWidget(l, 1);
        return l;
    };
    lsvSupList = makeList("lsvSupList");
    lsvGlobalList = makeList("lsvGlobalList");
    setHeaders(lsvSupList, {{"Customer Code", 3000}, {"Customer Name", 2000}, {"Address", 1000}, {" Credit", 900}, {"TIN No", 1300}});
    // Phone has width 0 and so stays out of sight, yet addRow fills it and CmdOk_Click reads it
    // from column 3.
    setHeaders(lsvGlobalList, {{"Supplier AliasName", 2000}, {"Supplier Name", 1000}, {"Address", 4200}, {"Phone", 0},
                               {"TIN No", 1000}, {"CreditDays", 1000}});
    lsvGlobalList->hide();
    lblBalance = new QLabel(this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    root->addWidget(lblBalance);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) { return AddButton(this, buttons, name, caption); };
    CmdOk = button("CmdOk", "&Ok");
    cmdClose = button("cmdClose", "&Close");
    cmdRefresh = button("cmdRefresh", "Refresh [F8]");
    cmdNew = button("cmdNew", "New [F3]");
    cmdEdit = button("cmdEdit", "Edit [F4]");
    xpButton1 = button("xpButton1", "Statement [F6]");
    cmdCustCard = button("cmdCustCard", "Cust Card [F2]");
    root->addLayout(buttons);
    fraPointerTop = MakePointerFrame(this);
    fraPointer = MakePointerFrame(this);

    connect(CmdOk, &QPushButton::clicked, this, &frmLedgerSubWindow::CmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLedgerSubWindow::cmdClose_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmLedgerSubWindow::cmdRefresh_Click);
    connect(cmdNew, &QPushButton::clicked, this, [this] { openLedger(true); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { openLedger(false); });
    connect(xpButton1, &QPushButton::clicked, this, &frmLedgerSubWindow::statement);
    connect(cmdCustCard, &QPushButton::clicked, this, &frmLedgerSubWindow::customerCard);
    for (QLineEdit* b : {txtItem, txtPartyName, txtAddress, txtPhone})
        connect(b, &QLineEdit::textChanged, this, [this, b] { boxChanged(b); });
    for (QTreeWidget* l : {lsvSupList, lsvGlobalList}) {
        KeepCurrentSelected(l);
        connect(l, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { itemClick(it); });
        connect(l, &QTreeWidget::itemDoubleClicked, this, [this] { CmdOk_Click(); });
        // The direction is remembered per list, not per column. The property is unset at first, so
        // the first click sorts descending and the next one ascending, even on another column.
        // Sorting is then switched off again so that rows added later stay where they are
        // appended.
        connect(l->header(), &QHeaderView::sectionClicked, this, [l](int col) {
            const bool desc = !l->property("sortDesc").toBool();
            l->setProperty("sortDesc", desc);
            l->sortItems(col, desc ? Qt::DescendingOrder : Qt::AscendingOrder);
            l->setSortingEnabled(false);
        });
    }
    auto& n = sd::DataNotifier::instance();
    // A ledger saved or deleted in another window reaches the lists through these signals, so
    // openLedger does not have to wait for a result.
    connect(&n, &sd::DataNotifier::ledgerSaved, this, &frmLedgerSubWindow::ledgerSaved);
    connect(&n, &sd::DataNotifier::ledgerDeleted, this, &frmLedgerSubWindow::ledgerDeleted);
    connect(&n, &sd::DataNotifier::tableChanged, this, [this](const QString& table) {
        if (table.compare(QStringLiteral("tblAppSettings"), Qt::CaseInsensitive) == 0)
            cmdRefresh_Click();
    });
    // Keys go to the focused child first, so the filter on the children is what makes the function
    // keys work everywhere in the window. It reaches only widgets that exist by now: a child
    // created after this loop would need its own installEventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (QLineEdit* b : {txtItem, txtPartyName, txtAddress, txtPhone}) {
        b->installEventFilter(this);
    }
    mdlControlManager::ApplyWindowStyle(this);
    resize(9000 / kTw(), 6000 / kTw());
    CentreInWorkArea(this);
}

// The order matters: the key must be stored before ShowMe, which restores the column layout under
// it, and SetDisplay must run before shownList() is asked which list to fill and point at.
void frmLedgerSubWindow::OpenFor(QWidget* focusControl, const QString& callerKey, bool blnSupplier, const QString& typed,
                                 SearchBox box)
{
    lsvGlobalList->setProperty("Tag", callerKey);
    FocusControl = focusControl;
    ShowMe();
    lblBalance->clear();
    for (QLineEdit* b : {txtItem, txtPartyName, txtAddress, txtPhone}) {
        // Signals are held back while clearing, or each emptied box would start a search through
        // boxChanged.
        const QSignalBlocker block(b);
        b->clear();
    }
    mblnFieldMode = false;
    SetDisplay(blnSupplier);
    // Never an empty list to start from: the parties are read when none is loaded yet.
    if (shownList()->topLevelItemCount() == 0)
        cmdRefresh_Click();
    // Enter at once takes the first party shown, as the pointer says.
    QTreeWidget* list = shownList();
    // A current row is not enough: CmdOk_Click takes a row only when it is also selected, so both
    // are checked here.
    if (list->topLevelItemCount() > 0 && !(list->currentItem() && list->currentItem()->isSelected()))
        ChooseRow(list, list->topLevelItem(0));
    SelectionInListView(list);
    // What the caller's box took goes into one search box, which keeps the keyboard: the keys
    // typed after it go on in the same box.
    if (!typed.isEmpty()) {
        QLineEdit* into = box == SearchBox::Name ? txtPartyName : txtItem;
        // This fires textChanged, so the search for the caller's text runs at once. Clearing the
        // selection and moving the cursor to the end makes the next key extend the text: after
        // "PA", typing "R" gives "PAR" and does not replace it.
        into->setText(typed);
        into->setFocus();
        into->deselect();
        into->end(false);
    }
    activateWindow();
}

// topval is in twips and moves the window only vertically; a negative value leaves it where it is.
void frmLedgerSubWindow::ShowMe(int topval)
{
    if (topval >= 0)
        move(x(), topval / kTw());
    show();
    raise();
    restoreLayout();
}

// lblPArty names the list that F12 would switch to, not the one being shown.
void frmLedgerSubWindow::SetDisplay(bool blnSupplier)
{
    Label1->setText(blnSupplier ? QStringLiteral("Supplier") : QStringLiteral("Customer"));
    lsvGlobalList->setVisible(blnSupplier);
    lsvSupList->setVisible(!blnSupplier);
    lblPArty->setText(blnSupplier ? QStringLiteral("Customer [F12]") : QStringLiteral("Supplier [F12]"));
    txtItem->setFocus();
}

QTreeWidget* frmLedgerSubWindow::shownList() const
{
    // isVisibleTo asks whether the list would show if the window did. Plain isVisible is false for
    // both lists while the window is hidden, and the customers would then be taken each time.
    return lsvGlobalList->isVisibleTo(this) ? lsvGlobalList : lsvSupList;
}

// ---- rows ----

void frmLedgerSubWindow::addRow(const PartyRow& p)
{
    QTreeWidget* list = p.isCustomer() ? lsvSupList : lsvGlobalList;
    // With sorting on, a new item could move as soon as its cells are set; off, the rows keep the
    // order they were read in.
    list->setSortingEnabled(false);
    auto* it = new QTreeWidgetItem(list);
    // The key is the id followed by "Key", so ledger 42 is stored as "42Key". Readers cut the last
    // three characters to get 42 back, so the suffix must keep its length.
    it->setData(0, Qt::UserRole, QString::number(p.lid) + QStringLiteral("Key"));
    // The two kinds differ only in column 3, which holds the credit for a customer and the phone
    // for a supplier.
    const QStringList cells = p.isCustomer() ? QStringList{p.alias, p.name, p.address, p.credit, p.taxNo, p.creditDays}
                                             : QStringList{p.alias, p.name, p.address, p.phone, p.taxNo, p.creditDays};
    for (int i = 0; i < cells.size(); ++i)
        it->setText(i, cells[i]);
}

void frmLedgerSubWindow::cmdRefresh_Click()
{
    try {
        // The parties are read before the lists are cleared, so a database error here leaves the
        // old rows standing.
        const QVector<PartyRow> rows = LoadParties(sd::gcnCompany(), !AppState.gblnItemsPreloaded);
        lsvSupList->clear();
        lsvGlobalList->clear();
        LoadProgress progress(rows.size(), QStringLiteral("Ledgers"));
        for (int i = 0; i < rows.size(); ++i) {
            addRow(rows[i]);
            progress.advance(i + 1);
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // What is typed still narrows the lists read afresh, and the row outlined is the one chosen.
    for (QLineEdit* b : {txtItem, txtPartyName, txtAddress, txtPhone})
        if (!b->text().isEmpty()) {
            // One call is enough, because a search by name, address or phone reads all four boxes
            // itself. The code box is tried first, so its text decides when several boxes are
            // filled.
            boxChanged(b);
            break;
        }
    QTreeWidget* list = shownList();
    if (list->topLevelItemCount() > 0 && !(list->currentItem() && list->currentItem()->isSelected()))
        ChooseRow(list, list->topLevelItem(0));
    SelectionInListView(list);
}

// Looks the row up by its key, so a party already listed is overwritten and not added twice; an
// unknown one is appended at the end.
void frmLedgerSubWindow::UpdateLedgerList(bool blnCustomer, qint64 LedgerID, const QString& Alias, const QString& Name,
                                          const QString& Address)
{
    QTreeWidget* list = blnCustomer ? lsvSupList : lsvGlobalList;
    const QString key = QString::number(LedgerID) + QStringLiteral("Key");
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !row; ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            row = list->topLevelItem(i);
    list->setSortingEnabled(false);
    if (!row) {
        row = new QTreeWidgetItem(list);
        row->setData(0, Qt::UserRole, key);
    }
    row->setText(0, Alias);
    row->setText(1, Name);
    row->setText(2, Address);
    row->setText(3, QString());
    row->setText(4, QString());
    // A changed text runs boxChanged, which looks for the saved party in the list being shown.
    // That search can refill the lists and delete their items, so row must not be used after this
    // line.
    txtItem->setText(Alias);
}

void frmLedgerSubWindow::ledgerSaved(qint64 id)
{
    try {
        // A ledger may have moved between the lists or out of them.
        ledgerDeleted(id);
        if (const auto p = ReadParty(sd::gcnCompany(), id))
            UpdateLedgerList(p->isCustomer(), p->lid, p->alias, p->name, p->address);
    } catch (const sd::DbError&) {
    }
}

void frmLedgerSubWindow::ledgerDeleted(qint64 id)
{
    const QString key = QString::number(id) + QStringLiteral("Key");
    for (QTreeWidget* l : {lsvSupList, lsvGlobalList})
        for (int i = l->topLevelItemCount() - 1; i >= 0; --i)
            if (l->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
                delete l->takeTopLevelItem(i);
}

// ---- search ----

void frmLedgerSubWindow::boxChanged(QLineEdit* box)
{
    // Set while searchBoxKey writes the code of the row it moved to; without it each arrow key
    // would start a new search.
    if (mblnSuppress)
        return;
    // The box typed in last decides the kind of search: the code box compares codes in the shown
    // list, the others search by field.
    mblnFieldMode = box != txtItem;
    // Without every party loaded, what is typed is looked up (the list first shown holds a few);
    // with them all loaded the pointer moves to it.
    if (!AppState.gblnItemsPreloaded) {
        // The refill comes first, because the code search after it looks only at rows already in
        // the list.
        FilterLedgers();
        KeypressSearchItem(box->text());
    } else if (KeypressSearchItem(box->text()).isEmpty()) {
        FilterLedgers();
    }
}

// Returns the code of the row found by a code search and an empty string otherwise. A search by
// field also returns empty when it found and chose a party, so the result cannot be used to tell
// whether it did.
QString frmLedgerSubWindow::KeypressSearchItem(const QString& SrchStr)
{
    QTreeWidget* list = shownList();
    if (!mblnFieldMode) {
        if (SrchStr.isEmpty())
            return {};
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = list->topLevelItem(i);
            // The first row in list order wins, ignoring case: for "ab", a row AB20 standing above
            // AB10 is the one taken. After a header click the same text may therefore find another
            // party.
            if (it->text(0).startsWith(SrchStr, Qt::CaseInsensitive)) {
                ChooseRow(list, it);
                itemClick(it);
                return it->text(0);
            }
        }
        return {};
    }
    if (!AppState.gblnItemsPreloaded)
        return {};
    try {
        PartyFilter f{txtItem->text(), txtPartyName->text(), txtAddress->text(), txtPhone->text(), false};
        // The database picks the party from the four boxes together, and its row is then found by
        // key. An id of 0 or less skips the loop and leaves the current row alone.
        const qint64 id = FindFirstParty(sd::gcnCompany(), list == lsvGlobalList, f);
        const QString key = QString::number(id) + QStringLiteral("Key");
        for (int i = 0; id > 0 && i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == key) {
                ChooseRow(list, list->topLevelItem(i));
                itemClick(list->topLevelItem(i));
            }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    SelectionInListView(list);
    return {};
}

// Works only while the parties are not preloaded, since replacing the rows would otherwise throw
// away the full lists. With nothing typed, or nothing found, the rows already there stay.
void frmLedgerSubWindow::FilterLedgers()
{
    if (AppState.gblnItemsPreloaded || mblnBusy)
        return;
    PartyFilter f{txtItem->text(), txtPartyName->text(), txtAddress->text(), txtPhone->text(), mblnFieldMode};
    if (f.isBlank())
        return;
    try {
        const QVector<PartyRow> rows = pickers::FilterLedgers(sd::gcnCompany(), f);
        if (rows.isEmpty())
            return;
        mblnBusy = true;
        // Both lists are refilled whichever is shown, as addRow sorts the rows by kind; F12 then
        // shows the matches of the other kind.
        lsvSupList->clear();
        lsvGlobalList->clear();
        for (const PartyRow& r : rows)
            addRow(r);
        mblnBusy = false;
        // The first row of the shown list is the choice Enter takes.
        QTreeWidget* list = shownList();
        // Clearing the list dropped its current row, so without this Enter would have nothing to
        // take.
        if (list->topLevelItemCount() > 0 && !list->currentItem())
            ChooseRow(list, list->topLevelItem(0));
        SelectionInListView(list);
    } catch (const sd::DbError& e) {
        // An error during the refill would otherwise leave the flag set, and each later call would
        // return at the top.
        mblnBusy = false;
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Called for mouse clicks and also by the searches, the arrow keys and F5, so the balance follows
// the pointer however it was moved. A null row, as F5 passes when no row is current, does nothing.
void frmLedgerSubWindow::itemClick(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const qint64 id = row->data(0, Qt::UserRole).toString().chopped(3).toLongLong();
    try {
        // The balance is taken as on the application's date, which need not be today's.
        lblBalance->setText(mdlAccounts::GetLedgerBalanceOn(sd::gcnCompany(), id, AppState.gdtAppDate));
    } catch (const sd::DbError&) {
    }
    SelectionInListView(row->treeWidget());
}

void frmLedgerSubWindow::SelectionInListView(QTreeWidget* list)
{
    PlacePointer(this, list, fraPointerTop, fraPointer);
}

// ---- Ok, Close ----

void frmLedgerSubWindow::CmdOk_Click()
{
    QTreeWidget* list = shownList();
    QTreeWidgetItem* row = list->currentItem();
    if (row && row->isSelected()) {
        PartyChoice c;
        c.LedgerID = row->data(0, Qt::UserRole).toString().chopped(3).toLongLong();
        c.Code = row->text(0).trimmed();
        c.Name = row->text(1).trimmed();
        c.Address = row->text(2).trimmed();
        c.Phone = row->text(3).trimmed();
        c.TaxNo = row->text(4).trimmed();
        // Must be filled before the focus returns to the caller below, because the party box picks
        // the choice up when it gets the focus.
        gcolSelectedParty = c;
    }
    saveLayout();
    // The QPointer turns null if the caller's window has been deleted in the meantime; the focus
    // step is then skipped.
    QPointer<QWidget> target = FocusControl;
    hide();
    {
        // Emptying the box with signals on would start a search in a window that is already
        // hidden.
        const QSignalBlocker block(txtItem);
        txtItem->clear();
    }
    mblnFieldMode = false;
    txtItem->setStyleSheet(QString());
    if (target) {
        target->activateWindow();
        target->setFocus();
    }
}

// Leaves gcolSelectedParty untouched and keeps the search texts; OpenFor empties the boxes at the
// next opening.
void frmLedgerSubWindow::cmdClose_Click()
{
    saveLayout();
    hide();
    if (FocusControl) {
        FocusControl->activateWindow();
        FocusControl->setFocus();
    }
}

// A close request is refused unless Tag holds "Unload", which keeps the shared window alive. Tag
// also carries the caller's key, so no caller may use that word as its key. destroy() deletes the
// window directly and does not pass through here.
void frmLedgerSubWindow::closeEvent(QCloseEvent* e)
{
    if (lsvGlobalList->property("Tag").toString() == QLatin1String("Unload"))
        e->accept();
    else
        e->ignore();
}

// Supplier columns are kept per caller, customer columns once for all callers: the key Sales gives
// PartyPicker\Suppliers\Sales. Tag must still hold the key used at opening, or the layout is
// stored under another name.
void frmLedgerSubWindow::saveLayout()
{
    const QString key = lsvGlobalList->property("Tag").toString();
    GridCellEditor::ColumnLayout(AppState.gstrAppExeName, lsvGlobalList, QStringLiteral("PartyPicker\\Suppliers\\") + key, true);
    GridCellEditor::ColumnLayout(AppState.gstrAppExeName, lsvSupList, QStringLiteral("PartyPicker\\Customers"), true);
}

void frmLedgerSubWindow::restoreLayout()
{
    const QString key = lsvGlobalList->property("Tag").toString();
    GridCellEditor::ColumnLayout(AppState.gstrAppExeName, lsvGlobalList, QStringLiteral("PartyPicker\\Suppliers\\") + key, false);
    GridCellEditor::ColumnLayout(AppState.gstrAppExeName, lsvSupList, QStringLiteral("PartyPicker\\Customers"), false);
}

// ---- other windows ----

void frmLedgerSubWindow::switchLists()
{
    // Read before either list changes, since it decides both: a supplier list on show means the
    // customers come next.
    const bool toCustomers = lsvGlobalList->isVisibleTo(this);
    lsvSupList->setVisible(toCustomers);
    lsvGlobalList->setVisible(!toCustomers);
    lblPArty->setText(toCustomers ? QStringLiteral("Supplier [F12]") : QStringLiteral("Customer [F12]"));
    // The frames mark a row of the list just hidden; they are placed again by the next
    // SelectionInListView.
    fraPointer->hide();
    fraPointerTop->hide();
}

// Editing needs a current row, while a new ledger starts with id 0. The kind follows the list on
// show, and only a supplier gets its account group preset.
void frmLedgerSubWindow::openLedger(bool isNew)
{
    QTreeWidget* list = shownList();
    if (!isNew && !list->currentItem())
        return;
    const bool supplier = list == lsvGlobalList;
    sd::OpenRequest req = pickers::Request(QStringLiteral("frmLedger"));
    req.editMode = !isNew;
    req.id = isNew ? 0 : list->currentItem()->data(0, Qt::UserRole).toString().chopped(3).toLongLong();
    req.options.insert(QStringLiteral("View"), supplier ? QStringLiteral("Supplier") : QStringLiteral("Customer"));
    if (supplier)
        req.options.insert(QStringLiteral("AccountGroupID"), 11);
    req.options.insert(QStringLiteral("LockGroup"), supplier);
    req.options.insert(QStringLiteral("mblnUnloadafterwork"), isNew);
    ShowOpened(sd::openRegisteredWindow(req));
}

void frmLedgerSubWindow::statement()
{
    QTreeWidget* list = shownList();
    QTreeWidgetItem* row = list->currentItem();
    if (list->topLevelItemCount() == 0 || !row)
        return;
    // The ledger statement as the receipt window's F9 asks for it.
    sd::launcher::OpenArgs a;
    a.windowClass = QStringLiteral("frmAccDisplay");
    a.title = QStringLiteral("Ledger Statement");
    a.options.insert(QStringLiteral("Statement"), QStringLiteral("FillLedger"));
    a.options.insert(QStringLiteral("LedgerID"), row->data(0, Qt::UserRole).toString().chopped(3).toLongLong());
    // Covers the month up to the application's date. A day missing in the month before becomes its
    // last day, so 31 March starts at the end of February.
    a.options.insert(QStringLiteral("FromDate"), AppState.gdtAppDate.addMonths(-1));
    a.options.insert(QStringLiteral("ToDate"), AppState.gdtAppDate);
    a.options.insert(QStringLiteral("AliasName"), row->text(0));
    sd::launcher::OpenOrSay(a);
}

void frmLedgerSubWindow::customerCard()
{
    QTreeWidgetItem* row = shownList()->currentItem();
    if (!row)
        return;
    auto* card = frmSummary::Open(row->data(0, Qt::UserRole).toString().chopped(3).toLongLong());
    if (card && card->isVisible() && card->isEnabled())
        card->setFocus();
}

// ---- keys ----

bool frmLedgerSubWindow::windowKey(QKeyEvent* e)
{
    // Keys from the number pad carry an extra modifier, which would spoil the exact comparison
    // with Ctrl below.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Escape: cmdClose_Click(); return true;
    case Qt::Key_Return:
    // The filter sees Enter before a focused button does, so it means Ok even while Close has the
    // focus.
    case Qt::Key_Enter: CmdOk_Click(); return true;
    case Qt::Key_F2: customerCard(); return true;
    case Qt::Key_F3: openLedger(true); return true;
    case Qt::Key_N:
        if (mods == Qt::ControlModifier) {
            openLedger(true);
            return true;
        }
        // A plain N goes on to the box as an ordinary letter.
        return false;
    case Qt::Key_F4: openLedger(false); return true;
    case Qt::Key_F5: itemClick(shownList()->currentItem()); return true;
    case Qt::Key_F6: statement(); return true;
    case Qt::Key_F8: cmdRefresh_Click(); return true;
    // Switches the keyboard between the code box and the list; from any other widget it goes to
    // the code box.
    case Qt::Key_F9:
        if (QApplication::focusWidget() == txtItem)
            shownList()->setFocus();
        else
            txtItem->setFocus();
        return true;
    case Qt::Key_F12: switchLists(); return true;
    default: return false;
    }
}

bool frmLedgerSubWindow::searchBoxKey(QKeyEvent* e)
{
    QTreeWidget* list = shownList();
    if (e->key() == Qt::Key_Control) {
        // Pressing Ctrl alone repeats the lookup. False is returned so that the key still reaches
        // the box and combinations such as Ctrl+C keep working.
        FilterLedgers();
        return false;
    }
    if ((e->key() != Qt::Key_Down && e->key() != Qt::Key_Up) || list->topLevelItemCount() == 0)
        return false;
    const int cur = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
    // Stops at both ends without wrapping. With five rows, Down on row 4 gives min(5, 4) = 4; with
    // no current row cur is -1, and either key lands on row 0.
    const int next = e->key() == Qt::Key_Down ? qMin(cur + 1, list->topLevelItemCount() - 1) : qMax(cur - 1, 0);
    QTreeWidgetItem* it = list->topLevelItem(next);
    ChooseRow(list, it);
    mblnSuppress = true;
    // The code goes into the code box even when the arrow was pressed in another one. It is
    // selected afterwards, so that the next typed key in that box replaces it.
    txtItem->setText(it->text(0));
    mblnSuppress = false;
    txtItem->selectAll();
    itemClick(it);
    return true;
}

void frmLedgerSubWindow::keyPressEvent(QKeyEvent* e)
{
    if (!windowKey(e))
        QWidget::keyPressEvent(e);
}

bool frmLedgerSubWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The X is a plain label without a clicked signal, so its press is caught here by object name.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("cmdX")) {
        cmdClose_Click();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    // Window shortcuts come before the box's own keys; what neither takes goes on to the widget.
    if (windowKey(e))
        return true;
    if (qobject_cast<QLineEdit*>(watched) && searchBoxKey(e))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmLedgerSubWindow::mousePressEvent(QMouseEvent* e)
{
    // mDragFrom carries the drag's state from the press to the moves that follow, so both handlers
    // must be given the same member.
    DragPress(this, e, mDragFrom);
    QWidget::mousePressEvent(e);
}

void frmLedgerSubWindow::mouseMoveEvent(QMouseEvent* e)
{
    DragMove(this, e, mDragFrom);
    QWidget::mouseMoveEvent(e);
}
