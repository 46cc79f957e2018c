/*
 * The code puts an attendance sheet into a grid and takes it back out. FillEmployeeDate asks
 * AttendanceEngine for the lines of a date and writes them to the cells, the operator changes them
 * through a combo box and a text box laid over the grid, and sheet() rebuilds the lines from the
 * cells for Save. The employee's ID travels as row data and the ledger's ID in a hidden column, so
 * both survive the round trip unseen. sheetId_ and MblnEditMode, set by the fill, go back with the
 * sheet, so a fill has to come before a save.
 */
#include "masters/payroll/frmattendance.h"

#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/pricing/RateGrid.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::RateGrid;
using masters::ui::named;

// The order matters towards the end: the columns, absentText_ and the editors are set up before
// the first fill, which uses all of them.
frmattendance::frmattendance(QWidget* parent) : QWidget(parent)
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(QStringLiteral("frmattendance"));
    setWindowTitle(QStringLiteral("Attendance"));
    setAttribute(Qt::WA_DeleteOnClose);
    dtpdate = named(new QDateEdit(this), "dtpdate");
    dtpdate->setCalendarPopup(true);
    msg = named(new QTableWidget(1, 8, this), "msg");
    msg->setHorizontalHeaderLabels({"Employee", "ForeNoon", "AfterNoon", "Timing", "SalaryAdvance", "Incentive Advance",
                                    "Allowance Advance", ""});
    // Qt's own cell editors stay shut, so typing reaches a cell through cbo and txtFloat alone.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both editors are children of the viewport, so they share its coordinates with the cells and
    // are clipped with them.
    cbo = named(new QComboBox(msg->viewport()), "cbo");
    cbo->addItems({QStringLiteral("Present"), QStringLiteral("Absent")});
    cbo->hide();
    txtFloat = named(new QLineEdit(msg->viewport()), "txtFloat");
    txtFloat->hide();
    // Advances take digits and one point; the timing any text.
    mdlControlManager::InstallKeyFilter(txtFloat, [this](int& key, QWidget* w) {
        if (GridCellEditor::EditingColumn(msg) >= 4)
            mdlControlManager::AllowNumericKey(key, w);
    });
    cmdLoadBiometric = ui::button(this, "cmdLoadBiometric", QStringLiteral("Load data from &Biometric Device"));
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("Save (F5)"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Attendance:"), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    auto* dateLabel = new QLabel(QStringLiteral("&Date:"), this);
    dateLabel->setBuddy(dtpdate);
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(dateLabel);
    top->addWidget(dtpdate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdLoadBiometric);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(msg, 1);
    v->addLayout(buttons);

    // Integer division: 2000 / 15 gives 133 pixels for each advance column.
    for (int c : {4, 5, 6})
        msg->setColumnWidth(c, 2000 / 15);
    msg->setColumnWidth(0, 250);
    msg->setColumnHidden(7, true);
    VchTypeClass vch;
    try {
        mdlStock::FillVchTypeClass(sd::gcnCompany(), AttendanceEngine::kVchTypeID, vch);
    } catch (const std::exception&) {
        // the type's defaults: no advance column
    }
    // Flags of the voucher type decide which advance columns show, and their names do not tell
    // this use: customer rates stands for the salary advance, registration number for the
    // incentive advance, invoice discount for the allowance advance. A hidden column is still
    // filled and still read by sheet(), so its values are kept on saving.
    msg->setColumnHidden(4, !vch.MblnShowCustomerRates);
    msg->setColumnHidden(5, !vch.MBLNREGISTRATIONNO);
    msg->setColumnHidden(6, !vch.MBLNSHOWINVOICEDISCOUNT);
    absentText_ = vch.MBLNSHOWINVOICEDISCOUNT ? QStringLiteral("Abscent") : QStringLiteral("Present");
    GridCellEditor::Options o;
    // The rows come from the engine's lines, so the cell editor may neither add nor remove one.
    o.addRowAtEnd = false;
    o.allowRemoveRow = false;
    GridCellEditor::SetOptions(msg, o);
    GridCellEditor::Attach(msg, [this](int) { return editors(); });
    // textEdited fires for typing but not for setText, so loading a cell's text into the box does
    // not write it back. Each keystroke goes straight to the cell, and the column test keeps it
    // within the timing and the three advances, 3 to 6.
    connect(txtFloat, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int c = msg->currentColumn();
        if (c >= 3 && c <= 6 && msg->currentRow() >= 0)
            RateGrid::setCell(msg, msg->currentRow(), c, t);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmattendance::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdLoadBiometric, &QPushButton::clicked, this, &frmattendance::loadBiometric);
    // FillEmployeeDate sets the date itself, which fires this signal; without the filling_ test
    // the fill would start a second time from inside itself.
    connect(dtpdate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!filling_)
            FillEmployeeDate(d);
    });
    mdlControlManager::ApplyWindowStyle(this);
    FillEmployeeDate(AppState.gdtAppDate);
    resize(1000, 600);
}

frmattendance::~frmattendance()
{
    mdlControlManager::DetachWindowHandlers(this);
}

QList<QWidget*> frmattendance::editors() const
{
    // The position in the list is the grid column. The null entries leave the employee's name (0)
    // and the hidden ledger ID (7) without an editor.
    return {nullptr, cbo, cbo, txtFloat, txtFloat, txtFloat, txtFloat, nullptr};
}

bool frmattendance::FillEmployeeDate(const QDate& trdate)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("AttendanceRegister")))
        return false;
    // Set only after the permission test, so a refusal leaves the grid, the date and this flag as
    // they were.
    filling_ = true;
    dtpdate->setDate(trdate);
    // The editor is taken off its cell while the old rows still exist, since the next lines clear
    // them.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    cbo->hide();
    txtFloat->hide();
    msg->clearContents();
    msg->setRowCount(1);
    try {
        const AttendanceSheet s = AttendanceEngine::Fill(sd::gcnCompany(), trdate, absentText_);
        MblnEditMode = s.EditMode;
        sheetId_ = s.SheetID;
        // One row more than there are lines: 12 employees give 13 rows, and row 12 is the spare
        // one.
        msg->setRowCount(static_cast<int>(s.Lines.size()) + 1);
        for (int r = 0; r < s.Lines.size(); ++r) {
            const AttendanceLine& l = s.Lines[r];
            // The order of this list is the column order, and sheet() reads the same numbers back;
            // a column moved here must move there too.
            const QStringList cells = {l.Employee, l.Forenoon, l.Afternoon, l.Timing, l.SalaryAdvance, l.IncentiveAdvance,
                                       l.AllowanceAdvance, QString::number(l.LedgerID)};
            for (int c = 0; c < cells.size(); ++c)
                RateGrid::setCell(msg, r, c, cells[c]);
            RateGrid::setRowData(msg, r, l.EmpID);
        }
        // The spare row names no employee and is never saved.
        RateGrid::setCell(msg, static_cast<int>(s.Lines.size()), 1, QStringLiteral("Present"));
        // A row ID of 0 is what makes sheet() pass over the row.
        RateGrid::setRowData(msg, static_cast<int>(s.Lines.size()), 0);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    filling_ = false;
    return false;
}

// Rows without an employee are dropped, so a line's index in the result can differ from its grid
// row. Save allows for this when it points at a faulty cell.
AttendanceSheet frmattendance::sheet() const
{
    AttendanceSheet s;
    s.Date = dtpdate->date();
    s.SheetID = sheetId_;
    s.EditMode = MblnEditMode;
    for (int r = 0; r < msg->rowCount(); ++r) {
        AttendanceLine l;
        l.EmpID = RateGrid::rowData(msg, r);
        if (l.EmpID <= 0)
            continue;
        l.Employee = RateGrid::cell(msg, r, 0);
        l.Forenoon = RateGrid::cell(msg, r, 1);
        l.Afternoon = RateGrid::cell(msg, r, 2);
        l.Timing = RateGrid::cell(msg, r, 3);
        l.SalaryAdvance = RateGrid::cell(msg, r, 4);
        l.IncentiveAdvance = RateGrid::cell(msg, r, 5);
        l.AllowanceAdvance = RateGrid::cell(msg, r, 6);
        l.LedgerID = RateGrid::cell(msg, r, 7).toLongLong();
        s.Lines << l;
    }
    return s;
}

bool frmattendance::Save()
{
    // The editor leaves its cell before the permission test, the reading of the sheet and the
    // window snapshot, so they all work on a grid with no edit open.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    // A date that already has a sheet needs the right to edit, a fresh one the right to create.
    if (!mdlControlManager::CheckPermission(MblnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("AttendanceRegister")))
        return false;
    AttendanceSheet s = sheet();
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("AttendanceRegister");
    log.FormName = objectName();
    log.NewData = QStringLiteral("Attendance : ") + s.Date.toString(AppState.gstrDateFormat);
    log.RecreateNew = mdlGridPrint::SerializeWindow(this);
    AttendanceEngine::SaveOutcome out;
    try {
        out = AttendanceEngine::Save(sd::gcnCompany(), s, log);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(QStringLiteral("The attendance was not saved: ") + e.message());
        return false;
    }
    if (!out.saved) {
        sd::MsgBox(out.message, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        if (out.line >= 0)
            for (int r = 0, n = 0; r < msg->rowCount(); ++r)
                if (RateGrid::rowData(msg, r) > 0 && n++ == out.line) {
                    msg->setFocus();
                    msg->setCurrentCell(r, out.column);
                    break;
                }
        return false;
    }
    // Told once the sheet is saved: these advances wait for a ledger.
    for (const QString& name : std::as_const(out.unlinked))
        sd::MsgBox(QStringLiteral("The ledger ") + name +
                       QStringLiteral(" is not connected with a ledger. Please associate a ledger with the SalesMan"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    // The refill takes over the sheet ID and edit mode of what was just stored. Closing then
    // deletes the form, but Qt defers that to the event loop, so returning from here is still
    // valid.
    FillEmployeeDate(s.Date);
    close();
    return true;
}

// The reader runs as a separate process and is not waited for; the grid is not refilled here.
void frmattendance::loadBiometric()
{
    const QString program = QApplication::applicationDirPath() + QStringLiteral("/AttendanceReader.exe");
    if (!QFileInfo::exists(program))
        return;
    if (!QProcess::startDetached(program, {}))
        sd::ShowWarning(QStringLiteral("The attendance reader could not be started."));
}

// Handled keys return without reaching the base class, as the form may already be closing by then.
void frmattendance::keyPressEvent(QKeyEvent* e)
{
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

