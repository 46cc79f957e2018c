/*
 * Keeps a tabbed tax return as a set of in-memory tables and draws its grids from them. LoadWindow
 * puts blank tables in place, fillSteps replaces them with what the books give for the period, and
 * CalculateTax builds the net-tax table from the two totals that fillSteps stored, so it has to
 * follow a fill to be current. The grids are views only: current gathers the text boxes and the
 * tables themselves, and writeWorkbook turns that into the exported sheet. A table changed without
 * a redraw would therefore reach the workbook but not the screen.
 */
#include "vat/window/frmVATForm10BANG.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "reports/statements/StatementKit.h"
#include "vat/engine/Form10Schedules.h"
#include "vat/engine/VatSettings.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>

namespace vat {

using sdui::named;

namespace {
namespace form100 {

// The grids' columns are parts of a width: the number, the caption and the value of each box.
const QVector<double> kBoxWidths = {0.05, 0.3, 0.1, 0.05, 0.3, 0.1};
// The net-tax table has a single number, caption and value set, with the same parts as the left
// half of a box grid: at a width of 1000 they are 50, 300 and 100 pixels.
const QVector<double> kNetTaxWidths = {0.05, 0.3, 0.1};

// A grid drawn from a table, row 0 as its heading or as its first row; it only shows figures.
void showCells(QTableWidget* grid, const reports::ReportTable& t, bool headingRow, const QVector<double>& widths, int width)
{
    grid->clear();
    grid->setColumnCount(t.columnCount());
    // With a heading row, table row 0 becomes the header and the rest move up by one: a table of
    // 10 rows gives 9 grid rows, and table row 1 lands in grid row 0.
    const int first = headingRow ? 1 : 0;
    grid->setRowCount(t.rowCount() - first);
    grid->horizontalHeader()->setVisible(headingRow);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(true);
    if (headingRow) {
        QStringList captions;
        for (int c = 0; c < t.columnCount(); ++c)
            captions << t.caption(c);
        grid->setHorizontalHeaderLabels(captions);
    }
    for (int r = first; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            auto* it = new QTableWidgetItem(t.text(r, c));
            // Without the editable flag a cell can be selected but not typed over, so the grid
            // cannot drift from the table behind it.
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(r - first, c, it);
        }
    // Stops at the shorter of the two lists, so a table may have fewer columns than there are
    // widths. Adding 0.5 rounds to the nearest pixel: 0.05 of 1015 is 50.75 and becomes 51, where
    // plain truncation would give 50.
    for (int c = 0; c < widths.size() && c < t.columnCount(); ++c)
        grid->setColumnWidth(c, static_cast<int>(widths[c] * width + 0.5));
    // Comes after the column widths, because the height of wrapped text depends on how wide its
    // column is.
    grid->resizeRowsToContents();
}

// The buddy is the box that takes the focus when the letter marked with & in the caption is
// pressed with Alt.
QLabel* caption(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setWordWrap(true);
    l->setBuddy(buddy);
    return l;
}

}  // namespace form100
}  // namespace

// The grids must exist before gridPage places them, and the address page must be built before its
// boxes are passed to upperCase at the end.
frmVATForm10BANG::frmVATForm10BANG() : VatReturnFrame("frmVATForm10BANG", QStringLiteral("VAT Form 100"))
{
    taxPayEditor_ = false;
    msgSalesDisposal = named(new QTableWidget(this), "msgSalesDisposal");
    msgSalesLocal = named(new QTableWidget(this), "msgSalesLocal");
    msgSalesCST = named(new QTableWidget(this), "msgSalesCST");
    msgPurchases = named(new QTableWidget(this), "msgPurchases");
    msgTransfer = named(new QTableWidget(this), "msgTransfer");
    tabMain->addTab(addressPage(), QStringLiteral("1. Address"));
    tabMain->addTab(gridPage(msgSalesDisposal), QStringLiteral("2.Sales"));
    tabMain->addTab(gridPage(msgTaxPayDetails), QStringLiteral("3.Tax Payable"));
    tabMain->addTab(gridPage(msgSalesLocal), QStringLiteral("4.Details of Local Sales"));
    tabMain->addTab(gridPage(msgSalesCST), QStringLiteral("5.CST Sales"));
    tabMain->addTab(gridPage(msgPurchases), QStringLiteral("Purchase details"));
    auto* transfers = gridPage(msgTransfer);
    auto* kinds = new QLabel(TransferKindLines().join(u'\n'), transfers);
    transfers->layout()->addWidget(kinds);
    tabMain->addTab(transfers, QStringLiteral("Stock Transfers"));
    tabMain->addTab(new QWidget, QStringLiteral("Tax Payment"));
    finish();
    for (QLineEdit* box : {txtDealerName, txtReturnPeriod, txtTIN, txtDate})
        upperCase(box);
}

bool frmVATForm10BANG::LoadWindow()
{
    // The builders return their boxes even for no data. Columns 2 and 5, blanked below, are the
    // value columns of the left and right halves; row 0 is left as built.
    turnover_ = TurnoverGrid({}, 0);
    local_ = LocalSalesGrid({});
    interstate_ = InterstateGrid({});
    purchases_ = PurchaseBoxGrid({});
    // Until a Refresh the box grids show their boxes without figures.
    for (reports::ReportTable* t : {&turnover_, &local_, &interstate_, &purchases_})
        for (int r = 1; r < t->rowCount(); ++r)
            for (int c : {2, 5})
                t->setText(r, c, QString());
    netTax_ = TaxPayLoadTable();
    transfers_ = EmptyTransferGrid();
    showGrids();
    layOutLoadGrids(msgSalesDisposal, msgPurchases, 0);
    // A failure to read the dealer is told to the user, but the window still opens with its blank
    // grids.
    try {
        loadDealer();
    } catch (const std::exception& e) {
        reports::statements::Tell(e);
    }
    return true;
}

void frmVATForm10BANG::loadDealer()
{
    fillDealer(txtDealerName, txtDealerAdd, txtDate, txtTIN);
}

QWidget* frmVATForm10BANG::addressPage()
{
    using form100::caption;
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    lblHeading1 = rulesHeading(p);
    g->addWidget(lblHeading1, 0, 0, 1, 4);
    auto multi = [&](const char* name) { return multiLineBox(p, name); };
    auto line = [&](const char* name) { return named(new QLineEdit(p), name); };
    txtVatofficeAdd = multi("txtVatofficeAdd");
    txtDealerName = line("txtDealerName");
    txtDealerAdd = multi("txtDealerAdd");
    txtPhone = multi("txtPhone");
    txtDate = line("txtDate");
    txtTIN = line("txtTIN");
    txtReturnPeriod = line("txtReturnPeriod");
    txtBillNos = line("txtBillNos");
    g->addWidget(caption(p, "LVO CODE", txtVatofficeAdd), 1, 0);
    g->addWidget(txtVatofficeAdd, 1, 1);
    g->addWidget(caption(p, "&Name of the dealer", txtDealerName), 2, 0);
    g->addWidget(txtDealerName, 2, 1);
    g->addWidget(caption(p, "&Date", txtDate), 2, 2);
    g->addWidget(txtDate, 2, 3);
    g->addWidget(caption(p, "&Address of the dealer (Principal place of Business)", txtDealerAdd), 3, 0);
    g->addWidget(txtDealerAdd, 3, 1);
    g->addWidget(caption(p, "&TIN", txtTIN), 3, 2);
    g->addWidget(txtTIN, 3, 3);
    g->addWidget(caption(p, "Ph.... &Fax....Email.....Website.", txtPhone), 4, 0);
    g->addWidget(txtPhone, 4, 1);
    g->addWidget(caption(p, "Return &Period", txtReturnPeriod), 4, 2);
    g->addWidget(txtReturnPeriod, 4, 3);
    g->addWidget(caption(p, "Bill Numbers:", txtBillNos), 5, 0);
    g->addWidget(txtBillNos, 5, 1, 1, 3);
    keep(QString::fromLatin1(keys::OfficeAddress), txtVatofficeAdd);
    keep(QString::fromLatin1(keys::Name), txtDealerName);
    keep(QString::fromLatin1(keys::Address), txtDealerAdd);
    keep(QString::fromLatin1(keys::Date), txtDate);
    keep(QString::fromLatin1(keys::Tin), txtTIN);
    keep(QString::fromLatin1(keys::ReturnPeriod), txtReturnPeriod);
    // The box columns share the spare width, and the empty row 6 takes the spare height, which
    // keeps the boxes together at the top.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(6, 1);
    return p;
}

QWidget* frmVATForm10BANG::gridPage(QTableWidget* grid)
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    // Moves the grid from the window, its first parent, to the page.
    grid->setParent(p);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    v->addWidget(grid, 1);
    return p;
}

void frmVATForm10BANG::showGrids()
{
    // The box grids' columns are parts of the turnover grid's width, as the form lays them out.
    const int width = std::max(msgSalesDisposal->viewport()->width(), 1000);
    // Only the turnover table's row 0 is a heading. All four grids use the one width, at least
    // 1000, so their columns line up even if this viewport is still narrow.
    form100::showCells(msgSalesDisposal, turnover_, true, form100::kBoxWidths, width);
    form100::showCells(msgSalesLocal, local_, false, form100::kBoxWidths, width);
    form100::showCells(msgSalesCST, interstate_, false, form100::kBoxWidths, width);
    form100::showCells(msgPurchases, purchases_, false, form100::kBoxWidths, width);
    showTable(msgTransfer, transfers_);
}

void frmVATForm10BANG::CalculateTax()
{
    // Before the first fill both totals are 0, so the table is worked out from zeros.
    netTax_ = NetTaxTable(outputTax_, inputCredit_);
    form100::showCells(msgTaxPayDetails, netTax_, false, form100::kNetTaxWidths,
                       std::max(msgTaxPayDetails->viewport()->width(), 1000));
    cmdSave->setEnabled(true);
}

QStringList frmVATForm10BANG::savedKeys() const { return Form100Keys(); }

void frmVATForm10BANG::fillSteps()
{
    // Each step keeps what the last Refresh showed where it failed before reaching it.
    const Form100Fill f = FillForm100(sd::gcnCompany(), period());
    // An empty optional leaves the earlier table in place.
    if (f.sales.turnover)
        turnover_ = *f.sales.turnover;
    if (f.sales.local)
        local_ = *f.sales.local;
    if (f.sales.interstate)
        interstate_ = *f.sales.interstate;
    if (f.sales.billNos)
        txtBillNos->setText(*f.sales.billNos);
    if (f.purchases.grid)
        purchases_ = *f.purchases.grid;
    transfers_ = f.transfers;
    outputTax_ = f.outputTax;
    inputCredit_ = f.inputCredit;
    // The net-tax grid is not redrawn here; it shows the earlier figures until CalculateTax runs.
    showGrids();
}

Form100Return frmVATForm10BANG::current() const
{
    Form100Return r;
    r.officeAddress = txtVatofficeAdd->toPlainText();
    r.returnPeriod = txtReturnPeriod->text();
    r.date = txtDate->text();
    r.tin = txtTIN->text();
    r.dealerName = txtDealerName->text();
    r.dealerAddress = txtDealerAdd->toPlainText();
    r.billNos = txtBillNos->text();
    r.turnover = turnover_;
    r.netTax = netTax_;
    r.local = local_;
    r.interstate = interstate_;
    r.purchases = purchases_;
    // Qt gives a point size of -1 for a font that was set in pixels.
    r.gridFont = {msgSalesDisposal->font().family(), msgSalesDisposal->font().pointSizeF()};
    return r;
}

void frmVATForm10BANG::writeWorkbook()
{
    // One reading of the clock serves both the sheet name and the file name, so the two cannot
    // differ by a second. The day is the application's date, not the computer's.
    const QTime now = QTime::currentTime();
    const QDate day = AppState.gdtAppDate;
    mdlReports::ExportSheet(Form100Sheet(current(), Form100SheetName(day, now)), ExportFilePath(Form100FileName(day, now)));
}

void frmVATForm10BANG::tabOpened(int index)
{
    // Tabs are told apart by caption, so these texts must match those given to addTab in the
    // constructor; a tab that matches neither goes to the base class.
    const QString tab = tabMain->tabText(index);
    if (tab == QLatin1String("1. Address")) {
        txtVatofficeAdd->setFocus();
    } else if (tab == QLatin1String("3.Tax Payable")) {
        msgTaxPayDetails->setFocus();
        msgTaxPayDetails->setCurrentCell(1, 1);
    } else {
        VatReturnFrame::tabOpened(index);
    }
}

}  // namespace vat
