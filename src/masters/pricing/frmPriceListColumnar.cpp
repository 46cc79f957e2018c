/*
 * Builds a grid of items against price lists and writes the typed rates back through PriceUpdater.
 * ShowItems reads lists_ and the items, has resetGrid lay out the columns, then fills the rows;
 * Save gathers the rows, works out which rights they need and hands them over. The list at index i
 * of lists_ sits in column kFixedColumns + i, and ShowItems, Save and the text check rely on that
 * match. Item rows carry their ItemID as row data, and the blank last row carries 0. loaded_ holds
 * the rates as read, against which Save tells changes and removals.
 */
#include "masters/pricing/frmPriceListColumnar.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/pricing/RateGrid.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::RateGrid;
using masters::ui::named;

namespace {
const QColor kFixedList(192, 192, 255);
const QColor kPercentList(210, 219, 190);
}  // namespace

frmPriceListColumnar::frmPriceListColumnar(QWidget* parent) : QWidget(parent)
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(QStringLiteral("frmPriceListColumnar"));
    setWindowTitle(QStringLiteral("Price Updator"));
    // Closing the window deletes it, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* criteria = new QGroupBox(QStringLiteral("Item Listing Criteria"), this);
    cboCriteria = named(new QComboBox(criteria), "cboCriteria");
    cboCriteria->addItems(PriceUpdater::kCriteria);
    cboSelection = named(new QComboBox(criteria), "cboSelection");
    cboSelection->setMinimumContentsLength(20);
    cmdShowItems = ui::button(criteria, "cmdShowItems", QStringLiteral("Show &Items"));
    auto* c = new QHBoxLayout(criteria);
    auto* lc = new QLabel(QStringLiteral("C&riteria:"), criteria);
    lc->setBuddy(cboCriteria);
    auto* ls = new QLabel(QStringLiteral("Se&lection:"), criteria);
    ls->setBuddy(cboSelection);
    c->addWidget(lc);
    c->addWidget(cboCriteria);
    c->addWidget(ls);
    c->addWidget(cboSelection, 1);
    c->addWidget(cmdShowItems);

    msg = named(new QTableWidget(this), "msg");
    msg->setWordWrap(true);
    msg->horizontalHeader()->setMinimumHeight(700 / 15);
    // The table's own editors are off; txtFloat, a child of the viewport so that it shares the
    // cells' coordinates, is handed to RateGrid as the editor.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setSelectionMode(QAbstractItemView::SingleSelection);
    txtFloat = named(new QLineEdit(msg->viewport()), "txtFloat");
    cmdPriceList = ui::button(this, "cmdPriceList", QStringLiteral("&PriceList"));
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExcel = ui::button(this, "cmdExcel", QStringLiteral("E&xcel"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPriceList);
    buttons->addStretch();
    buttons->addWidget(cmdExcel);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(criteria);
    v->addWidget(msg, 1);
    v->addLayout(buttons);

    rates_ = new RateGrid(msg, txtFloat, kFixedColumns, true, cmdSave);
    // A percentage of 100 or more, or an amount of a million or more, is no rate.
    rates_->checkText = [this](int col, QString& text) {
        // Turns a grid column into an index of lists_: column 9 gives 2, while column 3 gives -4
        // and is left alone as a fixed column.
        const int list = col - kFixedColumns;
        if (list < 0 || list >= lists_.size())
            return;
        // The limit follows the method of the column's list: 150 is cleared in a percentage column
        // and kept in a fixed-rate one.
        const double typed = fig::value(text);
        if ((lists_[list].Percentage && typed >= 100) || (!lists_[list].Percentage && typed >= 1000000))
            text.clear();
    };
    connect(cboCriteria, &QComboBox::currentIndexChanged, this, &frmPriceListColumnar::criteriaChosen);
    connect(cmdShowItems, &QPushButton::clicked, this, &frmPriceListColumnar::ShowItems);
    connect(cmdSave, &QPushButton::clicked, this, &frmPriceListColumnar::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { mdlReports::ExportGridToExcel(msg, QStringLiteral("PRICE LIST")); });
    connect(cmdPriceList, &QPushButton::clicked, this, [] {
        sd::launcher::OpenOrSay({QStringLiteral("frmPriceList"), QStringLiteral("Price List"), QString(), false, 0, {}});
    });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    cboCriteria->setCurrentIndex(0);
    // Index 0 was already current before the signal was connected, so setCurrentIndex emits
    // nothing and the selection box must be filled by a direct call.
    criteriaChosen();
    resetGrid();
    resize(1000, 600);
}

frmPriceListColumnar::~frmPriceListColumnar()
{
    mdlControlManager::DetachWindowHandlers(this);
}

void frmPriceListColumnar::criteriaChosen()
{
    cboSelection->clear();
    // The cast relies on the texts of kCriteria standing in the order of the Criteria enum. An
    // index of -1, for no choice, is raised to 0.
    const auto c = static_cast<PriceUpdater::Criteria>(std::max(0, cboCriteria->currentIndex()));
    cboSelection->setEnabled(c != PriceUpdater::Criteria::All);
    if (c == PriceUpdater::Criteria::All)
        return;
    try {
        for (const auto& [value, text] : PriceUpdater::Selections(sd::gcnCompany(), c))
            cboSelection->addItem(text, value);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    cboSelection->setCurrentIndex(cboSelection->count() > 0 ? 0 : -1);
}

// Empties the grid down to one blank row and forgets the loaded rates, but keeps lists_, from
// which it takes the column count and headings. lists_ must therefore be up to date first, and a
// caller that still needs loaded_ must copy it before.
void frmPriceListColumnar::resetGrid()
{
    msg->clear();
    msg->setColumnCount(kFixedColumns + static_cast<int>(lists_.size()));
    // The headers stand before any item is shown, so the grid never shows bare column numbers.
    QStringList headers = {QString(), QString(), QString(), QStringLiteral("Item MRP"), QStringLiteral("Item Srate"),
                           QStringLiteral("Item CRate"), QStringLiteral("Item PRate")};
    // Seven fixed headings match kFixedColumns, so the first list's heading lands on column 7.
    for (const auto& l : std::as_const(lists_))
        headers << l.Header();
    msg->setHorizontalHeaderLabels(headers);
    msg->setRowCount(1);
    RateGrid::setRowData(msg, 0, 0);
    rates_->hideEditor();
    txtFloat->clear();
    loaded_.clear();
}

bool frmPriceListColumnar::LoadWindow(bool, qint64)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("PriceList")))
        return false;
    resetGrid();
    if (cboSelection->isEnabled() && cboSelection->isVisible())
        cboSelection->setFocus();
    return true;
}

// Counts rows that hold an item; with three items shown the grid has four rows, and the blank last
// one, with row data 0, is left out.
int frmPriceListColumnar::itemRows() const
{
    int n = 0;
    for (int r = 0; r < msg->rowCount(); ++r)
        if (RateGrid::rowData(msg, r) > 0)
            ++n;
    return n;
}

void frmPriceListColumnar::ShowItems()
{
    // The rows already shown, kept by their item when the new selection is added to them.
    struct Kept {
        qint64 item;
        QStringList fixed;
        QHash<qint64, QString> rates;
    };
    QVector<Kept> kept;
    // No leaves kept empty, so the fill replaces the grid; Yes first copies the rows, because
    // resetGrid will wipe them.
    if (itemRows() > 0) {
        const sd::MsgResult a = sd::MsgBox(QStringLiteral("[YES] to append to the existing list, [NO] to clear Fill"),
                                           sd::MsgButtons::YesNoCancel, sd::MsgIcon::Question);
        if (a == sd::MsgResult::Cancel)
            return;
        if (a == sd::MsgResult::Yes) {
            for (int r = 0; r < msg->rowCount(); ++r) {
                const qint64 item = RateGrid::rowData(msg, r);
                if (item <= 0)
                    continue;
                Kept k{item, {}, {}};
                // Column 0 is the running number, which addRow writes afresh, so the copy starts
                // at 1 and column c ends up at fixed[c - 1].
                for (int c = 1; c < kFixedColumns; ++c)
                    k.fixed << RateGrid::cell(msg, r, c);
                // Rates are kept by PLID, not by position, since lists_ is read again and the
                // columns may move. The cell text is copied as it stands, edits not yet saved
                // included.
                for (int c = kFixedColumns; c < msg->columnCount(); ++c)
                    k.rates.insert(RateGrid::columnData(msg, c), RateGrid::cell(msg, r, c));
                kept << k;
            }
        }
    }
    // Each way out from here has to enable the grid and restore the cursor; the early return for
    // no lists does both itself.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    msg->setEnabled(false);
    try {
        sd::Db& db = sd::gcnCompany();
        lists_ = PriceUpdater::Lists(db);
        if (lists_.isEmpty()) {
            msg->setEnabled(true);
            QApplication::restoreOverrideCursor();
            sd::MsgBox(QStringLiteral("No pricelist created yet.Please try after creating a pricelist"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return;
        }
        const auto c = static_cast<PriceUpdater::Criteria>(std::max(0, cboCriteria->currentIndex()));
        const QVector<PriceUpdater::ItemRow> items = PriceUpdater::Items(db, c, cboSelection->currentData(), lists_);
        // resetGrid clears loaded_, yet kept rows need their original rates: if 10 was loaded and
        // edited to 12 before appending, Save must still see a change from 10.
        const QHash<QPair<qint64, qint64>, double> keptLoaded = loaded_;
        resetGrid();
        for (int i = 0; i < lists_.size(); ++i)
            RateGrid::setColumnData(msg, kFixedColumns + i, lists_[i].PLID);
        // The cost rates are not shown to a group that hides profit.
        msg->setColumnHidden(5, AppState.gblnHideProfit);
        msg->setColumnHidden(6, AppState.gblnHideProfit);
        msg->setColumnWidth(0, 500 / 15);
        msg->setColumnWidth(1, 1700 / 15);
        msg->setColumnWidth(2, 3000 / 15);
        for (int col = 3; col < msg->columnCount(); ++col)
            msg->setColumnWidth(col, 900 / 15);
        loaded_ = keptLoaded;
        QSet<qint64> shown;
        int r = 0;
        auto addRow = [&](qint64 item, const QStringList& fixed, const std::function<QString(qint64)>& rate) {
            // Makes room for this row and the blank one after it: the first item, with r at 0,
            // gives two rows, and the next call turns the blank row into an item row.
            msg->setRowCount(r + 2);
            RateGrid::setCell(msg, r, 0, QString::number(r + 1));
            for (int col = 1; col < kFixedColumns; ++col)
                RateGrid::setCell(msg, r, col, fixed.value(col - 1));
            for (int i = 0; i < lists_.size(); ++i)
                RateGrid::setCell(msg, r, kFixedColumns + i, rate(lists_[i].PLID));
            RateGrid::setRowData(msg, r, item);
            RateGrid::setRowData(msg, r + 1, 0);
            shown.insert(item);
            ++r;
        };
        for (const Kept& k : std::as_const(kept))
            addRow(k.item, k.fixed, [&](qint64 plid) { return k.rates.value(plid); });
        for (const PriceUpdater::ItemRow& i : items) {
            // A kept row wins over the same item in the new selection, so unsaved edits survive
            // and the item is not listed twice.
            if (shown.contains(i.ItemID))
                continue;
            addRow(i.ItemID,
                   {i.Code, i.Name, fig::amount(i.MRP), fig::amount(i.Srate), fig::amount(i.CRate), fig::amount(i.PRate)},
                   [&](qint64 plid) {
                       // An item without a rate in a list gets an empty cell and adds no loaded_
                       // entry. With no entry, Save counts a rate typed there as neither a change
                       // nor a removal.
                       const auto it = i.Rates.constFind(plid);
                       if (it == i.Rates.constEnd())
                           return QString();
                       loaded_.insert({i.ItemID, plid}, *it);
                       return fig::text(*it);
                   });
        }
        for (int i = 0; i < lists_.size() && msg->rowCount() > 1; ++i)
            if (QTableWidgetItem* it = msg->item(0, kFixedColumns + i))
                it->setBackground(lists_[i].Percentage ? kPercentList : kFixedList);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    msg->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (!lists_.isEmpty() && msg->rowCount() > 1) {
        msg->setFocus();
        msg->setCurrentCell(0, kFixedColumns);
    }
}

bool frmPriceListColumnar::Save()
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("PriceList")))
        return false;
    QVector<PriceUpdater::RowCells> rows;
    bool changes = false, removals = false;
    // The blank last row is collected too, so an index in rows equals the grid row, which the jump
    // to out.row below relies on.
    for (int r = 0; r < msg->rowCount(); ++r) {
        PriceUpdater::RowCells row;
        row.ItemID = RateGrid::rowData(msg, r);
        row.MRP = fig::value(RateGrid::cell(msg, r, 3));
        row.Srate = fig::value(RateGrid::cell(msg, r, 4));
        for (int i = 0; i < lists_.size(); ++i) {
            const QString text = RateGrid::cell(msg, r, kFixedColumns + i);
            row.Cells << text;
            // A cell with no loaded rate is a new entry and needs only the New right checked
            // above.
            const auto was = loaded_.constFind({row.ItemID, lists_[i].PLID});
            if (was == loaded_.constEnd() || row.ItemID <= 0)
                continue;
            // With 12.5 loaded, a cell worth 0 is a removal, 13 is a change and 12.5 is neither.
            const double now = fig::value(text);
            if (now == 0)
                removals = true;
            else if (now != *was)
                changes = true;
        }
        rows << row;
    }
    // A save that changes or removes rates asks for those rights too.
    if ((changes && !mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("PriceList"))) ||
        (removals && !mdlControlManager::CheckPermission(mdlRights::Delete, QStringLiteral("PriceList"))))
        return false;
    // The snapshot is taken before the save, while the grid still shows what is being stored;
    // LoadWindow empties it afterwards.
    mdlMain::UserLogEntry log;
    log.Action = windowTitle();
    log.FormName = QStringLiteral("frmPriceListColumnar");
    log.RecreateNew = mdlGridPrint::SerializeWindow(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PriceUpdater::SaveOutcome out;
    try {
        out = PriceUpdater::Save(sd::gcnCompany(), lists_, rows, log);
    } catch (const sd::DbError& e) {
        QApplication::restoreOverrideCursor();
        sd::ShowInfo(QStringLiteral("The rates were not saved: ") + e.message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    // A refusal without an exception names the cell to go to: out.column counts from the first
    // list, so 2 means grid column 9.
    if (!out.saved) {
        sd::MsgBox(out.message, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        msg->setFocus();
        msg->setCurrentCell(out.row, kFixedColumns + out.column);
        return false;
    }
    emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblPricelist"));
    sdui::TellSaved(QStringLiteral("The price list rates"));
    // Clears the grid and loaded_ after a save, so the next edit starts from rates read afresh by
    // ShowItems.
    LoadWindow(false, 0);
    return true;
}

void frmPriceListColumnar::NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift)
{
    rates_->NavigateCtrl(KeyCode, Shift);
}

void frmPriceListColumnar::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        Save();
        return;
    case Qt::Key_F2:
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

