/*
 * Keeps a small table of extra ledger lines in step with the window that owns it. One combo box
 * and one line edit float over the cells and are shared by the columns, with GridCellEditor
 * deciding where they appear. Edits reach the cells by two paths, through the table's own
 * cellChanged signal or by direct writes with signals blocked, and both end in the window's
 * changed callback. The window then typically takes lines() and gives its results back through
 * show(), which writes with signals blocked so that filling the grid does not start another round.
 * A ledger's id travels in the user data of its name cell.
 */
#include "books/window/ExtraAccountsGrid.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "platform/Tray.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

namespace books::ui {

namespace {
constexpr int kCols = 8;  // the last one hidden
// Text that cannot be parsed counts as 0, so half-typed input never stops a calculation.
double number(const QString& t) { return mdlMain::ParseNumber(t).value_or(0); }
}  // namespace

ExtraAccountsGrid::ExtraAccountsGrid(QWidget* page, Options options) : QObject(page), o_(std::move(options))
{
    msgAccounts = new QTableWidget(1, kCols, page);
    msgAccounts->setObjectName(QStringLiteral("msgAccounts"));
    // The guarded pointer turns null when the table is destroyed, which msgAccounts does not; the
    // destructor relies on that.
    grid_ = msgAccounts;
    msgAccounts->setHorizontalHeaderLabels({QStringLiteral("Sl No"), QStringLiteral("Ledger"), QStringLiteral("ApplyOn"),
                                            QStringLiteral("Value"), QStringLiteral("Add/Sub"), QStringLiteral("Percentage"),
                                            QStringLiteral("Amount"), QString()});
    msgAccounts->verticalHeader()->hide();
    // Qt's own cell editors are switched off because the floating ones take their place.
    msgAccounts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgAccounts->setColumnHidden(kCols - 1, true);
    msgAccounts->setColumnWidth(1, 165);
    cboLEDFloat = new QComboBox(msgAccounts->viewport());
    cboLEDFloat->setObjectName(QStringLiteral("cboLEDFloat"));
    cboLEDFloat->setEditable(true);
    cboLEDFloat->setInsertPolicy(QComboBox::NoInsert);
    cboLEDFloat->hide();
    txtAccFloat = new QLineEdit(msgAccounts->viewport());
    txtAccFloat->setObjectName(QStringLiteral("txtAccFloat"));
    txtAccFloat->setAlignment(Qt::AlignRight);
    txtAccFloat->hide();
    // The key filter is needed because a key must be refused before the line edit inserts it.
    txtAccFloat->installEventFilter(this);
    GridCellEditor::Attach(msgAccounts, [this](int) {
        // The combo's entries are made for the cell being entered, never under a cell being left.
        if (!GridCellEditor::ShownEditor(msgAccounts))
            cellEntered(msgAccounts->currentRow(), msgAccounts->currentColumn());
        GridCellEditor::Editors eds;
        // Columns 1, 2 and 4 are chosen from the combo, columns 3, 5 and 6 are typed as numbers.
        // The line number and the hidden column get no editor.
        for (int c = 0; c < kCols; ++c)
            eds << (c == 1 || c == 2 || c == 4 ? static_cast<QWidget*>(cboLEDFloat)
                    : c == 3 || c == 5 || c == 6 ? static_cast<QWidget*>(txtAccFloat)
                                                 : nullptr);
        return eds;
    });

    // A cell the editor wrote back goes into the bill at once: the bill's totals follow it.
    connect(msgAccounts, &QTableWidget::cellChanged, this, [this](int row, int col) { cellChanged(row, col); });
    // Five lines at most: a line opened past them goes again.
    connect(msgAccounts, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        // The trimming waits for the event loop so that rows are not removed while the table is
        // still reporting the move. The editor is taken off its cell first, and entering row index
        // 5 ends on index 4.
        if (msgAccounts->rowCount() > kLines)
            QTimer::singleShot(0, msgAccounts, [this, row, col] {
                GridCellEditor::MoveEditor(msgAccounts, GridCellEditor::LeaveCell, {});
                msgAccounts->setRowCount(kLines);
                msgAccounts->setCurrentCell(std::min(row, kLines - 1), col);
            });
    });
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // combo in cellEntered does not write into the cell.
    connect(cboLEDFloat, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        const int row = GridCellEditor::EditingRow(msgAccounts), col = GridCellEditor::EditingColumn(msgAccounts);
        if (row < 0 || i < 0)
            return;
        auto* it = msgAccounts->item(row, col);
        if (!it)
            msgAccounts->setItem(row, col, it = new QTableWidgetItem);
        {
            // Blocked so that text and ledger id are both in place before the change is handled;
            // the direct call to cellChanged below then handles it exactly once.
            const QSignalBlocker block(msgAccounts);
            it->setText(cboLEDFloat->itemText(i));
            if (col == 1)
                it->setData(Qt::UserRole, cboLEDFloat->itemData(i));
        }
        cellChanged(row, col);
    });
    // Each keystroke goes into the cell and on to the window, so totals follow the typing. The
    // textEdited signal ignores text set by code.
    connect(txtAccFloat, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int row = GridCellEditor::EditingRow(msgAccounts), col = GridCellEditor::EditingColumn(msgAccounts);
        if (row < 0 || col < 3 || col > 6)
            return;
        auto cell = [this, row](int c) {
            QTableWidgetItem* it = msgAccounts->item(row, c);
            if (!it)
                msgAccounts->setItem(row, c, it = new QTableWidgetItem);
            return it;
        };
        const QSignalBlocker block(msgAccounts);
        cell(col)->setText(typed.trimmed().isEmpty() ? QString() : mdlMain::NumberText(number(typed)));
        // An amount typed as 0 also sets the percentage to 0. The signals are still blocked here,
        // so the write does not come back through cellChanged.
        if (col == 6 && number(typed) == 0)
            cell(5)->setText(QStringLiteral("0"));
        if (o_.changed)
            o_.changed();
    });
}

ExtraAccountsGrid::~ExtraAccountsGrid()
{
    // The grid may have gone first (both belong to the page).
    if (grid_)
        GridCellEditor::Detach(grid_);
}

QString ExtraAccountsGrid::text(int row, int col) const
{
    const QTableWidgetItem* it = msgAccounts->item(row, col);
    return it ? it->text() : QString();
}

// Refills the shared combo for the column and selects the cell's present text in it. Ledgers are
// queried again on each entry, so newly added ones appear.
void ExtraAccountsGrid::cellEntered(int row, int col)
{
    // The combo offers what the column takes: ledgers, the bases, or the signs.
    if (row < 0 || (col != 1 && col != 2 && col != 4))
        return;
    const QString cell = text(row, col);
    // Clearing and refilling would otherwise announce index changes that no user made.
    const QSignalBlocker block(cboLEDFloat);
    cboLEDFloat->clear();
    if (col == 1) {
        try {
            for (const sd::Row& r : sd::gcnCompany().rows(o_.ledgerSql))
                cboLEDFloat->addItem(r.text(QStringLiteral("LAliasName")), r.id(QStringLiteral("LID")));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    } else if (col == 2) {
        cboLEDFloat->addItems(o_.applyOn);
    } else {
        cboLEDFloat->addItems({QStringLiteral("+"), QStringLiteral("-")});
    }
    // MatchFixedString ignores letter case. An empty sign cell proposes "+", and a text that is
    // not in the list gives -1, after which it is put back as edit text so that it is not lost.
    const int at = cboLEDFloat->findText(cell.isEmpty() && col == 4 ? QStringLiteral("+") : cell, Qt::MatchFixedString);
    cboLEDFloat->setCurrentIndex(at);
    if (at < 0)
        cboLEDFloat->setEditText(cell);
}

// Settles what a changed cell means for the rest of its line, then tells the window. While the
// window reports itself busy nothing happens, not even the ledger lookup.
void ExtraAccountsGrid::cellChanged(int row, int col)
{
    if (o_.busy && o_.busy())
        return;
    if (col == 1) {
        // The ledger typed must be one of the list: the line takes its id.
        QTableWidgetItem* it = msgAccounts->item(row, 1);
        const QString name = it ? it->text().trimmed() : QString();
        // The id starts at 0 and is stored even when the name is empty, unknown or the query
        // failed, so a line never keeps the id of its former ledger under a new name.
        qint64 lid = 0;
        try {
            if (!name.isEmpty())
                lid = sd::gcnCompany().scalar(o_.ledgerOfNameSql, {name}).toLongLong();
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        {
            const QSignalBlocker block(msgAccounts);
            if (it)
                it->setData(Qt::UserRole, lid);
        }
        if (!name.isEmpty() && lid == 0) {
            sd::MsgBox(QStringLiteral("Please select ledgers properly"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            // Returning to the ledger cell is put off until the current move has finished, which
            // would otherwise carry the cursor away again.
            QTimer::singleShot(0, msgAccounts, [this, row] { msgAccounts->setCurrentCell(row, 1); });
        }
    } else if (col == 2 && text(row, 2).trimmed() == u"<Custom>") {
        // A line made custom starts from no value; what it applied on before is no longer its base.
        const QSignalBlocker block(msgAccounts);
        QTableWidgetItem* v = msgAccounts->item(row, 3);
        if (!v)
            msgAccounts->setItem(row, 3, v = new QTableWidgetItem);
        v->setText(QStringLiteral("0"));
    }
    if (o_.changed)
        o_.changed();
}

// Returns true when the key must not reach the line edit. The typed text must not be empty, which
// eventFilter checks before calling.
bool ExtraAccountsGrid::refusedKey(int row, int col, const QString& typed)
{
    int ascii = typed.at(0).unicode();
    // The helper takes the code by reference, and a 0 afterwards means the key was refused.
    mdlControlManager::AllowNumericKey(ascii, txtAccFloat);
    if (ascii == 0)
        return true;  // numbers only
    const QString applyOn = text(row, 2).trimmed();
    // Column 3 takes typing while the base is "<Custom>" or still blank. Column 6 takes it only
    // for "<Custom>".
    const bool custom = applyOn == u"<Custom>";
    // The value of a line is its bill total's unless the line is custom.
    if (col == 3 && !(custom || applyOn.isEmpty()))
        return true;
    if (col == 6) {
        if (!custom) {
            Module2::ShowBalloon(QStringLiteral("Change Apply on to custom and remove percentage value to proceed"));
            return true;
        }
        // A manual amount needs value and percentage out of the way: value 0 with percentage 5
        // sums to 5 and is refused, while 0 and 0 let the key through.
        if (number(text(row, 3)) + number(text(row, 5)) > 0) {
            Module2::ShowBalloon(QStringLiteral("Delete value and percentage to enter amount manually"));
            return true;
        }
    }
    return false;
}

bool ExtraAccountsGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtAccFloat && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString typed = k->text();
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Keys without text, Enter and control characters such as Backspace (code 8) pass on,
        // otherwise the number check would get in the way of editing and leaving the cell.
        if (typed.isEmpty() || enter || typed.at(0).unicode() < 32)
            return false;
        return refusedKey(GridCellEditor::EditingRow(msgAccounts), GridCellEditor::EditingColumn(msgAccounts), typed);
    }
    return QObject::eventFilter(watched, event);
}

// Left-out rows close up, so positions in the result need not be grid rows: with rows 0 and 2
// filled, row 2 comes back as entry 1. A line without a ledger item has id 0.
QVector<mdlAccounts::ExtraAccountLine> ExtraAccountsGrid::lines() const
{
    QVector<mdlAccounts::ExtraAccountLine> out;
    for (int r = 0; r < msgAccounts->rowCount(); ++r) {
        mdlAccounts::ExtraAccountLine l;
        l.LedgerName = text(r, 1);
        const QTableWidgetItem* led = msgAccounts->item(r, 1);
        l.LedgerID = led ? led->data(Qt::UserRole).toLongLong() : 0;
        l.ApplyOn = text(r, 2);
        l.BaseValue = text(r, 3);
        l.AddSub = text(r, 4);
        l.Percentage = number(text(r, 5));
        l.Amount = number(text(r, 6));
        // Column 0 is not looked at, because a line number alone does not make a line.
        bool empty = true;
        for (int c = 1; c <= 6; ++c)
            empty = empty && text(r, c).trimmed().isEmpty();
        if (!empty)
            out << l;
    }
    return out;
}

void ExtraAccountsGrid::show(const QVector<mdlAccounts::ExtraAccountLine>& lines)
{
    const int editing = GridCellEditor::EditingRow(msgAccounts), editingCol = GridCellEditor::EditingColumn(msgAccounts);
    // Two lines give three rows; five lines give five, as the limit leaves no room for an empty
    // one.
    const int rows = std::min<int>(kLines, static_cast<int>(lines.size()) + 1);
    const QSignalBlocker block(msgAccounts);
    // During an edit the grid may grow but not shrink, so the row under the floating editor is not
    // removed.
    if ((msgAccounts->rowCount() != rows && editing < 0) || msgAccounts->rowCount() < rows)
        msgAccounts->setRowCount(rows);
    for (int r = 0; r < msgAccounts->rowCount(); ++r) {
        const bool line = r < lines.size();
        const mdlAccounts::ExtraAccountLine a = line ? lines[r] : mdlAccounts::ExtraAccountLine{};
        // The percentage is left blank when it is 0 beside a real amount: 0 with 250 shows only
        // the amount, while 0 with 0 shows a zero. Rows past the last line are filled with empty
        // texts and id 0, which clears leftovers.
        const QStringList cells = {line ? QString::number(r + 1) : QString(), a.LedgerName, a.ApplyOn, a.BaseValue, a.AddSub,
                                   line && (a.Percentage != 0 || a.Amount == 0) ? mdlMain::NumberText(a.Percentage) : QString(),
                                   line ? fig::amount(a.Amount) : QString()};
        for (int c = 0; c < cells.size(); ++c) {
            if (r == editing && c == editingCol)
                continue;  // the cell being typed keeps what is typed
            QTableWidgetItem* it = msgAccounts->item(r, c);
            if (!it)
                msgAccounts->setItem(r, c, it = new QTableWidgetItem);
            it->setText(cells[c]);
            if (c == 1)
                it->setData(Qt::UserRole, a.LedgerID);
            if (c == 3 || c == 5 || c == 6)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

}  // namespace books::ui
