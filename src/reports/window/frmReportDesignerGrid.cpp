/*
 * Keeps a report definition in the window's grids and reads it back from there. showFieldRows
 * writes the field rows into cells and item roles, and definition rebuilds a Definition from them;
 * validate and buildFilterGrid both start from that fresh copy. Code that fills msgFields blocks
 * its signals, since a changed cell otherwise runs setFieldCell as if the user had typed. The sub
 * total lists are drawn from the rows ticked for view, so the field grid has to be filled before
 * FillSubTotals runs.
 */
#include "reports/window/frmReportDesigner.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "reports/engine/designer/ReportPackage.h"
#include "reports/engine/designer/ReportStore.h"
#include "reports/window/QueryReport.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include "reports/window/frmReportDesignerParts.h"

namespace reportwin {

using namespace designerwin;

// Returns 0 when no node is current or the node carries no id.
qint64 frmReportDesigner::selectedId() const
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    return n ? n->data(0, kIdRole).toLongLong() : 0;
}

// Compares without regard to case and returns the first match, or -1.
int frmReportDesigner::fieldRowOf(const QString& field) const
{
    for (int r = 0; r < msgFields->rowCount(); ++r)
        if (text(msgFields, r, cField).compare(field, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// Gives an unticked state to check cells that have none yet; ticks already set are kept.
void frmReportDesigner::styleCheckCells(int row)
{
    if (row < 0)
        return;
    for (int c : {cView, cInput, cSort, cCondition})
        if (cell(msgFields, row, c)->data(kCheckRole).toString().isEmpty())
            setTick(msgFields, row, c, false);
}

void frmReportDesigner::showFieldRows(const std::vector<FieldRow>& rows)
{
    // Unblocked, writing the name below would reach setFieldCell before the row's number is
    // stored. The number would read as 0, and a view's field would be turned into a computed
    // numeric one.
    const QSignalBlocker block(msgFields);
    GridCellEditor::DiscardEditor(msgFields);
    msgFields->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const FieldRow& f = rows[r];
        setTick(msgFields, r, cView, f.view);
        setTick(msgFields, r, cInput, f.input);
        setTick(msgFields, r, cSort, f.sort);
        setTick(msgFields, r, cCondition, f.aggregated);
        // Indexed by column constant, so the order matters. The tick columns hold empty places,
        // and a blank row shows no function although the role below keeps it.
        const QStringList texts{QString(), QString(), QString(), f.field, f.display, f.dataType, f.format, f.alignment,
                                f.empty() && f.rowNumber == 0 ? QString() : f.function, QString(), f.table};
        for (int c : {cField, cDisplay, cType, cFormat, cAlign, cFunction, cTable})
            cell(msgFields, r, c)->setText(texts[c]);
        cell(msgFields, r, cField)->setData(kNumberRole, f.rowNumber);
        cell(msgFields, r, cFunction)->setData(kFunctionRole, f.function);
    }
    applyRowFilter();
}

// Reads the grids as they stand, without checking them. The aggregated flags are not read back;
// validate gets them from ValidateFields.
Definition frmReportDesigner::definition() const
{
    Definition d;
    d.id = loadedId_;
    d.name = txtReportName->text().trimmed();
    d.heading = txtHeading->text().trimmed();
    d.type = cboreportType->currentText();
    for (int r = 0; r < msgFields->rowCount(); ++r) {
        FieldRow f;
        f.view = ticked(msgFields, r, cView);
        f.input = ticked(msgFields, r, cInput);
        f.sort = ticked(msgFields, r, cSort);
        f.field = text(msgFields, r, cField);
        f.display = text(msgFields, r, cDisplay);
        f.dataType = text(msgFields, r, cType);
        f.format = text(msgFields, r, cFormat);
        f.alignment = text(msgFields, r, cAlign);
        f.function = text(msgFields, r, cFunction);
        f.table = text(msgFields, r, cTable);
        // A row with no item in the name column counts as number 0, like a blank row.
        f.rowNumber = msgFields->item(r, cField) ? msgFields->item(r, cField)->data(kNumberRole).toInt() : 0;
        if (f.function.isEmpty() && f.empty())
            f.function = QStringLiteral("None");
        d.rows.push_back(f);
    }
    d.distinct = chkDistinct->isChecked();
    d.showDeactivated = chkDeactivated->isChecked();
    // Tab 0 is stored as mode 1 and tab 1 as mode 2; FillSubTotals maps them back. Rows with both
    // cells empty, such as the trailing blank one, are left out of the pairs.
    d.subMode = TabMain->currentIndex() == 0 ? 1 : 2;
    for (int r = 0; r < msgSubTotal->rowCount(); ++r)
        if (!text(msgSubTotal, r, 0).isEmpty() || !text(msgSubTotal, r, 1).isEmpty())
            d.subTotals.push_back({text(msgSubTotal, r, 0), text(msgSubTotal, r, 1)});
    d.customGrouping = customGrouping_;
    return d;
}

// The one path for typed field text, called for each keystroke and each changed cell. Signals are
// blocked, so the cells it fills in do not call it again.
void frmReportDesigner::setFieldCell(int row, int col, const QString& value)
{
    if (row < 0 || row >= msgFields->rowCount())
        return;
    const QSignalBlocker block(msgFields);
    const bool computed = cell(msgFields, row, cField)->data(kNumberRole).toInt() <= 0;
    if (col == cField && !computed)
        return;  // a view's field keeps its name
    if (col == cFunction) {
        // Only a number takes a function; other rows keep theirs.
        if (text(msgFields, row, cType) != kNumeric || !IsFunction(value)) {
            // A refused function is replaced by the last accepted one, which the role remembers
            // for this purpose.
            cell(msgFields, row, cFunction)->setText(cell(msgFields, row, cFunction)->data(kFunctionRole).toString());
            return;
        }
        cell(msgFields, row, cFunction)->setData(kFunctionRole, value);
    }
    cell(msgFields, row, col)->setText(value);
    if (col == cField && computed) {
        // Naming a row marks it as computed through a negative number: row 4 becomes -5. It also
        // becomes numeric and right aligned, and gets the function None if it had none.
        cell(msgFields, row, cField)->setData(kNumberRole, -(row + 1));
        cell(msgFields, row, cType)->setText(kNumeric);
        cell(msgFields, row, cFormat)->setText(kComputedFormat);
        cell(msgFields, row, cAlign)->setText(QStringLiteral("right"));
        if (text(msgFields, row, cFunction).isEmpty()) {
            cell(msgFields, row, cFunction)->setText(QStringLiteral("None"));
            cell(msgFields, row, cFunction)->setData(kFunctionRole, QStringLiteral("None"));
        }
        styleCheckCells(row);
        // Typing into the last row makes it a computed field: a new blank row follows.
        if (row == msgFields->rowCount() - 1 && !value.trimmed().isEmpty()) {
            msgFields->insertRow(msgFields->rowCount());
            const int last = msgFields->rowCount() - 1;
            styleCheckCells(last);
            cell(msgFields, last, cField)->setData(kNumberRole, 0);
        }
    }
}

// Takes only the View, Input and Sort columns, and ignores the call when no row is current. The
// row filter is not run again here, so a row just unticked stays in sight.
void frmReportDesigner::toggleCheck(int row, int col)
{
    if (row < 0 || row >= msgFields->rowCount() || col > cSort)
        return;
    const QSignalBlocker block(msgFields);
    setTick(msgFields, row, col, !ticked(msgFields, row, col));
}

// Hides a row only when the box is checked and none of its three ticks is set; unchecking the box
// brings the rows back.
void frmReportDesigner::applyRowFilter()
{
    for (int r = 0; r < msgFields->rowCount(); ++r) {
        const bool none = !ticked(msgFields, r, cView) && !ticked(msgFields, r, cInput) && !ticked(msgFields, r, cSort);
        msgFields->setRowHidden(r, chkShowSelected->isChecked() && none);
    }
}

// Only the Field Selection page has checks; other pages pass. On a failure the message is shown
// and the cursor goes to the row at fault, keeping the current column if none is named.
bool frmReportDesigner::validate()
{
    if (sstMain->currentIndex() != 2)
        return true;
    Definition d = definition();
    if (const std::optional<Failure> f = ValidateFields(d)) {
        tell(*f);
        if (f->row >= 0)
            msgFields->setCurrentCell(f->row, f->column >= 0 ? f->column : msgFields->currentColumn());
        cmdNext->setEnabled(true);
        return false;
    }
    // These results of the check are kept because definition cannot work them out: it takes the
    // grouping from customGrouping_.
    customGrouping_ = d.customGrouping;
    const QSignalBlocker block(msgFields);
    for (int r = 0; r < msgFields->rowCount() && r < static_cast<int>(d.rows.size()); ++r)
        setTick(msgFields, r, cCondition, d.rows[r].aggregated);
    return true;
}

void frmReportDesigner::typeChosen()
{
    const QString t = cboreportType->currentText();
    chkDeactivated->setVisible(t == QLatin1String("Stock"));
    // Choosing the same type again must not throw away the fields already entered.
    if (t == typeTag_)
        return;
    typeTag_ = t;
    showFieldRows({FieldRow{}});
}

// Empties the entry pages down to one blank field row. loadedId_, edit_ and typeTag_ are not
// touched.
void frmReportDesigner::clearData()
{
    showFieldRows({FieldRow{}});
    txtReportName->clear();
    txtHeading->clear();
    cbo->hide();
    showStepButtons();
    lblInputcaption->clear();
    chkDistinct->setChecked(false);
    chkDeactivated->setChecked(false);
    lstConditionValues->clear();
    lstSubTotalValue->clear();
    customGrouping_.clear();
}

// Rebuilds the filters from the current definition. Row r of the grid and filters_[r] describe the
// same filter, an index the editors and the value list depend on, so both are replaced together.
void frmReportDesigner::buildFilterGrid()
{
    GridCellEditor::DiscardEditor(msgwhere);
    for (QWidget* w : {static_cast<QWidget*>(cbo), static_cast<QWidget*>(dtpFrom), static_cast<QWidget*>(dtpTo),
                       static_cast<QWidget*>(lstVchtype), static_cast<QWidget*>(lstItemClass),
                       static_cast<QWidget*>(lblVchtype), static_cast<QWidget*>(lblItemClass)})
        w->hide();
    const Definition d = definition();
    filters_ = BuildFilterRows(d, AppState.gdtAppDate);
    msgwhere->setRowCount(static_cast<int>(filters_.size()));
    for (int r = 0; r < static_cast<int>(filters_.size()); ++r) {
        cell(msgwhere, r, 0)->setText(filters_[r].field);
        cell(msgwhere, r, 1)->setText(filters_[r].value1);
        cell(msgwhere, r, 2)->setText(filters_[r].value2);
    }
    if (WantsList(d, QStringLiteral("ProductType"))) {
        fillCheckList(lstItemClass, ItemClassList());
        lblItemClass->setText(QStringLiteral("ProductType"));
        lblItemClass->show();
        lstItemClass->show();
    }
    if (WantsList(d, QStringLiteral("VchType"))) {
        // A failed read is reported here, so the rest of the page is still set up.
        try {
            fillCheckList(lstVchtype, VoucherTypeList(*sd::CompanyDb(), d.type));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        lblVchtype->setText(QStringLiteral("VchType"));
        lblVchtype->show();
        lstVchtype->show();
    }
    lblFilters->setVisible(!filters_.empty());
    msgwhere->setVisible(!filters_.empty());
}

QString frmReportDesigner::filterText(int row, int col) const { return text(msgwhere, row, col); }

void frmReportDesigner::cmdUpDown(int by)
{
    // The open editor lies over a cell; moving the row beneath it would leave it on a different
    // field.
    if (txtFloat->isVisible()) {
        sd::ShowInfo(QStringLiteral("Please focus on the view column to navigate up and down."));
        return;
    }
    const int r = msgFields->currentRow(), to = r + by;
    if (r < 0 || to < 0 || to >= msgFields->rowCount())
        return;
    const QSignalBlocker block(msgFields);
    // Whole items are swapped, so ticks, numbers and remembered functions move with their text,
    // hidden columns included. Each is taken out first because a table refuses an item it already
    // owns.
    for (int c = 0; c < cCount; ++c) {
        QTableWidgetItem* a = msgFields->takeItem(r, c);
        QTableWidgetItem* b = msgFields->takeItem(to, c);
        msgFields->setItem(r, c, b);
        msgFields->setItem(to, c, a);
    }
    msgFields->setCurrentCell(to, msgFields->currentColumn());
    msgFields->scrollToItem(msgFields->item(to, 0));
}

// Offers the viewed fields for grouping and the numeric ones among them for summing, all of those
// preselected. Saved pairs then replace these defaults.
void frmReportDesigner::FillSubTotals(const QString& subTotalText, int mode)
{
    GridCellEditor::DiscardEditor(msgSubTotal);
    msgSubTotal->clearContents();
    msgSubTotal->setRowCount(1);
    txtFloatSubTotal->clear();
    txtFloatSubTotal->hide();
    lstConditionValues->clear();
    lstSubTotalValue->clear();
    for (int r = 0; r < msgFields->rowCount(); ++r) {
        if (!ticked(msgFields, r, cView))
            continue;
        lstConditionValues->addItem(text(msgFields, r, cDisplay));
        if (text(msgFields, r, cType) == kNumeric) {
            lstSubTotalValue->addItem(text(msgFields, r, cDisplay));
            lstSubTotalValue->item(lstSubTotalValue->count() - 1)->setSelected(true);
        }
    }
    if (subTotalText.trimmed().isEmpty())
        return;
    TabMain->setCurrentIndex(mode == 1 ? 0 : 1);
    for (const SubTotalPair& p : SubTotalsOf(subTotalText)) {
        // Each pair fills the last row and adds a new one, so two pairs end as three rows, the
        // last blank for the next entry.
        const int last = msgSubTotal->rowCount() - 1;
        cell(msgSubTotal, last, 0)->setText(p.groupBy);
        cell(msgSubTotal, last, 1)->setText(p.sum);
        if (mode == 1) {
            const QStringList groups = p.groupBy.split(u','), sums = p.sum.split(u',', Qt::SkipEmptyParts);
            for (int i = 0; i < lstConditionValues->count(); ++i)
                if (groups.contains(lstConditionValues->item(i)->text()))
                    lstConditionValues->item(i)->setSelected(true);
            // A pair without sums keeps the selection as it is; otherwise exactly the named fields
            // stay selected.
            if (!sums.isEmpty())
                for (int i = 0; i < lstSubTotalValue->count(); ++i)
                    lstSubTotalValue->item(i)->setSelected(sums.contains(lstSubTotalValue->item(i)->text()));
        }
        msgSubTotal->insertRow(msgSubTotal->rowCount());
    }
    msgSubTotal->setCurrentCell(0, 0);
}

void frmReportDesigner::applySubTotals()
{
    // With no current row the picks go to the first one.
    const int r = std::max(0, msgSubTotal->currentRow());
    if (msgSubTotal->rowCount() == 0)
        msgSubTotal->setRowCount(1);
    cell(msgSubTotal, r, 1)->setText(selectedTexts(lstSubTotalValue).join(u','));
    cell(msgSubTotal, r, 0)->setText(selectedTexts(lstConditionValues).join(u','));
    // A blank row is added only once the last row has a grouping; applying to an earlier row adds
    // none.
    if (r == msgSubTotal->rowCount() - 1 && !text(msgSubTotal, r, 0).isEmpty())
        msgSubTotal->insertRow(msgSubTotal->rowCount());
    // In simple mode the frame is the page itself, so it stays open.
    if (TabMain->currentIndex() == 1)
        fraSimple->hide();
}

}  // namespace reportwin
