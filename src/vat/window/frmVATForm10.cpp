/*
 * Shows, fills and exports the VAT Form 10 return on top of the shared frame. The schedules read
 * from the books are held as report tables, and their grids are redrawn from those; the other
 * grids are typed by hand and are themselves the only copy. Refresh in the frame calls
 * fillSteps(), which also leaves the output and input tax on one label, and CalculateTax() then
 * works from that label and two typed boxes. For the workbook, current() gathers tables, grids and
 * boxes into one value from which the sheet is built.
 */
#include "vat/window/frmVATForm10.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "reports/statements/StatementKit.h"
#include "reports/engine/GridOps.h"
#include "vat/engine/Form10Schedules.h"
#include "vat/engine/VatSettings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace vat {

using sdui::named;

namespace {

// The buddy makes the letter after & in the text an Alt shortcut that puts the focus in the box.
QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setBuddy(buddy);
    return l;
}

// Reads without creating: a cell with no item gives empty text, so current() can run over
// half-filled grids.
QString cell(const QTableWidget* grid, int row, int col)
{
    const QTableWidgetItem* it = grid->item(row, col);
    return it ? it->text() : QString();
}

QTableWidget* grid(QWidget* parent, const char* name, int rows, int cols, const QStringList& captions)
{
    auto* g = named(new QTableWidget(rows, cols, parent), name);
    QStringList heads = captions;
    // A column without a label would show its number, so the list is filled up with blanks:
    // msgKGSTTurnOver has 7 columns and 4 captions and gets 3 blank ones.
    while (heads.size() < cols)
        heads << QString();
    g->setHorizontalHeaderLabels(heads);
    mdlControlManager::KeepCaptionsWhole(g->horizontalHeader());
    return g;
}

// Splits a caption line at each bar and drops one leading < or > from a part, so
// "Particulars|<Commodity" gives "Particulars" and "Commodity". The mark is discarded, not turned
// into an alignment. Empty parts stay, which keeps the captions in step with the columns.
QStringList splitCaptions(const QString& format)
{
    QStringList out;
    for (QString c : format.split(u'|')) {
        if (!c.isEmpty() && (c[0] == u'<' || c[0] == u'>'))
            c.remove(0, 1);
        out << c;
    }
    return out;
}

}  // namespace

// The pages come in the order they are added, and tabOpened() recognises some of them by these
// captions, so the two must be changed together. finish() has to follow the last page, and
// addressPage() has to run before it because it registers the fields.
frmVATForm10::frmVATForm10() : VatReturnFrame("frmVATForm10", QStringLiteral("VAT Form 10"))
{
    tabMain->addTab(addressPage(), QStringLiteral("1. Address"));
    tabMain->addTab(salesPage(), QStringLiteral("2.Sales"));
    tabMain->addTab(revTaxPage(), QStringLiteral("3.Rev Tax"));
    tabMain->addTab(purchasePage(), QStringLiteral("4.Purchase"));
    tabMain->addTab(rebatePage(), QStringLiteral("5.Special Rebate"));
    msgDebitNote = named(new QTableWidget(this), "msgDebitNote");
    tabMain->addTab(gridPage(msgDebitNote, DebitNoteKindLines()), QStringLiteral("Debit Note Credit Note"));
    msgTransfer = named(new QTableWidget(this), "msgTransfer");
    tabMain->addTab(gridPage(msgTransfer, TransferKindLines()), QStringLiteral("Stock Transfers"));
    tabMain->addTab(taxPaymentPage(), QStringLiteral("Tax Payment"));
    finish();
    // Affects typing only; what loadDealer() or a stored scheme puts in these boxes keeps its
    // case.
    for (QLineEdit* box : {txtDealerName, txtReturnPeriod, txtTIN, txtDate, txtYear, txtCSTNo})
        upperCase(box);
}

// Puts empty schedules in the grids so that they have their headings before the first Refresh,
// then fills in the dealer. If the company cannot be read, the user is told and the window opens
// all the same, since the result is true in either case.
bool frmVATForm10::LoadWindow()
{
    sales_ = EmptySalesGrid();
    notes_ = EmptyDebitNoteGrid();
    purchases_ = EmptyPurchaseGrid();
    transfers_ = EmptyTransferGrid();
    showSchedules();
    try {
        loadDealer();
    } catch (const std::exception& e) {
        reports::statements::Tell(e);
    }
    return true;
}

void frmVATForm10::loadDealer()
{
    // The frame fills four of the boxes; the CST number is taken from the particulars it returns.
    txtCSTNo->setText(fillDealer(txtDealerName, txtDealerAdd, txtDate, txtTIN).cst);
}

QWidget* frmVATForm10::addressPage()
{
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    lblHeading1 = rulesHeading(p);
    g->addWidget(lblHeading1, 0, 0, 1, 4);
    auto multi = [&](const char* name) { return multiLineBox(p, name); };
    auto line = [&](const char* name) { return named(new QLineEdit(p), name); };
    // The boxes must be created before the rows table below, which copies their pointers.
    txtVatofficeAdd = multi("txtVatofficeAdd");
    txtHelpline = multi("txtHelpline");
    txtDealerName = line("txtDealerName");
    txtDealerAdd = multi("txtDealerAdd");
    txtBranchDetail = multi("txtBranchDetail");
    txtPhone = multi("txtPhone");
    txtPrincipalPlace = multi("txtPrincipalPlace");
    txtDate = line("txtDate");
    txtTIN = line("txtTIN");
    txtYear = line("txtYear");
    txtReturnPeriod = line("txtReturnPeriod");
    txtCSTNo = line("txtCSTNo");
    // Each row: a box with its caption on the left, another on the right, with the keys they are
    // kept under (the CST number is not kept). "Details" and "CST" give up their letters to Excel
    // and Close, which every page shows.
    const struct {
        const char* left;
        QWidget* leftBox;
        const char* leftKey;
        const char* right;
        QWidget* rightBox;
        const char* rightKey;
    } rows[] = {
        {"VAT OFFICE ADDRESS", txtVatofficeAdd, keys::OfficeAddress, "HELP LINE", txtHelpline, keys::Helpline},
        {"&Name of the dealer", txtDealerName, keys::Name, "&Date", txtDate, keys::Date},
        {"&Address of the dealer (Principal place of Business)", txtDealerAdd, keys::Address, "&TIN", txtTIN, keys::Tin},
        {"Details of &Branch", txtBranchDetail, keys::Branch, "C&ST RC No.", txtCSTNo, nullptr},
        {"Ph.... &Fax....Email.....Website.", txtPhone, keys::Phone, "&Year", txtYear, keys::Year},
        {"&Return furnished for Principal Place of business OR Branch/ es at.(Strike out whatever Is not applicable)",
         txtPrincipalPlace, keys::Place, "Return &Period", txtReturnPeriod, keys::ReturnPeriod},
    };
    // Row 0 holds the heading, so the six lines take grid rows 1 to 6.
    int row = 1;
    for (const auto& r : rows) {
        auto* left = caption(p, QString::fromLatin1(r.left), r.leftBox);
        auto* right = caption(p, QString::fromLatin1(r.right), r.rightBox);
        if (row == 1) {
            left->setObjectName(QStringLiteral("lblVatAddress"));
            right->setObjectName(QStringLiteral("lblHelpLine"));
        }
        g->addWidget(left, row, 0);
        g->addWidget(r.leftBox, row, 1);
        g->addWidget(right, row, 2);
        // Only this last placement moves row on; the three before it need the same value.
        g->addWidget(r.rightBox, row++, 3);
        // Registering the box lets the frame fill it from a scheme and save it, provided the key
        // is also in savedKeys().
        keep(QString::fromLatin1(r.leftKey), r.leftBox);
        if (r.rightKey)
            keep(QString::fromLatin1(r.rightKey), r.rightBox);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // The empty row below the last line takes the spare height, which keeps the lines together at
    // the top.
    g->setRowStretch(7, 1);
    return p;
}

// Puts a read-only grid beside a list of the kinds it uses, one to a line, with an optional row of
// controls underneath. The grid may have been created on the frame: it is moved to the page here,
// and adding the layout below moves that layout's controls as well.
QWidget* frmVATForm10::gridPage(QTableWidget* g, const QStringList& kinds, QLayout* below)
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* top = new QHBoxLayout;
    g->setParent(p);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    mdlControlManager::KeepCaptionsWhole(g->horizontalHeader());
    top->addWidget(g, 1);
    auto* nature = new QLabel(kinds.join(u'\n'), p);
    nature->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    top->addWidget(nature);
    v->addLayout(top, 1);
    if (below)
        v->addLayout(below);
    return p;
}

QWidget* frmVATForm10::salesPage()
{
    msgSalesDisposal = named(new QTableWidget(this), "msgSalesDisposal");
    // This label is also the store for the two tax totals: its text is the output tax and its
    // "tag" property the input tax, read back by outputTax() and inputTax().
    txtTotalSalesTax = named(new QLabel(this), "txtTotalSalesTax");
    // This box and the next are read in fillSteps(), so a change takes effect at the next Refresh.
    chkCategory = named(new QCheckBox(QStringLiteral("Category"), this), "chkCategory");
    chkPurchaseStockdate = named(new QCheckBox(QStringLiteral("Use Purchase StockDate"), this), "chkPurchaseStockdate");
    cmdExcel = sdui::button(this, "cmdExcel", QStringLiteral("Export Sales"));
    connect(cmdExcel, &QPushButton::clicked, this, &frmVATForm10::cmdExcel_Click);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Total Sales Tax Colected :"), this));
    row->addWidget(txtTotalSalesTax);
    row->addStretch();
    row->addWidget(chkCategory);
    row->addWidget(chkPurchaseStockdate);
    row->addWidget(cmdExcel);
    return gridPage(msgSalesDisposal, SalesKindLines(), row);
}

// Both grids here are typed by hand and Refresh does not touch them. Save stores only kept fields
// and tax-payment cells, so these entries last as long as the window and reach the workbook
// through current().
QWidget* frmVATForm10::revTaxPage()
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    msgKGSTTurnOver = grid(p, "msgKGSTTurnOver", 1, 7,
                           {"Sl No      ", " Commodity              ", "Sch Entry No   ", " Turn Over under KGST Act "});
    msgReverseTax = grid(p, "msgReverseTax", 1, 7,
                         splitCaptions(QStringLiteral("Particulars of transactions causing reverse tax|<Commodity|<Rate of "
                                                      "Tax|<Local Purchase Value Involved|<Amount of Input Tax irregularly "
                                                      "availed |<Reverse tax due under section 11(7)")));
    // 1200 / 15 makes each of the 7 columns 80 pixels wide.
    for (int c = 0; c < 7; ++c)
        msgReverseTax->setColumnWidth(c, 1200 / kTwipsPerPixel);
    txtKGSTFloat = named(new QLineEdit(msgKGSTTurnOver->viewport()), "txtKGSTFloat");
    txtNavTabB = named(new QLineEdit(msgReverseTax->viewport()), "txtNavTabB");
    handFilled(msgKGSTTurnOver, txtKGSTFloat);
    handFilled(msgReverseTax, txtNavTabB);
    v->addWidget(new QLabel(QStringLiteral("Total Turn over under KGST Act 1963"), p));
    v->addWidget(msgKGSTTurnOver, 1);
    v->addWidget(msgReverseTax, 1);
    return p;
}

QWidget* frmVATForm10::purchasePage()
{
    msgPurchases = named(new QTableWidget(this), "msgPurchases");
    return gridPage(msgPurchases, PurchaseKindLines());
}

QWidget* frmVATForm10::rebatePage()
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    msgSpecialRebate = grid(p, "msgSpecialRebate", 2, 10,
                            {" Description of goods", " Import value of goods", "\u00A0Entry Tax Paid amount ",
                             " Particulars of payment ", " Value of purchase from \n person\u2019s other than registered dealers ",
                             "Purchase tax due under  \n section 6(2)(a)",
                             " Purchase value of goods \n sold out of the purchases in column 5. ",
                             "\u00A0Purchase tax under section  \n  6(2)(a) relatable to column 7 ",
                             "Purchase tax payable in respect  \n  of goods held as closing stock out  \n of purchase under "
                             "column 5 (6-8) ",
                             "Purchase tax paid during \n the return period."});
    msgSpecialRebate->setWordWrap(true);
    // The column numbers fill row 0 of the grid itself, under the captions. The items are not
    // editable, and handFilled() below is given firstRow 1 so that its editor stays out of this
    // row too.
    const QStringList numbers = {"1)", "2) Rs", "3) Rs", " 4", " 5", " 6 ", " 7", " 8", " 9", " 10"};
    for (int c = 0; c < numbers.size(); ++c) {
        auto* it = new QTableWidgetItem(numbers[c]);
        it->setFlags(Qt::ItemIsEnabled);
        msgSpecialRebate->setItem(0, c, it);
    }
    msgCapitalGoods = grid(p, "msgCapitalGoods", 2, 7,
                           splitCaptions(QStringLiteral(
                               "Input tax credit on capital goods as on 01.04 Rs.... |<Date of Certificate in Form No. 25B|<Input "
                               "tax credit admitted |<Total input tax credit on Capital goods Rs. |<Input tax credit Eligible "
                               "for setoff during the return period Rs. |<Total availed of during the year Rs. |<Balance at "
                               "credit carried forward (4-6) Rs.")));
    txtNavTabD = named(new QLineEdit(msgSpecialRebate->viewport()), "txtNavTabD");
    txtCapitalFloat = named(new QLineEdit(msgCapitalGoods->viewport()), "txtCapitalFloat");
    // Enter past the last cell still adds a row; only the first editable row differs from the
    // other hand-filled grids.
    handFilled(msgSpecialRebate, txtNavTabD, true, 1);
    handFilled(msgCapitalGoods, txtCapitalFloat);
    // fillSteps() writes these two boxes when the sales schedule brings bill numbers; otherwise
    // their text stays.
    txtBillNos1 = named(new QLineEdit(p), "txtBillNos1");
    txtBillNos2 = named(new QLineEdit(p), "txtBillNos2");
    v->addWidget(msgSpecialRebate, 1);
    v->addWidget(msgCapitalGoods, 1);
    v->addWidget(txtBillNos1);
    v->addWidget(txtBillNos2);
    return p;
}

QWidget* frmVATForm10::taxPaymentPage()
{
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    // The grid was built by the frame's constructor; this page only gives it its place. A return
    // that does not place it would have it lying loose on the window.
    msgTaxPayDetails->setParent(p);
    g->addWidget(msgTaxPayDetails, 0, 0, 1, 2);
    auto box = [&](const char* name) { return named(new QLineEdit(p), name); };
    txtNetTaxPayable = box("txtNetTaxPayable");
    txtTaxDeferred = box("txtTaxDeferred");
    txtNetTaxPayable2 = box("txtNetTaxPayable2");
    txtNetTaxCreditable = box("txtNetTaxCreditable");
    txtArrears = box("txtArrears");
    txtCST = box("txtCST");
    txtTaxCredit = box("txtTaxCredit");
    txtInWords = box("txtInWords");
    // The captions carry the formulas of the form, by letter. The amount in words has no caption
    // and is placed after the loop, across both columns.
    const std::pair<const char*, QLineEdit*> lines[] = {
        {"(H) Net Tax = (G-F)   Rs.", txtNetTaxPayable},
        {"(I) Tax deferred =", txtTaxDeferred},
        {"(J) Net Tax payable (H-I)", txtNetTaxPayable2},
        {"(K) Net Tax Creditable =          (F-G) Rs :", txtNetTaxCreditable},
        {"(L) Amount adjusted towards arrears for previous return periods u/s 11(6)", txtArrears},
        {"(M) Amount adjusted towards CST for the current months", txtCST},
        {"Balance Tax at Credit Carried forward to next return period = [K- (L+M)]", txtTaxCredit},
    };
    // Row 0 is the grid, the seven lines take rows 1 to 7, and the amount in words ends up in row
    // 8.
    int row = 1;
    for (const auto& [text, b] : lines) {
        g->addWidget(caption(p, QString::fromLatin1(text), b), row, 0);
        g->addWidget(b, row++, 1);
    }
    g->addWidget(txtInWords, row, 0, 1, 2);
    g->setColumnStretch(0, 1);
    // The boxes listed here are the ones the user may type a figure into; the same list is
    // connected to the calculation below.
    for (QLineEdit* b : {txtTaxDeferred, txtNetTaxCreditable, txtArrears, txtCST, txtTaxCredit})
        mdlControlManager::AcceptPlainNumbers(b);
    // A figure the user types into (I), (K), (L), (M) or (N) works the net tax out again; the
    // computation's own writes do not.
    for (QLineEdit* b : {txtTaxDeferred, txtNetTaxCreditable, txtArrears, txtCST, txtTaxCredit})
        connect(b, &QLineEdit::textEdited, this, [this] { CalculateTax(); });
    return p;
}

QString frmVATForm10::outputTax() const { return txtTotalSalesTax->text(); }
// Before a Refresh has set the property this gives empty text, which CalculateTax() passes to
// LeadingNumber like any other.
QString frmVATForm10::inputTax() const { return txtTotalSalesTax->property("tag").toString(); }

// Works only from the two totals on the sales label and the boxes for (L) and (M), and writes the
// results to their boxes and to two rows of the grid. It runs at the end of Refresh and on typing,
// so it must not depend on being called once.
void frmVATForm10::CalculateTax()
{
    // The vat:: prefix is needed: inside the class the bare name means this method, which takes no
    // arguments. Input tax is passed first and output tax second.
    const NetTax t = vat::CalculateTax(reports::LeadingNumber(inputTax()), reports::LeadingNumber(outputTax()),
                                       reports::LeadingNumber(txtArrears->text()), reports::LeadingNumber(txtCST->text()));
    auto set = [](QLineEdit* b, const QString& text) {
        // Text that has not changed is not written again, because setText would move the cursor to
        // the end of a box the user may be typing in.
        if (b->text() != text)
            b->setText(text);
    };
    set(txtNetTaxPayable, t.H);
    set(txtNetTaxCreditable, t.K);
    set(txtTaxCredit, t.N);
    set(txtInWords, t.inWords);
    // Makes the item if the cell has none, so the totals can be written whatever state the grid is
    // in.
    auto setCell = [this](int row, const QString& text) {
        QTableWidgetItem* it = msgTaxPayDetails->item(row, 1);
        if (!it)
            msgTaxPayDetails->setItem(row, 1, it = new QTableWidgetItem);
        it->setText(text);
    };
    setCell(kTaxPayInputTotalRow, t.row7);
    setCell(kTaxPayOutputTotalRow, t.row15);
    // The figures may now differ from the saved ones, so Save is offered again after a successful
    // save turned it off.
    cmdSave->setEnabled(true);
}

QStringList frmVATForm10::savedKeys() const { return Form10TextKeys(); }
// Pairs a storage key with a row of the tax-payment grid; the frame reads and writes column 1 of
// that row.
QVector<std::pair<QString, int>> frmVATForm10::savedCells() const { return Form10GridKeys(); }

// Redraws the four grids from the held tables. The layout step comes last because it skips rows
// and columns that do not exist, and showTable() is what creates them. The purchase heading of
// 1275 twips comes to 85 pixels.
void frmVATForm10::showSchedules()
{
    showTable(msgSalesDisposal, sales_);
    showTable(msgDebitNote, notes_);
    showTable(msgPurchases, purchases_);
    showTable(msgTransfer, transfers_);
    layOutLoadGrids(msgSalesDisposal, msgPurchases, 1275);
}

// Replaces each schedule with a newly read one and redraws the grids once, at the end. The totals
// and bill numbers are optional: where the engine returns none, the earlier text stays. The frame
// calls CalculateTax() afterwards, so the totals must be in place when this returns.
void frmVATForm10::fillSteps()
{
    sd::Db& db = sd::gcnCompany();
    // The period and the options are read once, so all the schedules cover the same dates.
    const Period p = period();
    const Form10Options o{chkCategory->isChecked(), chkPurchaseStockdate->isChecked()};
    SalesSchedule sales = FillSalesDisposals(db, p, o);
    sales_ = sales.grid;
    if (sales.outputTax) {
        txtTotalSalesTax->setText(*sales.outputTax);
        // The output tax is shown in two places, the sales page and its row in the tax-payment
        // grid. The item is there because the frame created one for each row.
        msgTaxPayDetails->item(kTaxPayOutputTaxRow, 1)->setText(*sales.outputTax);
    }
    if (sales.billNos1)
        txtBillNos1->setText(*sales.billNos1);
    if (sales.billNos2)
        txtBillNos2->setText(*sales.billNos2);
    notes_ = FillDebitCreditNotes(db, p);
    PurchaseSchedule purchases = FillPurchases(db, p, o);
    purchases_ = purchases.grid;
    // The input tax is not shown on this page; it travels to CalculateTax() as a property of the
    // sales label.
    if (purchases.inputTax)
        txtTotalSalesTax->setProperty("tag", *purchases.inputTax);
    transfers_ = FillStockTransfers(db, p);
    showSchedules();
}

void frmVATForm10::cmdExcel_Click()
{
    const QString format = QStringLiteral("dd-MMM-yyyy");
    // Exports the grid as it stands, but takes the dates from the boxes at this moment, so after a
    // change of dates Refresh has to come first for the two to agree. The title reads like "VAT
    // FORM 10 -01-Apr-2024 - 30-Apr-2024".
    mdlReports::ExportGridToExcel(msgSalesDisposal, QStringLiteral("VAT FORM 10 -") + dtpFrom->date().toString(format) +
                                                        QStringLiteral(" - ") + dtpTo->date().toString(format));
}

// Takes a copy of the return as it is on the screen, so figures typed since the last Refresh or
// Save are included. It changes nothing in the window.
Form10Return frmVATForm10::current() const
{
    Form10Return r;
    r.state = AppState.gstrCompanyState;
    r.officeAddress = txtVatofficeAdd->toPlainText();
    r.helpline = txtHelpline->toPlainText();
    r.dealerName = txtDealerName->text();
    r.date = txtDate->text();
    r.dealerAddress = txtDealerAdd->toPlainText();
    r.tin = txtTIN->text();
    r.branch = txtBranchDetail->toPlainText();
    r.cstNo = txtCSTNo->text();
    r.phone = txtPhone->toPlainText();
    r.place = txtPrincipalPlace->toPlainText();
    r.year = txtYear->text();
    r.returnPeriod = txtReturnPeriod->text();
    // The schedules come from the held tables, not from their grids, so the workbook gets the
    // engine's own table with its styles.
    r.sales = sales_;
    r.transfers = transfers_;
    r.notes = notes_;
    r.purchases = purchases_;
    // The hand-filled grids have no table behind them and are read from the widgets.
    r.kgst = mdlReports::TableFromWidget(msgKGSTTurnOver);
    r.reverseTax = mdlReports::TableFromWidget(msgReverseTax);
    r.specialRebate = mdlReports::TableFromWidget(msgSpecialRebate);
    r.capitalGoods = mdlReports::TableFromWidget(msgCapitalGoods);
    r.payments = mdlReports::TableFromWidget(msgPaymentDetails);
    r.billNos1 = txtBillNos1->text();
    r.billNos2 = txtBillNos2->text();
    // Captions and amounts are parallel lists with one entry per row; an empty cell still adds an
    // empty string, so the same index means the same row in both.
    for (int row = 0; row < kTaxPayRows; ++row) {
        r.taxPayCaptions << cell(msgTaxPayDetails, row, 0);
        r.taxPayAmounts << cell(msgTaxPayDetails, row, 1);
    }
    r.H = txtNetTaxPayable->text();
    r.I = txtTaxDeferred->text();
    r.J = txtNetTaxPayable2->text();
    r.K = txtNetTaxCreditable->text();
    r.L = txtArrears->text();
    r.M = txtCST->text();
    r.N = txtTaxCredit->text();
    r.inWords = txtInWords->text();
    // The two lists run in parallel: enclosed[i] tells whether the line enclosures[i] was
    // selected.
    for (int i = 0; i < lstEnclosers->count(); ++i) {
        r.enclosures << lstEnclosers->item(i)->text();
        r.enclosed << lstEnclosers->item(i)->isSelected();
    }
    r.declaration2 = lblDeclaration2->text();
    // pointSizeF is -1 for a font whose size was set in pixels.
    r.gridFont = {msgSalesDisposal->font().family(), msgSalesDisposal->font().pointSizeF()};
    return r;
}

void frmVATForm10::writeWorkbook()
{
    // The name contains the current time, so it is made once and used for both the sheet and the
    // file; two calls could give two different names.
    const QString name = Form10SheetName(AppState.gdtAppDate, QTime::currentTime());
    mdlReports::ExportSheet(Form10Sheet(current(), name), SheetPath(name));
}

// Puts the focus where typing starts on the page. The captions compared here must match those in
// the constructor exactly, or the page falls through to the frame's version, which knows only the
// enclosures.
void frmVATForm10::tabOpened(int index)
{
    const QString tab = tabMain->tabText(index);
    if (tab == QLatin1String("1. Address")) {
        txtVatofficeAdd->setFocus();
    } else if (tab == QLatin1String("3.Rev Tax")) {
        for (QTableWidget* g : {msgKGSTTurnOver, msgReverseTax})
            g->setCurrentCell(0, 0);
        msgKGSTTurnOver->setFocus();
    } else if (tab == QLatin1String("5.Special Rebate")) {
        msgCapitalGoods->setCurrentCell(0, 0);
        msgSpecialRebate->setFocus();
        // Starts in row 1 because row 0 holds the column numbers.
        msgSpecialRebate->setCurrentCell(1, 0);
    } else if (tab == QLatin1String("Tax Payment")) {
        msgTaxPayDetails->setFocus();
        // Row 0 is a heading, so the first amount is in row 1. Moving the current cell there sends
        // the signal that opens the floating editor.
        msgTaxPayDetails->setCurrentCell(1, 1);
    } else {
        VatReturnFrame::tabOpened(index);
    }
}

}  // namespace vat
