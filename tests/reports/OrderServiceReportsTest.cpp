// The order and service reports over the golden books' January of orders and service receipts,
// entered through the order save and the service receipt save: every report compared whole with
// its golden file on both engines, then what a shop owner checks by hand (which orders a list
// holds, an item's pending quantity, the amounts with tax, a party found exactly) and what the
// two windows' Show opens.
#include "Golden.h"
#include "ReportWindowFixture.h"

#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"
#include "core/ui/WindowRegistry.h"
#include "reports/analysis/OrderServiceReports.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/window/CatalogueSelector.h"
#include "support/GoldenBooks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace ra = reports::analysis;
namespace gb = sdtest::golden;
using reportwin::frmOrderReport;
using reportwin::frmServiceReport;

namespace {

const QDate kJan1(2027, 1, 1), kJan31(2027, 1, 31), kFeb28(2027, 2, 28);

class OrderServiceReportsTest : public reportwintest::ReportWindowTest {
protected:
    void SetUp() override
    {
        reportwintest::ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ra::RegisterOrderServiceReports();
        gb::BuildOrdersAndServices(db());
    }
    // The request Show makes for an order report chosen under its group.
    static reports::ReportRequest order(const QString& key, const QString& tag, const QString& text = {}, const QString& id = "-1",
                                        const QDate& from = kJan1, const QDate& to = kJan31)
    {
        const QString caption = key.contains("Item") ? "Item wise" : tag == "SalesOrder" ? "Order DayBook Customer wise"
                                                                                          : "Order DayBook Supplier wise";
        const auto d = ra::DispatchOrder({key, caption, tag, from, to, text, id});
        EXPECT_TRUE(d.has_value());
        return d ? d->request : reports::ReportRequest();
    }
    static reports::ReportRequest service(const QString& key, const QString& listText = {}, int index = 0, qint64 id = 0,
                                          const QDate& from = kJan1, const QDate& to = kJan31)
    {
        const ra::ServiceDispatch d = ra::DispatchService({key, from, to, listText, index, id, false});
        EXPECT_TRUE(d.shown.has_value()) << d.refusal.toStdString();
        return d.shown ? d.shown->request : reports::ReportRequest();
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    qint64 idOf(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    // Column c of the rows above the first rule or "Total:" row.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, 3).startsWith(u'_') && t.text(r, 3) != "Total:" &&
                        !t.text(r, 10).startsWith(u'=') && !t.text(r, 0).startsWith(u'_');
             ++r)
            out << t.text(r, c);
        return out;
    }
    // The texts of the row whose column 3 reads "Total:".
    static QStringList totalRow(const reports::ReportTable& t)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 3) == "Total:" || t.text(r, 0) == "Total:") {
                QStringList out;
                for (int c = 0; c < t.columnCount(); ++c)
                    out << t.text(r, c);
                return out;
            }
        return {};
    }
};

}  // namespace

TEST_P(OrderServiceReportsTest, EveryReportMatchesItsGoldenFile)
{
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"order_customer_sales", order("Sales Order DayBook Detail Customer", "SalesOrder")},
        {"order_supplier_purchase", order("Purchase Order DayBook Detail Supplier", "PurchaseOrder")},
        {"order_customer_ravi",
         order("Sales Order DayBook Detail Customer", "SalesOrder", "RAVI KUMAR: MG ROAD - ", QString::number(gb::kRavi))},
        {"order_item_sales", order("Sales Order Item wise", "SalesOrder")},
        {"order_item_purchase", order("Purchase Order Item wise", "PurchaseOrder")},
        {"service_wise_all", service("Service Wise", "<ALL>")},
        {"service_salesman_raju", service("SalesMan Wise", "RAJU", 1, idOf("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'RAJU'"),
                                          kJan1, kFeb28)},
        {"service_party_dsouza", service("Party Wise", gb::kDSouza, 2, 0, kJan1, kFeb28)},
        {"service_consolidated_item", service("Service Consolidated Item", {}, -1, 0, kJan1, kFeb28)},
        {"service_consolidated", service("Service Consolidated", {}, -1, 0, kJan1, kFeb28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

TEST_P(OrderServiceReportsTest, AnOrderListHoldsOnlyItsKindsOrdersAndItsPartysWhenOneIsChosen)
{
    const struct {
        QString key, tag;
        QStringList kinds, parties;  // column 2 and the party column of each row
        int partyColumn;
    } cases[] = {
        {"Sales Order DayBook Detail Customer", "SalesOrder", {"SalesOrder", "SalesOrder", "SalesOrder"}, {"RAVI", "ANITHA", "RAVI"}, 5},
        {"Purchase Order DayBook Detail Supplier", "PurchaseOrder", {"PurchaseOrder"}, {"MEGA"}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const reports::ReportTable t = run(order(c.key, c.tag));
        EXPECT_EQ(column(t, 2), c.kinds);
        EXPECT_EQ(column(t, c.partyColumn), c.parties);
    }
    // The item list of purchase orders holds MEGA's lines alone, that of sales orders none of them.
    EXPECT_FALSE(column(run(order("Sales Order Item wise", "SalesOrder")), 6).contains("MEGA"));
    EXPECT_EQ(column(run(order("Purchase Order Item wise", "PurchaseOrder")), 6), QStringList({"", "MEGA", "", "", "MEGA", ""}));

    // RAVI chosen: his two orders (the cancelled one too), captioned after the node; a box of
    // blanks covers every party whatever id it still holds.
    const reports::ReportTable ravi =
        run(order("Sales Order DayBook Detail Customer", "SalesOrder", "RAVI KUMAR: MG ROAD - ", QString::number(gb::kRavi)));
    EXPECT_EQ(column(ravi, 5), QStringList({"RAVI", "RAVI"}));
    EXPECT_EQ(column(ravi, 7), QStringList({"Urgent", "Phone order"}));
    EXPECT_EQ(ravi.title, "Order DayBook Customer wise  From 01/Jan/2027 To 31/Jan/2027");
    const reports::ReportTable blanks =
        run(order("Sales Order DayBook Detail Customer", "SalesOrder", "   ", QString::number(gb::kRavi)));
    EXPECT_EQ(column(blanks, 5).size(), 3);
    EXPECT_EQ(blanks.title, "Sales Order DayBook Detail Customer 01/Jan/2027 To 31/Jan/2027");
}

TEST_P(OrderServiceReportsTest, AnItemsLinesComeUnderItsHeadingWithItsPendingQuantity)
{
    const reports::ReportTable t = run(order("Sales Order Item wise", "SalesOrder"));
    // tag, item name, pending, order number, party, quantity, balance.
    const QVector<QStringList> expected = {
        {"OpenHistory", "BATH SOAP 100G", "18", "", "", "", ""},
        {"OpenTrans", "", "", "1", "RAVI", "10.00", "10.00"},
        {"OpenTrans", "", "", "2", "ANITHA", "5.00", "5.00"},
        {"OpenTrans", "", "", "3", "RAVI", "3.00", "3.00"},
        {"", "", "", "", "", "18.00", "18.00"},
        // 0.5 then 1.5 pending: 0 after the first (half to even), 2 after the second.
        {"OpenHistory", "TEA DUST 250G", "2", "", "", "", ""},
        {"OpenTrans", "", "", "1", "RAVI", "0.50", "0.50"},
        {"OpenTrans", "", "", "2", "ANITHA", "1.50", "1.50"},
        {"", "", "", "", "", "2.00", "2.00"},
        {"", "", "", "", "", QString(73, '='), QString(73, '=')},
        {"", "Total:", "", "", "", "20.00", "20.00"},
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
    };
    ASSERT_EQ(t.rowCount(), expected.size() + 1) << t.toText().toStdString();
    for (int r = 1; r < t.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(QStringList({t.text(r, 0), t.text(r, 3), t.text(r, 4), t.text(r, 5), t.text(r, 6), t.text(r, 10), t.text(r, 12)}),
                  expected[r - 1]);
    }
    EXPECT_EQ(t.text(2, 7), "05/Jan/2027");
    EXPECT_EQ(t.text(1, 1), QString::number(gb::kSoap));
    EXPECT_EQ(t.kind, "ItemWiseOrderList");
    EXPECT_EQ(t.caption(3), "Item Name");
    EXPECT_EQ(t.column(3).width, 3800);  // a fifth of the view
    EXPECT_EQ(t.column(4).width, 0);

    // One item chosen: its lines alone, and the caption the family gives a chosen item.
    const reports::ReportTable tea = run(order("Sales Order Item wise", "SalesOrder", "TEA", QString::number(gb::kTea)));
    EXPECT_EQ(column(tea, 3), QStringList({"TEA DUST 250G", "", "", ""}));
    EXPECT_EQ(tea.title, "Sales Order Item wise  From 01/Jan/2027 To 31/Jan/2027");
}

TEST_P(OrderServiceReportsTest, APeriodWithoutOrdersLeavesAnEmptyGridAndANullAmountShowsNothingAdded)
{
    for (const char* key : {"Sales Order DayBook Detail Customer", "Sales Order Item wise"}) {
        SCOPED_TRACE(key);
        const reports::ReportTable t = run(order(key, "SalesOrder", {}, "-1", QDate(2026, 12, 1), QDate(2026, 12, 31)));
        EXPECT_EQ(t.rowCount(), 1);
        for (int c = 0; c < t.columnCount(); ++c)
            EXPECT_EQ(t.caption(c), "");
    }
    // Neither amount kept: 0 in the amount format, and nothing in the total.
    db().exec("UPDATE tblOrder SET BillAmt = NULL, BillAmount = NULL WHERE InvDate = ?", {QDate(2027, 1, 12)});
    const reports::ReportTable t = run(order("Sales Order DayBook Detail Customer", "SalesOrder"));
    const QStringList amounts = column(t, 10);
    ASSERT_EQ(amounts.size(), 3);
    EXPECT_EQ(amounts[1], "0.00");
    const double expected = amounts[0].toDouble() + amounts[2].toDouble();
    EXPECT_EQ(totalRow(t).value(10), QString::number(expected, 'f', 2));
    // Only one of the two kept (as older orders have it): the list reads the other.
    db().exec("UPDATE tblOrder SET BillAmount = NULL WHERE InvDate = ?", {QDate(2027, 1, 5)});
    EXPECT_EQ(column(run(order("Sales Order DayBook Detail Customer", "SalesOrder")), 10)[0], amounts[0]);
}

TEST_P(OrderServiceReportsTest, ServiceListsShowEachLineWithItsTax)
{
    const reports::ReportTable all = run(service("Service Wise", "<ALL>"));
    EXPECT_EQ(column(all, 7), QStringList({"224.72", "112.36"}));
    EXPECT_EQ(column(all, 5), QStringList({gb::kDSouza, "RAVI"}));
    EXPECT_EQ(totalRow(all).value(7), "337.08");
    QStringList captions;
    for (int c = 0; c < 8; ++c)
        captions << QString(all.column(c).align) + all.caption(c);
    EXPECT_EQ(captions.join('|'), "<|<|<|<VchNo|<VchDate|<Party|<Narration|>Amount");
    EXPECT_EQ(all.title, "SERVICE REPORT SERVICE WISE FROM 01-JAN-2027 TO 31-JAN-2027\r\n Service :<ALL>");

    // One service chosen: only its lines.
    const reports::ReportTable one = run(service("Service Wise", "INSTALL - INSTALLATION", 2, gb::kInstallation, kJan1, kFeb28));
    EXPECT_EQ(column(one, 7), QStringList({"112.36", "89.89"}));

    // The services of each receipt: the tax and cess of the inclusive line from its amount without tax.
    const reports::ReportTable items = run(service("Service Consolidated Item"));
    EXPECT_EQ(column(items, 9), QStringList({"24.00", "12.00"}));
    EXPECT_EQ(column(items, 8), QStringList({"0.72", "0.36"}));
    EXPECT_EQ(column(items, 10), QStringList({"224.72", "112.36"}));
    // Two lines of one service and narration are one row; the receipt's other service another.
    const reports::ReportTable feb = run(service("Service Consolidated Item", {}, -1, 0, QDate(2027, 2, 5), QDate(2027, 2, 5)));
    EXPECT_EQ(column(feb, 6), QStringList({"GENERAL SERVICING", "INSTALLATION"}));
    EXPECT_EQ(column(feb, 9), QStringList({"18.00", "9.60"}));
    EXPECT_EQ(column(feb, 10), QStringList({"168.54", "89.89"}));
}

TEST_P(OrderServiceReportsTest, PartyWiseFindsExactlyThatPartysReceipts)
{
    const qint64 first = idOf("SELECT MIN(VchId) FROM tblService WHERE Party = ?", {QString(gb::kDSouza)});
    const qint64 third = idOf("SELECT MAX(VchId) FROM tblService WHERE Party = ?", {QString(gb::kDSouza)});
    const reports::ReportTable t = run(service("Party Wise", gb::kDSouza, 2, 0, kJan1, kFeb28));
    const QString a = QString::number(first), b = QString::number(third);
    EXPECT_EQ(column(t, 1), QStringList({a, b, b, b}));
    EXPECT_EQ(column(t, 5), QStringList({"GENERAL SERVICING", "GENERAL SERVICING", "INSTALLATION", "GENERAL SERVICING"}));
    EXPECT_EQ(t.title, "SERVICE REPORT PARTY WISE FROM 01-JAN-2027 TO 28-FEB-2027\r\nD'Souza, K");
    // "<None>": no receipt.
    EXPECT_TRUE(column(run(service("Party Wise", "<None>", 0, 0, kJan1, kFeb28)), 1).isEmpty());
    // An empty list is refused with the report's own words; other keys show nothing.
    const struct {
        const char* key;
        const char* refusal;
    } refusals[] = {{"Party Wise", "Please select the Party"},
                    {"Service Wise", "Please select the Service type"},
                    {"SalesMan Wise", "Please select the SalesMan type"}};
    for (const auto& c : refusals) {
        const ra::ServiceDispatch d = ra::DispatchService({c.key, kJan1, kJan31, "", 0, 0, false});
        EXPECT_FALSE(d.shown);
        EXPECT_EQ(d.refusal, c.refusal);
    }
    EXPECT_FALSE(ra::DispatchService({"Ledger Reports", kJan1, kJan31, "x", 0, 0, false}).shown);

    // The receipts one row each: the 3-line receipt once.
    const reports::ReportTable receipts = run(service("Service Consolidated", {}, -1, 0, kJan1, kFeb28));
    EXPECT_EQ(column(receipts, 1).count(b), 1);
    EXPECT_EQ(column(receipts, 1).size(), 4);
    EXPECT_EQ(receipts.caption(8), "CessOnSt");
}

TEST_P(OrderServiceReportsTest, InclusiveReceiptsTotalWhatWasEnteredInBothServiceLists)
{
    // Receipts entered with their tax in them (12 % and 3 % of it), amounts whose parts rounded
    // apart came a cent off: both lists total what the customers paid.
    const QDate mar3(2027, 3, 3), mar1(2027, 3, 1), mar31(2027, 3, 31);
    for (const char* amount : {"11", "14", "36", "39", "42.00"})
        gb::SaveServiceReceipt(db(), mar3, QStringLiteral("RAVI"), true, {{gb::kServicing, amount, "Visit"}}, QStringLiteral("RAJU"));
    const reports::ReportTable lines = run(service("Service Wise", "<ALL>", 0, 0, mar1, mar31));
    EXPECT_EQ(column(lines, 7), QStringList({"11.00", "14.00", "36.00", "39.00", "42.00"}));
    EXPECT_EQ(totalRow(lines).value(7), "142.00");
    const reports::ReportTable receipts = run(service("Service Consolidated", {}, -1, 0, mar1, mar31));
    EXPECT_EQ(column(receipts, 9), QStringList({"11.00", "14.00", "36.00", "39.00", "42.00"}));
    EXPECT_EQ(totalRow(receipts).value(9), "142.00");
}

TEST_P(OrderServiceReportsTest, ARowOpensItsOrderOrItsReceipt)
{
    QVector<sd::OpenRequest> asked;
    for (const char* cls : {"frmOrder", "frmService"})
        sd::registerWindow(QLatin1String(cls), [&asked](const sd::OpenRequest& r) -> QWidget* {
            asked << r;
            return nullptr;
        });
    const qint64 mega = idOf("SELECT InvId FROM tblOrder WHERE VchType = 'PurchaseOrder'");
    const qint64 receipt = idOf("SELECT MIN(VchId) FROM tblService");
    const struct {
        reports::ReportRequest request;
        int row;
        QString cls, vchType;
        qint64 id;
    } cases[] = {
        {order("Purchase Order DayBook Detail Supplier", "PurchaseOrder"), 1, "frmOrder", "PurchaseOrder", mega},
        {order("Purchase Order Item wise", "PurchaseOrder"), 2, "frmOrder", "PurchaseOrder", mega},
        {service("Service Wise", "<ALL>"), 1, "frmService", "", receipt},
        {service("Service Consolidated"), 1, "frmService", "", receipt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.kind.toStdString());
        asked.clear();
        const reports::ReportTable t = run(c.request);
        const reports::ReportDefinition* def = reports::FindReport(c.request.kind);
        ASSERT_TRUE(def && def->drillDown);
        EXPECT_TRUE(def->drillDown(t, c.row, c.request));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].windowClass, c.cls);
        EXPECT_EQ(asked[0].id, c.id);
        EXPECT_TRUE(asked[0].editMode);
        if (!c.vchType.isEmpty())
            EXPECT_EQ(asked[0].vchType, c.vchType);
    }
}

namespace {

// The two windows as a user meets them: the period of January, Show with F6.
class OrderServiceShowTest : public OrderServiceReportsTest {
protected:
    template <class Window>
    Window* window()
    {
        auto* w = selector<Window>();
        w->dtpFrom->setDate(kJan1);
        w->dtpTo->setDate(kJan31);
        return w;
    }
    void press(reportwin::CatalogueSelector* w, const QString& key)
    {
        ASSERT_TRUE(w->selectKey(key)) << key.toStdString();
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    reportwin::frmReportsDisplay* only(const QList<reportwin::frmReportsDisplay*>& shown)
    {
        EXPECT_EQ(shown.size(), 1);
        return shown.isEmpty() ? nullptr : shown.first();
    }
};

}  // namespace

TEST_P(OrderServiceShowTest, EachShowOfTheOrderWindowOpensADisplayOfItsOwn)
{
    auto* w = window<frmOrderReport>();
    // An order saved after the window opened shows its amount.
    const qint64 late = gb::SaveOrder(db(), "SalesOrder", QDate(2027, 1, 25), gb::kAnitha, {{gb::kRice, "2", "240"}});
    const QString amount = db().scalar("SELECT BillAmt FROM tblOrder WHERE InvId = ?", {late}).toString();
    press(w, "Sales Order DayBook Detail Customer");
    reportwin::frmReportsDisplay* first = only(displays());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Sales Order DayBook Detail Customer 01/Jan/2027 To 31/Jan/2027");
    const reports::ReportTable* t = first->table();
    ASSERT_TRUE(t);
    EXPECT_EQ(column(*t, 10).last(), QString::number(amount.toDouble(), 'f', 2));
    press(w, "Purchase Order Item wise");
    EXPECT_EQ(displays().size(), 2);
    // A root has no kind of orders: nothing opens and nothing is said.
    press(w, "Sales Order Reports");
    EXPECT_EQ(displays().size(), 2);
    // A month without orders: an empty grid of its own, and no message.
    w->dtpFrom->setDate(QDate(2026, 12, 1));
    w->dtpTo->setDate(QDate(2026, 12, 31));
    const size_t told = msgs().messages.size();
    press(w, "Sales Order Item wise");
    EXPECT_EQ(displays().size(), 3);
    EXPECT_EQ(msgs().messages.size(), told) << msgs().last().toStdString();
}

TEST_P(OrderServiceShowTest, TheServiceWindowPrintsTheListsAndShowsTheReceiptsOnTheGrid)
{
    auto* w = window<frmServiceReport>();
    std::optional<sd::bandedview::BandedViewJob> job;
    const auto previous = sd::bandedview::setHandler([&job](const sd::bandedview::BandedViewJob& j) {
        job = j;
        return true;
    });
    ASSERT_TRUE(w->selectKey("Service Wise"));
    w->cboVchType->setCurrentIndex(0);  // "<ALL>"
    w->optPainPaper->setChecked(true);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    ASSERT_TRUE(job);
    const QString printed = reports::BandedReportText(job->report, reports::LayoutBandedReport(job->report, job->rows())).join('\n');
    for (const char* seen : {"SERVICE REPORT SERVICE WISE FROM 01-JAN-2027 TO 31-JAN-2027", "Narration", "224.72", "112.36", "337.08"})
        EXPECT_TRUE(printed.contains(seen)) << seen << "\n" << printed.toStdString();
    EXPECT_TRUE(displays().isEmpty());

    // The services of each receipt print with their tax.
    job.reset();
    press(w, "Service Consolidated Item");
    ASSERT_TRUE(job);
    const QString services = reports::BandedReportText(job->report, reports::LayoutBandedReport(job->report, job->rows())).join('\n');
    for (const char* seen : {"24.00", "0.72", "12.00", "0.36", "337.08"})
        EXPECT_TRUE(services.contains(seen)) << seen << "\n" << services.toStdString();

    // The receipts one row each go to the grid, Plain Paper or not.
    job.reset();
    press(w, "Service Consolidated");
    sd::bandedview::setHandler(previous);
    EXPECT_FALSE(job);
    reportwin::frmReportsDisplay* d = only(displays());
    ASSERT_TRUE(d && d->table());
    EXPECT_EQ(d->objectName(), "frmAccDisplay");
    EXPECT_EQ(column(*d->table(), 5), QStringList({gb::kDSouza, "RAVI"}));

    // A list left empty is refused and takes the focus.
    w->optExcel->setChecked(true);
    ASSERT_TRUE(w->selectKey("Party Wise"));
    w->cboVchType->addItem("");
    w->cboVchType->setCurrentIndex(w->cboVchType->count() - 1);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    EXPECT_EQ(msgs().last(), "Please select the Party");
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->cboVchType; }, 10000));
}

SD_DB_TEST_SUITE(OrderServiceReportsTest);
SD_DB_TEST_SUITE(OrderServiceShowTest);
