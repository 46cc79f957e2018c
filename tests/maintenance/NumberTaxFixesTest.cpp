// The console's number, tax, price-list and settings fixes on books entered through the saves:
// vouchers numbered afresh with their postings, bill numbers, dates and figures mended, item tax
// rates and inclusion changed, the MRP price list made, settings made anew.
#include "books/engine/AccountsVoucher.h"
#include "books/engine/BooksCheck.h"
#include "companydb/ModelCompany.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "maintenance/engine/NumberTaxFixes.h"
#include "sales/engine/SalesCalc.h"
#include "stock/engine/StockJournalVoucher.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

namespace {

namespace golden = sdtest::golden;
using maintenance::NumberFix;

// Runs the console's renumbering, tax, price-list and settings fixes on vouchers and items stored
// through the ordinary saves, then reads the tables back. Helpers turn the state into short
// strings, numbers() for bills and narrations() for their postings, so one comparison covers
// several rows. Most tests break or prepare some rows with plain SQL, run a fix and check both
// what changed and what had to stay. The base fixture's backups_ and backupFails_ show whether a
// backup was asked for and let it fail. Steps within a test build on one another, so their order
// matters.
class NumberTaxFixesTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The application date lies after the dates of the vouchers saved in these tests, which
        // fall in June and July 2026.
        AppState.gdtAppDate = QDate(2026, 7, 31);
        // SOAP sells at 25 with 5 % tax; the tax and price-list tests expect these figures.
        golden::SaveItem(db(), golden::kSoap, "SOAP", "Soap", 20, 25, 5);
    }
    // Saves a bill for two SOAP and returns its InvId. Type 1 gives a sale and 12 a petty sale,
    // which is numbered in a series of its own.
    qint64 bill(const QDate& day, int type = 1, bool cancelled = false)
    {
        golden::DeskBill b;
        b.type = type;
        b.day = day;
        b.lines = {{"SOAP", "2"}};
        b.cancelled = cancelled;
        return golden::SaveDeskBill(db(), b);
    }
    // Each bill's number, and its running number when asked, in the order of the ids given.
    std::string numbers(const QVector<qint64>& ids, bool autoNums = false)
    {
        QStringList out;
        for (qint64 id : ids) {
            const auto r = db().first("SELECT InvNo, AutoNum FROM tblSales WHERE InvId = ?", {id});
            // An id without a row shows as "?", so a lost bill fails the comparison instead of
            // shortening it.
            out << (r ? r->text(0) + (autoNums ? "#" + r->text(1) : QString()) : QStringLiteral("?"));
        }
        return out.join(' ').toStdString();
    }
    // The narrations of a voucher's postings.
    std::string narrations(const QString& kind, qint64 id)
    {
        // DISTINCT folds the postings of one voucher together: a single number means they all
        // agree, while a posting left behind would show as a second one, such as "1,B104".
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT DISTINCT Narration FROM tblVoucher WHERE TrType = ? AND Particulars = ? "
                                          "ORDER BY Narration",
                                          {kind, QString::number(id)}))
            out << r.text(0);
        return out.join(',').toStdString();
    }
    maintenance::RepairResult reindex(const QString& kind, const QString& start, const QString& prefix)
    {
        return maintenance::ReindexVoucherNumbers(db(), {kind, start, prefix});
    }
};
SD_DB_TEST_SUITE(NumberTaxFixesTest);

TEST_P(NumberTaxFixesTest, ReindexNumbersSalesInDateOrderWithTheirPostings)
{
    // Saved out of date order, so that running numbers and dates disagree.
    const qint64 b9 = bill({2026, 7, 9}), b3 = bill({2026, 7, 3}), b4 = bill({2026, 7, 4}), b3b = bill({2026, 7, 3});
    // It is dated between the live bills and holds number 5, so a renumbering that took it in
    // would shift the bill of 9 July.
    const qint64 cancelled = bill({2026, 7, 5}, 1, true);
    const qint64 petty = bill({2026, 7, 2}, 12);
    const QVector<qint64> ids = {b9, b3, b4, b3b, cancelled};
    const std::string before = numbers(ids);
    const std::string pettyBefore = numbers({petty});
    ASSERT_EQ(before, "1 2 3 4 5");

    // A kind typed that is no kind, and a backup that cannot be made: nothing changes.
    maintenance::RepairResult r = reindex("Sales ", "1", "A");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(backups_, 0);
    // The failure text must come back in the result, and the renumbering must not start without
    // its backup.
    backupFails_ = "the backup disk is full";
    r = reindex("Sales", "1", "A");
    EXPECT_TRUE(r.error.contains("the backup disk is full")) << r.error.toStdString();
    EXPECT_EQ(numbers(ids), before);
    backupFails_.clear();
    // Cancel pressed once the bills have their provisional numbers.
    r = maintenance::ReindexVoucherNumbers(db(), {"Sales", "1", "A"}, [](int done, int) { return done < 3; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(numbers(ids), before);
    EXPECT_TRUE(db().scalar("SELECT ReindexedBillNos FROM tblSales WHERE InvId = ?", {b9}).isNull());

    r = reindex("Sales", "101", "B");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // By date the order is b3, b3b, b4, b9, with the lower id first on 3 July, so they get B101 to
    // B104. The cancelled bill keeps 5.
    EXPECT_EQ(numbers(ids), "B104 B101 B103 B102 5");
    EXPECT_EQ(numbers({petty}), pettyBefore);
    // The old number is appended behind a comma, so a first renumbering of bill 4 leaves ",4".
    EXPECT_EQ(db().scalar("SELECT ReindexedBillNos FROM tblSales WHERE InvId = ?", {b3b}).toString(), ",4");
    EXPECT_TRUE(db().scalar("SELECT ReindexedBillNos FROM tblSales WHERE InvId = ?", {cancelled}).isNull());
    EXPECT_EQ(narrations("Sales", b9), "B104");
    EXPECT_EQ(narrations("Sales", b3), "B101");
    // The failed backup, the cancelled run and the finished run each asked for one; the unknown
    // kind did not.
    EXPECT_EQ(backups_, 3);
    EXPECT_TRUE(r.backup.endsWith("TESTCO-before.zip"));
    // The cancelled and failed runs leave no such log row, so the finished one is the only one.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE OldData = 'Reindex Vch Nos Sales'").toInt(), 1);
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();
}

TEST_P(NumberTaxFixesTest, ReindexStartNumbersPrefixesAndTakenNumbers)
{
    const qint64 b9 = bill({2026, 7, 9}), b3 = bill({2026, 7, 3}), b4 = bill({2026, 7, 4}), b3b = bill({2026, 7, 3});
    const qint64 cancelled = bill({2026, 7, 5}, 1, true);
    const QVector<qint64> ids = {b9, b3, b4, b3b, cancelled};
    struct Case {
        const char* start;
        const char* prefix;
        const char* after;  // numbers#running numbers of the bills saved on 9, 3, 4 and 3 July and the cancelled one
        // This bill is the one to follow, because in the case starting at 3 it is the one that
        // cannot have its new number.
        const char* posted;  // the 4-July bill's postings' narration
    };
    // Each case renumbers what the one before left.
    const Case cases[] = {
        {"x", "", "3#3 0#0 2#2 1#1 5#5", "2"},             // no number starts at 0
        {"1", "", "4#4 1#1 3#3 2#2 5#5", "3"},             // each new number another's old one
        {" 7.9 ", "Z", "Z10#10 Z7#7 Z9#9 Z8#8 5#5", "Z9"},  // the whole part, blanks around it
        // 5 is the cancelled bill's: the 4-July bill keeps Z9 and the others go on.
        {"3", "", "6#6 3#3 Z9#9 4#4 5#5", "Z9"},
        {"32766", "", "32769#32769 32766#32766 32768#32768 32767#32767 5#5", "32768"},  // past a 16-bit counter
        {"4000000000", "N", "N4000000003#4000000003 N4000000000#4000000000 N4000000002#4000000002 "
                            "N4000000001#4000000001 5#5", "N4000000002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const maintenance::RepairResult r = reindex("Sales", c.start, c.prefix);
        // An assertion and not an expectation, since the next case starts from the numbers this
        // one leaves.
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(numbers(ids, true), c.after);
        EXPECT_EQ(narrations("Sales", b4), c.posted);
    }
    // One entry for each change, in order: 3 to 2, 2 to 3, 3 to Z9, Z9 to 32768, and 32768 to the
    // N number. The case starting at 3 left the bill at Z9, so it adds nothing.
    EXPECT_EQ(db().scalar("SELECT ReindexedBillNos FROM tblSales WHERE InvId = ?", {b4}).toString(), ",3,2,3,Z9,32768");
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();
}

TEST_P(NumberTaxFixesTest, ReindexCashAndStockVouchersWithoutPrefix)
{
    golden::SaveLedger(db(), golden::kRavi, "RAVI", "RAVI", 10, 0, "Dr");
    golden::SaveLedger(db(), golden::kAnitha, "ANITHA", "ANITHA", 10, 0, "Dr");
    // The later receipt is saved first and so holds number 1, while the one of 10 June holds 2;
    // renumbering by date has to swap their order.
    golden::SaveAccountsVoucher(db(), "Receipt", {2026, 6, 20}, 3, books::kDr, {{golden::kRavi, "100"}});
    golden::SaveAccountsVoucher(db(), "Receipt", {2026, 6, 10}, 3, books::kDr, {{golden::kRavi, "40"}, {golden::kAnitha, "60"}});
    golden::SaveAccountsVoucher(db(), "Payment", {2026, 6, 5}, 3, books::kCr, {{golden::kRavi, "10"}});
    golden::SaveStockVoucher(db(), stock::ModeDeliveryNote, {2026, 6, 12}, golden::kRavi, {{golden::kSoap, "", "1", "25"}});
    golden::SaveStockVoucher(db(), stock::ModeDeliveryNote, {2026, 6, 2}, golden::kRavi, {{golden::kSoap, "", "2", "25"}});
    // An older company without the column for the old numbers.
    db().execDdl("ALTER TABLE tblNotes DROP COLUMN ReindexedBillNos");
    // Shows each row as number#running number/narrations, by VchId. A voucher with two lines
    // therefore appears twice.
    auto vouchers = [&](const QString& table, const QString& kind) {
        QStringList out;
        for (const sd::Row& r : db().rows(QString("SELECT VchId, VchNo, AutoNum FROM %1 WHERE VchType = ? ORDER BY VchId").arg(table),
                                          {kind}))
            out << r.text(1) + "#" + r.text(2) + "/" + QString::fromStdString(narrations(kind, r.id("VchId")));
        return out.join(' ').toStdString();
    };
    // Payments share tblNotes with receipts, so their state is kept to show that renumbering one
    // kind leaves the other alone.
    const std::string payment = vouchers("tblNotes", "Payment");

    maintenance::RepairResult r = reindex("Receipt", "50", "R");
    // The prefix R is passed but must not appear: the receipts become plain 50 and 51.
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_TRUE(r.changes.join('\n').contains("tblNotes: column ReindexedBillNos added")) << r.changes.join('\n').toStdString();
    // The 10-June receipt has two lines: both rows carry its new number.
    EXPECT_EQ(vouchers("tblNotes", "Receipt"), "51#51/51 50#50/50 50#50/50");
    EXPECT_EQ(vouchers("tblNotes", "Payment"), payment);
    // Both rows of the 10 June receipt remember its old number 2.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblNotes WHERE VchType = 'Receipt' AND ReindexedBillNos = ',2'").toInt(), 2);

    r = reindex("Delivery Note", "1", "D");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QStringList notes;
    for (const sd::Row& row : db().rows("SELECT VchNo, VchDate FROM tblStockJournal WHERE VchType = 'Delivery Note' ORDER BY VchDate"))
        notes << row.text(0);
    // The note of 2 June was saved second, yet it is 1 now, and the D is not used.
    EXPECT_EQ(notes.join(' '), "1 2");
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();
}

TEST_P(NumberTaxFixesTest, BillNumbersDatesAndFiguresMended)
{
    const qint64 a = bill({2026, 6, 10}), b = bill({2026, 6, 11}), petty = bill({2026, 6, 12}, 12);
    // Bill a keeps its number 1 and loses only the running number; bill b gets a number that is
    // not numeric.
    db().exec("UPDATE tblSales SET AutoNum = 0 WHERE InvId = ?", {a});
    db().exec("UPDATE tblSales SET InvNo = 'A7', AutoNum = 0 WHERE InvId = ?", {b});

    int last = -1;
    maintenance::RepairResult r = maintenance::RunNumberFix(db(), NumberFix::InvoiceNumbers, &last);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // The running number is taken from the bill number where that is a number: "1" gives 1, while
    // A7 stays at 0.
    EXPECT_EQ(numbers({a, b, petty}, true), "1#1 A7#0 1#1");

    mdlMain::WriteAppSetting(db(), "SALESPREFIX", "S/");
    // The apostrophe in the prefix would end an SQL string if it were pasted in bare, so P'1 shows
    // that it is carried through whole.
    mdlMain::WriteAppSetting(db(), "PETTYSALESPREFIX", "P'");
    r = maintenance::RunNumberFix(db(), NumberFix::SalesPrefix);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Sales and petty sales take their own prefixes, and A7 is left as it is.
    EXPECT_EQ(numbers({a, b, petty}), "S/1 A7 P'1");
    EXPECT_EQ(backups_, 2);

    // An imported bill whose date carries a time is found on its day afterwards.
    if (!isPostgres())
        db().exec("UPDATE tblSales SET InvDate = '2026-06-11 14:30:00' WHERE InvId = ?", {b});
    r = maintenance::RunNumberFix(db(), NumberFix::DateWithoutTime);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // An equality with 11 June misses a value that still carries 14:30, so finding the bill shows
    // that the time is gone.
    EXPECT_EQ(db().scalar("SELECT InvId FROM tblSales WHERE InvDate = ?", {QDate(2026, 6, 11)}).toLongLong(), b);
    EXPECT_EQ(db().first("SELECT InvDate FROM tblSales WHERE InvId = ?", {b})->date(0), QDate(2026, 6, 11));

    const double billAmt = db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = ?", {a}).toDouble();
    // The total is put 5 out of step with the rest of the bill; the fix must bring back the saved
    // amount and count just this bill.
    db().exec("UPDATE tblSales SET BillAmt = BillAmt + 5 WHERE InvId = ?", {a});
    r = maintenance::RunNumberFix(db(), NumberFix::CessInSales, &last);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(maintenance::NumberFixDoneText(NumberFix::CessInSales, last), "1 records Affected");
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = ?", {a}).toDouble(), billAmt);

    // A bill with cess: its lines are taxed on MRP and one without a cess gets 1 % of its tax.
    db().exec("UPDATE tblSales SET CessOnTax = 2, BillAmt = BillAmt + 2 WHERE InvId = ?", {b});
    db().exec("UPDATE tblSalesItem SET ICessOnTax = NULL WHERE InvID = ?", {b});
    r = maintenance::RunNumberFix(db(), NumberFix::CessItems, &last);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(last, 1);
    const auto line = db().first("SELECT BlnTaxOnMRP, ICessOnTax, TaxAmount FROM tblSalesItem WHERE InvID = ?", {b});
    EXPECT_EQ(line->text(0), "1");
    // One per cent of the line's tax: a tax of 2.50 would give 0.025.
    EXPECT_NEAR(line->num(1), line->num(2) * 0.01, 1e-9);
    // Without this, a tax of 0 would let the comparison above pass with a cess of 0.
    EXPECT_GT(line->num(2), 0);
    // The bill without cess keeps its line flag at 0, although the item master's flag for the same
    // item is set to 1.
    EXPECT_EQ(db().scalar("SELECT BlnTaxOnMRP FROM tblSalesItem WHERE InvID = ?", {a}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT BlnTaxOnMRP FROM tblItemMaster WHERE ItemID = ?", {golden::kSoap}).toInt(), 1);
    EXPECT_GE(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE OldData = 'Update Cess items'").toInt(), 1);
}

TEST_P(NumberTaxFixesTest, ItemTaxRatesAndInclusionChanged)
{
    golden::SaveItem(db(), golden::kRice, "RICE", "Rice", 40, 50, 0);
    golden::SaveItem(db(), golden::kTea, "TEA", "Tea", 30, 35, 12);
    // TEA starts with no CST rate at all; rates() shows the NULL as 0, and the fix must treat it
    // as 0 too.
    db().exec("UPDATE tblItemMaster SET CstPer = NULL, PSTPer = 4 WHERE ItemID = ?", {golden::kTea});
    auto rates = [&] {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT GstPer, CstPer, PSTPer FROM tblItemMaster ORDER BY ItemID"))
            out << QString("%1/%2/%3").arg(r.num(0)).arg(r.num(1)).arg(r.num(2));
        return out.join(' ').toStdString();
    };
    ASSERT_EQ(rates(), "5/0/5 0/0/0 12/0/4");
    struct Case {
        maintenance::TaxRateChange change;
        const char* rates;    // soap, rice, tea: VAT/CST/purchase tax
        const char* message;  // empty: refused, nothing changed
    };
    // The change lists old and new rates in pairs for VAT, CST and purchase tax; a pair blank on
    // both sides changes nothing. In the first case 5 to 14.5 meets SOAP alone and 4 to 2 meets
    // TEA alone, while SOAP's purchase tax of 5 stays. In the last, 12 to 13 would fit TEA, but
    // "x1" is no number and the whole change is refused.
    const Case cases[] = {
        {{"5", "14.5", "", "", "4", "2"}, "14.5/0/5 0/0/0 12/0/2", "VAT Percentages updated for [1] Items "},
        // A blank old rate is 0: the items without the tax take the new one (all three CST rates here).
        {{"", "1", "", "3", "", ""}, "14.5/3/5 1/3/0 12/3/2", "CST Percentages updated for [3] Items "},
        {{"12", "13", "3", "x1", "", ""}, "14.5/3/5 1/3/0 12/3/2", ""},
    };
    for (const Case& c : cases) {
        maintenance::TaxRateCounts n;
        const maintenance::RepairResult r = maintenance::ChangeItemTaxRates(db(), c.change, &n);
        SCOPED_TRACE(c.rates);
        // Compared for the refused case as well, where the rates must equal those of the case
        // before.
        EXPECT_EQ(rates(), c.rates);
        if (*c.message) {
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_TRUE(maintenance::TaxRateMessage(n).contains(c.message)) << maintenance::TaxRateMessage(n).toStdString();
        } else {
            EXPECT_TRUE(r.error.contains("\"x1\"")) << r.error.toStdString();
        }
    }

    struct Inclusion {
        NumberFix fix;
        const char* column;
        int value;
    };
    // Inclusive runs before exclusive on each column, so the later fix has ones to turn back to 0.
    // All three items must follow each time.
    for (const Inclusion& c : {Inclusion{NumberFix::SalesInclusive, "RateInclusive", 1},
                               Inclusion{NumberFix::PurchaseInclusive, "RateInclusivePurchase", 1},
                               Inclusion{NumberFix::SalesExclusive, "RateInclusive", 0},
                               Inclusion{NumberFix::PurchaseExclusive, "RateInclusivePurchase", 0}}) {
        SCOPED_TRACE(maintenance::NumberFixCaption(c.fix).toStdString());
        ASSERT_TRUE(maintenance::RunNumberFix(db(), c.fix).ok());
        EXPECT_EQ(db().scalar(QString("SELECT COUNT(*) FROM tblItemMaster WHERE %1 = ?").arg(c.column), {c.value}).toInt(), 3);
    }
    // Neither the rate changes nor the inclusion fixes ask for a backup.
    EXPECT_EQ(backups_, 0);
}

TEST_P(NumberTaxFixesTest, MrpPriceListKeepsItsIdAndTakesEveryItemWithAnMrpOnce)
{
    golden::SaveItem(db(), golden::kRice, "RICE", "Rice", 40, 50, 0);
    golden::SaveItem(db(), golden::kTea, "TEA", "Tea", 30, 35, 0);
    // With an MRP of 0 RICE must stay off the list.
    db().exec("UPDATE tblItemMaster SET MRP = 0 WHERE ItemID = ?", {golden::kRice});
    db().exec("UPDATE tblItemMaster SET MRP = 38.5 WHERE ItemID = ?", {golden::kTea});
    // RETAIL holds list id 4, so the new list is expected to take 5.
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, ItemID, PLSrate) VALUES (4, 'RETAIL', ?, 24)", {golden::kSoap});
    // Shows each row as list id:item=list rate(sale rate,item's MRP), which lets one string check
    // that the list rate equals the MRP.
    auto list = [&] {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT p.PLID, p.ItemID, p.PLSrate, p.SRate, i.MRP FROM tblPricelist p INNER JOIN "
                                          "tblItemMaster i ON i.ItemID = p.ItemID WHERE p.PriceList = 'MRP=AUTO' ORDER BY p.ItemID"))
            out << QString("%1:%2=%3(%4,%5)").arg(r.text(0), r.text(1)).arg(r.num(2)).arg(r.num(3)).arg(r.num(4));
        return out.join(' ').toStdString();
    };
    const QString soapMrp = QString::number(db().scalar("SELECT MRP FROM tblItemMaster WHERE ItemID = ?", {golden::kSoap}).toDouble());
    ASSERT_GT(soapMrp.toDouble(), 0);
    const std::string want = QString("5:%1=%2(25,%2) 5:%3=38.5(35,38.5)").arg(golden::kSoap).arg(soapMrp).arg(golden::kTea).toStdString();
    // The second run finds the list already there: it must keep id 5 and not enter an item twice.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const maintenance::RepairResult r = maintenance::RunNumberFix(db(), NumberFix::MrpPriceList);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(list(), want);
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblPricelist WHERE PriceList = 'RETAIL'").toInt(), 1);
    EXPECT_EQ(backups_, 2);
}

TEST_P(NumberTaxFixesTest, SettingsVersionHistoryAndLookDefaults)
{
    // Both kinds of quote are in the value and one is in the computer name, so the copy fails or
    // alters the text if it builds SQL from them unescaped.
    const QString quoted = "HP \"LaserJet\" in O'Brien's room";
    db().exec("INSERT INTO tblSettings (KeyName, ValueName, SystemName) VALUES (?, ?, ?), ('DRAWER', '1', 'TILL-2')",
              {"PRINTER", quoted, "TILL'1"});
    maintenance::RepairResult r = maintenance::RunNumberFix(db(), NumberFix::LocalSettings);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(db().scalar("SELECT ValueName FROM tblSettings WHERE KeyName = 'PRINTER' AND SystemName = ?", {"TILL'1"}).toString(),
              quoted);
    // The former table is kept under this name with its two rows.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblSettingsOLD").toInt(), 2);
    // The new table numbers its rows and still holds one value per key and computer.
    db().exec("INSERT INTO tblSettings (KeyName, ValueName, SystemName) VALUES ('DRAWER', '0', 'TILL-1')");
    // The key and computer differ from the row above only in case, so the unique rule must ignore
    // case.
    EXPECT_THROW(db().exec("INSERT INTO tblSettings (KeyName, ValueName, SystemName) VALUES ('drawer', '0', 'till-1')"), sd::DbError);
    // A second run fails at the rename and leaves the settings as they are.
    r = maintenance::RunNumberFix(db(), NumberFix::LocalSettings);
    EXPECT_TRUE(r.error.contains("tblSettingsOLD")) << r.error.toStdString();
    // The two copied rows and the DRAWER of TILL-1; the refused insert added none.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblSettings").toInt(), 3);

    // The fix drops the table, and the ordinary database update then makes it again.
    r = maintenance::RunNumberFix(db(), NumberFix::VersionHistory);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_FALSE(db().tableExists("tblVersionHistory"));
    companydb::databaseupdation(db());
    EXPECT_TRUE(db().tableExists("tblVersionHistory"));

    mdlMain::WriteAppSetting(db(), "STRWINDOWFONT", "Arial");
    r = maintenance::RunNumberFix(db(), NumberFix::NewVersion);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(mdlMain::AppSetting(db(), "STRWINDOWFONT", false, ""), "Segoe UI");
    // The two counts are equal only if every voucher type has taken both colours.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVchType WHERE gridColor = '10737146' AND gridHeaderColor = '5992673'").toInt(),
              db().scalar("SELECT COUNT(*) FROM tblVchType").toInt());
    // The flag goes to the end of the settings of voucher type 1 and must not reach type 2, whose
    // settings may be NULL.
    EXPECT_TRUE(db().scalar("SELECT GeneralSettings FROM tblVchType WHERE VchTypeID = 1").toString().endsWith(
        "BLNSMARTSEARCHASSISTANTPARTY;"));
    EXPECT_FALSE(db().scalar("SELECT COALESCE(GeneralSettings, '') FROM tblVchType WHERE VchTypeID = 2").toString().contains(
        "BLNSMARTSEARCHASSISTANTPARTY"));

    // Existing schemes are cleared so that the final list holds just these four, the first three
    // of them covering a wrong flag and both spellings of FAST.
    db().exec("DELETE FROM tblPrintScheme");
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS) VALUES ('FAST BILL', 'Sales', 0), ('fast label', 'Sales', 0), "
              "('WINDOWS A4', 'Sales', 1), ('PLAIN', 'Sales', 1)");
    r = maintenance::RunNumberFix(db(), NumberFix::PrintSchemeKinds);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QStringList schemes;
    for (const sd::Row& s : db().rows("SELECT SchemeName, BlnDoS FROM tblPrintScheme ORDER BY SchemeName"))
        schemes << s.text(0) + "=" + s.text(1);
    // The FAST schemes turn to 1 in either case and the WINDOWS one to 0, while PLAIN ends at 1 as
    // it began. The expected order relies on the database sorting names without regard to case.
    EXPECT_EQ(schemes.join(' ').toStdString(), "FAST BILL=1 fast label=1 PLAIN=1 WINDOWS A4=0");
}

}  // namespace
