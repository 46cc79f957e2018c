// A report over the golden books, compared whole with its golden file on both engines: the
// sales bills (cancelled and quotation among them) with their lines, dates and amounts as the
// grid shows them.
#include "Golden.h"

#include "books/engine/BooksCheck.h"

#include "reports/engine/GridOps.h"
#include "reports/engine/ReportRegistry.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace {

class GoldenBooksReportTest : public sdtest::DbTest {};

}  // namespace

TEST_P(GoldenBooksReportTest, SalesBillsWithTheirLinesReadTheSameOnBothEngines)
{
    sdtest::golden::Build(db());
    reports::ReportQuery q;
    q.sql = "SELECT 'OpenTrans' AS \"opentype\", InvId AS \"InvID\", VchType AS \"vchtype\", InvDate AS \"InvDate\", InvNo AS "
            "\"InvNo\", Party AS \"Party\", MOP AS \"MOP\", BillAmt AS \"BillAmt\", cancelled AS \"Cancelled\" FROM tblSales "
            "WHERE InvDate BETWEEN ? AND ? ORDER BY InvDate, InvId";
    q.params = {QDate(2026, 4, 1), QDate(2026, 6, 30)};
    reports::ChildQuery lines;
    lines.sql = "SELECT s.InvID AS \"Bill\", s.slno AS \"Line\", i.ItemName AS \"Item\", s.Qty AS \"Qty\", s.Rate AS \"Rate\" "
                "FROM tblSalesItem s JOIN tblItemMaster i ON i.ItemID = s.ItemID ORDER BY s.InvID, s.slno";
    lines.parentColumns = {"InvID"};
    lines.childColumns = {"Bill"};
    q.child = lines;
    reports::FillRequest r;
    r.title = "Sales bills\nFrom 01-Apr-2026 To 30-Jun-2026";
    r.kind = "GOLDEN SALES BILLS";
    const reports::FillResult out = reports::FillExcelReport(db(), q, r);
    ASSERT_TRUE(out.ok);
    reports::ReportTable t = out.table;
    reports::MangeColumnWidth(t, false, {0, 0, 0});
    reports::SumupCols(t, 1, {7, 12});
    EXPECT_TRUE(reportstest::MatchesGolden("golden_books_sales_bills", t.toText()));
}

// The golden books' cancelled bill is cancelled as the program cancels one: it keeps its number,
// keeps its line, and none of its postings stands in a ledger a report reads.
TEST_P(GoldenBooksReportTest, TheCancelledBillStandsInNoLedger)
{
    sdtest::golden::Build(db());
    const auto bill = db().first("SELECT InvId, VchType FROM tblSales WHERE cancelled <> 0");
    ASSERT_TRUE(bill);
    const QString id = QString::number(bill->id("InvId"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE TrType = ? AND Particulars = ?", {bill->text("VchType"), id})
                  .toInt(),
              0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {bill->id("InvId")}).toInt(), 1);
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
}

SD_DB_TEST_SUITE(GoldenBooksReportTest);
