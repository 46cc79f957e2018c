/*
 * Edits budget amounts in a grid of account groups by months and saves them with their period.
 * BuildBudgetGrid lays out the rows and columns for the dates in the two pickers, and LoadWindow
 * then puts the saved amounts into the cells that match, so the grid must be built first. months_
 * ties the two together: grid column c is months_[c - 1], column 0 is the group's name, and the
 * group's id is kept as the row's data. Saving reads the grid back through the same mapping.
 */
#include "books/window/frmBudget.h"

#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using books::ui::cell;
using books::ui::setCell;

frmBudget::frmBudget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBudget"));
    setWindowTitle(QStringLiteral("Budget"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* heading = new QLabel(QStringLiteral("Budget for AccountGroups"), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    msgBudget = new QTableWidget(this);
    msgBudget->setObjectName(QStringLiteral("msgBudget"));
    msgBudget->verticalHeader()->hide();
    txtFloat = new QLineEdit(msgBudget->viewport());
    txtFloat->setObjectName(QStringLiteral("txtFloat"));
    txtFloat->setAlignment(Qt::AlignRight);
    txtFloat->hide();
    fraBudgetPeriod = new QFrame(this);
    fraBudgetPeriod->setObjectName(QStringLiteral("fraBudgetPeriod"));
    fraBudgetPeriod->setFrameShape(QFrame::StyledPanel);
    dtpFrom = new QDateEdit(fraBudgetPeriod);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new QDateEdit(fraBudgetPeriod);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
    }
    cmdSettings = new QPushButton(QStringLiteral("Show"), fraBudgetPeriod);
    cmdSettings->setObjectName(QStringLiteral("cmdSettings"));
    auto* period = new QHBoxLayout(fraBudgetPeriod);
    auto* fromCaption = new QLabel(QStringLiteral("&From:"), fraBudgetPeriod);
    fromCaption->setBuddy(dtpFrom);
    auto* toCaption = new QLabel(QStringLiteral("&To:"), fraBudgetPeriod);
    toCaption->setBuddy(dtpTo);
    period->addWidget(fromCaption);
    period->addWidget(dtpFrom);
    period->addWidget(toCaption);
    period->addWidget(dtpTo);
    period->addWidget(cmdSettings);
    // The period panel stays out of sight until the Budget Period button shows it; the same button
    // hides it again.
    fraBudgetPeriod->hide();
    cmdSetBUdgetPeriod = new QPushButton(QStringLiteral("Budget Period"), this);
    cmdSetBUdgetPeriod->setObjectName(QStringLiteral("cmdSetBUdgetPeriod"));
    cmdVariance = new QPushButton(QStringLiteral("Variance"), this);
    cmdVariance->setObjectName(QStringLiteral("cmdVariance"));
    cmdSave = new QPushButton(QStringLiteral("Save[F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdSettings, cmdSetBUdgetPeriod, cmdVariance, cmdSave, cmdClose})
        b->setAutoDefault(false);
    auto* v = new QVBoxLayout(this);
    v->addWidget(heading);
    v->addWidget(msgBudget, 1);
    v->addWidget(fraBudgetPeriod);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSetBUdgetPeriod);
    buttons->addWidget(cmdVariance);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    resize(820, 480);

    GridCellEditor::Attach(msgBudget, [this](int) {
        // The list is made at each call because the column count changes with the period. Columns
        // 1 to the number of months can be edited; the group name and the blank last column
        // cannot.
        GridCellEditor::Editors e(msgBudget->columnCount(), nullptr);
        for (int c = 1; c <= months_.size() && c < e.size(); ++c)
            e[c] = txtFloat;
        return e;
    });
    GridCellEditor::Options o = GridCellEditor::GetOptions(msgBudget);
    // The rows are the account groups, so typing must not add or remove any: a row made by the
    // editor would have no group id.
    o.addRowAtEnd = false;
    o.allowRemoveRow = false;
    GridCellEditor::SetOptions(msgBudget, o);
    // Every change of the editor's text is in the cell at once.
    connect(txtFloat, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = GridCellEditor::EditingRow(msgBudget);
        const int col = GridCellEditor::EditingColumn(msgBudget);
        if (row >= 0 && col >= 0)
            setCell(msgBudget, row, col, text);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVariance, &QPushButton::clicked, this, [this] { cmdVarianceClick(); });
    connect(cmdSetBUdgetPeriod, &QPushButton::clicked, this,
            [this] { fraBudgetPeriod->setVisible(!fraBudgetPeriod->isVisible()); });
    connect(cmdSettings, &QPushButton::clicked, this, [this] { cmdSettingsClick(); });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(fraBudgetPeriod);

    // The saved budget's own period, so that every saved month is on the grid and a save keeps it.
    dtpFrom->setDate(AppState.gdtFYStart);
    dtpTo->setDate(AppState.gdtFYEnd);
    // With no saved period, or when it cannot be read, the financial year set above stands.
    try {
        if (const auto p = books::budget::SavedPeriod(*db_)) {
            dtpFrom->setDate(p->from);
            dtpTo->setDate(p->to);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // The dates must be settled by now, since the month columns come from them. The amounts are
    // left to the next call, hence false.
    BuildBudgetGrid(false);
    LoadWindow(false);
}

frmBudget::~frmBudget()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Lays out the grid afresh from the pickers' dates and the group list, and with blnLoad also fills
// in the saved amounts. If the groups cannot be read, the month headings still appear over a
// single empty row.
void frmBudget::BuildBudgetGrid(bool blnLoad)
{
    // The editor has to be out of its cell before the rows and columns under it are replaced.
    GridCellEditor::MoveEditor(msgBudget, GridCellEditor::LeaveCell, {});
    QVector<books::budget::BudgetGroup> groups;
    try {
        groups = books::budget::BudgetGroups(*db_);
    } catch (const sd::DbError&) {
        // No groups: an empty grid.
    }
    months_ = books::budget::Months(dtpFrom->date(), dtpTo->date());
    const QSignalBlocker block(msgBudget);
    // clear takes the header items away too, and with them the group ids of the old rows, so an id
    // cannot linger on a row that now stands for another group.
    msgBudget->clear();
    // One column for the name, one for each month and a blank one at the end: 12 months give 14
    // columns. The rows likewise get an empty one below the last group.
    msgBudget->setColumnCount(months_.size() + 2);
    msgBudget->setRowCount(groups.size() + 1);
    QStringList headings{QStringLiteral("Account Group")};
    for (const auto& m : months_)
        headings << m.heading;
    headings << QString();
    // This creates the header items, so it has to come before the loop that stores the year on
    // them.
    msgBudget->setHorizontalHeaderLabels(headings);
    for (int c = 1; c <= months_.size(); ++c) {
        msgBudget->horizontalHeaderItem(c)->setData(Qt::UserRole, months_[c - 1].year);
        msgBudget->setColumnWidth(c, 1000 / 15);
    }
    msgBudget->setColumnWidth(0, 180);
    for (int r = 0; r < groups.size(); ++r) {
        setCell(msgBudget, r, 0, groups[r].name);
        books::ui::setRowData(msgBudget, r, groups[r].id);
    }
    if (blnLoad)
        LoadWindow(true);
}

// Puts the saved amounts into a grid that is already built; it adds no rows or columns. With
// blnAppend false it first sets the pickers to the saved period, with true it leaves the dates as
// chosen. A failed read leaves the cells as they are.
void frmBudget::LoadWindow(bool blnAppend)
{
    QVector<books::budget::Cell> cells;
    try {
        if (!blnAppend)
            if (const auto p = books::budget::SavedPeriod(*db_)) {
                dtpFrom->setDate(p->from);
                dtpTo->setDate(p->to);
            }
        cells = books::budget::SavedAmounts(*db_);
    } catch (const sd::DbError&) {
        return;
    }
    const QSignalBlocker block(msgBudget);
    for (const auto& c : cells) {
        int row = -1, col = -1;
        // The group is found by its id and not by its position or name. An id of 0 is refused, so
        // an amount without a group cannot land on a row that has none.
        for (int r = 0; r < msgBudget->rowCount(); ++r)
            if (books::ui::rowData(msgBudget, r) == c.groupId && c.groupId != 0)
                row = r;
        for (int m = 0; m < months_.size(); ++m)
            if (months_[m].month == c.month && months_[m].year == c.year)
                col = m + 1;
        if (row >= 0 && col >= 0)
            setCell(msgBudget, row, col, c.amount);
    }
}

// Runs a key through the grid editor's own handling and returns its answer. blnRowAdd is written
// into the grid's options and stays in force after the call. The editable columns come from
// months_, so the grid passed in must be laid out in the same way.
bool frmBudget::NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift, QTableWidget* grid, bool blnRowAdd)
{
    GridCellEditor::Options o = GridCellEditor::GetOptions(grid);
    o.addRowAtEnd = blnRowAdd;
    GridCellEditor::SetOptions(grid, o);
    int key = KeyCode, shift = GridCellEditor::ShiftState(Shift);
    GridCellEditor::Editors e(grid->columnCount(), nullptr);
    for (int c = 1; c <= months_.size() && c < e.size(); ++c)
        e[c] = txtFloat;
    return GridCellEditor::EditorKeyDown(grid, key, shift, 1, e);
}

// Gathers a value for every row and month, empty cells and the row without a group included: 20
// groups over 12 months give 21 times 12, or 252 entries. The period goes with them from the
// pickers.
bool frmBudget::cmdSaveClick()
{
    GridCellEditor::MoveEditor(msgBudget, GridCellEditor::LeaveCell, {});
    QVector<books::budget::Cell> cells;
    for (int r = 0; r < msgBudget->rowCount(); ++r)
        for (int c = 1; c <= months_.size(); ++c)
            cells.push_back({books::ui::rowData(msgBudget, r), months_[c - 1].month, months_[c - 1].year,
                             cell(msgBudget, r, c)});
    // The window takes no keys or clicks until Save has returned, whether it succeeded or not.
    setEnabled(false);
    const bool ok = books::budget::Save(*db_, {dtpFrom->date(), dtpTo->date()}, cells);
    setEnabled(true);
    return ok;
}

// Passes true so that the dates just picked are kept; a plain load would set the pickers back to
// the saved period. The cells are filled from the saved amounts, for those months that lie within
// the new period.
void frmBudget::cmdSettingsClick()
{
    BuildBudgetGrid(true);
    fraBudgetPeriod->hide();
}

// The report is named by an option and is given neither the period nor the amounts on the grid.
void frmBudget::cmdVarianceClick()
{
    sd::launcher::OpenArgs a;
    a.windowClass = QStringLiteral("frmReportsDisplay");
    a.title = QStringLiteral("Budget Variance");
    a.options.insert(QStringLiteral("Report"), QStringLiteral("VarianceAnalysis"));
    sd::launcher::OpenOrSay(a);
}

void frmBudget::keyPressEvent(QKeyEvent* e)
{
    // F5 saves as the button does, when the focused control has not used the key itself.
    if (e->key() == Qt::Key_F5) {
        cmdSaveClick();
        return;
    }
    QWidget::keyPressEvent(e);
}
