/*
 * Shows a salary statement as a grid with a row for each employee, lets the pay and day figures be
 * typed over, and saves the result or turns it into pay slips. FillEmployeeDate loads a
 * SalarySheet from SalaryEngine into the grid, which is then the working copy: typing changes
 * cells, recalculateRow and CalcTotal follow, and sheet() reads the cells back for Save. The
 * employee id sits in the row data and the ledger id in a hidden column. One blank row with id 0
 * ends the grid and is passed over when saving. exists_ and statementId_ tell Save which statement
 * is open.
 */
#include "masters/payroll/frmSalaryStatement.h"

#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/payroll/frmPaySlipPreview.h"
#include "masters/pricing/RateGrid.h"
#include "platform/Messages.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace masters;
using masters::ui::RateGrid;
using masters::ui::named;

namespace {
// The order must match the engine's column constants, because figure l.v[c] is shown in grid
// column c under caption c.
const QStringList kCaptions = {"Employee",         "Salary",           "Incentive",      "Allowance",     "WorkingDays",
                               "Days Worked",      "LeavesCredit",     "ExtraLeave",     "SalaryAdvance", "IncentiveAdvance",
                               "AllowanceAdvance", "LeaveDeductions",  "BalanceSalary",  ""};
// The last of the 14 columns, with an empty caption. It must move along with the captions and the
// column count if a column is added.
constexpr int kLedgerColumn = 13;

// Pay and advances in the amount format; days as plain numbers.
QString cellText(int column, double value)
{
    // Relies on the day columns lying together between these two constants.
    const bool days = column >= kWorkingDays && column <= kExtraLeave;
    return days ? fig::text(value) : fig::amount(value);
}
}  // namespace

frmSalaryStatement::frmSalaryStatement(QWidget* parent) : QWidget(parent)
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(QStringLiteral("frmSalaryStatement"));
    setWindowTitle(QStringLiteral("SalaryStatement"));
    setAttribute(Qt::WA_DeleteOnClose);
    dtpDate = named(new QDateEdit(this), "dtpDate");
    dtpDate->setCalendarPopup(true);
    msg = named(new QTableWidget(1, 14, this), "msg");
    msg->setHorizontalHeaderLabels(kCaptions);
    // The table's own cell editor stays off because txtFloat is laid over the current cell
    // instead.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setSelectionMode(QAbstractItemView::SingleSelection);
    msg->setColumnHidden(kLedgerColumn, true);
    msg->setColumnWidth(0, 220);
    // Every header reads in full ("LeaveDeductions" is wider than a default column).
    for (int c = 1; c < msg->columnCount(); ++c) {
        // resizeColumnToContents can also shrink a column, so the wider of the two widths is kept:
        // 100 before and 120 needed gives 120, while 60 needed leaves 100.
        const int least = msg->columnWidth(c);
        msg->resizeColumnToContents(c);
        msg->setColumnWidth(c, std::max(least, msg->columnWidth(c)));
    }
    // A child of the viewport shares the cells' coordinates and is clipped to the visible grid
    // area.
    txtFloat = named(new QLineEdit(msg->viewport()), "txtFloat");
    txtFloat->hide();
    mdlControlManager::InstallKeyFilter(txtFloat, [](int& key, QWidget* w) { mdlControlManager::AllowNumericKey(key, w); });
    lblTotal = named(new QLabel(QStringLiteral("0000"), this), "lblTotal");
    cmdRefresh = ui::button(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("Save (F5)"));
    cmdExcel = ui::button(this, "cmdExcel", QStringLiteral("E&xcel"));
    cmdPrint = ui::button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Salary Statement:"), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    auto* dateLabel = new QLabel(QStringLiteral("Salary &Date:"), this);
    dateLabel->setBuddy(dtpDate);
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(dateLabel);
    top->addWidget(dtpDate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Total:"), this));
    buttons->addWidget(lblTotal);
    buttons->addStretch();
    for (QPushButton* b : {cmdRefresh, cmdSave, cmdExcel, cmdPrint, cmdClose})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(msg, 1);
    v->addLayout(buttons);

    VchTypeClass vch;
    try {
        mdlStock::FillVchTypeClass(sd::gcnCompany(), SalaryEngine::kVchTypeID, vch);
    } catch (const std::exception&) {
        // the type's defaults: no advance column
    }
    // The voucher type's flags are reused here under unrelated names: each switches one advance or
    // pair of pay columns. A hidden column still takes part in recalculating and saving.
    msg->setColumnHidden(kSalaryAdvance, !vch.MblnShowCustomerRates);
    for (int c : {kIncentive, kIncentiveAdvance})
        msg->setColumnHidden(c, !vch.MBLNREGISTRATIONNO);
    for (int c : {kAllowance, kAllowanceAdvance})
        msg->setColumnHidden(c, !vch.MBLNSHOWINVOICEDISCOUNT);
    GridCellEditor::Options o;
    // The rows come from the loaded sheet, so the user may neither add nor remove one.
    o.addRowAtEnd = false;
    o.allowRemoveRow = false;
    GridCellEditor::SetOptions(msg, o);
    GridCellEditor::Attach(msg, [this](int) { return editors(); });
    // Every change of a pay figure works the row out again at once.
    connect(txtFloat, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited fires for the user's typing but not for setText, so filling the box from a
        // cell does not set off a recalculation.
        const int r = msg->currentRow(), c = msg->currentColumn();
        if (r < 0 || c < kSalary || c > kExtraLeave)
            return;
        RateGrid::setCell(msg, r, c, t);
        // ExtraLeave may be typed too, but recalculateRow writes that column and would overwrite
        // the entry, so only the columns before it trigger the calculation.
        if (c <= kLeavesCredit)
            recalculateRow(r);
        CalcTotal();
    });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // FillEmployeeDate sets this date itself; without the flag that would start a second fill
        // inside the first.
        if (!filling_)
            FillEmployeeDate(d, false);
    });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { FillEmployeeDate(dtpDate->date(), true); });
    connect(cmdSave, &QPushButton::clicked, this, &frmSalaryStatement::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSalaryStatement::PrintPaySlips);
    connect(cmdExcel, &QPushButton::clicked, this, [this] {
        mdlReports::ExportGridToExcel(msg, QStringLiteral("Salary Statement ") + dtpDate->date().toString(AppState.gstrDateFormat));
    });
    mdlControlManager::ApplyWindowStyle(this);
    FillEmployeeDate(AppState.gdtAppDate, false);
    resize(1100, 600);
}

frmSalaryStatement::~frmSalaryStatement()
{
    mdlControlManager::DetachWindowHandlers(this);
}

QList<QWidget*> frmSalaryStatement::editors() const
{
    // One entry per column from 0: none for the employee, then txtFloat for the seven columns
    // Salary to ExtraLeave, the same range the typing handler accepts.
    return {nullptr, txtFloat, txtFloat, txtFloat, txtFloat, txtFloat, txtFloat, txtFloat, nullptr};
}

bool frmSalaryStatement::FillEmployeeDate(const QDate& trdate, bool blnRefreshNew)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("SalaryStatement")))
        return false;
    filling_ = true;
    dtpDate->setDate(SalaryEngine::MonthEnd(trdate));
    // The editor leaves its cell before the rows are cleared, so it is not left over a row that no
    // longer exists.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    txtFloat->hide();
    msg->clearContents();
    msg->setRowCount(1);
    // Until the load succeeds the grid holds a single blank row with id 0, so after a database
    // error sheet() finds no employees.
    RateGrid::setRowData(msg, 0, 0);
    try {
        const SalarySheet s = SalaryEngine::Fill(sd::gcnCompany(), trdate, blnRefreshNew);
        exists_ = s.Exists;
        statementId_ = s.StatementID;
        // One row more than there are employees: 5 lines give 6 rows, and row 5 is the blank one.
        msg->setRowCount(static_cast<int>(s.Lines.size()) + 1);
        for (int r = 0; r < s.Lines.size(); ++r) {
            const SalaryLine& l = s.Lines[r];
            RateGrid::setCell(msg, r, 0, l.Employee);
            for (int c = kSalary; c <= kBalanceSalary; ++c)
                RateGrid::setCell(msg, r, c, cellText(c, l.v[c]));
            // Kept as text in the hidden column, from which sheet() turns it back into a number.
            RateGrid::setCell(msg, r, kLedgerColumn, QString::number(l.LedgerID));
            RateGrid::setRowData(msg, r, l.EmpID);
        }
        // Id 0 marks the blank row, which sheet() and the number check in Save both skip.
        RateGrid::setRowData(msg, static_cast<int>(s.Lines.size()), 0);
        cmdRefresh->setText(exists_ ? QStringLiteral("&Recalculate") : QStringLiteral("&Refresh"));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    CalcTotal();
    // Lowered only at the end, so the date change made above does not start another load.
    filling_ = false;
    return false;
}

void frmSalaryStatement::recalculateRow(int r)
{
    SalaryLine l;
    for (int c = kSalary; c <= kBalanceSalary; ++c)
        l.v[c] = fig::value(RateGrid::cell(msg, r, c));
    // The engine needs the length of the month shown. Only the three derived columns are written
    // back, so the cell being typed in is not reformatted under the user's hands.
    SalaryEngine::Recalculate(l, dtpDate->date().daysInMonth());
    for (int c : {kExtraLeave, kLeaveDeductions, kBalanceSalary})
        RateGrid::setCell(msg, r, c, cellText(c, l.v[c]));
}

void frmSalaryStatement::CalcTotal()
{
    double total = 0;
    for (int r = 0; r < msg->rowCount(); ++r)
        total += fig::value(RateGrid::cell(msg, r, kBalanceSalary));
    lblTotal->setText(fig::amount(total));
}

SalarySheet frmSalaryStatement::sheet() const
{
    SalarySheet s;
    s.Date = dtpDate->date();
    s.StatementID = statementId_;
    s.Exists = exists_;
    for (int r = 0; r < msg->rowCount(); ++r) {
        SalaryLine l;
        l.EmpID = RateGrid::rowData(msg, r);
        // Leaves out the blank end row, which belongs to no employee.
        if (l.EmpID <= 0)
            continue;
        l.Employee = RateGrid::cell(msg, r, 0);
        for (int c = kSalary; c <= kBalanceSalary; ++c)
            l.v[c] = fig::value(RateGrid::cell(msg, r, c));
        l.LedgerID = RateGrid::cell(msg, r, kLedgerColumn).toLongLong();
        s.Lines << l;
    }
    return s;
}

bool frmSalaryStatement::Save()
{
    // The floating editor is closed first, so that the grid alone holds the figures to be checked
    // and saved.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    if (!mdlControlManager::CheckPermission(exists_ ? mdlRights::Edit : mdlRights::New, QStringLiteral("SalaryStatement")))
        return false;
    // A pay figure that is no number stops the save before anything is written.
    for (int r = 0; r < msg->rowCount(); ++r) {
        if (RateGrid::rowData(msg, r) <= 0)
            continue;
        // Covers the columns that can be typed in. An empty cell passes, but "12a" under Salary is
        // named in a message and its cell selected.
        for (int c = kSalary; c <= kExtraLeave; ++c) {
            const QString t = RateGrid::cell(msg, r, c).trimmed();
            if (!t.isEmpty() && !fig::parse(t)) {
                // Passing the three texts in one arg() call replaces them together, so a "%2"
                // typed into a cell is not taken for a placeholder.
                sd::MsgBox(QStringLiteral("\"%1\" under %2 of %3 is not a number.").arg(t, kCaptions[c], RateGrid::cell(msg, r, 0)),
                           sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                msg->setFocus();
                msg->setCurrentCell(r, c);
                return false;
            }
        }
    }
    // Read only after the check, since sheet() converts the cells without reporting bad text.
    SalarySheet s = sheet();
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("SalaryStatement");
    log.FormName = objectName();
    log.NewData = QStringLiteral("Salary Statement : ") + s.Date.toString(AppState.gstrDateFormat);
    log.RecreateNew = mdlGridPrint::SerializeWindow(this);
    SalaryEngine::SaveOutcome out;
    try {
        out = SalaryEngine::Save(sd::gcnCompany(), s, log);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(QStringLiteral("The salary statement was not saved: ") + e.message());
        return false;
    }
    // These names are reported one by one after the engine call and do not turn the save into a
    // failure.
    for (const QString& name : std::as_const(out.unlinked))
        sd::MsgBox(QStringLiteral("Employee Ledger Creation not yet done") + QStringLiteral(" (") + name + u')',
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    FillEmployeeDate(s.Date, false);
    // The window deletes itself on closing, but only once control is back in the event loop, so
    // returning afterwards is fine.
    close();
    return true;
}

void frmSalaryStatement::PrintPaySlips()
{
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    QStringList captions;
    // Captions and cells are both taken from every column, hidden ones included, so that the same
    // index means the same column in each.
    for (int c = 0; c < msg->columnCount(); ++c)
        captions << (msg->horizontalHeaderItem(c) ? msg->horizontalHeaderItem(c)->text() : QString());
    QVector<std::pair<qint64, QStringList>> rows;
    for (int r = 0; r < msg->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < msg->columnCount(); ++c)
            cells << RateGrid::cell(msg, r, c);
        // The blank end row goes along too, recognisable by its id 0.
        rows.push_back({RateGrid::rowData(msg, r), cells});
    }
    try {
        sd::Db& db = sd::gcnCompany();
        // The slips are built from the grid as it stands, so figures not yet saved are printed
        // too. They must be stored before the next line, which reads the text back from the
        // database.
        PaySlips::Store(db, PaySlips::Compose(db, captions, rows, dtpDate->date(), AppState.gstrCompanyName));
        // Made without a parent, and it deletes itself when closed.
        auto* w = new frmPaySlipPreview(PaySlips::StoredText(db));
        preview = w;
        sd::launcher::Show(w);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(QStringLiteral("The pay slips were not printed: ") + e.message());
    }
}

void frmSalaryStatement::keyPressEvent(QKeyEvent* e)
{
    // F5 saves and Escape closes when the focused widget has not used the key itself.
    if (e->key() == Qt::Key_F5) {
        Save();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

