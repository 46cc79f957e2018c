// The purchase reports over the golden books' July of purchases: every report of the purchase
// window compared whole with its golden file on both engines, and the filters, balances and
// printed forms a shop owner would check by hand.
#include "Golden.h"

#include "companydb/steps/Steps.h"
#include "core/Settings.h"
#include "core/reports/BandedReport.h"
#include "reports/accounts/DrillDown.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/purchase/PurchaseReports.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace rp = reports::purchase;
namespace rs = reports::sales;
namespace gb = sdtest::golden;

namespace {

class PurchaseReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rp::RegisterPurchaseReports();
        gb::BuildPurchases(db());
    }
    static reports::ReportRequest july(const char* key, QVariantMap options = {}, QStringList types = {})
    {
        reports::ReportRequest r;
        r.kind = rp::KindOf(QLatin1String(key));
        r.from = QDate(2026, 7, 1);
        r.to = QDate(2026, 7, 31);
        r.options = std::move(options);
        r.vchTypes.names = std::move(types);
        return r;
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // The texts of a column in the report's rows above its totals.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    // The printed form's rows as the banded report reads them, and its heading.
    std::pair<reports::BandedReport, reports::ReportTable> paper(const reports::ReportRequest& r)
    {
        const auto form = rp::PaperOf(db(), r);
        if (!form)
            return {};
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(form->report);
        if (!report)
            return {};
        if (reports::BandControl* h = report->control("lblHeading"); h && !form->heading.isEmpty())
            h->caption = form->heading;
        if (form->hideDetail)
            std::erase_if(report->bands, [](const reports::Band& b) { return b.kind == reports::Band::Detail; });
        if (form->adjust)
            form->adjust(*report);
        return {*report, reports::FillBandedReport(db(), *report, form->query)};
    }
    static QString printed(const std::pair<reports::BandedReport, reports::ReportTable>& p)
    {
        return reports::BandedReportText(p.first, reports::LayoutBandedReport(p.first, p.second)).join(u'\n');
    }
};

}  // namespace

TEST_P(PurchaseReportsTest, EveryReportOfJulyMatchesItsGoldenFile)
{
    const auto supplier = [] {
        auto r = july(rp::kDetailSupplier, {{rs::kOptBoxText, "MEGA - "}});
        r.ids = {gb::kMega};
        return r;
    };
    const auto item = [] {
        auto r = july(rp::kItemWise, {{rs::kOptBoxText, "OIL"}});
        r.ids = {gb::kOil};
        return r;
    };
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"purchase_daybook", july(rp::kDayBook)},
        {"purchase_daybook_stockdate", july(rp::kDayBook, {{rp::kOptStockDate, true}})},
        {"purchase_tax_mode", july(rp::kTaxModeDayBook, {{rs::kOptTaxModeText, "<ALL>"}})},
        {"purchase_vat", july(rp::kVatPurchase)},
        {"purchase_top_supplier", july(rp::kTopSupplier)},
        {"purchase_bills", july(rp::kBills)},
        {"purchase_detail", july(rp::kDetail)},
        {"purchase_detail_supplier", supplier()},
        {"purchase_detail_category", july(rp::kDetailCategory)},
        {"purchase_detail_tax", july(rp::kDetailTax, {{rs::kOptTaxModeText, "<ALL>"}, {rp::kOptTaxPercentText, "0"}})},
        {"purchase_tax_statement", july(rp::kTaxStatement, {{rs::kOptTaxModeText, "<ALL>"}, {rp::kOptTaxPercentText, "0"}})},
        {"purchase_tnvat", july(rp::kTamilNadu)},
        {"purchase_mhvat", july(rp::kMaharashtra)},
        {"purchase_karnataka", july(rp::kKarnataka)},
        {"purchase_category_wise", july(rp::kCategoryWise)},
        {"purchase_category_summary", july(rp::kCategorySummary)},
        {"purchase_category_detail", july(rp::kCategoryDetail)},
        {"purchase_maker_summary", july(rp::kMakerSummary)},
        {"purchase_maker_detail", july(rp::kMakerDetail)},
        {"purchase_item_wise", item()},
        {"purchase_item_batch", july(rp::kItemBatch)},
        {"purchase_item_list", july(rp::kItemList)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

// Voucher types, tax modes, VAT and the rate narrow the bills by bound values; a quote in a tax
// mode is a value, not SQL.
TEST_P(PurchaseReportsTest, FiltersNarrowTheBillsByTheirBoundValues)
{
    // July's bills by id: 4 MT-140 VAT (5 % and 12 % lines), 5 Local Purchase VAT ExDuty, 6 CST,
    // 7 Purchase Credit, 8 DAILY, 9 billed 30-Jul and taken into stock in August.
    const struct {
        const char* what;
        reports::ReportRequest request;
        QStringList bills;
    } cases[] = {
        {"every bill by bill date", july(rp::kDayBook), {"4", "5", "6", "8", "7", "9"}},
        {"one type", july(rp::kDayBook, {}, {"Local Purchase"}), {"5"}},
        {"a type no bill has", july(rp::kDayBook, {}, {"All"}), {}},
        {"by stock date", july(rp::kDayBook, {{rp::kOptStockDate, true}}), {"4", "5", "6", "8", "7"}},
        {"tax mode CST", july(rp::kTaxModeDayBook, {{rs::kOptTaxMode, "CST"}}), {"6"}},
        {"no such tax mode", july(rp::kTaxModeDayBook, {{rs::kOptTaxMode, "O'SEAS"}}), {}},
        {"VAT and VAT ExDuty only", july(rp::kVatPurchase), {"4", "5", "8", "7", "9"}},
        {"bills with a line at 12 %", july(rp::kDetailTax, {{rp::kOptTaxPercent, 12.0}}), {"4", "5", "9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(column(run(c.request), 1).join(u',').toStdString(), c.bills.join(u',').toStdString());
    }
}

// A ticked type narrows the reports that read the lines too: its values are bound before the
// period's, as their conditions are written.
TEST_P(PurchaseReportsTest, ATickedTypeNarrowsTheLineReports)
{
    for (const char* kind : {rp::kDetail, rp::kCategoryWise, rp::kTaxStatement}) {
        SCOPED_TRACE(kind);
        const QString all = run(july(kind)).toText();
        const QString local = run(july(kind, {}, {"Local Purchase"})).toText();
        EXPECT_TRUE(all.contains("DAL")) << all.toStdString();
        EXPECT_TRUE(local.contains("OIL")) << local.toStdString();
        EXPECT_FALSE(local.contains("DAL")) << local.toStdString();
    }
}

// The day book by tax rate lists a bill once, its lines of the rate summed in one row.
TEST_P(PurchaseReportsTest, TheTaxRateDayBookSumsTheRatesLinesOfABill)
{
    const reports::ReportTable t = run(july(rp::kDetailTax, {{rp::kOptTaxPercent, 12.0},
                                                             {rs::kOptTaxModeText, "VAT"},
                                                             {rp::kOptTaxPercentText, "12"}}));
    EXPECT_TRUE(t.title.endsWith(" TAXTYPE : 12")) << t.title.toStdString();
    ASSERT_GE(t.rowCount(), 2);
    EXPECT_EQ(t.text(1, 1), "4");
    EXPECT_EQ(t.text(1, 14), "14.00") << "10 and 4 oil at 12 %";
    EXPECT_EQ(t.text(1, 15), "12.00");
    EXPECT_NE(t.text(2, 1), "4") << "the bill once";
}

// In one supplier's bills a click on a bill's first line shows or hides the bill's other lines,
// and opens the bill only on the last bill of the list.
TEST_P(PurchaseReportsTest, ASuppliersBillRowTogglesItsLines)
{
    auto r = july(rp::kDetailSupplier);
    r.ids = {gb::kMega};
    const reports::ReportTable t = run(r);
    ASSERT_EQ(t.text(1, 1), "4");
    const auto first = reports::accounts::ToggledRows(t, 1, r.kind);
    EXPECT_EQ(first.rows, (std::vector<int>{2, 3})) << "the bill's other two lines";
    EXPECT_FALSE(first.goOn);
    ASSERT_EQ(t.text(4, 1), "9");
    EXPECT_TRUE(reports::accounts::ToggledRows(t, 4, r.kind).rows.empty());
    r.ids = {0};
    EXPECT_EQ(run(r).rowCount(), 1) << "no supplier chosen: no bills";
}

// The printed forms: the tax statement heads the start date's month and its summary prints the
// rate totals only; the top suppliers print their purchases under "Amount" and their balances,
// none for a supplier never posted, with the purchases totalled.
TEST_P(PurchaseReportsTest, PrintedFormsCarryTheirHeadingsAndTotals)
{
    auto statement = july(rp::kTaxStatement);
    statement.from = QDate(2027, 2, 3);
    statement.to = QDate(2027, 3, 31);
    const QString detail = printed(paper(statement));
    EXPECT_TRUE(detail.contains("PURCHASE TAX STATEMENT FOR THE MONTH OF  February.  2027")) << detail.toStdString();
    const QString rates = printed(paper(july(rp::kTaxStatement, {{rs::kOptSummary, true}})));
    const QString items = printed(paper(july(rp::kTaxStatement)));
    EXPECT_TRUE(items.contains("SUNFLOWER OIL 1L")) << items.toStdString();
    EXPECT_FALSE(rates.contains("SUNFLOWER OIL 1L")) << rates.toStdString();
    EXPECT_TRUE(rates.contains("12")) << rates.toStdString();

    const auto top = paper(july(rp::kTopSupplier));
    const QString text = printed(top);
    for (const char* seen : {"Last Purch", "Balance", "2992.00", "11062.00", "5136.60"})
        EXPECT_TRUE(text.contains(seen)) << seen << "\n" << text.toStdString();
    int amount = -1, supplier = -1;
    for (int c = 0; c < top.second.columnCount(); ++c) {
        if (top.second.caption(c) == "Amount") amount = c;
        if (top.second.caption(c) == "Supplier") supplier = c;
    }
    ASSERT_GE(amount, 0);
    for (int r = 1; r < top.second.rowCount(); ++r)
        if (top.second.text(r, supplier).startsWith("DAILY"))
            EXPECT_EQ(top.second.text(r, amount), "") << "a supplier never posted has no balance";
}

// The printed details head the freight column with ledger 41's alias, or the ledger the setting
// names; a setting naming no ledger leaves it empty.
TEST_P(PurchaseReportsTest, TheFreightHeadingFollowsTheFreightLedgerSetting)
{
    const QString alias = db().scalar("SELECT LAliasName FROM tblLedger WHERE LID = 41").toString();
    ASSERT_FALSE(alias.isEmpty());
    EXPECT_EQ(rp::FreightCaption(db()), alias.left(15));
    const auto form = [this] {
        const auto p = paper(july(rp::kDetail));
        reports::BandedReport b = p.first;
        const reports::BandControl* c = b.control("lblFreight");
        return c ? c->caption : QStringLiteral("<none>");
    };
    EXPECT_EQ(form(), alias.left(15));
    mdlMain::WriteAppSetting(db(), "FreightLedger", QString::number(gb::kMega));
    EXPECT_EQ(form(), "MEGA");
    mdlMain::WriteAppSetting(db(), "FreightLedger", "9999");
    EXPECT_EQ(form(), "");
}

SD_DB_TEST_SUITE(PurchaseReportsTest);

// Within a rate the items come by name without regard to case, whatever their ids: two items
// bought at one rate in July are named here so that neither the ids' order nor a case-sensitive
// one agrees.
TEST_P(PurchaseReportsTest, TaxStatementListsARatesItemsByName)
{
    const auto pair = db().rows("SELECT pi.TaxPer, MIN(pi.ItemId), MAX(pi.ItemId) FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = "
                                "pi.InvID WHERE p.InvDate BETWEEN ? AND ? GROUP BY pi.TaxPer HAVING COUNT(DISTINCT pi.ItemId) = 2",
                                {QDate(2026, 7, 1), QDate(2026, 7, 31)});
    ASSERT_FALSE(pair.isEmpty()) << "no rate with two items bought in July";
    const qint64 first = pair[0].value(1).toLongLong(), second = pair[0].value(2).toLongLong();
    const auto code = [&](qint64 id) { return db().scalar("SELECT ItemCode FROM tblItemMaster WHERE ItemID = ?", {id}).toString(); };
    struct Case {
        const char* firstName;
        const char* secondName;
        bool firstComesFirst;
    };
    for (const Case& c : {Case{"zinc oxide", "Apple jam", false}, Case{"apple jam", "Banana chips", true}}) {
        db().exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = ?", {QString::fromLatin1(c.firstName), first});
        db().exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = ?", {QString::fromLatin1(c.secondName), second});
        QStringList codes = column(run(july(rp::kTaxStatement)), 5);
        codes.removeIf([&](const QString& s) { return s != code(first) && s != code(second); });
        codes.removeDuplicates();
        const QStringList expected = c.firstComesFirst ? QStringList{code(first), code(second)} : QStringList{code(second), code(first)};
        EXPECT_EQ(codes.join(u',').toStdString(), expected.join(u',').toStdString()) << c.firstName << " / " << c.secondName;
    }
}

// The statement's rows are an item's lines of one price, rate, cess, taxable value, tax and net
// amount summed: a second line like another adds to its quantity, taxable value and tax but
// not to the net amount it is listed under; a line with no tax shows a tax of 0.00; a line of an
// item no longer in the item master is left out, and a rate only such lines used is not listed.
TEST_P(PurchaseReportsTest, TaxStatementSumsLikeLinesAndLeavesOutItemsGone)
{
    const sd::Params month{QDate(2026, 7, 1), QDate(2026, 7, 31)};
    const QString copy = QStringLiteral(
        "INSERT INTO tblPurchaseItem (GuidPurchItem, SLNO, InvID, ItemId, Qty, Prate, TaxPer, TaxAmount, ItaxableAmount, NetAmount, "
        "iCessOnTax) SELECT ?, SLNO + 100, InvID, %1, Qty, Prate, %2, TaxAmount, ItaxableAmount, NetAmount, iCessOnTax FROM "
        "tblPurchaseItem WHERE ItemId = 701 AND InvID IN (SELECT InvId FROM tblPurchase WHERE InvDate BETWEEN ? AND ?)");
    db().exec(copy.arg(QStringLiteral("999999"), QStringLiteral("18")), {QStringLiteral("item gone"), month[0], month[1]});
    db().exec(copy.arg(QStringLiteral("ItemId"), QStringLiteral("TaxPer")), {QStringLiteral("soap again"), month[0], month[1]});
    db().exec("UPDATE tblPurchaseItem SET TaxAmount = NULL WHERE ItemId = 705 AND Prate = 52");

    const reports::ReportTable t = run(july(rp::kTaxStatement));
    QStringList rows;
    for (int r = 1; r < t.rowCount() && !t.text(r, 0).startsWith(u'_'); ++r)
        rows << QStringList{t.text(r, 3), t.text(r, 4), t.text(r, 6), t.text(r, 7), t.text(r, 10), t.text(r, 11), t.text(r, 12)}.join(u'|');
    const QStringList expected = {
        "0||0.00|0.00|0.00|0.00|0.00",
        "5|TEA DUST 250G|2.00|80.00|160.00|8.00|168.00",
        "5|TEA DUST 250G|3.00|80.00|240.00|12.00|252.00",
        "5|TOOR DAL 1KG|20.00|50.00|1000.00|50.00|1050.00",
        "5|TOOR DAL 1KG|10.00|52.00|520.00|0.00|546.00",
        "12|BATH SOAP 100G|48.00|20.00|960.00|115.20|537.60",
        "12|SUNFLOWER OIL 1L|2.00|100.00|200.00|24.00|224.00",
        "12|SUNFLOWER OIL 1L|4.00|100.00|400.00|48.00|448.00",
        "12|SUNFLOWER OIL 1L|10.00|100.00|1000.00|120.00|1120.00",
        "12|SUNFLOWER OIL 1L|5.00|110.00|550.00|66.00|616.00",
    };
    EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}
