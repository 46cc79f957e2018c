// The stock journal grid's line parts: a batch scanned or typed as the barcode of its line, the
// rates to choose when it names several stock rows, the item master from a line, the special and
// additional discount boxes, and the move out of the grid once line entry ends.
#include "stock/window/frmStockJournal.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "shell/pickers/frmSearchItem.h"
#include "stock/engine/StockJournalLines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <tuple>

using namespace stock;

void frmStockJournal::buildLineParts()
{
    msgItemSub = new QTableWidget(0, 3, this);
    msgItemSub->setObjectName(QStringLiteral("msgItemSub"));
    msgItemSub->setHorizontalHeaderLabels({QStringLiteral("SRate"), QStringLiteral("MRP"), QStringLiteral("CRate")});
    msgItemSub->setColumnHidden(2, true);
    msgItemSub->verticalHeader()->hide();
    msgItemSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgItemSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgItemSub->setSelectionMode(QAbstractItemView::SingleSelection);
    // The item box keeps the focus and the keys; the list only shows the choice.
    msgItemSub->setFocusPolicy(Qt::NoFocus);
    msgItemSub->hide();

    // Scanned or typed into the batch cell of the batch-as-barcode layout: the line follows
    // every change, as the scanner's characters arrive.
    connect(cbo, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (batchAsBarcode() && GridCellEditor::EditingColumn(msg) == v_.colBatch())
            batchScanned(GridCellEditor::EditingRow(msg), text);
    });
    connect(msg, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == colItemName)
            openItemMaster(row);
    });
    // Reaching the first column of a line below an empty one ends line entry.
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (filling_ || col != 1 || row < 2)
            return;
        for (int c = 1; c <= 4; ++c)
            if (!v_.msg.text(row - 1, c).trimmed().isEmpty())
                return;
        // After the grid has placed its editor on the new cell.
        QTimer::singleShot(0, this, [this] { leaveLines(); });
    });

    auto* general = qobject_cast<QGridLayout*>(txtDiscPer->parentWidget()->layout());
    int col = 2;
    for (auto [label, box, caption, name] :
         {std::tuple{&lblSpecialDisc, &txtSpecialDisc, "&Special Disc:", "txtSpecialDisc"},
          std::tuple{&lblAddnlDisc, &txtAddnlDisc, "&Adnl Discount:", "txtAddnlDisc"}}) {
        *box = new QLineEdit;
        (*box)->setObjectName(QString::fromLatin1(name));
        (*box)->setAlignment(Qt::AlignRight);
        (*box)->setMaximumWidth(90);
        mdlControlManager::AcceptPlainNumbers(*box, 0);
        *label = new QLabel(QString::fromLatin1(caption));
        (*label)->setBuddy(*box);
        (*label)->hide();
        (*box)->hide();
        if (general) {
            general->addWidget(*label, 5, col);
            general->addWidget(*box, 5, col + 1);
        }
        col += 2;
    }
}

void frmStockJournal::batchScanned(int r, const QString& text)
{
    if (r < 1)
        return;
    // The window's own look at the item box's keys comes before the grid's (its Enter shows the
    // rates to choose from), so the filter goes in front again once the grid has one there.
    cbo->installEventFilter(this);
    readHeader();
    while (v_.msg.rows() <= r)
        v_.msg.addRow();
    try {
        StockJournalLines(sd::gcnCompany(), v_, vch_).FillScannedBatch(r, text);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    v_.msg.ensureEntryRow();
    msgItemSub->hide();
    showVoucher();
}

bool frmStockJournal::rateListKey(QKeyEvent* k)
{
    const int key = k->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!msgItemSub->isVisible()) {
        if (!enter || v_.RateChoices.size() < 2 || k->modifiers() != Qt::NoModifier)
            return false;
        showRateList();
        return true;
    }
    const int n = msgItemSub->rowCount();
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int row = (msgItemSub->currentRow() + (key == Qt::Key_Down ? 1 : n - 1)) % n;
        msgItemSub->setCurrentCell(row, 0);
        msgItemSub->selectRow(row);
        return true;
    }
    case Qt::Key_Delete:
        cbo->clear();
        batchScanned(GridCellEditor::EditingRow(msg), QString());
        return true;
    case Qt::Key_Escape:
        // The line keeps the rates it shows; Enter goes on again.
        v_.RateChoices.clear();
        msgItemSub->hide();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        pickRate();
        // On to the next cell, as Enter goes.
        int code = Qt::Key_Return, shift = 0;
        GridCellEditor::EditorKeyDown(msg, code, shift, 1, editorsFor(msg->currentRow()));
        return true;
    }
    default: return false;
    }
}

void frmStockJournal::lookUpStock()
{
    // The stock lookup hands back the batch key chosen as the box's text, then goes.
    const int r = GridCellEditor::EditingRow(msg);
    frmSearchItem2* look = frmSearchItem2::Open(cbo, QStringLiteral("Sales"));
    connect(look, &QObject::destroyed, this, [this, r] {
        if (GridCellEditor::EditingRow(msg) == r && GridCellEditor::EditingColumn(msg) == v_.colBatch())
            batchScanned(r, cbo->text());
    });
}

void frmStockJournal::showRateList()
{
    msgItemSub->setRowCount(v_.RateChoices.size());
    for (int i = 0; i < v_.RateChoices.size(); ++i) {
        const StockJournalVoucher::RateChoice& c = v_.RateChoices.at(i);
        const double cells[] = {c.SRate, c.MRP, c.CRate};
        for (int k = 0; k < 3; ++k) {
            auto* it = new QTableWidgetItem(fig::amount(cells[k]));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            msgItemSub->setItem(i, k, it);
        }
    }
    msgItemSub->resize(220, msgItemSub->horizontalHeader()->height() + 4 +
                                msgItemSub->verticalHeader()->defaultSectionSize() * qMin<int>(6, v_.RateChoices.size()));
    // Beside the item box, or above it on the lower lines, so the box stays in sight.
    const QRect box(cbo->mapTo(this, QPoint(0, 0)), cbo->size());
    QPoint at(box.right() + 10, box.bottom());
    if (GridCellEditor::EditingRow(msg) > 9)
        at.setY(box.top() - msgItemSub->height());
    msgItemSub->move(at);
    msgItemSub->raise();
    msgItemSub->show();
    msgItemSub->setCurrentCell(0, 0);
    msgItemSub->selectRow(0);
}

void frmStockJournal::pickRate()
{
    const int r = GridCellEditor::EditingRow(msg);
    const int idx = msgItemSub->currentRow();
    msgItemSub->hide();
    if (r < 1)
        return;
    readHeader();
    try {
        StockJournalLines(sd::gcnCompany(), v_, vch_).PickRateChoice(r, idx);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    showVoucher();
}

void frmStockJournal::openItemMaster(int row)
{
    const qint64 item = v_.msg.rowData(row);
    if (row < 1 || item <= 0 || AppState.gintSerialNoMode != 0)
        return;
    if (QWidget* w = sd::launcher::OpenOrSay({QStringLiteral("frmItem"), QStringLiteral("Item"), QString(), true, item, {}}))
        w->setFocus();
}

void frmStockJournal::leaveLines()
{
    if (!GridCellEditor::ShownEditor(msg))
        return;  // the user has gone elsewhere meanwhile
    // The empty line the grid added for the move goes again, and no cell is edited.
    showLines();
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    QWidget* next = txtUserNarration;
    if (!txtCessOnTax->isHidden() && txtCessOnTax->isEnabled())
        next = txtCessOnTax;
    else if (!cboSalesMan->isHidden())
        next = cboSalesMan;
    TabAccounts->setCurrentIndex(0);
    next->setFocus();
}
