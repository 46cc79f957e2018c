/*
 * Shows the assets of one ledger in a grid, lets them be edited in place and hands the whole grid
 * back to be saved for that ledger. A single line edit serves the editable columns; what is typed
 * goes straight into the cell, and that change makes ensureSpareRow keep an empty row at the
 * bottom. Choosing a ledger runs loadLedger, which replaces the grid's rows, and a successful save
 * runs it again so that the grid shows what is stored. loading_ marks the window's own writes to
 * the grid, so that they are not taken for the user's.
 */
#include "books/window/frmAssetRegister.h"

#include "books/window/WindowKit.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/FocusMemory.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace books::assets;
using books::ui::cell;
using books::ui::setCell;

frmAssetRegister::frmAssetRegister(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAssetRegister"));
    setWindowTitle(QStringLiteral("Asset Register"));
    // Closing destroys the window. The opener in Windows.cpp holds it by a QPointer, which turns
    // null then, so the next opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    cboLedger = new QComboBox(this);
    cboLedger->setObjectName(QStringLiteral("cboLedger"));
    msgAsset = new QTableWidget(1, kColumns, this);
    msgAsset->setObjectName(QStringLiteral("msgAsset"));
    msgAsset->setHorizontalHeaderLabels({"Sl No ", "Asset Description             ", "No of Qty      ", " Total Value  ",
                                         "Serial No       ", " Location ", " Depreciation % ", "Remarks  ", "Acquired On",
                                         "LifeTime", "Market Value", "", ""});
    msgAsset->verticalHeader()->hide();
    const int widths[kColumns] = {300, 1905, 800, 1035, 1035, 1035, 1035, 1035, 1035, 1035, 1035, 0, 0};
    for (int c = 0; c < kColumns; ++c) {
        // A width of 0 stands for a hidden column: its cells are still filled on loading and read
        // on saving. The others are divided by 15 to give pixels, so 1905 becomes 127.
        if (widths[c] == 0)
            msgAsset->setColumnHidden(c, true);
        else
            msgAsset->setColumnWidth(c, widths[c] / 15);
    }
    QFont plain = msgAsset->font();
    plain.setBold(false);
    msgAsset->setFont(plain);
    txtfloat = new QLineEdit(msgAsset->viewport());
    txtfloat->setObjectName(QStringLiteral("txtfloat"));
    txtfloat->hide();
    // Number columns take digits and one decimal point; the others any text.
    mdlControlManager::InstallKeyFilter(txtfloat, [this](int& key, QWidget* c) {
        // The one editor serves number and text columns alike, so the column is looked up at each
        // key and not fixed when the filter is installed.
        if (NumericColumn(GridCellEditor::EditingColumn(msgAsset)))
            mdlControlManager::AllowNumericKey(key, c);
    });
    cmdsave = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdsave->setObjectName(QStringLiteral("cmdsave"));
    cmdExcel = new QPushButton(QStringLiteral("E&xcel"), this);
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    for (QPushButton* b : {cmdsave, cmdExcel, cmdclose})
        b->setAutoDefault(false);
    auto* top = new QHBoxLayout;
    auto* ledgerCaption = new QLabel(QStringLiteral("&Ledger:"), this);
    ledgerCaption->setBuddy(cboLedger);
    top->addWidget(ledgerCaption);
    top->addWidget(cboLedger, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdExcel);
    buttons->addWidget(cmdclose);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    auto* gridCaption = new QLabel(QStringLiteral("A&sset Details:"), this);
    gridCaption->setBuddy(msgAsset);
    v->addWidget(gridCaption);
    v->addWidget(msgAsset, 1);
    v->addLayout(buttons);
    resize(900, 420);

    // The list is indexed by column and a null entry means no editor: the serial number and the
    // two hidden columns cannot be typed into.
    GridCellEditor::Attach(msgAsset, [this](int) {
        GridCellEditor::Editors e(kColumns, nullptr);
        for (int c = colDescription; c <= colMarketValue; ++c)
            e[c] = txtfloat;
        return e;
    });
    // textEdited comes from the user's typing and not from setText, so filling the editor by code
    // does not write back into a cell. Row and column are tested because they can be negative when
    // no cell is being edited.
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = GridCellEditor::EditingRow(msgAsset);
        const int col = GridCellEditor::EditingColumn(msgAsset);
        if (row >= 0 && col >= 0)
            setCell(msgAsset, row, col, text);
    });
    connect(msgAsset, &QTableWidget::cellChanged, this, [this] {
        if (!loading_)
            ensureSpareRow();
    });
    connect(msgAsset, &QTableWidget::currentCellChanged, this, [this](int, int col, int, int) {
        txtfloat->setAlignment(NumericColumn(col) ? Qt::AlignRight : Qt::AlignLeft);
    });
    // activated is sent for a choice by the user and not for changes made by code, so filling the
    // combo below loads nothing.
    connect(cboLedger, &QComboBox::activated, this, [this] { loadLedger(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdsaveClick(); });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcelClick(); });
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    mdlControlManager::ApplyWindowStyle(this);
    // A failed read is reported and leaves the window open with no ledgers to choose.
    try {
        books::ui::fill(cboLedger, AssetLedgers(*db_));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

frmAssetRegister::~frmAssetRegister()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Adds a row when the last one holds something between description and market value, or when there
// are no rows. The serial number is left out of the test, since a numbered row would otherwise
// count as used. With 3 rows, text in the third gives a fourth, numbered 4. Emptying a row again
// removes nothing.
void frmAssetRegister::ensureSpareRow()
{
    const int last = msgAsset->rowCount() - 1;
    bool used = last < 0;
    for (int c = colDescription; c <= colMarketValue && !used; ++c)
        used = !cell(msgAsset, last, c).isEmpty();
    if (used) {
        // Writing the number changes a cell too; the flag keeps that change from starting this
        // check again.
        loading_ = true;
        msgAsset->insertRow(msgAsset->rowCount());
        setCell(msgAsset, msgAsset->rowCount() - 1, colSlNo, QString::number(msgAsset->rowCount()));
        loading_ = false;
    }
}

void frmAssetRegister::loadLedger()
{
    const qint64 ledger = books::ui::chosenId(cboLedger);
    QVector<QStringList> assets;
    try {
        // The assets are read before the grid is touched, so a failed read leaves the rows on
        // screen as they were.
        assets = Load(*db_, ledger);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    GridCellEditor::MoveEditor(msgAsset, GridCellEditor::LeaveCell, {});
    loading_ = true;
    {
        // Thousands of cell changes could follow from one load; with the grid's signals blocked
        // none of them reaches the handlers. The block ends with this scope, before the current
        // cell is set below.
        const QSignalBlocker block(msgAsset);
        msgAsset->setRowCount(0);
        // One row more than there are assets, the spare row: 4 assets give 5 rows, the last
        // numbered 5.
        msgAsset->setRowCount(assets.size() + 1);
        txtfloat->clear();
        for (int r = 0; r < assets.size(); ++r) {
            setCell(msgAsset, r, colSlNo, QString::number(r + 1));
            // The hidden columns are filled as well, so that a later save gets them back. value(c)
            // gives an empty text where an asset's list is shorter than the grid.
            for (int c = colDescription; c < kColumns; ++c)
                setCell(msgAsset, r, c, assets[r].value(c));
        }
        setCell(msgAsset, assets.size(), colSlNo, QString::number(assets.size() + 1));
    }
    if (!assets.isEmpty())
        txtfloat->setText(assets.first().value(colDescription));
    loading_ = false;
    // Signals are on again here, so this move sets the editor's alignment through the
    // currentCellChanged handler.
    msgAsset->setCurrentCell(msgAsset->rowCount() - 1, colDescription);
}

// Passes the rows as they stand, with the spare row, the serial numbers and the hidden columns, to
// Save. When that fails the grid keeps what was typed, and if no ledger was chosen the focus goes
// to the ledger combo.
bool frmAssetRegister::cmdsaveClick()
{
    GridCellEditor::MoveEditor(msgAsset, GridCellEditor::LeaveCell, {});
    const qint64 ledger = books::ui::chosenId(cboLedger);
    QVector<QStringList> rows;
    for (int r = 0; r < msgAsset->rowCount(); ++r) {
        QStringList c(kColumns);
        for (int col = 0; col < kColumns; ++col)
            c[col] = cell(msgAsset, r, col);
        rows.push_back(c);
    }
    if (!Save(*db_, ledger, cboLedger->currentText(), rows)) {
        if (ledger <= 0)
            cboLedger->setFocus();
        return false;
    }
    txtfloat->hide();
    loadLedger();
    return true;
}

void frmAssetRegister::cmdExcelClick()
{
    GridCellEditor::MoveEditor(msgAsset, GridCellEditor::LeaveCell, {});
    mdlReports::ExportGridToExcel(msgAsset, QStringLiteral("Asset Register of Ledger ") + cboLedger->currentText());
}

// A key arrives here when the focused control has not taken it, since Qt passes unaccepted keys up
// to the parent.
void frmAssetRegister::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        cmdsaveClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmAssetRegister::changeEvent(QEvent* e)
{
    // The window's activation and deactivation come as change events, which is how the focus
    // memory learns of them.
    focusMemory_.changed(this, e);
    QWidget::changeEvent(e);
}
