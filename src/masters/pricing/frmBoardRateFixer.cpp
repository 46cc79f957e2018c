/*
 * Shows the lines BoardRates supplies, lets rates be typed over them and hands them back for
 * saving. Fill puts the lines into the grid msg, RateGrid edits the columns from kFirstRate on
 * through txtFloat, and Save reads the grid again by lines(), stores it for the chosen date and
 * then has the rate file written. The item id on each row header ties a grid row to its item; a
 * row with id 0 is never saved. Database errors from BoardRates are caught here and shown as
 * messages.
 */
#include "masters/pricing/frmBoardRateFixer.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/pricing/RateGrid.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::RateGrid;
using masters::ui::named;

namespace {
// The positions are used as plain numbers further down: resetGrid hides 4 and 5, lines() reads 1,
// 2, 6 and 7, and Fill supplies its cells in this order. A column added or moved here has to be
// followed in each of them, and in the widths.
const QStringList kHeaders = {"SL No", "Item Code", "Item Name", "Qty", "Avg Prate", "Avg CRate",
                              "Cur SRate", "Cur MRP", "BarCode", "PLUNo"};
// The position of "Cur SRate", the first column the floating box opens on.
constexpr int kFirstRate = 6;
}  // namespace

frmBoardRateFixer::frmBoardRateFixer(QWidget* parent) : QWidget(parent)
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(QStringLiteral("frmBoardRateFixer"));
    setWindowTitle(QStringLiteral("Board Rate Fixer "));
    // Closing the window deletes it, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    cboMethod = named(new QComboBox(this), "cboMethod");
    cboMethod->addItems(BoardRates::kMethods);
    cboBrand = named(new QComboBox(this), "cboBrand");
    cboBrand->addItems(BoardRates::kBrands);
    txtPath = named(new QLineEdit(this), "txtPath");
    cmdBrowse = ui::button(this, "cmdBrowse", QStringLiteral("&Browse"));
    dtpDate = named(new QDateEdit(this), "dtpDate");
    dtpDate->setCalendarPopup(true);
    cmdRefresh = ui::button(this, "cmdRefresh", QStringLiteral("Refresh &Items"));
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExcel = ui::button(this, "cmdExcel", QStringLiteral("E&xcel"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    msg = named(new QTableWidget(this), "msg");
    // The grid's own cell editors stay off because txtFloat does the editing.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setSelectionMode(QAbstractItemView::SingleSelection);
    msg->setWordWrap(true);
    txtFloat = named(new QLineEdit(msg->viewport()), "txtFloat");

    auto* top = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        // The buddy makes the letter after "&" in the label move the focus to that widget.
        l->setBuddy(buddy);
        return l;
    };
    top->addWidget(label(QStringLiteral("Rate &Taking Method :"), cboMethod), 0, 0);
    top->addWidget(cboMethod, 0, 1);
    top->addWidget(label(QStringLiteral("Weighing Machine Bra&nd"), cboBrand), 0, 2);
    top->addWidget(cboBrand, 0, 3);
    top->addWidget(label(QStringLiteral("Rate &Updation Date:"), dtpDate), 0, 4);
    top->addWidget(dtpDate, 0, 5);
    top->addWidget(label(QStringLiteral("Weighing Machine &Path :"), txtPath), 1, 0);
    top->addWidget(txtPath, 1, 1, 1, 3);
    top->addWidget(cmdBrowse, 1, 4);
    top->addWidget(cmdRefresh, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExcel);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(msg, 1);
    v->addLayout(buttons);

    // Must exist before resetGrid is called, which hides the box through it. Here Down does not
    // copy the rate, and the focus goes to cmdSave after the last cell. The object belongs to msg,
    // so the destructor does not delete it.
    rates_ = new RateGrid(msg, txtFloat, kFirstRate, false, cmdSave);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmBoardRateFixer::Fill);
    connect(cmdSave, &QPushButton::clicked, this, &frmBoardRateFixer::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmBoardRateFixer::browse);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { mdlReports::ExportGridToExcel(msg, QStringLiteral("PRICE LIST")); });
    mdlControlManager::ApplyWindowStyle(this);
    dtpDate->setDate(AppState.gdtAppDate);
    try {
        // With false AppSetting reads the setting, the last argument being the default; with true,
        // as in browse, it stores that argument.
        txtPath->setText(mdlMain::AppSetting(QString::fromLatin1(BoardRates::kFileSetting), false, QString()));
        cboBrand->setCurrentIndex(mdlMain::AppSetting(QString::fromLatin1(BoardRates::kFormatSetting), false, QStringLiteral("0")).toInt());
    } catch (const sd::DbError&) {
        // the boxes stay empty
    }
    // activated comes only from a choice by the user, so setting the index from the stored value
    // does not write it back.
    connect(cboBrand, &QComboBox::activated, this, [](int index) {
        try {
            mdlMain::AppSetting(QString::fromLatin1(BoardRates::kFormatSetting), true, QString::number(index));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    });
    resetGrid();
    resize(1000, 600);
}

frmBoardRateFixer::~frmBoardRateFixer()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Brings the grid to its empty state: headers, widths, hidden columns and one blank row. Fill
// starts from it, and a successful Save ends with it.
void frmBoardRateFixer::resetGrid()
{
    // clear() drops the header items too, and with them the item ids kept there, so labels and row
    // data are set anew.
    msg->clear();
    msg->setColumnCount(static_cast<int>(kHeaders.size()));
    msg->setHorizontalHeaderLabels(kHeaders);
    msg->setRowCount(1);
    RateGrid::setRowData(msg, 0, 0);
    const int widths[] = {500, 1700, 3000, 700, 900, 900, 700, 900, 900, 900};
    // The figures are scaled to pixels: 500 becomes 500 / 15 + 20 = 53 and 1700 becomes 133. The
    // array needs one entry for each header.
    for (int c = 0; c < msg->columnCount(); ++c)
        msg->setColumnWidth(c, widths[c] / 15 + 20);
    // The purchase and cost rates are not shown to a group that hides profit.
    msg->setColumnHidden(4, AppState.gblnHideProfit);
    msg->setColumnHidden(5, AppState.gblnHideProfit);
    rates_->hideEditor();
    txtFloat->clear();
}

// Both arguments are ignored; the window opens the same way for any of them.
bool frmBoardRateFixer::LoadWindow(bool, qint64)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("PriceList")))
        return false;
    Fill();
    return true;
}

// The grid is disabled while it is filled. An sd::DbError is caught inside, so the lines that
// enable the grid and restore the cursor run in that case too.
void frmBoardRateFixer::Fill()
{
    msg->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resetGrid();
    try {
        const QVector<BoardRates::Line> lines = BoardRates::Fill(sd::gcnCompany(), cboMethod->currentText());
        // One row more than there are lines: 12 lines give 13 rows, the last of them blank with id
        // 0, so lines() passes over it.
        msg->setRowCount(static_cast<int>(lines.size()) + 1);
        for (int r = 0; r < lines.size(); ++r) {
            const BoardRates::Line& l = lines[r];
            const QStringList cells = {QString::number(r + 1), l.Code, l.Name, fig::amount(l.Qty), fig::amount(l.AvgPRate),
                                       fig::amount(l.AvgCRate), l.SRate, l.MRP, l.BatchCode, l.PLUNo};
            for (int c = 0; c < cells.size(); ++c)
                RateGrid::setCell(msg, r, c, cells[c]);
            RateGrid::setRowData(msg, r, l.ItemID);
        }
        RateGrid::setRowData(msg, static_cast<int>(lines.size()), 0);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    msg->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Collects the grid rows that carry an item. Because the others are left out, a position in the
// result is not a grid row, which Save allows for when it marks a faulty cell.
QVector<BoardRates::Line> frmBoardRateFixer::lines() const
{
    QVector<BoardRates::Line> out;
    for (int r = 0; r < msg->rowCount(); ++r) {
        const qint64 id = RateGrid::rowData(msg, r);
        if (id <= 0)
            continue;
        // Only the id, code, name and the two rates are taken from the grid; the other fields keep
        // their defaults.
        BoardRates::Line l;
        l.ItemID = id;
        l.Code = RateGrid::cell(msg, r, 1);
        l.Name = RateGrid::cell(msg, r, 2);
        l.SRate = RateGrid::cell(msg, r, 6);
        l.MRP = RateGrid::cell(msg, r, 7);
        out << l;
    }
    return out;
}

// Asks for the rights, stores the rates, tells the other windows, writes the file and empties the
// grid, in that order. Each return of false comes before the grid is emptied, so the typed rates
// stay for another try.
bool frmBoardRateFixer::Save()
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("PriceList")))
        return false;
    // Read once, so the check for saved rates and the save itself use the same day. The check runs
    // from this date up to but not including the next, so a Vchdate with a time of day is found as
    // well.
    const QDate date = dtpDate->date();
    try {
        // Replacing a date's saved rates changes rates: that right is asked too.
        if (sd::gcnCompany().first(QStringLiteral("SELECT 1 FROM tblBoardRateMaster WHERE Vchdate >= ? AND Vchdate < ? LIMIT 1"),
                                   {date, date.addDays(1)}) &&
            !mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("PriceList")))
            return false;
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
        return false;
    }
    const QVector<BoardRates::Line> rows = lines();
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("PriceUpdator");
    log.FormName = QStringLiteral("frmBoardRateFixer");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BoardRates::SaveOutcome out;
    try {
        out = BoardRates::Save(sd::gcnCompany(), date, rows, log);
    } catch (const sd::DbError& e) {
        // Restored before the message, so the wait cursor does not stay over the dialog.
        QApplication::restoreOverrideCursor();
        sd::ShowInfo(QStringLiteral("The rates were not saved: ") + e.message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    if (!out.saved) {
        sd::MsgBox(out.message, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        for (int r = 0, n = 0; r < msg->rowCount(); ++r)
            if (RateGrid::rowData(msg, r) > 0 && n++ == out.line) {
                msg->setFocus();
                // Changing the current cell also brings the floating box to it, if the column is
                // one that takes rates.
                msg->setCurrentCell(r, out.column);
                break;
            }
        return false;
    }
    // Sent only after the save succeeded, once for each line passed, whether or not its rates were
    // changed.
    for (const BoardRates::Line& l : rows)
        emit sd::DataNotifier::instance().itemSaved(l.ItemID);
    // The rates are already stored by now: trouble with the file is reported, but Save still
    // returns true and empties the grid.
    SaveRateFile();
    resetGrid();
    return true;
}

// An empty message means there is nothing to tell. Otherwise f.written chooses between the
// information and the exclamation icon.
void frmBoardRateFixer::SaveRateFile()
{
    try {
        const BoardRates::FileOutcome f = BoardRates::SaveRateFile(sd::gcnCompany(), cboBrand->currentIndex(), txtPath->text());
        if (!f.message.isEmpty())
            sd::MsgBox(f.message, sd::MsgButtons::Ok, f.written ? sd::MsgIcon::Information : sd::MsgIcon::Exclamation);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
}

// Asks for the file, accepts it only if RateFileLocation gives a location for it, and then keeps
// it as the setting. A cancelled dialog or a refused path leaves both the box and the setting as
// they were.
void frmBoardRateFixer::browse()
{
    // The file is written under the data folder only, so the dialog starts there.
    const QString start = BoardRates::RateFileLocation(txtPath->text(), nullptr).value_or(sd::paths::home() + u'/');
    const auto path = sd::ChooseSaveFile(start, QStringLiteral("CSV file (*.csv);;Text file (*.txt);;All files (*)"));
    if (!path)
        return;
    QString outside;
    // Here the reason for a refusal is asked for, to be shown to the user.
    if (!BoardRates::RateFileLocation(*path, &outside)) {
        sd::ShowWarning(outside);
        return;
    }
    // The box is set before the setting is stored, so if storing fails the chosen path still
    // serves this window.
    txtPath->setText(*path);
    try {
        mdlMain::AppSetting(QString::fromLatin1(BoardRates::kFileSetting), true, *path);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBoardRateFixer::NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift)
{
    // Whether the key was used is dropped; RateGrid's own filter handles the keys typed in the
    // grid and the box.
    rates_->NavigateCtrl(KeyCode, Shift);
}

// Receives the keys that the focused child left unused. F5 does the same as the Save button, with
// the same checks of rights.
void frmBoardRateFixer::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        Save();
        return;
    case Qt::Key_F2:
        // Opens the edit window by name through the launcher and passes "PriceList" as its
        // DisplayEditData.
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0,
                                 {{QStringLiteral("DisplayEditData"), QStringLiteral("PriceList")}}});
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

