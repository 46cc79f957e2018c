// The sales window's tabbed panel under the item grid, its side grids (FIFO layers, customer
// rates, bill profit) and where the window and its floating buttons sit.
#include "sales/window/frmEasySales.h"

#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "sales/engine/SalesColumns.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace sales;

namespace {
// Builds the tabbed panel and its read-only side grids, shows or hides tabs by voucher type, and
// copies the bill's prepared rows into the grids. buildTabs must run first, since the other
// methods use the widgets it creates; applyTabs then sets visibility and showSideGrids refreshes
// the contents from bill_. The profit grid and the column-width button lie outside the layouts, so
// placeFloaters positions them again on each show and resize.
QTableWidget* sideGrid(QWidget* parent, const char* name, const QStringList& captions)
{
    auto* g = new QTableWidget(1, captions.size(), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeaderLabels(captions);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}
}  // namespace

QWidget* frmEasySales::buildTabs(QLayout* general)
{
    tabSales = new QTabWidget(this);
    tabSales->setObjectName(QStringLiteral("tabSales"));
    // Each call appends a tab, so the order of calls fixes the tab indexes: General is 0,
    // CustomerRates 1, Fifo 2 and so on. The Tab constants used in applyTabs and showSideGrids
    // must match, and a page inserted in between shifts all later ones.
    auto page = [this](const QString& caption) {
        auto* w = new QWidget(tabSales);
        tabSales->addTab(w, caption);
        return w;
    };
    page(QStringLiteral("General"))->setLayout(general);
    msgMargin = sideGrid(page(QStringLiteral("CustomerRates")), "msgMargin",
                         {QStringLiteral("Date"), QStringLiteral("Bill No"), QStringLiteral("Qty"), QStringLiteral("Rate")});
    // The grid needs its page as parent before the page has a layout, so the layout is attached
    // afterwards through parentWidget().
    new QVBoxLayout(msgMargin->parentWidget());
    msgMargin->parentWidget()->layout()->addWidget(msgMargin);
    // FIFO layers of the item last picked: line number, qty, cost, purchase, sale rate, MRP.
    msgFIFORates = sideGrid(page(QStringLiteral("Fifo")), "msgFIFORates",
                            {QStringLiteral("No"), QStringLiteral("Qty"), QStringLiteral("Cost"), QStringLiteral("PRate"),
                             QStringLiteral("SRate"), QStringLiteral("MRP")});
    new QVBoxLayout(msgFIFORates->parentWidget());
    msgFIFORates->parentWidget()->layout()->addWidget(msgFIFORates);
    buildAdvancedTab(page(QStringLiteral("Advanced")));
    QWidget* order = page(QStringLiteral("Order"));
    auto* orderLay = new QGridLayout(order);
    txtTermsOfDelivery = new QLineEdit(order);
    txtTermsOfDelivery->setObjectName(QStringLiteral("txtTermsOfDelivery"));
    txtDespatch = new QLineEdit(order);
    txtDespatch->setObjectName(QStringLiteral("txtDespatch"));
    orderLay->addWidget(new QLabel(QStringLiteral("Terms of Delivery If any:"), order), 0, 0);
    orderLay->addWidget(txtTermsOfDelivery, 0, 1);
    orderLay->addWidget(new QLabel(QStringLiteral("Despatch:"), order), 1, 0);
    orderLay->addWidget(txtDespatch, 1, 1);
    orderLay->setRowStretch(2, 1);
    page(QStringLiteral("Print Options"));
    buildAccountsTab(page(QStringLiteral("Accounts")));
    QWidget* keys = page(QStringLiteral("Shortcuts"));
    auto* keysLay = new QVBoxLayout(keys);
    auto* help = new QLabel(QStringLiteral("F5 Save    F7 Cancel (Shift+F7 Delete)    F8 Refresh lists    F3 Bills of this "
                                           "computer (Shift+F3 all)    PageUp / PageDown Next / previous bill    F4 Next tab    "
                                           "F2 Salesman    F10 Date    F12 Party    Alt+Delete Remove line    "
                                           "Ctrl/ Space To Search Item    Shift+Ctrl+any key Column widths"),
                            keys);
    help->setWordWrap(true);
    keysLay->addWidget(help);
    keysLay->addStretch();
    for (QTableWidget* g : {msgMargin, msgFIFORates})
        mdlControlManager::FitGridColumns(g);

    // The bill's profit: over the item grid while shown, hidden by a click.
    msgprofit = sideGrid(this, "msgprofit", {QStringLiteral("Profit"), QStringLiteral("Value")});
    msgprofit->hide();
    connect(msgprofit, &QTableWidget::cellClicked, msgprofit, &QWidget::hide);
    return tabSales;
}

void frmEasySales::applyTabs()
{
    tabSales->setTabVisible(TabCustomerRates, vch_.MblnShowCustomerRates);
    tabSales->setTabVisible(TabFifo, vch_.BLNSHOWFIFORATES);
    tabSales->setTabVisible(TabAdvanced, true);
    // Controls on the Advanced tab opt in through the dynamic property "DeliveryNote", at any
    // depth. A widget without the property reads as false and keeps its visibility.
    for (QWidget* w : tabSales->widget(TabAdvanced)->findChildren<QWidget*>())
        if (w->property("DeliveryNote").toBool())
            w->setVisible(vch_.BLNDELIVERYNOTE);
    tabSales->setTabVisible(TabAccounts, vch_.blnExtraAccounts);
    // Goes back to the first tab, so the panel does not stay on one that has just been hidden.
    tabSales->setCurrentIndex(TabGeneral);
}

// Redraws both side grids and the two order fields from bill_. The profit grid is only filled
// here, not shown.
void frmEasySales::showSideGrids()
{
    // The FIFO list: a header and one empty row until an item is picked under FIFO rates.
    const QStringList& rows = bill_.FifoRateRows;
    // Also drops surplus rows left from a longer list.
    msgFIFORates->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u'\t');
        // Each row is one tab-separated text. A short one is padded: "1" and "5" alone fill
        // columns 0 and 1 and leave 2 to 5 empty, so no old cell survives. Cells beyond the last
        // column are ignored. The table owns the new items and deletes those they replace.
        for (int c = 0; c < msgFIFORates->columnCount(); ++c)
            msgFIFORates->setItem(r, c, new QTableWidgetItem(c < cells.size() ? cells[c] : QString()));
    }
    for (int c : {0, 2, bill_.msg.colItemCode})
        msgFIFORates->setColumnHidden(c, true);
    // A one-time request: the flag is cleared as it is used, so the next refresh does not pull the
    // user back to the Fifo tab.
    if (bill_.FifoRatesShown) {
        bill_.FifoRatesShown = false;
        tabSales->setCurrentIndex(TabFifo);
    }
    msgprofit->setRowCount(static_cast<int>(bill_.ProfitRows.size()));
    for (int r = 0; r < bill_.ProfitRows.size(); ++r) {
        const QStringList cells = bill_.ProfitRows[r].split(u'\t');
        for (int c = 0; c < 2; ++c)
            msgprofit->setItem(r, c, new QTableWidgetItem(c < cells.size() ? cells[c] : QString()));
    }
    txtTermsOfDelivery->setText(bill_.Terms);
    txtDespatch->setText(bill_.Despatch);
}

void frmEasySales::placeFloaters()
{
    // The column-width button on the grid's top right corner, the profit grid over the grid's left.
    const QRect g = msg_->geometry();
    // Both sides take the hinted height, which makes the button square.
    cmdSaveColWidth->resize(cmdSaveColWidth->sizeHint().height(), cmdSaveColWidth->sizeHint().height());
    // QRect::right() is the last column inside the rectangle, hence the + 1. A grid at left 10 and
    // 200 wide has right 209; a button 20 wide goes to 190 and covers 190 to 209.
    cmdSaveColWidth->move(g.right() - cmdSaveColWidth->width() + 1, g.top());
    cmdSaveColWidth->raise();
    msgprofit->setGeometry(g.left(), g.top(), msgprofit->sizeHint().width(), g.height());
    msgprofit->raise();
}

void frmEasySales::placeAtWorkAreaTop(bool fill)
{
    // The bill window sits on the work area's top left; it opens as large as the work area.
    if (fill)
        sd::ui::FillWorkArea(this);
    else
        sd::ui::PlaceAtWorkAreaTop(this);
}

// Asks for placing only, because filling the work area from here would undo each change of size.
// The floaters come last, after the base class has handled the event.
void frmEasySales::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeAtWorkAreaTop(false);
    placeFloaters();
}

void frmEasySales::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show fills the work area; later ones find mblnPlaced set and just place the
    // window, so hiding and showing it again does not ask for the full size.
    placeAtWorkAreaTop(!mblnPlaced);
    mblnPlaced = true;
    placeFloaters();
}
