// The item picker's search boxes, filter, name mode, price-list rates, purchase details and the
// item master / stock history links.
#include "shell/pickers/frmSubWindow.h"
#include "platform/Screen.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "shell/pickers/PickerWidgets.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace pickers;

namespace {
// Divisor that turns the twip measures below into pixels.
int kTw() { return sd::screen::TwipsPerPixelInt(); }
const QString kNothingFound = QStringLiteral("No Items Found Matching search criteria");

// Scans from the top, so with several matches the first row in list order wins. An empty text is a
// prefix of every code and would match row 0.
QTreeWidgetItem* firstWithPrefix(QTreeWidget* list, const QString& text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0).startsWith(text, Qt::CaseInsensitive))
            return list->topLevelItem(i);
    return nullptr;
}
}  // namespace

// ---- incremental search ----

QString frmSubWindow::KeypressSearchItem(const QString& ItemCode, bool)
{
    // Tries to meet the search from the rows already in the visible list. It returns the code of
    // the row it selected, or an empty string, which codeChanged and boxChanged take as the sign
    // to go on to FilterItems.
    QTreeWidget* list = visibleList();
    auto selectFound = [&](QTreeWidgetItem* found) {
        mobjFoundRow = found;
        if (list->topLevelItemCount() > 1) {
            // The row before the last first, so the found row comes to the top of the view.
            list->scrollToItem(list->topLevelItem(list->topLevelItemCount() - 2));
        }
        ChooseRow(list, found, QAbstractItemView::PositionAtTop);
        showDetails(found);
        return found->text(0);
    };
    if (AppState.gblnItemsPreloaded) {
        // With the items preloaded, a typed code is matched by prefix in the list itself. Name,
        // manufacturer and MRP are looked up through FindFirstItem, and only while the code box is
        // blank.
        const QString code = txtItem->text().trimmed();
        if ((code + txtItemName->text() + txtManufacturer->text() + txtMRP->text()).isEmpty())
            return {};
        if (code.isEmpty()) {
            try {
                const qint64 id = FindFirstItem(sd::gcnCompany(), code, txtItemName->text(), txtManufacturer->text(),
                                                txtMRP->text(), chkSearchAnywhere->isChecked());
                if (id > 0) {
                    QTreeWidgetItem* row = FindRow(id);
                    // The id comes from the database, so its row may be absent or sit in the
                    // other, hidden list, where selecting it would show the user nothing.
                    if (!row || row->treeWidget() != list) {
                        sd::MsgBox(QStringLiteral("The item found is not in the list shown."));
                        return {};
                    }
                    ChooseRow(list, row);
                    showDetails(row);
                }
            } catch (const sd::DbError& e) {
                sd::MsgBox(e.message());
            }
            return {};
        }
        // A miss here also returns an empty string, but the FilterItems call that follows leaves
        // at its first test in preloaded mode, so no query is run.
        if (QTreeWidgetItem* found = firstWithPrefix(list, ItemCode))
            return selectFound(found);
        ChooseRow(list, nullptr);
        SelectionInListView(list);
        return {};
    }
    QString result;
    // Without preloading the list holds only what earlier queries brought, and a hit here saves a
    // new query. The empty text is kept out because it would match the first row.
    if (QTreeWidgetItem* found = ItemCode.isEmpty() ? nullptr : firstWithPrefix(list, ItemCode)) {
        result = selectFound(found);
    } else if (list->topLevelItemCount() > 0) {
        // Nothing matched, so result stays empty and the caller still queries. Until then a blank
        // code box puts the choice back on the first row, while a filled one keeps the current row
        // and refreshes its details.
        if (txtItem->text().trimmed().isEmpty()) {
            ChooseRow(list, list->topLevelItem(0));
            SelectionInListView(list);
        } else if (list->currentItem()) {
            showDetails(list->currentItem());
        }
    }
    list->viewport()->update();
    return result;
}

// ---- the database filter ----

void frmSubWindow::FilterItems(bool, int top, const QString& name, const QString& manufacturer, const QString& mrp)
{
    // mblnBusy turns away a second call that arrives while rows are being added.
    if (AppState.gblnItemsPreloaded || !cmdRefresh->isEnabled() || mblnBusy)
        return;
    ItemFilter f;
    // The code is read from its box on each call, while the other three texts come from the
    // caller: boxChanged passes just the box that changed, timerFired passes all three.
    f.code = txtItem->text();
    f.name = name;
    f.manufacturer = manufacturer;
    f.mrp = mrp;
    f.classIds = StrItemClassIds;
    f.loadAll = ChkloadAll->isChecked();
    f.top = top;
    // This looks at the boxes and not at the arguments, so the Ctrl or Shift call from
    // searchBoxKey, which passes empty strings, still goes on when one of the boxes has text.
    if ((txtItem->text() + txtItemName->text() + txtManufacturer->text() + txtMRP->text()).trimmed().isEmpty())
        return;
    try {
        // The qualifier is needed: inside the class the plain name would find this method and not
        // the query function.
        const QVector<ItemRow> rows = pickers::FilterItems(sd::gcnCompany(), f);
        if (!rows.isEmpty())
            ClearLists();
        SetVisibleList(false);
        // Raised only around the filling loop. Each way out must lower it again, or every later
        // filter would be refused by the test at the top.
        mblnBusy = true;
        lblHelp->clear();
        if (rows.isEmpty())
            lblHelp->setText(kNothingFound);
        for (const ItemRow& r : rows)
            addRow(r);
        mblnBusy = false;
        // A list filled afresh stands on its first row, the one Enter takes, with its stock shown.
        QTreeWidget* list = visibleList();
        if (!rows.isEmpty() && list->topLevelItemCount() > 0) {
            ChooseRow(list, list->topLevelItem(0));
            showDetails(list->topLevelItem(0));
        }
        cmdRefresh->setEnabled(true);
    } catch (const sd::DbError& e) {
        // The error may have come out of the filling loop with the flag still raised.
        mblnBusy = false;
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        SetVisibleList(false);
        cmdRefresh->setEnabled(true);
    }
}

void frmSubWindow::codeChanged()
{
    // While the suppress flag is set the search is not even called. Otherwise the loaded rows are
    // tried first, and the timer starts only if they give nothing; starting a running timer
    // restarts its wait, so quick typing ends in one query.
    if (!mblnSuppressSearch && KeypressSearchItem(txtItem->text()).isEmpty()) {
        Timer1->setInterval(350);
        Timer1->start();  // fires 350 ms after the last keystroke
    }
    // With no code typed no item's stock is on show, so the quantity and the remembered item id
    // are dropped together.
    if (txtItem->text().trimmed().isEmpty()) {
        lblQty->clear();
        mlngShownItemID = 0;
    }
}

void frmSubWindow::boxChanged(QLineEdit* box)
{
    // Only the code box honours the flag here; searchBoxKey lowers it on purpose before it writes
    // to one of the other boxes.
    if (mblnSuppressSearch && box == txtItem)
        return;
    // The text is compared with column 0, the code column, whichever box it was typed in.
    if (!KeypressSearchItem(box->text()).isEmpty())
        return;
    // Only the changed box is passed as a filter. Typing in the MRP box, for example, queries by
    // code and MRP and leaves name and manufacturer out.
    FilterItems(true, 100, box == txtItemName ? box->text() : QString(), box == txtManufacturer ? box->text() : QString(),
                box == txtMRP ? box->text() : QString());
}

void frmSubWindow::timerFired()
{
    lblQty->setStyleSheet(QStringLiteral("background: lightgreen"));
    if (!mblnSuppressSearch)
        FilterItems(true, 100, txtItemName->text(), txtManufacturer->text(), txtMRP->text());
    // Stopping the timer makes one start good for one firing; codeChanged starts it again when
    // needed.
    Timer1->stop();
    lblQty->setStyleSheet(QStringLiteral("background: white"));
}

// Lets the arrow and page keys walk the list while the focus stays in a search box. Returns true
// only when such a step was handled, even if the row was already at the end, and false for other
// keys, other widgets, an empty list or an open purchase panel.
bool frmSubWindow::searchBoxKey(QLineEdit* box, QKeyEvent* e)
{
    if (box != txtItem && box != txtItemName && box != txtManufacturer && box != txtMRP)
        return false;
    // Exactly one list visible.
    if (lsvGlobalList->isVisible())
        lsvLocal->setVisible(false);
    else if (!lsvLocal->isVisible())
        lsvLocal->setVisible(true);
    QTreeWidget* list = visibleList();
    const int key = e->key();
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    // Gives the code box a chosen row to begin with on whatever key comes, when the global list
    // has rows but no selection. The name box gets the same only on a downward key.
    if (box == txtItem && lsvGlobalList->topLevelItemCount() > 0 && lsvGlobalList->selectedItems().isEmpty())
        ChooseRow(lsvGlobalList, lsvGlobalList->topLevelItem(0));
    if (box == txtItemName && down && list->topLevelItemCount() > 0 && list->selectedItems().isEmpty())
        ChooseRow(list, list->topLevelItem(0));
    bool used = false;
    // The texts written below are copied from a row. Without the flag, codeChanged would treat the
    // copied code as typing and search for it.
    mblnSuppressSearch = true;
    if (!FraPurchaseDet->isVisible() && (down || up) && list->topLevelItemCount() > 0) {
        QTreeWidgetItem* cur = list->currentItem();
        int at = cur ? list->indexOfTopLevelItem(cur) : -1;
        // The step is one row, for the page keys too, and stops at both ends: in a list of 10,
        // Down on row 9 stays on 9 and Up on row 0 stays on 0. With no current row at is -1, and
        // both directions land on row 0.
        at = down ? qMin(at + 1, list->topLevelItemCount() - 1) : qMax(at - 1, 0);
        QTreeWidgetItem* next = list->topLevelItem(at);
        ChooseRow(list, next);
        showDetails(next);
        // In name mode the box holds the item name from column 1, otherwise the code from column
        // 0.
        const QString text = mblnNameMode ? next->text(1) : next->text(0);
        if (box == txtItem) {
            box->setText(text);
        } else {
            mblnSuppressSearch = false;  // the other boxes run their own search on the new text
            box->setText(text);
        }
        // With the whole text selected, the next typed character replaces the copied text instead
        // of adding to it.
        box->selectAll();
        used = true;
    }
    mblnSuppressSearch = false;
    // Ctrl or Shift pressed alone runs the filter at once, without the timer. The comparison is
    // exact, so Ctrl+Shift does nothing, and the keypad bit is masked out because it would spoil
    // the match.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Control && mods == Qt::ControlModifier) || (key == Qt::Key_Shift && mods == Qt::ShiftModifier))
        FilterItems(true, 100, QString(), QString(), QString());
    return used;
}

// ---- name mode, lists ----

void frmSubWindow::toggleNameMode()
{
    {
        // Cleared with signals blocked, so that emptying the box does not set off a search. The
        // inner scope ends the block before the rest runs.
        const QSignalBlocker block(txtItem);
        txtItem->clear();
    }
    lblQty->setText(QStringLiteral("0"));
    mblnNameMode = !mblnNameMode;
    txtItem->setStyleSheet(mblnNameMode ? QStringLiteral("background: cyan") : QString());
    // Both lists are sorted, so swapLists shows the same order on either side. Sorting is then
    // switched off so that rows added later stay where they are inserted.
    for (QTreeWidget* l : {lsvGlobalList, lsvLocal}) {
        l->sortItems(mblnNameMode ? 1 : 0, Qt::AscendingOrder);
        l->setSortingEnabled(false);
    }
}

void frmSubWindow::swapLists()
{
    FraPurchaseDet->hide();
    {
        // As in toggleNameMode, the box is emptied without starting a search on the list being
        // left.
        const QSignalBlocker block(txtItem);
        txtItem->clear();
    }
    if (lsvGlobalList->isVisible())
        SetVisibleList(true);
    else if (lsvLocal->isVisible())
        SetVisibleList(false);
    else
        SetVisibleList(true);
}

// ---- price lists ----

void frmSubWindow::applyWindowHeight()
{
    // A negative option hides the price list button and grid, 0 shows them in the low window, and
    // any value above 0 uses the tall one. At 15 twips per pixel the heights are 5955 / 15 = 397
    // and 6690 / 15 = 446. Option 2 hides the rates row.
    const int opt = AppState.gintPriceListOptions;
    cmdPricelistRates->setVisible(opt >= 0);
    msgPricelist->setVisible(opt >= 0 && msgPricelist->columnCount() > 0);
    resize(width(), (opt > 0 ? 6690 : 5955) / kTw());
    // The grid may not have its rows yet when this runs, for instance from showEvent, hence the
    // row count test.
    if (opt >= 0 && msgPricelist->rowCount() > 1)
        msgPricelist->setRowHidden(1, opt == 2);
}

void frmSubWindow::FillPriceLists()
{
    if (AppState.gintPriceListOptions < 0) {
        applyWindowHeight();
        return;
    }
    try {
        const QVector<PriceListColumn> lists = PriceLists(sd::gcnCompany());
        msgPricelist->clear();
        msgPricelist->setRowCount(2);
        msgPricelist->setColumnCount(lists.size());
        // Shares the width evenly after keeping back 200 twips. At 15 twips per pixel, 413 pixels
        // and 4 lists give (413 - 13.3) / 4, rounded to 100. No lists means no division, and
        // narrow results are raised to 20 below.
        const int w = lists.isEmpty() ? 0 : qRound((msgPricelist->width() - 200.0 / kTw()) / lists.size());
        for (int c = 0; c < lists.size(); ++c) {
            auto* head = new QTableWidgetItem(lists[c].name);
            // The header carries the price list id that showRates, cmdRate_Click and SwitchRates
            // read back. They use the header item without a null test, so every column must have
            // one.
            head->setData(Qt::UserRole, lists[c].plid);
            msgPricelist->setHorizontalHeaderItem(c, head);
            auto* name = new QTableWidgetItem(lists[c].name);
            name->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            msgPricelist->setItem(0, c, name);
            // The empty rate cell has to exist, since showRates writes into it without testing for
            // it.
            auto* rate = new QTableWidgetItem();
            rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            msgPricelist->setItem(1, c, rate);
            msgPricelist->setColumnWidth(c, qMax(w, 20));
        }
        mintMarkedColumn = -1;
        applyWindowHeight();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmSubWindow::showRates(QTreeWidgetItem* row, bool local)
{
    if (AppState.gintPriceListOptions < 0 || msgPricelist->rowCount() < 2)
        return;
    // The former item's rates go first, so a price list without a rate for this item stays blank
    // and does not show a stale figure.
    for (int c = 0; c < msgPricelist->columnCount(); ++c)
        if (auto* it = msgPricelist->item(1, c))
            it->setText(QString());
    const qint64 id = IdFromKey(row->data(0, Qt::UserRole).toString());
    const QHash<qint64, double> rates = ItemPriceRates(sd::gcnCompany(), id, local);
    for (int c = 0; c < msgPricelist->columnCount(); ++c) {
        const qint64 plid = msgPricelist->horizontalHeaderItem(c)->data(Qt::UserRole).toLongLong();
        if (rates.contains(plid))
            msgPricelist->item(1, c)->setText(mdlMain::FormatNumber(rates.value(plid), AppState.gstrAmountFormat));
    }
}

void frmSubWindow::cmdRate_Click()
{
    // Redraws the marking and the rate label from MIntPlID without changing it; the stepping is
    // done by SwitchRates, which then calls this.
    int marked = -1;
    for (int c = 0; c < msgPricelist->columnCount(); ++c) {
        QTableWidgetItem* name = msgPricelist->item(0, c);
        if (!name)
            continue;
        name->setBackground(palette().button());
        QFont f = name->font();
        // Id 0 stands for the item's own rate and not for a price list, so it must never mark a
        // column.
        const bool current = msgPricelist->horizontalHeaderItem(c)->data(Qt::UserRole).toLongLong() == MIntPlID && MIntPlID != 0;
        f.setBold(current);
        name->setFont(f);
        name->setTextAlignment((current ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        if (current)
            marked = c;
    }
    mintMarkedColumn = marked;
    // The own rate comes from column 5 of the global list's current row; a price list's rate is
    // taken from the cell showRates filled, so showRates must have run for that item.
    if (MIntPlID == 0) {
        QTreeWidgetItem* row = lsvGlobalList->currentItem();
        lblSRate->setText(row ? mdlMain::FormatNumber(row->text(5).toDouble(), AppState.gstrAmountFormat) : QString());
    } else if (marked >= 0 && msgPricelist->item(1, marked)) {
        lblSRate->setText(mdlMain::FormatNumber(msgPricelist->item(1, marked)->text().toDouble(), AppState.gstrAmountFormat));
    }
    // With nothing marked the current cell goes to column 0, and with no columns it is left alone.
    const int col = marked >= 0 ? marked : (msgPricelist->columnCount() > 0 ? 0 : -1);
    if (col >= 0)
        msgPricelist->setCurrentCell(0, col);
}

void frmSubWindow::SwitchRates()
{
    // The ids are gathered in column order, and the step returned gives both the new position and
    // the new list id. They are stored together because the next call starts from the pair.
    QVector<qint64> plids;
    for (int c = 0; c < msgPricelist->columnCount(); ++c)
        plids << msgPricelist->horizontalHeaderItem(c)->data(Qt::UserRole).toLongLong();
    const RateStep s = pickers::SwitchRates(plids, mintRateColumn, MIntPlID);
    mintRateColumn = s.position;
    MIntPlID = s.plid;
    cmdRate_Click();
}

// ---- purchase details ----

void frmSubWindow::purchaseDetails()
{
    // Asked first, because the panel would show purchase and cost rates.
    if (AppState.gblnHideProfit) {
        sd::MsgBox(QStringLiteral("Userpermission denied"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    QTreeWidget* list = visibleList();
    if (list->topLevelItemCount() == 0)
        return;
    // A second call closes the panel and gives the focus back to the code box.
    if (FraPurchaseDet->isVisible()) {
        FraPurchaseDet->hide();
        txtItem->setFocus();
        return;
    }
    // Falls back on the first row, which exists because an empty list has already returned.
    QTreeWidgetItem* row = list->currentItem() ? list->currentItem() : list->topLevelItem(0);
    try {
        const PurchaseDetails d = ReadPurchaseDetails(sd::gcnCompany(), IdFromKey(row->data(0, Qt::UserRole).toString()));
        // The headings must follow the order of the cells in purchaseRows, which are placed by
        // position.
        const QStringList heads = {"Supplier", "InvDate", "invno", "VchType", "ItemName", "BatchCode",
                                   "Prate", "CostRate", "Qty", "TaxPer", "PrateINC"};
        msgPurchaseDetails->clear();
        msgPurchaseDetails->setColumnCount(heads.size());
        msgPurchaseDetails->setHorizontalHeaderLabels(heads);
        msgPurchaseDetails->setRowCount(d.purchaseRows.size());
        for (int r = 0; r < d.purchaseRows.size(); ++r)
            for (int c = 0; c < heads.size(); ++c)
                msgPurchaseDetails->setItem(r, c, new QTableWidgetItem(d.purchaseRows[r].value(c)));
        txtSalesRates->setText(d.salesText.isEmpty() ? QStringLiteral("No sales of this item") : d.salesText);
        txtPurchaseRates->setText(d.averagesText.isEmpty() ? QStringLiteral("No purchases of this item") : d.averagesText);
        FraPurchaseDet->show();
        FraPurchaseDet->raise();
        mdlControlManager::FitGridColumns(msgPurchaseDetails);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// ---- item master and stock history ----

void frmSubWindow::newItem(bool linked)
{
    sd::OpenRequest req = pickers::Request(QStringLiteral("frmItem"));
    req.options.insert(QStringLiteral("blnISNEw"), true);
    // A linked item window is handed this window's close button and the kind of list on show;
    // otherwise it gets just the new-item option.
    if (linked) {
        req.options.insert(QStringLiteral("ObjCtl"), QVariant::fromValue<QObject*>(cmdClose));
        req.options.insert(QStringLiteral("Kind"), lsvLocal->isVisible() ? QStringLiteral("Local") : QStringLiteral("Default"));
    }
    ShowOpened(sd::openRegisteredWindow(req));
}

void frmSubWindow::editItem()
{
    QTreeWidgetItem* row = visibleList()->currentItem();
    if (!row)
        return;
    sd::OpenRequest req = pickers::Request(QStringLiteral("frmItem"));
    req.editMode = true;
    req.id = IdFromKey(row->data(0, Qt::UserRole).toString());
    ShowOpened(sd::openRegisteredWindow(req));
}

void frmSubWindow::showHistory()
{
    QTreeWidgetItem* row = visibleList()->currentItem();
    if (!row)
        return;
    sd::OpenRequest req = pickers::Request(QStringLiteral("frmStockHistory"));
    req.id = IdFromKey(row->data(0, Qt::UserRole).toString());
    req.options.insert(QStringLiteral("ChequeRegister"), false);
    req.options.insert(QStringLiteral("CloseFirst"), true);
    req.options.insert(QStringLiteral("ItemName"), row->text(1));
    // The history starts one month back. addMonths keeps to real dates, so 31 March gives the last
    // day of February.
    req.options.insert(QStringLiteral("FromDate"), AppState.gdtAppDate.addMonths(-1));
    req.options.insert(QStringLiteral("Show"), true);
    ShowOpened(sd::openRegisteredWindow(req));
}

// ---- window ----

void frmSubWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The box only feeds FilterItems, which does nothing with preloaded items.
    ChkloadAll->setVisible(!AppState.gblnItemsPreloaded);
    applyWindowHeight();
    SelectionInListView(visibleList());
    FraPurchaseDet->hide();
}

void frmSubWindow::mousePressEvent(QMouseEvent* event)
{
    DragPress(this, event, mDragFrom);
    QWidget::mousePressEvent(event);
}

void frmSubWindow::mouseMoveEvent(QMouseEvent* event)
{
    DragMove(this, event, mDragFrom);
    QWidget::mouseMoveEvent(event);
}
