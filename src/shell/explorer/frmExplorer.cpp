// The Explorer's lists and the launcher dispatcher.
#include "shell/explorer/frmExplorer.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "shell/explorer/Launcher.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The hourglass while the launcher works, pending events processed at both ends.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each one set here needs the restore in the
    // destructor. Tying the pair to an object's lifetime covers the many early returns in
    // FillListBox.
    BusyPointer()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the new cursor and pending repaints through at once. User input is held back, so a
        // second click or key press cannot start another launch from inside this call.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~BusyPointer()
    {
        QApplication::restoreOverrideCursor();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

// Entries for which F2 does nothing. The texts are compared with the entry as the list shows it,
// so they keep their blanks, unlike the launcher's keys.
const QStringList& entriesWithoutEdit()
{
    static const QStringList names = {"Change Password", "Activity Monitor", "Logout",        "Exit",
                                      "Cheque Register", "Stock History",    "Item View",     "Customer View",
                                      "Supplier View",   "Asset Register",   "Command Window", "Transaparent",
                                      "Backup Database", "Restore Database", "Calculator"};
    return names;
}

}  // namespace

void frmExplorer::InitExplorer()
{
    try {
        // If building the lists throws, the assignment does not take place and lists_ keeps its
        // earlier content. The fill below still runs, with whatever that is.
        lists_ = shell::BuildExplorerLists(sd::gcnCompany());
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    FillExplorerList(lists_.favourites, 0);
}

// Shows one of the lists and selects a row in it. The list should be a member of lists_ itself:
// the title is found by comparing addresses, so a copy with the same entries would get an empty
// title.
void frmExplorer::FillExplorerList(const shell::ExplorerList& list, int intSelect)
{
    static const std::pair<shell::ExplorerList shell::ExplorerLists::*, const char*> titles[] = {
        {&shell::ExplorerLists::groups, "StoreDesk"},         {&shell::ExplorerLists::favourites, "Favourites"},
        {&shell::ExplorerLists::settings, "Settings"},        {&shell::ExplorerLists::masters, "Masters"},
        {&shell::ExplorerLists::transactions, "Transactions"}, {&shell::ExplorerLists::analysis, "Analysis"},
        {&shell::ExplorerLists::accounts, "Accounts"},        {&shell::ExplorerLists::reports, "Reports"},
        {&shell::ExplorerLists::userAdmin, "User Admin"},     {&shell::ExplorerLists::tools, "Tools"},
    };
    title_.clear();
    for (const auto& [member, name] : titles)
        if (&(lists_.*member) == &list)
            title_ = QString::fromLatin1(name);
    lblListTitle->setText(title_);

    lsvExplorer->clear();
    for (const QString& text : list.shown()) {
        auto* item = new QTreeWidgetItem(lsvExplorer, {text});
        item->setData(0, Qt::UserRole, text);
    }
    if (lsvExplorer->topLevelItemCount() > 0) {
        // Puts intSelect into the valid range: with five entries, 9 selects row 4 and -1 selects
        // row 0. The check above keeps an empty list out, where no valid row exists.
        QTreeWidgetItem* sel = lsvExplorer->topLevelItem(qBound(0, intSelect, lsvExplorer->topLevelItemCount() - 1));
        lsvExplorer->setCurrentItem(sel);
        lsvExplorer->scrollToItem(sel);
    }
    fitListHeight();
    fillTiles(list);
}

QStringList frmExplorer::shownEntries() const
{
    QStringList out;
    for (int i = 0; i < lsvExplorer->topLevelItemCount(); ++i)
        out << lsvExplorer->topLevelItem(i)->text(0);
    return out;
}

// Gives an empty text when no row is current, which callers treat as nothing selected.
QString frmExplorer::selectedEntry() const
{
    const QTreeWidgetItem* item = lsvExplorer->currentItem();
    return item ? item->text(0).trimmed() : QString();
}

// Runs an entry, or with bForward false goes back to the group list. The order of the steps
// matters: group entries and Exit are settled first, then the way back, then bNew, then whether
// the window exists, and the right last. An empty strSelText stands for the selected entry.
void frmExplorer::FillListBox(bool bForward, bool bNew, const QString& strSelText)
{
    QString text = strSelText;
    if (text.isEmpty() && lsvExplorer->topLevelItemCount() > 0)
        text = selectedEntry();
    // Declared outside the try block, so the hourglass also lasts through the catch handlers.
    BusyPointer busy;
    try {
        const shell::ResolvedKey key = shell::ResolveLauncherKey(sd::gcnCompany(), text);
        // Going back from a group entry does nothing, since the groups are already the top level.
        if (shell::GroupKeys().contains(key.key)) {
            if (bForward)
                if (const shell::ExplorerList* list = lists_.group(key.key))
                    FillExplorerList(*list, 0);
            return;
        }
        const auto target = shell::FindLaunchTarget(key, AppState.gdtFYStart, AppState.gdtAppDate);
        if (!target)
            return;
        // Stands before the direction test, so Exit runs whichever way the caller is going.
        // RunExplorerAction keeps the back key away from it for this reason.
        if (target->key == QLatin1String("Exit")) {
            if (runCommand)
                runCommand(target->command);
            return;
        }
        if (!bForward) {
            // Selects the group the entry came from, so going back from "Users" lands on "User
            // Admin". If that group is not among the shown ones, the current list stays.
            const int at = lists_.groups.shown().indexOf(target->group);
            if (at >= 0)
                FillExplorerList(lists_.groups, at);
            return;
        }
        // With bNew false, just the rows marked opensWithoutNew go on, such as the report windows.
        if (target->kind == shell::LaunchKind::Nothing || (!bNew && !target->opensWithoutNew))
            return;
        // A window this version lacks is named before any right is asked for.
        if (target->kind == shell::LaunchKind::Window && !sd::isWindowRegistered(target->request.windowClass)) {
            sd::ShowInfo(shell::NotAvailableMessage(target->title));
            return;
        }
        if (target->right != 0 && !mdlControlManager::CheckPermission(target->right, target->rightKey, false, QDate()))
            return;
        // LaunchKind::Nothing has already returned, so the other branch is a command. It does
        // nothing while no runCommand handler is set.
        if (target->kind == shell::LaunchKind::Window)
            openWindow(target->title, target->request);
        else if (runCommand)
            runCommand(target->command);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    } catch (const std::exception& e) {
        sd::ShowInfo(QString::fromLocal8Bit(e.what()));
    }
}

void frmExplorer::openWindow(const QString&, const sd::OpenRequest& request)
{
    // LoadWindow and SetWindow run inside the opener; nullptr means it refused and said why.
    QWidget* w = sd::openRegisteredWindow(request);
    if (!w)
        return;
    // A host that has set showWindow decides how the window appears; otherwise it is shown and
    // given the focus here.
    if (showWindow)
        showWindow(w);
    else {
        w->show();
        w->setFocus();
    }
}

// Opens frmEditWindow for the selected entry. It passes on the shown text, not a resolved launcher
// key, and does not go through FillListBox.
void frmExplorer::EditExplorerItem()
{
    const QString text = selectedEntry();
    if (text.isEmpty()) {
        sd::ShowWarning(QStringLiteral("Please select an entry to edit."));
        return;
    }
    if (entriesWithoutEdit().contains(text))
        return;
    sd::OpenRequest req;
    req.windowClass = QStringLiteral("frmEditWindow");
    req.options.insert(QStringLiteral("DisplayEditData"), text);
    if (!sd::isWindowRegistered(req.windowClass)) {
        sd::ShowInfo(shell::NotAvailableMessage(QStringLiteral("Edit Window")));
        return;
    }
    openWindow(QStringLiteral("Edit Window"), req);
}

// Actions are 0 for open, 1 for back and 2 for edit; other numbers are ignored. The empty text
// makes FillListBox use the selected entry.
void frmExplorer::RunExplorerAction(int action)
{
    switch (action) {
    case 0:
        FillListBox(true, true, QString());
        break;
    case 1:
        // FillListBox would run Exit even on the way back, so Escape or Backspace on that entry
        // would close the program without this test.
        if (selectedEntry() != QLatin1String("Exit"))
            FillListBox(false, true, QString());
        break;
    case 2:
        EditExplorerItem();
        break;
    default:
        break;
    }
}

// Handles keys for the list and the Explorer itself. Qt sends ShortcutOverride before it tries a
// shortcut; accepting it makes the same keys arrive as a normal KeyPress. The switch key uses both
// events: it claims the keys on the first and acts on the second.
bool frmExplorer::eventFilter(QObject* obj, QEvent* ev)
{
    const bool press = ev->type() == QEvent::KeyPress;
    if ((!press && ev->type() != QEvent::ShortcutOverride) || (obj != lsvExplorer && obj != this))
        return QWidget::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    // The company switch's short key, as stored with the pairing, before a menu's shortcut of
    // the same keys.
    const QString stored = AppState.gstrSwitchCompanyKey.trimmed();
    // The test for an empty stored key is needed because SwitchKeyText gives an empty text for
    // ordinary presses, and two empty texts would match. Case is ignored, so a stored "ctrl+g"
    // matches "Ctrl+G".
    if (!stored.isEmpty() && runCommand && shell::SwitchKeyText(k->key(), k->modifiers()).compare(stored, Qt::CaseInsensitive) == 0) {
        ev->accept();
        // Runs the command on the press alone; otherwise one keystroke could switch twice.
        if (press)
            runCommand(QStringLiteral("Switch"));
        return true;
    }
    // The keys below claim no shortcut, so their ShortcutOverride takes the normal path.
    if (!press)
        return QWidget::eventFilter(obj, ev);
    const bool shift = k->modifiers() & Qt::ShiftModifier;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shift is the one modifier tested here. With it held, the key goes on to the default
        // handling; the same holds for F2, Escape and Backspace.
        if (!shift) {
            RunExplorerAction(0);
            return true;
        }
        break;
    case Qt::Key_F2:
        if (!shift) {
            RunExplorerAction(2);
            return true;
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        if (!shift) {
            RunExplorerAction(1);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(obj, ev);
}
