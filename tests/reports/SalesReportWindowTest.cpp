// The sales report selector as a user meets it: its period and tree, what each node shows, the
// search box's pickers, and what Show [F6] hands the display windows or the printed report.
#include "ReportWindowFixture.h"

#include "core/PickerChoices.h"
#include "core/Settings.h"
#include "core/print/BandedViewService.h"
#include "core/print/GridPrintService.h"
#include "printing/graphical/PrintOutput.h"
#include "printing/graphical/frmPrintOptions.h"
#include "platform/Registry.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Registers.h"
#include "reports/sales/SalesReports.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"
#include "reports/window/frmSalesReport.h"
#include "support/GoldenBooks.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

using reportwintest::ReportWindowTest;
using reportwin::frmReportsDisplay;
using reportwin::frmSalesReport;
namespace rs = reports::sales;

namespace {

class SalesReportWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it is
        // checked again here before anything that needs the base's set-up is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        rs::RegisterSalesReports();
        reports::accounts::RegisterRegisters();
        reports::statements::RegisterStatements();
        reports::statements::RegisterPartyStatements();
        // The statements another part of the program builds: here each only says what it was asked.
        for (const char* kind : {"TaxSummary", "CustomerWiseTax"}) {
            reports::ReportDefinition d;
            d.kind = QLatin1String(kind);
            // The rows matter little here: the tests read the request the display was opened with,
            // not the figures.
            d.compute = [](sd::Db&, const reports::ReportRequest& r, const reports::RowsArrived&) {
                return reportwintest::NumberedRows(r, 2, {});
            };
            reports::RegisterReport(d);
        }
        // A fixed working date makes the default periods predictable: every expected date in the
        // period test is counted from 18 June 2026.
        AppState.gdtAppDate = QDate(2026, 6, 18);
    }
    // Hides the base's template of the same name, so the qualified call is needed: it names that
    // template with this window's type.
    frmSalesReport* selector() { return ReportWindowTest::selector<frmSalesReport>(); }
    // The display that shows the report of that kind (the newest when several).
    frmReportsDisplay* showing(const QString& kind)
    {
        // The loop doesn't stop at the first match, so the last one in displays() wins, and null
        // comes back when no display shows that kind. Callers assert on the result before using
        // it.
        frmReportsDisplay* found = nullptr;
        for (frmReportsDisplay* d : displays())
            if (d->request().kind == kind)
                found = d;
        return found;
    }
    // Chooses the node and then sends F6 to the tree. The assertion returns from this helper only,
    // so a missing key marks the test failed but the caller carries on with its next line.
    static void press(frmSalesReport* w, const QString& key)
    {
        ASSERT_TRUE(w->selectKey(key)) << key.toStdString();
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    static QStringList entries(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // Gives the texts in list order, so the expected lists must follow the order of the window's
    // list. A partly checked item would not count as ticked.
    static QStringList ticked(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                out << l->item(i)->text();
        return out;
    }
};

}  // namespace

// Runs one stored period setting per round and opens a new window each time. With the working date
// at 18 June 2026, setting 1 gives 1 June to 18 June, 2 starts at gdtFYStart, and 0 gives the
// single day. Setting 7 leaves both boxes at the date a fresh QDateEdit holds.
TEST_P(SalesReportWindowTest, OpensOnTheReportPeriodWithOnlyTheTypesAndDates)
{
    const struct {
        const char* setting;
        QDate from, to;
    } cases[] = {
        {"1", QDate(2026, 6, 1), QDate(2026, 6, 18)},
        {"2", AppState.gdtFYStart, QDate(2026, 6, 18)},
        {"0", QDate(2026, 6, 18), QDate(2026, 6, 18)},
        {"7", QDateEdit().date(), QDateEdit().date()},  // as designed
        {"", QDate(2026, 6, 18), QDate(2026, 6, 18)},   // none stored: the working date
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // The registry keeps its value between rounds, so the last case has to delete what the
        // round before stored, or it would test that value again.
        if (*c.setting)
            sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "ReportPeriod", c.setting);
        else
            sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings", "ReportPeriod");
        // Built after the setting is written, and new in each round, so that the dates seen belong
        // to this round's setting.
        frmSalesReport w;
        // isVisible() is false for every child of a window that isn't shown; without this the
        // visibility checks below would mean nothing.
        w.show();
        EXPECT_EQ(w.dtpFrom->date(), c.from);
        EXPECT_EQ(w.dtpTo->date(), c.to);
        EXPECT_EQ(w.windowTitle(), "Sales Report");
        EXPECT_EQ(w.selectedKey(), "Sales Reports");
        EXPECT_TRUE(w.cboMain->isVisible() && w.dtpFrom->isVisible() && w.dtpTo->isVisible());
        // The boxes are joined with "or" inside EXPECT_FALSE, so a single visible one fails the
        // check.
        EXPECT_FALSE(w.txtItem->isVisible() || w.cboVchType->isVisible() || w.cboSalesMan->isVisible() ||
                     w.cboTaxPercent->isVisible() || w.cbouserName->isVisible() || w.lstSelect->isVisible());
        EXPECT_TRUE(w.optExcel->isChecked());
    }
}

// Switches both company options off and then on, with a new window each time. The batch node must
// be selectable only when its option is on, and the cash desk group must be the last top-level
// node only when its own is.
TEST_P(SalesReportWindowTest, TheBatchAndCashDeskNodesFollowTheCompany)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        AppState.gblnBatchCode = on;
        mdlMain::AppSetting("BLNCASHDESK", true, on ? "1" : "0");
        frmSalesReport w;
        // selectKey() returns false for a key the tree doesn't hold, so its result tells whether
        // the node was built.
        EXPECT_EQ(w.selectKey("Sales Item BatchCode"), on);
        // With the option off the tax group is last; with it on the cash desk group comes after
        // it, so looking at the last node covers both cases.
        const QTreeWidgetItem* last = w.trvMain->topLevelItem(w.trvMain->topLevelItemCount() - 1);
        EXPECT_EQ(last->text(0), on ? "Sales CashDesk Reports" : "Sales Tax Reports");
        EXPECT_EQ(w.trvMain->topLevelItem(0)->child(0)->text(0), "DayBook");
    }
}

// Walks one window from node to node and checks how the same few controls are relabelled,
// refilled, shown or hidden. The order of the nodes matters, because some checks depend on what
// the node before left behind.
TEST_P(SalesReportWindowTest, EachNodeShowsItsOwnChoices)
{
    // The books come first, because the lists are read from them: NORTH and SOUTH in the area
    // list, for example.
    sdtest::golden::BuildSalesDesk(db());
    frmSalesReport* w = selector();
    ASSERT_TRUE(w->selectKey("Sales DayBook"));
    EXPECT_EQ(w->LBLvCHtYPE->text(), "&MOP");
    EXPECT_EQ(entries(w->cboVchType), QStringList({"All", "Cash", "Credit", "Card"}));
    EXPECT_EQ(w->lblTaxPercent->text(), "Area");
    EXPECT_EQ(w->cboTaxPercent->currentText(), "<None>");
    EXPECT_EQ(entries(w->cboTaxPercent), QStringList({"<None>", "NORTH", "SOUTH"}));
    EXPECT_EQ(w->lblSalesStaff->text(), "Sales Man:");
    EXPECT_EQ(w->cboSalesMan->currentText(), "<ALL>");
    EXPECT_TRUE(w->chkDosPrint->isVisible());
    // One check box serves several purposes; on this node its caption makes it the Summary switch,
    // which the plain paper test below relies on.
    EXPECT_EQ(w->chkDosPrint->text(), "Summary");
    EXPECT_TRUE(w->cbouserName->isVisible());

    ASSERT_TRUE(w->selectKey("Ageing Analysis"));
    EXPECT_TRUE(w->lstSelect->isVisible());
    EXPECT_FALSE(w->txtItem->isVisible());
    EXPECT_EQ(ticked(w->lstSelect), QStringList({"45", "30", "15", "8", "Rest"}));
    ASSERT_TRUE(w->selectKey("Price ListAll"));
    EXPECT_FALSE(w->cboMain->isVisible() || w->dtpFrom->isVisible());
    EXPECT_EQ(w->lblSeelectList->text(), "Price Fields");
    EXPECT_EQ(ticked(w->lstSelect), QStringList({"PRate", "SRate"}));
    // A node that only resets leaves the list as the last node showed it.
    ASSERT_TRUE(w->selectKey("TaxSummary"));
    EXPECT_TRUE(w->lstSelect->isVisible());
    ASSERT_TRUE(w->selectKey("VAT Sales"));
    EXPECT_FALSE(w->cboVchType->isVisible());
    // itemText() reads the list even while the box is hidden, so this shows that hiding the box
    // doesn't empty it: entry 1 is still Cash.
    EXPECT_EQ(w->cboVchType->itemText(1), "Cash");
    ASSERT_TRUE(w->selectKey("Sales Ledger"));
    EXPECT_EQ(w->cboTaxPercent->itemText(0), "0 % Taxable");
    EXPECT_EQ(w->cboTaxPercent->itemText(w->cboTaxPercent->count() - 1), "CESS LEDGER");
}

// The customer picked comes back as "<code> - <address>" with its id; another node empties both;
// a name typed and never picked is no customer.
TEST_P(SalesReportWindowTest, TheSearchBoxTakesThePickedCustomer)
{
    sdtest::golden::BuildSalesDesk(db());
    frmSalesReport* w = selector();
    ASSERT_TRUE(w->selectKey("Sales DayBook Detail Customer"));
    // Puts a picked customer in the shared selection before the box gets the focus, so the test
    // needs no one to work the picker.
    gcolSelectedParty = PartyChoice{sdtest::golden::kRavi, "RAVI", "RAVI KUMAR", "MG ROAD", {}, {}};
    w->txtItem->setFocus();
    // The pick is taken while events are processed, so the test waits up to ten seconds for the id
    // to arrive instead of reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->itemTag != 0; }, 10000));
    // The text joins the code and the address, "RAVI" and "MG ROAD"; the full name "RAVI KUMAR"
    // isn't part of it.
    EXPECT_EQ(w->txtItem->text(), "RAVI - MG ROAD");
    EXPECT_EQ(w->itemTag, sdtest::golden::kRavi);
    // The shared selection must be emptied once taken, or the next box to look there would find
    // this customer again.
    EXPECT_FALSE(gcolSelectedParty.has_value());
    ASSERT_TRUE(w->selectKey("Sales DayBook"));
    EXPECT_EQ(w->txtItem->text(), "");
    EXPECT_EQ(w->itemTag, 0);

    ASSERT_TRUE(w->selectKey("Customer Ledger"));
    // Text alone leaves itemTag at 0, and it is the id that makes a customer, so Show must refuse.
    w->txtItem->setText("zzz");
    press(w, "Customer Ledger");
    EXPECT_EQ(msgs().last().toStdString(), "Select a Customer");
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->txtItem; }, 10000));
    EXPECT_TRUE(displays().isEmpty());
}

// Shows the same node twice, first with the types as the window ticks them and then with only two
// ticked. Each Show must open its own display, and the second must not change the request the
// first one holds.
TEST_P(SalesReportWindowTest, ShowOpensTheDayBookOfTheTickedTypesInANewDisplay)
{
    sdtest::golden::BuildSalesDesk(db());
    frmSalesReport* w = selector();
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    w->dtpTo->setDate(QDate(2026, 6, 30));
    press(w, "Sales DayBook");
    frmReportsDisplay* first = showing(rs::KindOf("Sales DayBook"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->windowTitle().endsWith("  Area : <None>")) << first->windowTitle().toStdString();
    EXPECT_TRUE(first->request().vchTypes.all());
    EXPECT_FALSE(first->gblnLocalVisible);
    for (int i = 0; i < w->cboMain->count(); ++i) {
        const QString t = w->cboMain->item(i)->text();
        // Ticks exactly two types and clears the rest, so the second request must name those two
        // in list order.
        w->cboMain->item(i)->setCheckState(t == "Sales" || t == "Sales Credit" ? Qt::Checked : Qt::Unchecked);
    }
    press(w, "Sales DayBook");
    const QList<frmReportsDisplay*> all = displays();
    EXPECT_EQ(all.size(), 2) << "each Show its own window";
    // Takes whichever display isn't the first, so the order of displays() doesn't matter. value()
    // gives null for a missing index, so a single display fails the assertion below and doesn't
    // crash the test.
    frmReportsDisplay* second = all.value(0) == first ? all.value(1) : all.value(0);
    ASSERT_TRUE(second && second != first);
    // A request for all types carries no names, so the first display's list must still be empty
    // after the ticks were changed.
    EXPECT_EQ(first->request().vchTypes.names, QStringList()) << "the first keeps its report";
    EXPECT_EQ(second->request().vchTypes.names, QStringList({"Sales", "Sales Credit"}));
}

// Summary on plain paper prints the date groups and their totals, no bill lines.
TEST_P(SalesReportWindowTest, SummaryOnPlainPaperPrintsOnlyTheDatesAndTotals)
{
    sdtest::golden::BuildSalesDesk(db());
    std::optional<sd::bandedview::BandedViewJob> job;
    // Catches the print job before any output is made. The handler holds a reference to the local
    // job, so it must not outlive this test.
    const auto previous = sd::bandedview::setHandler([&job](const sd::bandedview::BandedViewJob& j) {
        job = j;
        return true;
    });
    frmSalesReport* w = selector();
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    w->dtpTo->setDate(QDate(2026, 6, 30));
    ASSERT_TRUE(w->selectKey("Sales DayBook"));
    w->optPainPaper->setChecked(true);
    w->chkDosPrint->setChecked(true);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    // Put back before the first assertion that could leave the test, since the handler refers to a
    // local variable.
    sd::bandedview::setHandler(previous);
    ASSERT_TRUE(job);
    EXPECT_TRUE(displays().isEmpty());
    // The job carries a function for its rows, not the rows themselves; they are fetched here and
    // laid out as text, so the test reads what the paper would show.
    const reports::ReportTable rows = job->rows();
    const QString text = reports::BandedReportText(job->report, reports::LayoutBandedReport(job->report, rows)).join('\n');
    EXPECT_TRUE(text.contains("SALES DAYBOOK FROM 01-Jun-2026 To 30-Jun-2026 Summary  Area : <None>")) << text.toStdString();
    EXPECT_TRUE(text.contains("Transactions")) << text.toStdString();
    EXPECT_FALSE(text.contains("ANITHA")) << "a bill line printed";
    EXPECT_TRUE(text.contains("1497.36")) << text.toStdString();
}

// The delegated statements get what the window's lists say: the tax ledger from the list text
// in the shared display, the party-wise tax of every customer once the box is emptied, the
// ageing as on the To date, the outstanding of the chosen area.
TEST_P(SalesReportWindowTest, TheDelegatedStatementsAreAskedWithTheWindowsChoices)
{
    namespace st = reports::statements;
    sdtest::golden::BuildSalesDesk(db());
    frmSalesReport* w = selector();
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    w->dtpTo->setDate(QDate(2026, 6, 30));

    ASSERT_TRUE(w->selectKey("Sales Ledger"));
    const int entry = w->cboTaxPercent->findText("18 % Tax Amount");
    // findText() gives -1 for a missing entry, and setting that index would clear the choice, so
    // the test stops here and lists the entries it found.
    ASSERT_GE(entry, 0) << entries(w->cboTaxPercent).join(',').toStdString();
    w->cboTaxPercent->setCurrentIndex(entry);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* ledger = showing(st::kTaxLedger);
    ASSERT_TRUE(ledger);
    // The request is read out of the entry's text: "18 % Tax Amount" gives the percentage 18, and
    // not being a "Taxable" entry it leaves the taxable option false.
    EXPECT_EQ(ledger->request().options.value(st::kOptPercentage).toDouble(), 18);
    EXPECT_FALSE(ledger->request().options.value(st::kOptTaxable).toBool());
    EXPECT_TRUE(ledger->request().options.value(st::kOptSales).toBool());
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    // showing() returns the last match, so a second display opened by this F6 would give another
    // pointer and fail here.
    EXPECT_EQ(showing(st::kTaxLedger), ledger) << "the shared display again";

    ASSERT_TRUE(w->selectKey("CustomerWiseTax"));
    w->itemTag = sdtest::golden::kRavi;  // left from a customer whose name was then rubbed out
    w->cboVchType->setCurrentIndex(0);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* tax = showing("CustomerWiseTax");
    ASSERT_TRUE(tax);
    // The customer box is empty, and that outweighs the id left in itemTag: the request must carry
    // 0, meaning every customer.
    EXPECT_EQ(tax->request().options.value("LedgerID").toLongLong(), 0);
    EXPECT_EQ(tax->request().options.value("TaxType").toString(), "<ALL>");

    press(w, "Ageing Analysis");
    frmReportsDisplay* ageing = showing(st::kColumnAgeing);
    ASSERT_TRUE(ageing) << seenTexts().join('\n').toStdString();
    // The window's period is 1 to 30 June, yet both ends of the request must be 30 June, because
    // ageing is worked out as on the To date.
    EXPECT_EQ(ageing->request().from, QDate(2026, 6, 30));
    EXPECT_EQ(ageing->request().to, QDate(2026, 6, 30));
    EXPECT_EQ(ageing->request().options.value(st::kOptAgeingForm).toString(), st::kAgeingTorma);

    ASSERT_TRUE(w->selectKey("Outstanding"));
    EXPECT_FALSE(w->dtpFrom->isEnabled());
    // On this node the sales man box lists the areas, so an area is chosen in it and must arrive
    // in the area option.
    w->cboSalesMan->setCurrentIndex(w->cboSalesMan->findText("NORTH"));
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* outstanding = showing(st::kOutstanding);
    ASSERT_TRUE(outstanding);
    EXPECT_EQ(outstanding->request().options.value(st::kOptArea).toString(), "NORTH");
}

// The counter reports go to the counter registers with the user chosen and the invoice range.
TEST_P(SalesReportWindowTest, TheCounterReportsAskTheCounterRegisters)
{
    namespace la = reports::accounts;
    sdtest::golden::BuildSalesDesk(db());
    frmSalesReport* w = selector();
    ASSERT_TRUE(w->selectKey("User Wise"));
    EXPECT_EQ(w->lbluserName->text(), "User:");
    w->cbouserName->setCurrentIndex(w->cbouserName->findText("COUNTER2"));
    // The search box serves as the invoice range on this node, and its text must reach the request
    // unchanged.
    w->txtItem->setText("1-9");
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* counter = showing(la::kSalesCounterReport);
    ASSERT_TRUE(counter);
    // The box shows the name COUNTER2, but the request must carry that user's id, 2.
    EXPECT_EQ(counter->request().options.value(la::kOptUserID).toLongLong(), 2);
    EXPECT_EQ(counter->request().options.value(la::kOptReportType).toString(), "USERWISE");
    EXPECT_EQ(counter->request().options.value(la::kOptInvRange).toString(), "1-9");
}

// A report the server refuses is told with its text and the information icon, as Show tells
// its errors; the ageing's display, as on one date, shows no Refresh or DayBook.
TEST_P(SalesReportWindowTest, ARefusedReportIsToldWithTheInformationIcon)
{
    sdtest::golden::BuildSalesDesk(db());
    frmSalesReport* w = selector();
    // The node is chosen first: its lists read the books too, and say their own errors.
    ASSERT_TRUE(w->selectKey(rs::kDayBookSplit));
    db().exec("DROP VIEW tblSalesView");
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    QList<frmReportsDisplay*> shown = displays();
    // The display opens even though its report fails, so one window and one message are both
    // expected.
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(msgs().messages.size(), 1u) << seenTexts().join('\n').toStdString();
    EXPECT_TRUE(msgs().messages[0].text.contains("tblSalesView", Qt::CaseInsensitive)) << msgs().messages[0].text.toStdString();
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Information);
    // Removed so that the count after the next Show covers only the ageing's display.
    delete shown[0];

    press(w, "Ageing Analysis");
    shown = displays();
    ASSERT_EQ(shown.size(), 1);
    // isHidden() tells whether the button itself was hidden, whatever the state of its window, so
    // the result doesn't depend on the display being on screen.
    EXPECT_TRUE(shown[0]->cmdRefresh->isHidden());
    EXPECT_TRUE(shown[0]->cmdDayBook->isHidden());
}

SD_DB_TEST_SUITE(SalesReportWindowTest);

namespace {
// A PDF's pages as the user reads them back: pdfinfo's count, pdftotext's text of each.
QStringList pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(60000);
    // Takes what follows "Pages:" up to the end of that line: "Pages:   3" gives 3. If pdfinfo
    // fails or prints nothing, toInt() gives 0 and the result is an empty list.
    const int pages = QString::fromUtf8(info.readAllStandardOutput()).section("Pages:", 1, 1).section(u'\n', 0, 0).trimmed().toInt();
    QStringList out;
    for (int p = 1; p <= pages; ++p) {
        QProcess text;
        // The same number as first and last page gives one page per run, so each entry of the list
        // is one page; "-" sends the text to standard output.
        text.start(QStringLiteral("pdftotext"), {"-layout", "-f", QString::number(p), "-l", QString::number(p), path, "-"});
        text.waitForFinished(60000);
        out << QString::fromUtf8(text.readAllStandardOutput());
    }
    return out;
}

QString pdfPageSize(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(60000);
    // Runs of spaces are collapsed, so the result starts directly with the width and height in
    // points and can be compared by its beginning.
    return QString::fromUtf8(info.readAllStandardOutput()).section("Page size:", 1, 1).section(u'\n', 0, 0).simplified();
}
}  // namespace

// The day book on a 1366-wide display printed through the print options with their defaults, by
// keys alone, on a computer without a printer (a PDF), then again at full size.
TEST_P(SalesReportWindowTest, TheDayBookPrintsWithTheOptionsDefaultsAndFullSizeKeepsItsPages)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdfinfo or pdftotext is not installed";
    sdtest::golden::BuildSalesDesk(db());
    // Starts from a copy of the current platform and replaces only the two printer queries, so
    // everything else behaves as usual while no printer can be found.
    printing::PrinterPlatform none = printing::printerPlatform();
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform platform = printing::setPrinterPlatform(none);
    // Sends the display's print jobs through the real options dialog, which the timer below then
    // operates.
    const auto handler = sd::gridprint::setHandler(
        [](const sd::gridprint::GridPrintJob& j) { return printing::PrintGridJob(j, printing::frmPrintOptions::Ask); });
    frmSalesReport* w = selector();
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    w->dtpTo->setDate(QDate(2026, 6, 30));
    press(w, "Sales DayBook");
    frmReportsDisplay* book = showing(rs::KindOf("Sales DayBook"));
    ASSERT_TRUE(book);
    book->resize(1366, 700);
    // The table is read below, so the fill has to be finished first.
    ASSERT_TRUE(reportwin::WaitForFills(60000));
    QStringList captions;
    const reports::ReportTable* t = book->table();
    ASSERT_TRUE(t);
    // Collects only the captions a reader can see on the display; hidden columns and blank
    // captions aren't expected in the PDF.
    for (int c = 0; c < t->columnCount(); ++c)
        if (!book->msgDetails->isColumnHidden(c) && !t->caption(c).trimmed().isEmpty())
            captions << t->caption(c).trimmed();
    // Guards the caption check further down, which would pass without proving anything if few or
    // no captions were collected.
    ASSERT_GE(captions.size(), 25);

    for (const bool fullSize : {false, true}) {
        SCOPED_TRACE(fullSize ? "Print Full Size" : "the defaults");
        QString status;
        bool landscape = false, scaled = false;
        // Queued before the click because the options dialog is modal: click() doesn't return
        // until it closes, so only a callback run by the dialog's own event loop can press its
        // keys. The locals taken by reference are still alive then.
        QTimer::singleShot(0, [&] {
            auto* o = qobject_cast<printing::frmPrintOptions*>(QApplication::activeModalWidget());
            ASSERT_TRUE(o);
            o->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(o));
            if (fullSize) {
                QTest::keyClick(o, Qt::Key_F, Qt::AltModifier);
                QTRY_VERIFY(o->optFullSize->isChecked());
            }
            // The choices and the page count are read before Print is pressed, while the dialog is
            // still open.
            landscape = o->optLandscape->isChecked();
            scaled = o->optScaleToFit->isChecked();
            status = o->panel[1]->text();
            // Tab to Print, Enter prints.
            o->cmdPrint->setFocus();
            QTest::keyClick(o->cmdPrint, Qt::Key_Return);
        });
        // Starts each round with an empty message list, so the checks below see only this print's
        // messages. A question asked on the way is answered with Yes.
        msgs().clear();
        msgs().answers = {sd::MsgResult::Yes};
        book->cmdPrint->click();
        QStringList said;
        for (const sd::Message& m : msgs().messages)
            said << m.text;
        EXPECT_FALSE(said.join('\n').contains("Too Small")) << said.join('\n').toStdString();
        const QString saved = "No printer is installed. The report was saved as ";
        ASSERT_TRUE(msgs().last().startsWith(saved)) << said.join('\n').toStdString();
        // The file's path is whatever follows the fixed sentence, so the prefix is checked first
        // and then cut off.
        const QString pdf = msgs().last().mid(saved.size());
        if (fullSize) {
            EXPECT_FALSE(said.join('\n').contains("Number of Columns are more")) << "a full-size print is not turned to fit";
        } else {
            // Too wide to read on one portrait page: the paper turned.
            EXPECT_TRUE(landscape);
            // A4 measures 595 by 842 points upright; the wide side given first shows that the
            // paper itself was turned, not just the option ticked.
            EXPECT_TRUE(pdfPageSize(pdf).startsWith("842 x 595")) << pdfPageSize(pdf).toStdString();
        }
        Q_UNUSED(scaled);
        const QStringList pages = pdfPages(pdf);
        // The dialog's count must match the file: a PDF of three pages needs the status "Pages:
        // 3".
        EXPECT_EQ(status, QStringLiteral("Pages: %1").arg(pages.size()));
        if (fullSize)
            EXPECT_GT(pages.size(), 1);
        const QString all = pages.join('\n');
        EXPECT_TRUE(all.contains("SALES DAYBOOK FROM"));
        // The text layer joins letters as the font does ("ff", "ll"): compared without them.
        const auto plain = [](QString s) {
            // Compatibility normalization splits joined letters back into single ones and must
            // come before the spaces are removed, since it also turns special spaces into plain
            // ones. Both sides of the comparison go through this: "Bill No" becomes "billno" and
            // then "bilno".
            s = s.normalized(QString::NormalizationForm_KC).remove(u' ').toLower();
            return s.replace(QStringLiteral("ll"), QStringLiteral("l"));
        };
        for (const QString& caption : captions)
            EXPECT_TRUE(plain(all).contains(plain(caption))) << caption.toStdString();
        // Numbered after the first page, each as "Page: n".
        for (int p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].contains(QStringLiteral("Page: %1").arg(p + 1)), p > 0) << "page " << p + 1;
    }
    // The handler and the printer platform are shared beyond this test, so both are put back;
    // otherwise later tests would find no printers and open the options dialog.
    sd::gridprint::setHandler(handler);
    printing::setPrinterPlatform(platform);
}
