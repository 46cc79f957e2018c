// The enquiry window's two grids: the items (chosen only in the item picker, with their quantity
// and rate) and the follow-ups (a date, the staff member who followed up and what came of it).
#include "service/window/frmEnquiry.h"

#include "books/window/WindowKit.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowParts.h"
#include "shell/pickers/frmSubWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

using sdui::named;

namespace {
// Both grids are built here so that they behave alike. Each starts with one empty row, so there is
// a line to type in before anything is loaded. The widths go to the columns by position, and the
// last column also takes whatever width is left over.
QTableWidget* enquiryGrid(QWidget* parent, const char* name, const QStringList& heads, const QList<int>& widths)
{
    auto* g = named(new QTableWidget(1, int(heads.size()), parent), name);
    g->setHorizontalHeaderLabels(heads);
    g->verticalHeader()->hide();
    // Rows no lower than the editors laid over them.
    g->verticalHeader()->setMinimumSectionSize(21);
    // The cells never open an editor of their own. Editing is done by the separate boxes that
    // GridCellEditor lays over the current cell.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < widths.size(); ++c)
        g->setColumnWidth(c, widths[c]);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumHeight(110);
    return g;
}
}  // namespace

// The order inside matters: the grid comes first, then its editors, then attach, and only then the
// window's own connections. Qt calls the slots of one signal in the order they were connected, so
// the handlers added last find the grid editor's work already done.
void frmEnquiry::buildItemGrid()
{
    msgItems = enquiryGrid(this, "msgItems",
                           {QStringLiteral("No"), QStringLiteral("Item Code"), QStringLiteral("Item Name"), QStringLiteral("Qty"),
                            QStringLiteral("Rate")},
                           {40, 140, 330, 90, 100});
    for (int c : {icQty, icRate})
        msgItems->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c : {icCode, icName})
        msgItems->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cbo = GridCellEditor::NewLineEditor(msgItems, "cbo");
    cbo->setMaxLength(50);
    txtfloat = GridCellEditor::NewLineEditor(msgItems, "txtfloat");
    txtfloat->setAlignment(Qt::AlignRight);
    mdlControlManager::InstallKeyFilter(txtfloat, [](int& key, QWidget* box) { mdlControlManager::AllowNumericKey(key, box); });
    // The code has a box of its own, while quantity and rate share the numeric one. The number and
    // the item name get no editor, so they change only through code.
    itemEditors_.add({icCode}, cbo).add({icQty, icRate}, txtfloat);
    GridCellEditor::Options options;
    options.noNegativeColumns = {icQty, icRate};
    itemEditors_.attach(msgItems, options);

    // Figures stand to the right, however their cell was written.
    connect(msgItems, &QTableWidget::itemChanged, this, [](QTableWidgetItem* it) {
        // Setting the alignment raises itemChanged again. The comparison ends that: the second
        // call finds the cell already right-aligned and does nothing.
        constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;
        if (it && (it->column() == icQty || it->column() == icRate) && it->textAlignment() != int(right))
            it->setTextAlignment(right);
    });
    // textEdited comes only from the user's own typing, so the setText in takePickedItem does not
    // run codeEdited.
    connect(cbo, &QLineEdit::textEdited, this, [this](const QString& t) { codeEdited(t); });
    // After the grid editor has placed its editor: keys of the editors reach this window first.
    connect(msgItems, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        // Qt asks the event filter installed last first, and installing one again moves it to the
        // front. That is why this is repeated at each cell change and not done once.
        for (QWidget* w : {static_cast<QWidget*>(cbo), static_cast<QWidget*>(txtfloat)})
            w->installEventFilter(this);
        if (!filling_)
            itemCellEntered(row, col);
    });
    connect(msgItems, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == icCode)
            openItem(row);
    });
}

// Built in the same order as the item grid, for the same reason. The difference is that each
// change of cell also passes on the row that was left, so that the row can be checked against the
// rule that staff and remark need a date.
void frmEnquiry::buildFollowUpGrid()
{
    msgFollowUp = enquiryGrid(this, "msgFollowUp",
                              {QStringLiteral("No"), QStringLiteral("FollowUp Date"), QStringLiteral("Staff"),
                               QStringLiteral("Description")},
                              {40, 120, 140, 300});
    txtFollowUpDate = GridCellEditor::NewLineEditor(msgFollowUp, "txtFollowUpDate");
    txtFollowUpDate->setMaxLength(20);
    txtFollowUpDate->setToolTip(QStringLiteral("A date such as 05-Feb-2027 or 5/2/2027"));
    // The combo is a child of the viewport, so it shares the coordinates of the cells it covers.
    // It stays hidden until a staff cell is edited.
    cboStaff = named(new QComboBox(msgFollowUp->viewport()), "cboStaff");
    cboStaff->hide();
    txtDescription = GridCellEditor::NewLineEditor(msgFollowUp, "txtDescription");
    txtDescription->setMaxLength(50);
    // Belongs to the window and not to the grid: it shows the remark of the current row in full,
    // beside the narrow cell.
    lblDescription = named(new QLabel(this), "lblDescription");
    followUpEditors_.add({fcDate}, txtFollowUpDate).add({fcStaff}, cboStaff).add({fcRemarks}, txtDescription);
    followUpEditors_.attach(msgFollowUp, GridCellEditor::Options{});

    // activated comes only from a choice made by the user, not from an index set by code.
    connect(cboStaff, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { staffChosen(i); });
    connect(txtDescription, &QLineEdit::textEdited, this, [this](const QString& t) { remarkTyped(t); });
    connect(msgFollowUp, &QTableWidget::currentCellChanged, this, [this](int row, int col, int previousRow) {
        for (QWidget* w : {static_cast<QWidget*>(txtFollowUpDate), static_cast<QWidget*>(cboStaff),
                           static_cast<QWidget*>(txtDescription)})
            w->installEventFilter(this);
        if (!filling_)
            followUpCellEntered(row, col, previousRow);
    });
    // Whatever writes a cell (an editor left, a choice), a row without a valid date keeps no staff
    // member and no remark, and the row data follows the staff code shown.
    connect(msgFollowUp, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // The number column is left out because moving through the grid writes it. keepFollowUpRow
        // raises filling_ around its own writes, so they do not lead back here.
        if (!filling_ && it && it->column() != fcNo)
            keepFollowUpRow(it->row());
    });
}

// Column 0 is skipped because it holds the automatic row number: a row with 3 there and only
// spaces elsewhere is blank. A row outside the grid counts as not blank, so callers may pass row -
// 1 or an old row unchecked.
bool frmEnquiry::blankRow(const QTableWidget* grid, int row, int lastCol) const
{
    if (row < 0 || row >= grid->rowCount())
        return false;
    for (int c = 1; c <= lastCol; ++c)
        if (!books::ui::cell(grid, row, c).trimmed().isEmpty())
            return false;
    return true;
}

// Closes the grid's editor, trims one surplus empty line and hands the focus on. filling_ is up
// meanwhile, so the cell changes caused here do not run the handlers that number rows or leave the
// grid again. Its earlier value is put back, as the caller may already have raised it.
void frmEnquiry::leaveGrid(QTableWidget* grid, QWidget* next)
{
    const bool was = filling_;
    filling_ = true;
    GridCellEditor::MoveEditor(grid, GridCellEditor::LeaveCell, {});
    // The empty line the grid added on the way out goes; one empty line stays at the end.
    const int last = grid->rowCount() - 1;
    const int lastCol = grid == msgItems ? int(icRate) : int(fcRemarks);
    // With rows 0 to 2 of which 1 and 2 are blank, row 2 goes and row 1 stays for the next entry.
    // A grid of one row is never emptied.
    if (last > 0 && blankRow(grid, last, lastCol) && blankRow(grid, last - 1, lastCol)) {
        grid->removeRow(last);
        // Removing the row can move the current cell, so the grid is left a second time.
        GridCellEditor::MoveEditor(grid, GridCellEditor::LeaveCell, {});
    }
    filling_ = was;
    if (next && next->isEnabled() && next->isVisible())
        next->setFocus();
}

// ---- items

bool frmEnquiry::itemKey(QKeyEvent* k)
{
    // True tells eventFilter to swallow the key, so the code box never receives it. Keys in other
    // columns, and keys such as Backspace, return false and go their usual way.
    if (GridCellEditor::EditingColumn(msgItems) != icCode)
        return false;
    const int row = GridCellEditor::EditingRow(msgItems);
    const QString typed = k->text();
    const bool character = typed.size() == 1 && typed.at(0).isLetterOrNumber();
    if (character && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Items come from the picker only: what is typed starts its search.
        QString items = QStringLiteral(":");
        // The ids already in the grid are strung together between colons, such as :12:40:0:, so
        // that 4 cannot be mistaken for a part of 40. A row whose code was emptied adds 0.
        for (int r = 0; r < msgItems->rowCount(); ++r)
            items += QString::number(books::ui::rowData(msgItems, r)) + u':';
        frmSubWindow::instance().OpenFor(cbo, QString(), typed.toUpper(), false, QString(), items);
        return true;
    }
    // Enter on an empty line ends the items.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier) &&
        cbo->text().trimmed().isEmpty() && blankRow(msgItems, row, icRate)) {
        leaveGrid(msgItems, dtpNextFollowUpDate);
        return true;
    }
    return false;
}

// Runs from the event loop after the code box has got the focus back with a choice waiting. The
// choice is copied and cleared at once, because a choice still standing would start this again at
// the next FocusIn. With no editor open the current row is used, and with no row at all the choice
// is dropped.
void frmEnquiry::takePickedItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice c = *gcolSelectedItem;
    gcolSelectedItem.reset();
    int row = GridCellEditor::EditingRow(msgItems);
    if (row < 0)
        row = msgItems->currentRow();
    if (row < 0)
        return;
    cbo->setText(c.ItemCode);
    // Code, name, rate and the hidden item id are replaced together, so that they always describe
    // the same item. A quantity already entered stays.
    books::ui::setCell(msgItems, row, icCode, c.ItemCode);
    books::ui::setCell(msgItems, row, icName, c.ItemName);
    books::ui::setCell(msgItems, row, icRate, fig::amount(c.SRate));
    books::ui::setRowData(msgItems, row, c.ItemID);
    dirty_ = true;
    if (frmSubWindow::exists())
        frmSubWindow::instance().txtItem->clear();
    // On to the quantity, as Enter would go.
    int key = Qt::Key_Return, shift = 0;
    GridCellEditor::EditorKeyDown(msgItems, key, shift, 1, itemEditors_.forRow(row));
}

// Letters and digits are taken by itemKey before they get here, so what arrives is an edit such as
// a deletion or a paste. The cell follows the box at each change.
void frmEnquiry::codeEdited(const QString& text)
{
    const int row = GridCellEditor::EditingRow(msgItems);
    if (filling_ || row < 0 || GridCellEditor::EditingColumn(msgItems) != icCode)
        return;
    books::ui::setCell(msgItems, row, icCode, text);
    // A code emptied is no item any more.
    if (text.trimmed().isEmpty()) {
        // The id goes with the texts, so the row is blank to blankRow and openItem finds nothing
        // to open.
        books::ui::setRowData(msgItems, row, 0);
        for (int c : {icName, icQty, icRate})
            books::ui::setCell(msgItems, row, c, QString());
    }
}

void frmEnquiry::itemCellEntered(int row, int col)
{
    if (row < 0)
        return;
    books::ui::setCell(msgItems, row, icNo, QString::number(row + 1));
    // Enter through an empty line leaves the items for the next follow-up date.
    if (col == icCode && row > 0 && blankRow(msgItems, row - 1, icRate))
        QTimer::singleShot(0, this, [this, row] {
            // The move out waits until the grid has finished its own cell change. The user may
            // have gone elsewhere by then, so the position and the empty line above are checked
            // again.
            if (msgItems->currentRow() == row && msgItems->currentColumn() == icCode && blankRow(msgItems, row - 1, icRate))
                leaveGrid(msgItems, dtpNextFollowUpDate);
        });
}

void frmEnquiry::openItem(int row)
{
    // The row data holds the item id; 0 means that no item was chosen on the line.
    const qint64 id = books::ui::rowData(msgItems, row);
    if (id <= 0)
        return;
    QVariantMap opts;
    opts.insert(QStringLiteral("NewInstance"), true);
    sd::launcher::OpenOrSay({QStringLiteral("frmItem"), QStringLiteral("Item"), QString(), true, id, opts});
}

// ---- follow-ups

void frmEnquiry::followUpCellEntered(int row, int col, int previousRow)
{
    // The row just left is put in order before the new one is shown. previousRow is -1 when no
    // cell was current.
    if (previousRow >= 0 && previousRow != row)
        keepFollowUpRow(previousRow);
    if (row < 0)
        return;
    books::ui::setCell(msgFollowUp, row, fcNo, QString::number(row + 1));
    lblDescription->setText(books::ui::cell(msgFollowUp, row, fcRemarks));
    // Enter through an empty line leaves the follow-ups for the remarks.
    if (col == fcDate && row > 0 && blankRow(msgFollowUp, row - 1, fcRemarks))
        QTimer::singleShot(0, this, [this, row] {
            if (msgFollowUp->currentRow() == row && msgFollowUp->currentColumn() == fcDate &&
                blankRow(msgFollowUp, row - 1, fcRemarks))
                leaveGrid(msgFollowUp, txtRemarks);
        });
}

// Keeps the rule of the follow-ups: no valid date, no staff and no remark. A temporary
// EnquiryFollowUp reads the date, so this method, staffChosen and remarkTyped accept the same
// forms of date.
void frmEnquiry::keepFollowUpRow(int row)
{
    if (row < 0 || row >= msgFollowUp->rowCount())
        return;
    const bool was = filling_;
    filling_ = true;
    const service::EnquiryFollowUp f{books::ui::cell(msgFollowUp, row, fcDate), 0, QString(), QString()};
    if (!f.date().isValid()) {
        books::ui::setCell(msgFollowUp, row, fcStaff, QString());
        books::ui::setCell(msgFollowUp, row, fcRemarks, QString());
        books::ui::setRowData(msgFollowUp, row, 0);
    } else {
        // The id is found again from the name shown, without regard to case. A name not in the
        // list gives 0, and of two equal names the first counts.
        const int at = cboStaff->findText(books::ui::cell(msgFollowUp, row, fcStaff).trimmed(), Qt::MatchFixedString);
        books::ui::setRowData(msgFollowUp, row, at >= 0 ? cboStaff->itemData(at).toLongLong() : 0);
    }
    filling_ = was;
}

void frmEnquiry::staffChosen(int index)
{
    const int row = GridCellEditor::EditingRow(msgFollowUp);
    if (row < 0 || GridCellEditor::EditingColumn(msgFollowUp) != fcStaff || index < 0)
        return;
    // Kept only on a line with a date.
    if (!service::EnquiryFollowUp{books::ui::cell(msgFollowUp, row, fcDate), 0, {}, {}}.date().isValid())
        return;
    // This write raises itemChanged, and keepFollowUpRow then stores the id that belongs to the
    // name.
    books::ui::setCell(msgFollowUp, row, fcStaff, cboStaff->itemText(index));
    dirty_ = true;
}

// The label follows the typing even on a line without a date, but the cell stays empty until the
// line has one.
void frmEnquiry::remarkTyped(const QString& text)
{
    const int row = GridCellEditor::EditingRow(msgFollowUp);
    if (row < 0 || GridCellEditor::EditingColumn(msgFollowUp) != fcRemarks)
        return;
    lblDescription->setText(text);
    const bool dated = service::EnquiryFollowUp{books::ui::cell(msgFollowUp, row, fcDate), 0, {}, {}}.date().isValid();
    books::ui::setCell(msgFollowUp, row, fcRemarks, dated ? text : QString());
}
