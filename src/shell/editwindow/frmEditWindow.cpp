/*
 * Runs a window with a tree and a combo box of record kinds, a toolbar and a list of the chosen
 * kind's records. Choosing a kind leads to DisplayEditData(), which asks PlanFor() how to list it,
 * reads the keys with ListKeys() and hands both to the model. Toolbar buttons, shortcut keys and
 * double clicks in the list meet in tbToolBar_ButtonClick(), which first puts the current row's
 * record id into mlngRefID for the edit and delete steps. The listed kind is held in mstrMenuText,
 * and these commands act on that rather than on what the tree or combo shows.
 */
#include "shell/editwindow/frmEditWindow.h"

#include "core/AppState.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "shell/explorer/ExplorerLists.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace shell::editwin;

namespace {

// Stands between the groups of the combo box; kindChosen() recognises it by its text and lists
// nothing for it.
const QString kSeparator = QStringLiteral("================");

// The key becomes the action's object name, by which action() finds it, and is also the command
// given to tbToolBar_ButtonClick(). Changing a key here means changing it in those places too.
struct ToolButton {
    const char* caption;
    const char* key;
    const char* tip;
};
constexpr ToolButton kButtons[] = {
    {"&New ", "New", "New [Ctrl+N]"},       {"Edit [F2]", "Edit", "Edit [F2]"},
    {"Delete", "Delete", "Delete [Del]"},   {"Refresh F8", "Refresh", "Refresh [F8]"},
    {"Expand", "Expand", ""},               {"Collapse", "Collapse", ""},
    {"Excel", "ExportToExcel", "Export To Excel"}, {"Mail", "Mail", ""},
    {"SMS", "SMS", ""},                     {"Close", "Close", "Close [Alt+C]"},
};

// Return and the keypad's Enter are different keys in Qt; both count.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

EditListView::EditListView(QWidget* parent) : QTreeView(parent) {}

// The base class goes first so that the press selects the row as usual. pressRow_ stays -1 for
// other buttons and for a press below the last row, and then no drag can start.
void EditListView::mousePressEvent(QMouseEvent* e)
{
    QTreeView::mousePressEvent(e);
    dragging_ = false;
    pressRow_ = e->button() == Qt::LeftButton ? indexAt(e->position().toPoint()).row() : -1;
    pressAt_ = e->position().toPoint();
}

void EditListView::mouseMoveEvent(QMouseEvent* e)
{
    if (pressRow_ < 0 || !(e->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(e);
        return;
    }
    // The distance is the sum of both directions: 6 pixels across and 5 down count as 11. Below
    // the threshold the press is still an ordinary click. dragging_ is set here, so rowDragged is
    // emitted once per drag.
    if (!dragging_ && (e->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        emit rowDragged(pressRow_);
    }
    if (dragging_) {
        // The row under the pointer is the one the dragged row would be merged into.
        const QModelIndex at = indexAt(e->position().toPoint());
        if (at.isValid())
            setCurrentIndex(at);
        // The base class does not see moves during a drag; otherwise it would stretch the
        // selection over the rows passed.
        return;
    }
    QTreeView::mouseMoveEvent(e);
}

void EditListView::mouseReleaseEvent(QMouseEvent* e)
{
    // The state is copied and cleared before the signal goes out, so whatever the receiver does
    // finds the view no longer dragging.
    const bool dropped = dragging_;
    const int source = pressRow_;
    dragging_ = false;
    pressRow_ = -1;
    if (dropped) {
        const QModelIndex at = indexAt(e->position().toPoint());
        // A target of -1 means the row was let go outside the rows; the receiver then merges
        // nothing and only takes the colour off.
        emit rowDropped(source, at.isValid() ? at.row() : -1);
        return;
    }
    QTreeView::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------------------------------------

frmEditWindow::frmEditWindow(QWidget* parent) : QWidget(parent)
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(QStringLiteral("frmEditWindow"));
    setWindowTitle(QStringLiteral("Edit Window"));
    // Closing destroys the window, so its list, dates and sort order are not kept for the next
    // time it is opened.
    setAttribute(Qt::WA_DeleteOnClose);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolButton& b : kButtons) {
        QAction* a = tbToolBar->addAction(QString::fromLatin1(b.caption));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        const QString key = QString::fromLatin1(b.key);
        connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
    // DisplayEditData() shows these two again for the kinds whose plan has showMailSms.
    action(QStringLiteral("Mail"))->setVisible(false);
    action(QStringLiteral("SMS"))->setVisible(false);

    trvMain = new QTreeWidget(this);
    trvMain->setObjectName(QStringLiteral("trvMain"));
    trvMain->setHeaderHidden(true);
    trvMain->setMinimumWidth(200);
    trvMain->setMaximumWidth(280);

    cboVchType = new QComboBox(this);
    cboVchType->setObjectName(QStringLiteral("cboVchType"));
    cboVchType->setMinimumContentsLength(24);

    picboxDateHolder = new QWidget(this);
    picboxDateHolder->setObjectName(QStringLiteral("picboxDateHolder"));
    Label2 = new QLabel(QStringLiteral("Voucher Number :"), picboxDateHolder);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtSearch = new QLineEdit(picboxDateHolder);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    Label2->setBuddy(txtSearch);
    dtpFrom = new QDateEdit(picboxDateHolder);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new QDateEdit(picboxDateHolder);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    // Both dates start on the same day, so the first period listed is a single day.
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yy"));
        d->setCalendarPopup(true);
        d->setDate(AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate());
    }
    auto* from = new QLabel(QStringLiteral("&From:"), picboxDateHolder);
    from->setBuddy(dtpFrom);
    auto* to = new QLabel(QStringLiteral("&To:"), picboxDateHolder);
    to->setBuddy(dtpTo);
    auto* holder = new QHBoxLayout(picboxDateHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(Label2);
    holder->addWidget(txtSearch);
    holder->addSpacing(12);
    holder->addWidget(from);
    holder->addWidget(dtpFrom);
    holder->addWidget(to);
    holder->addWidget(dtpTo);
    holder->addStretch();
    Label2->hide();
    txtSearch->hide();

    model_ = new EditListModel(this);
    lsvMain = new EditListView(this);
    lsvMain->setObjectName(QStringLiteral("lsvMain"));
    lsvMain->setModel(model_);
    lsvMain->setRootIsDecorated(false);
    lsvMain->setUniformRowHeights(true);  // only the rows on screen are read
    lsvMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvMain->setAllColumnsShowFocus(true);
    lsvMain->header()->setSectionsClickable(true);
    lsvMain->header()->setSectionResizeMode(QHeaderView::Interactive);
    lsvMain->header()->setStretchLastSection(false);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    auto* kindLabel = new QLabel(QStringLiteral("&Kind:"), this);
    kindLabel->setBuddy(cboVchType);
    top->addWidget(kindLabel);
    top->addWidget(cboVchType);
    top->addWidget(picboxDateHolder, 1);
    right->addLayout(top);
    right->addWidget(lsvMain, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(trvMain);
    body->addLayout(right, 1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(tbToolBar);
    v->addLayout(body, 1);

    connect(cboVchType, &QComboBox::activated, this, &frmEditWindow::kindChosen);
    connect(trvMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { nodeClicked(it); });
    // Moving through the tree with the keys lists each kind as a click does; a node chosen by
    // code (or by the tree taking the focus) lists nothing.
    connect(trvMain, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it) {
        if (!treeKey_)
            return;
        // Used up by one change of node, so a later change made by code is not taken for a key
        // press.
        treeKey_ = false;
        if (it)
            nodeClicked(it);
    });
    connect(trvMain, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) { launchNode(it); });
    connect(lsvMain->header(), &QHeaderView::sectionClicked, this, &frmEditWindow::sortBy);
    connect(lsvMain, &QAbstractItemView::doubleClicked, this, [this] {
        // The window is disabled while the edit command runs, so a further double click cannot
        // start a second one.
        setEnabled(false);
        tbToolBar_ButtonClick(QStringLiteral("Edit"));
        setEnabled(true);
    });
    // The dragged row stays red until the drop handler below clears it.
    connect(lsvMain, &EditListView::rowDragged, this,
            [this](int row) { model_->setRowColor(model_->keyAt(row), QColor(Qt::red)); });
    connect(lsvMain, &EditListView::rowDropped, this, [this](int source, int target) {
        // The keys are read before the merge because the colours are cleared by key afterwards,
        // whatever has become of the row positions.
        const qint64 sourceKey = model_->keyAt(source), targetKey = model_->keyAt(target);
        if (target >= 0)
            model_->setRowColor(targetKey, QColor(Qt::darkGreen));
        // Record ids are compared, not row numbers, because two rows may belong to the same
        // record, which must not be merged into itself.
        if (target >= 0 && model_->idAt(source) != model_->idAt(target))
            MergeRecords(mstrMenuText, model_->idAt(source), model_->idAt(target));
        model_->setRowColor(sourceKey, QColor());
        model_->setRowColor(targetKey, QColor());
    });

    AddForms();
    mdlControlManager::ApplyWindowStyle(this);
    // Set again after ApplyWindowStyle() so that the date boxes end up with this format whatever
    // the styling gave them.
    for (QDateEdit* d : {dtpFrom, dtpTo})
        d->setDisplayFormat(QStringLiteral("dd/MMM/yy"));
    mdlControlManager::WireEntryControls(this);
    installEventFilter(this);
    // Reaches only the widgets that exist now, among them the viewports of the list and tree,
    // which windowKey() tells apart. A widget added later needs its own filter to take part in the
    // window's keys.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(1000, 620);
}

frmEditWindow::~frmEditWindow()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Gives null for an unknown key. Callers in this window use the result unchecked, so they must
// pass a key from kButtons.
QAction* frmEditWindow::action(const QString& key) const
{
    for (QAction* a : tbToolBar->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// Fills the tree and the combo box from the same master and transaction lists. Tree entries are
// children of a group node, and kindChosen() relies on that to tell an entry from a group that has
// the same name. Blank names are left out of both.
void frmEditWindow::AddForms()
{
    try {
        trvMain->clear();
        cboVchType->clear();
        auto group = [&](const QString& name) {
            auto* node = new QTreeWidgetItem(trvMain, {name});
            node->setData(0, Qt::UserRole, name);
            QFont bold = node->font(0);
            bold.setBold(true);
            node->setFont(0, bold);
            node->setBackground(0, palette().color(QPalette::Button));
            return node;
        };
        // The key kept in UserRole is what kindChosen() compares with the combo text; clicks and
        // launches use the visible text instead.
        auto entry = [](QTreeWidgetItem* parent, const QString& key, const QString& text) {
            auto* node = new QTreeWidgetItem(parent, {text});
            node->setData(0, Qt::UserRole, key);
        };
        QTreeWidgetItem* g = group(QStringLiteral("Settings"));
        for (const char* e : {"Create Company", "Delete Company", "Application Settings"})
            entry(g, QString::fromLatin1(e), QString::fromLatin1(e));
        g = group(QStringLiteral("Masters"));
        for (const QString& e : std::as_const(shell::gstrMasterItems))
            if (!e.trimmed().isEmpty())
                entry(g, e.trimmed(), e);
        g = group(QStringLiteral("Transactions"));
        for (const QString& e : std::as_const(shell::gstrTransactionItems))
            if (!e.trimmed().isEmpty())
                entry(g, e, e);
        g = group(QStringLiteral("Analysis"));
        for (const char* e : {"Stock History", "Cheque Register", "Item View", "Customer View", "Supplier View", "Asset Register"})
            entry(g, QString::fromLatin1(e), QString::fromLatin1(e));
        g = group(QStringLiteral("Accounts"));
        for (const char* e : {"Trial Balance", "Profit & Loss A/C", "Income & Expenditure A/C", "Balance Sheet",
                              "Receipts & Payments A/C", "Day Book", "End of Year", "Negative Ledger", "Bank Reconciliation",
                              "Ratio Analysis", "Fund Flow", "Cash Flow"})
            entry(g, QString::fromLatin1(e), QString::fromLatin1(e));
        g = group(QStringLiteral("Reports"));
        for (const char* e : {"Stock Reports", "Sales Reports", "Purchase Reports", "Accounts Reports", "Service Reports",
                              "Analysis Reports", "Graphical Reports", "VAT Return"})
            entry(g, QString::fromLatin1(e), QString::fromLatin1(e));
        g = group(QStringLiteral("User Admin"));
        for (const char* e : {"User Group", "User", "Change Password", "Activity Monitor"})
            entry(g, QString::fromLatin1(e), QString::fromLatin1(e));
        // Every group but the last is opened: of the seven groups, indexes 0 to 5 expand and "User
        // Admin" stays closed.
        for (int i = 0; i < trvMain->topLevelItemCount() - 1; ++i)
            trvMain->topLevelItem(i)->setExpanded(true);

        for (const QString& e : std::as_const(shell::gstrMasterItems))
            if (!e.trimmed().isEmpty())
                cboVchType->addItem(e);
        cboVchType->addItem(kSeparator);
        for (const QString& e : std::as_const(shell::gstrTransactionItems))
            if (!e.trimmed().isEmpty())
                cboVchType->addItem(e);
        cboVchType->addItem(kSeparator);
        // Only the user administration entries with "user" in their name, in any case, are offered
        // as kinds.
        for (const QString& e : std::as_const(shell::gstrUserAdminItems))
            if (!e.trimmed().isEmpty() && e.contains(QStringLiteral("user"), Qt::CaseInsensitive))
                cboVchType->addItem(e);
        // The first added entry would otherwise be shown as chosen although nothing has been
        // listed yet.
        cboVchType->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
}

// Takes the kind from the combo box, not from mstrMenuText, so the two can differ when the listed
// kind is not a combo entry.
QString frmEditWindow::GetVoucherNoSearch(const QString& StrvouchrNo, sd::Params& params) const
{
    return VoucherNumberCondition(KindOf(cboVchType->currentText()), StrvouchrNo, params);
}

// Lists a kind from scratch, for a click, a combo choice, a refresh or a caller outside. When
// permission is refused it returns before touching anything, so the title, mstrMenuText and list
// still belong to the previous kind.
void frmEditWindow::DisplayEditData(const QString& strMenuText)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Edit Window"), false, QDate()))
        return;
    const QString kind = KindOf(strMenuText);
    mstrMenuText = kind;
    // The combo shows the kind when the kind is one of its entries.
    for (int i = 0; i < cboVchType->count(); ++i)
        if (KindOf(cboVchType->itemText(i)) == kind) {
            // Signals are held back so that showing the kind here cannot start another listing.
            const QSignalBlocker block(cboVchType);
            cboVchType->setCurrentIndex(i);
            break;
        }
    setWindowTitle(QStringLiteral("StoreDesk Edit Window [") + kind + u']');
    dtpFrom->setEnabled(true);
    dtpTo->setEnabled(true);
    action(QStringLiteral("SMS"))->setVisible(false);
    action(QStringLiteral("Mail"))->setVisible(false);
    Label2->setVisible(ShowsVoucherNumberBox(kind));
    txtSearch->setVisible(ShowsVoucherNumberBox(kind));
    // Each listing starts in the plan's own order; a refresh therefore drops a sort made by
    // clicking a header.
    sortColumn_ = -1;
    sortDescending_ = false;
    // The number is passed on only when its box is shown, so text left there from an earlier
    // voucher kind does not narrow this list.
    const ListPlan plan = PlanFor(kind, dtpFrom->date(), dtpTo->date(), ShowsVoucherNumberBox(kind) ? txtSearch->text() : QString());
    if (plan.hideList) {
        model_->clearRows();
        lsvMain->hide();
        return;
    }
    // Comes before show(), so a list hidden by an earlier kind stays hidden and its rows stay as
    // they were.
    if (plan.keepRows)
        return;
    lsvMain->show();
    if (!plan.listed) {
        model_->clearRows();
        return;
    }
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QVector<RowRef> rows = ListKeys(*db_, plan);
        QApplication::restoreOverrideCursor();
        if (rows.isEmpty()) {
            model_->clearRows();  // the headers stay as the previous kind left them
        } else {
            model_->setRows(plan, std::move(rows));
            // Read from the model, not from the local plan: setRows() completes its own copy, and
            // for an allColumns plan only that copy has the columns.
            const QVector<ListColumn>& cols = model_->columns();
            for (int c = 0; c < cols.size(); ++c) {
                // Set for every column, false as well as true, because the header remembers by
                // position what the previous kind hid.
                lsvMain->setColumnHidden(c, cols[c].cost && AppState.gblnHideProfit);
                lsvMain->header()->resizeSection(c, 130);
            }
            // Item lists get wider first and second columns in place of the 130 set above.
            if (kind == u"Items" && cols.size() >= 2) {
                lsvMain->header()->resizeSection(0, 166);
                lsvMain->header()->resizeSection(1, 200);
            }
            lsvMain->setCurrentIndex(model_->index(0, 0));
        }
        action(QStringLiteral("SMS"))->setVisible(plan.showMailSms);
        action(QStringLiteral("Mail"))->setVisible(plan.showMailSms);
    } catch (const sd::DbError& e) {
        // ListKeys() can throw while the wait cursor is still on, so it is taken off before the
        // message appears.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Answers a choice made by the user in the combo box. comboBusy_ ignores a choice that arrives
// while an earlier one is still being listed, for instance while a message is open.
void frmEditWindow::kindChosen(int index)
{
    if (comboBusy_ || index < 0)
        return;
    const QString text = cboVchType->itemText(index);
    if (text == kSeparator)
        return;
    comboBusy_ = true;
    cboVchType->setEnabled(false);
    DisplayEditData(text);
    cboVchType->setEnabled(true);
    comboBusy_ = false;
    // Disabling the box above made it lose the focus, so it is given back.
    cboVchType->setFocus();
    // The tree follows the kind chosen here.
    for (QTreeWidgetItemIterator it(trvMain); *it; ++it)
        if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toString() == text.trimmed()) {
            // The currentItemChanged handler passes over this change while treeKey_ is false, so
            // the kind is not listed a second time.
            trvMain->setCurrentItem(*it);
            break;
        }
}

void frmEditWindow::nodeClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString text = item->text(0);
    // Emptied first when another entry is chosen: DisplayEditData() can return early, and the rows
    // of the former entry would then stand under the new node.
    if (text != treeTag_)
        model_->clearRows();
    DisplayEditData(text);
    treeTag_ = text;
}

void frmEditWindow::launchNode(QTreeWidgetItem* item)
{
    if (item)
        sd::launcher::OpenKey(item->text(0).trimmed());
}

QString frmEditWindow::treeEntry() const
{
    const QTreeWidgetItem* it = trvMain->currentItem();
    return it ? it->text(0).trimmed() : QString();
}

// A second click on the same header turns the order round and another header starts ascending:
// clicking 2, 2, 0 gives 2 ascending, 2 descending, 0 ascending. The model's stored plan is used,
// so the sort keeps the period and voucher number of the last listing even if the boxes have been
// edited since.
void frmEditWindow::sortBy(int column)
{
    if (column < 0 || column >= model_->columnCount())
        return;
    sortDescending_ = column == sortColumn_ ? !sortDescending_ : false;
    sortColumn_ = column;
    try {
        model_->reorder(ListKeys(*db_, model_->plan(), column, sortDescending_));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Gives -1 for an empty list. With rows but no current one it falls back to the first row, so a
// command then acts on row 0.
int frmEditWindow::selectedRow() const
{
    if (model_->rowCount() == 0)
        return -1;
    const QModelIndex cur = lsvMain->currentIndex();
    return cur.isValid() ? cur.row() : 0;
}

QStringList frmEditWindow::GetSelectedKeys() const
{
    QList<int> rows;
    for (const QModelIndex& i : lsvMain->selectionModel()->selectedRows())
        rows << i.row();
    // The selection model promises no particular order, so the rows are put into list order.
    std::sort(rows.begin(), rows.end());
    QStringList out;
    // Each id gets a leading blank: 42 becomes " 42".
    for (int r : rows)
        out << u' ' + QString::number(model_->idAt(r));
    return out;
}

// The one entry point for commands. mlngRefID is set anew on each call and is 0 when the list is
// empty; editRecord() and deleteRecord() rely on the check below having turned 0 away.
void frmEditWindow::tbToolBar_ButtonClick(const QString& key)
{
    const int row = selectedRow();
    mlngRefID = row < 0 ? 0 : model_->idAt(row);
    if ((key == u"Edit" || key == u"Delete") && mlngRefID == 0) {
        sd::MsgBox(QStringLiteral("Select a ") + mstrMenuText + QStringLiteral(" to ") + key.toLower() + u'.', sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        return;
    }
    if (key == u"New")
        newRecord();
    else if (key == u"Edit")
        editRecord();
    else if (key == u"Delete") {
        deleteRecord();
        lsvMain->setFocus();
    } else if (key == u"Refresh")
        DisplayEditData(mstrMenuText);
    else if (key == u"Expand")
        trvMain->expandAll();
    else if (key == u"Collapse")
        trvMain->collapseAll();
    else if (key == u"ExportToExcel") {
        // Asks for columns, not rows: an emptied list keeps its headers and can still be exported
        // as headers alone.
        if (model_->columnCount() > 0 &&
            sd::MsgBox(QStringLiteral("Do you want to export the displayed data to 'Excel'."), sd::MsgButtons::YesNo,
                       sd::MsgIcon::Question) == sd::MsgResult::Yes)
            ExportEditListToExcel();
    } else if (key == u"SMS")
        sd::launcher::OpenKey(QStringLiteral("SMSSender"));
    else if (key == u"Mail")
        sd::ShowInfo(QStringLiteral("Mail from this list is not available in this version."));
    else if (key == u"Close")
        close();
}

// Carries out a plan in a fixed order: nothing at all, then the permission, then launcher keys,
// and a window only when there are no keys. A right of 0 means that no permission is checked here.
void frmEditWindow::runPlan(const OpenPlan& plan)
{
    if (plan.none)
        return;
    if (plan.right != 0 && !mdlControlManager::CheckPermission(plan.right, plan.rightKey, false, QDate()))
        return;
    if (!plan.launcherKeys.isEmpty()) {
        for (const QString& key : plan.launcherKeys)
            sd::launcher::OpenKey(key);
        return;
    }
    sd::launcher::OpenArgs a;
    a.windowClass = plan.windowClass;
    a.title = plan.title;
    a.vchType = plan.vchType;
    a.editMode = plan.editMode;
    a.id = plan.id;
    a.options = plan.options;
    // When no window came up, the focus returns to the list, provided it is able to take it.
    if (!sd::launcher::OpenOrSay(a) && lsvMain->isVisible() && lsvMain->isEnabled())
        lsvMain->setFocus();
}

void frmEditWindow::editRecord()
{
    // The row's date is passed along only when the first column is a date; for other kinds rowDate
    // stays invalid.
    const int row = selectedRow();
    QDate rowDate;
    if (row >= 0 && !model_->columns().isEmpty() && model_->columns().first().type == ColType::Date) {
        const QVariant v = model_->value(row, 0);
        // The cell may hold a date, a date with time, or text. From text only the first ten
        // characters are parsed, the yyyy-MM-dd part, so a time after them does no harm.
        rowDate = v.typeId() == QMetaType::QDate       ? v.toDate()
                  : v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                       : QDate::fromString(v.toString().left(10), Qt::ISODate);
    }
    runPlan(EditPlan(mstrMenuText, mlngRefID, rowDate));
}

void frmEditWindow::newRecord()
{
    // The tree's current entry goes along with the listed kind, since the two need not be the
    // same.
    runPlan(NewPlan(mstrMenuText, treeEntry()));
}

// Tries master kinds first, then the bar code entry, then vouchers; a kind that fits none of them
// is left without a message. Row and mlngRefID come from the same current row, so nothing may
// change the selection between the button call and here.
void frmEditWindow::deleteRecord()
{
    const int row = selectedRow();
    const QString kind = mstrMenuText.trimmed();
    if (MasterDelete::IsMasterKind(kind)) {
        MasterDelete d(*db_);
        // Kept before the deletion runs, so that the right row is removed or coloured afterwards
        // by key.
        const qint64 key = model_->keyAt(row);
        switch (d.Run(kind, mlngRefID, model_->text(row, 0))) {
        case DeleteResult::Deleted:
            model_->removeKeys({key});
            break;
        // The record still exists, so its row stays and only turns green; the colour lasts until
        // the list is read again.
        case DeleteResult::Deactivated:
            model_->setRowColor(key, QColor(Qt::darkGreen));
            break;
        default:
            break;
        }
        return;
    }
    if (kind == u"BarCodeChanger") {
        sd::MsgBox(QStringLiteral("Processing"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return;
    }
    const VoucherDelete deleter = VoucherDeleteOf(kind);
    if (deleter.windowClass.isEmpty())
        return;
    sd::OpenRequest r;
    r.windowClass = deleter.windowClass;
    r.vchType = kind;
    r.editMode = true;
    r.id = mlngRefID;
    // The question is passed only when the kind has one; otherwise the option is absent, not
    // empty.
    if (!deleter.question.isEmpty())
        r.options.insert(QStringLiteral("Question"), deleter.question);
    switch (sd::deleteVoucher(r)) {
    case sd::DeleteOutcome::Deleted:
        // Removed by record id, not by row key, because one voucher may fill several rows of the
        // list.
        model_->removeRecord(mlngRefID);
        break;
    case sd::DeleteOutcome::NotDeleted:
        break;
    case sd::DeleteOutcome::NotAvailable:
        sd::ShowInfo(QStringLiteral("Deleting a %1 voucher from the Edit Window is not available in this version: delete it "
                                    "in its own window.")
                         .arg(kind));
        break;
    }
}

// Source is the dragged record and destination the one it was dropped on. The list is not read
// again here, so a refresh is needed to see changed rows.
void frmEditWindow::MergeRecords(const QString& kind, qint64 source, qint64 destination)
{
    Merge m(*db_);
    m.Run(kind, source, destination);
}

void frmEditWindow::ExportEditListToExcel()
{
    if (model_->columnCount() == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The sheet holds what the list shows: a column hidden from this user stays out of it.
    QVector<int> shown;
    QStringList headers;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!lsvMain->isColumnHidden(c)) {
            shown << c;
            headers << model_->columns().at(c).header;
        }
    // Reads every row of the list, not just those on screen or selected, so a long list takes many
    // page reads under the wait cursor.
    QVector<QStringList> rows = model_->allTexts();
    for (QStringList& row : rows) {
        QStringList cells;
        for (int c : std::as_const(shown))
            cells << row.value(c);
        row = cells;
    }
    const mdlReports::TextSheet sheet = ExportSheet(mstrMenuText, dtpFrom->date(), dtpTo->date(), headers, rows);
    QApplication::restoreOverrideCursor();
    lastExport_ = mdlReports::ExportTextSheet(sheet);
}

// Returns true when the key has been dealt with, which stops the watched widget from getting it.
bool frmEditWindow::windowKey(QObject* watched, QKeyEvent* k)
{
    // Other modifiers are masked out. Keypad keys carry one of their own, and without the mask the
    // keypad's Enter would fail the comparisons below.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = k->key();
    if (mods == Qt::ControlModifier && key == Qt::Key_N) {
        tbToolBar_ButtonClick(QStringLiteral("New"));
        return true;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_A) {
        lsvMain->selectAll();
        return true;
    }
    if (mods == Qt::AltModifier && key == Qt::Key_C) {
        tbToolBar_ButtonClick(QStringLiteral("Close"));
        return true;
    }
    // Of the keys with a modifier, only Shift+Enter goes on from here; Shift+F2 or Ctrl+Delete,
    // for example, is left to the widget.
    if (mods != Qt::NoModifier && !(isEnter(key) && mods == Qt::ShiftModifier))
        return false;
    switch (key) {
    case Qt::Key_F2:
        tbToolBar_ButtonClick(QStringLiteral("Edit"));
        return true;
    case Qt::Key_Delete:
        // In the voucher number box Delete must edit the text, not delete the record.
        if (watched == txtSearch)
            return false;
        tbToolBar_ButtonClick(QStringLiteral("Delete"));
        return true;
    case Qt::Key_F8:
        if (watched == cboVchType)
            dtpFrom->setFocus();
        tbToolBar_ButtonClick(QStringLiteral("Refresh"));
        return true;
    case Qt::Key_Escape:
        tbToolBar_ButtonClick(QStringLiteral("Close"));
        return true;
    default:
        break;
    }
    if (!isEnter(key))
        return false;
    if (watched == txtSearch) {
        // The list is read with the new number before the focus moves on.
        tbToolBar_ButtonClick(QStringLiteral("Refresh"));
        mdlControlManager::ChangeFocus(key, k->modifiers(), txtSearch);
        return true;
    }
    // The filter sits on the list and on its viewport, so either can be the watched object. Plain
    // Enter edits the current row; Shift+Enter, or Enter in an empty list, moves the focus.
    if (watched == lsvMain || watched == lsvMain->viewport()) {
        if (model_->rowCount() > 0 && mods == Qt::NoModifier) {
            tbToolBar_ButtonClick(QStringLiteral("Edit"));
            return true;
        }
        mdlControlManager::ChangeFocus(key, k->modifiers(), lsvMain);
        return true;
    }
    if (watched == trvMain || watched == trvMain->viewport()) {
        enterNode(trvMain->currentItem());
        return true;
    }
    return false;
}

void frmEditWindow::enterNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A kind with records of its own goes on into its list; any other entry is launched.
    const QString kind = KindOf(item->text(0));
    // Only the listed flag matters here, so the plan is made without a voucher number and no rows
    // are read.
    if (!PlanFor(kind, dtpFrom->date(), dtpTo->date()).listed) {
        launchNode(item);
        return;
    }
    // An entry that is already listed is not read again, so its sort order and current row survive
    // going back into the list.
    if (mstrMenuText != kind || treeTag_ != item->text(0))
        nodeClicked(item);
    // The list can be hidden by the kind's plan and then cannot take the focus.
    if (!lsvMain->isVisible())
        return;
    lsvMain->setFocus();
    if (!lsvMain->currentIndex().isValid() && model_->rowCount() > 0)
        lsvMain->setCurrentIndex(model_->index(0, 0));
}

bool frmEditWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the tree handles the key, so treeKey_ is already true when the key
    // moves the current node. The release clears it if the node did not change.
    if (watched == trvMain && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        treeKey_ = event->type() == QEvent::KeyPress;
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's own keys come before the main window's menus.
        auto* k = static_cast<QKeyEvent*>(event);
        const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if ((mods == Qt::ControlModifier && (k->key() == Qt::Key_N || k->key() == Qt::Key_A)) ||
            (mods == Qt::AltModifier && k->key() == Qt::Key_C) ||
            (mods == Qt::NoModifier && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F8 || k->key() == Qt::Key_Escape))) {
            // Accepting a ShortcutOverride makes Qt send the key as an ordinary key press instead
            // of firing a menu shortcut; that press then reaches windowKey(). A new shortcut in
            // windowKey() that a menu also uses has to be added to this condition.
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && windowKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmEditWindow::closeEvent(QCloseEvent* e)
{
    // Asks only above ten rows: with 10 the window closes at once, with 11 it asks. The toolbar's
    // Close, Escape and Alt+C all come through here by way of close().
    if (model_->rowCount() > 10 &&
        sd::MsgBox(QStringLiteral("Are you sure to unload this window"), sd::MsgButtons::YesNo, sd::MsgIcon::Question) !=
            sd::MsgResult::Yes) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

