/*
 * Checks what a repacking writes and what it refuses to write: stock movements, cost layers,
 * batches, serial numbers, edits, deletions, the printed bill and labels. A test typically fills
 * the fixture's voucher, saves it and reads the tables back. Refusals and forced failures are
 * checked by comparing written() before and after, and by the message shown. AppState, the print
 * record and the print capture are shared beyond the voucher, so tests set them up for themselves.
 */
#include "RepackingFixture.h"

#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"
#include "stock/engine/RepackingPrint.h"
#include "voucher/BillNavigation.h"

#include <QDir>
#include <QFile>

// Inside the fixture's namespace: the stock journal's tests share this program's batches.
namespace repacktest {

using Result = RepackingSave::Result;

class RepackingSaveTest : public RepackingDbTest {};
SD_DB_TEST_SUITE(RepackingSaveTest);

TEST_P(RepackingSaveTest, AGroupItemPackedTakesItsRawMaterialsOutAndIsStoredInThePurchaseTables)
{
    stockRawMaterials();
    EXPECT_EQ(v.VchNo, "2");
    // Has to be set before packed(), which fills the raw lines as part of adding the line.
    v.FillMaterials = true;
    v.StockDate = QDate(2026, 6, 10);
    packed(10, "8");
    // Row 0, the two raw materials and the empty row for the next entry make four.
    ASSERT_EQ(v.raw.rows(), 4);
    EXPECT_EQ(v.raw.rowData(1), 31);
    EXPECT_EQ(v.raw.text(1, repack::colQty), "2.0000");
    EXPECT_EQ(v.raw.rowData(2), 32);
    EXPECT_EQ(v.raw.text(2, repack::colQty), "16.0000");
    // At the average rate of the items' lines in the purchase tables.
    EXPECT_EQ(v.raw.text(1, repack::colAmount), "8.0000");
    // 2 of item 31 at 4.00 cost 8, and 16 of item 32 at 3.00 cost 48.
    EXPECT_EQ(v.raw.text(2, repack::colAmount), "48.0000");
    const int before = count(db(), "SELECT COUNT(*) FROM tblVoucher");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();

    auto h = db().first("SELECT * FROM tblPurchase WHERE InvNo = '2'");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("VchType"), "Repacking");
    EXPECT_EQ(h->id("VchTypeID"), 20);
    EXPECT_EQ(h->text("MOP"), "CASH");
    EXPECT_EQ(h->id("LedgerId"), 100);
    EXPECT_EQ(h->text("Party"), "<GEN>");
    EXPECT_EQ(h->text("TaxTYpe"), "VAT");
    EXPECT_EQ(h->integer("AutoNumber"), 2);
    // The bill holds the packed goods alone, 8 at 20.00, and not the raw materials.
    EXPECT_DOUBLE_EQ(h->num("BillAmount"), 160);
    const qint64 id = h->id("InvId");
    // Both kinds of line share this table: stockID 0 marks the packed goods and 1 the raw
    // materials.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE InvID = ? AND stockID = 0", {id}), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE InvID = ? AND stockID = 1", {id}), 2);
    // The 8 packs come in, while the raw materials fall from 10 to 8 and from 20 to 4.
    EXPECT_DOUBLE_EQ(onHand(db(), 10), 8);
    EXPECT_DOUBLE_EQ(onHand(db(), 31), 8);
    EXPECT_DOUBLE_EQ(onHand(db(), 32), 4);
    // One movement for the pack and two for the raw materials, dated with the StockDate set above.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE RefId = ? AND VchType = 'Repacking' AND VchDate = ?",
                    {id, QDate(2026, 6, 10)}),
              3);
    // A repacking posts nothing to the account vouchers, so this count must not move.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), before);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmRepacking' AND RefID = ?",
                    {QString::number(id)}),
              1);
    // The next voucher offered; the purchase window's list does not hold repackings.
    EXPECT_EQ(v.VchNo, "2");
    fresh();
    EXPECT_EQ(v.VchNo, "3");
    EXPECT_TRUE(voucher::navigation::BillList(db(), voucher::navigation::navigationFor(voucher::navigation::NavWindow::Purchase),
                                              "Purchase", QDate(2026, 4, 1), QString())
                    .size() == 1);  // "<New>" only
}

TEST_P(RepackingSaveTest, OtherExpensesAreSpreadOverThePackedGoodsByValueIntoTheirCostLayers)
{
    // The goods are worth 10 x 5 + 5 x 10 = 100. Expenses of 20 raise each cost by a fifth, so
    // 5.00 becomes 6.00 and 10.00 becomes 12.00, which gives 60 + 60 = 120.
    struct Case {
        const char* expenses;
        const char* value;
        const char* cost1;
        const char* cost2;
    } cases[] = {{"20", "120.00", "6.00", "12.00"}, {"0", "100.00", "5.00", "10.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expenses);
        fresh();
        v.CostFactor = c.expenses;
        packed(1, "10", "5.00");
        packed(2, "5", "10.00");
        CalcTotals(v);
        EXPECT_EQ(fig::amount(v.BillAmt), c.value);
        EXPECT_EQ(v.packed.text(1, repack::colCRate), c.cost1);
        EXPECT_EQ(v.packed.text(2, repack::colCRate), c.cost2);
        ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
        // Both cases save a voucher in the same database, so the newest id is the one belonging to
        // this round.
        const qint64 id = db().scalar("SELECT MAX(InvId) FROM tblPurchase").toLongLong();
        EXPECT_DOUBLE_EQ(db().scalar("SELECT Crate FROM tblItemRates WHERE RefID = ? AND ItemID = 1", {id}).toDouble(),
                         fig::value(c.cost1));
        EXPECT_DOUBLE_EQ(db().scalar("SELECT Crate FROM tblItemRates WHERE RefID = ? AND ItemID = 2", {id}).toDouble(),
                         fig::value(c.cost2));
        // The packs' cost layers hold what the packing cost: their value and the expenses.
        EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(Qty * Crate) FROM tblItemRates WHERE RefID = ? AND ItemID IN (1, 2)", {id})
                             .toDouble(),
                         fig::value(c.value));
    }
}

TEST_P(RepackingSaveTest, PackedLinesTakeAutomaticCodesInOrderAndTheBatchFrameRefusesWithoutChange)
{
    AppState.gblnBatchCode = true;
    // SetUp already started a voucher with batch codes off, so a new one is needed after switching
    // them on.
    fresh();
    // The last number used is 57, so the automatic lines take 58 and 59.
    v.lngbatchCode = 57;
    const int r1 = packed(1, "1", "5");
    const int r2 = packed(2, "1", "5");
    EXPECT_EQ(v.packed.text(r1, repack::colBatch), mdlStock::FormatBatchCode("58", v.StockDate));
    EXPECT_EQ(v.packed.text(r2, repack::colBatch), mdlStock::FormatBatchCode("59", v.StockDate));

    // With line 1's code chosen first, line 2 is the first automatic line.
    fresh();
    v.lngbatchCode = 57;
    packed(1, "1", "5");
    ASSERT_TRUE(ChooseMakersCode(db(), v, 1, "MYCODE"));
    packed(2, "1", "5");
    EXPECT_EQ(v.packed.text(1, repack::colBatch), "MYCODE");
    EXPECT_EQ(v.packed.text(2, repack::colBatch), mdlStock::FormatBatchCode("58", v.StockDate));
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 1 AND BatchCode = 'MYCODE'"), 1);

    // OK with nothing chosen, and a maker's code another item has: told, the line unchanged.
    fresh();
    // MYCODE now belongs to item 1 through the save above, which is what makes it unavailable to
    // item 2.
    packed(2, "1", "5");
    const QString shown = v.packed.text(1, repack::colBatch);
    msgs().clear();
    EXPECT_FALSE(ChooseExistingBatch(db(), v, 1, QString()));
    EXPECT_TRUE(msgs().saw("This is not an existing BatchCode"));
    EXPECT_FALSE(ChooseMakersCode(db(), v, 1, "MYCODE"));
    EXPECT_TRUE(msgs().saw("The batch Code Already Exists. Please use software unique instead of Manufacturer Batch Code"));
    EXPECT_EQ(v.packed.text(1, repack::colBatch), shown);
    EXPECT_EQ(v.packed.text(1, repack::colChosen), "");
}

TEST_P(RepackingSaveTest, RefusedVouchersWriteNothing)
{
    // Leaves 10 of item 31 in stock, the figure that the case with 11 exceeds. Item 2 is never
    // brought in.
    stockRawMaterials();
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* told;
    } cases[] = {
        {"raw lines only", [&] { rawLine(31, "1"); }, "Please enter items to save the voucher"},
        {"packed quantity 0", [&] { packed(1, "0", "5"); }, "Please Correct or remove this invalid Entry"},
        {"blank number", [&] { packed(1, "1", "5"); v.VchNo = " "; }, "Please enter the Invoice Number"},
        {"value 0", [&] { packed(1, "1", "0"); }, "Required Fields are not filled properly. Can't Save Now"},
        {"raw above its stock",
         [&] {
             // Set inside the case because fresh() renews vch before each one, which also keeps
             // the setting from reaching the later cases.
             vch.NegativeBalance = 2;
             packed(1, "1", "5");
             rawLine(31, "11");
         },
         "The Actual Qty on hand is 10\r\n The Entered Qty is 11\r\nR31 Please correct Qty to proceed"},
        {"raw item never in stock",
         [&] {
             packed(1, "1", "5");
             rawLine(2, "1");
         },
         "is not in stock"},
        {"a packing date outside the year",
         [&] {
             packed(1, "1", "5");
             v.StockDate = QDate(2027, 6, 15);
         },
         "The transaction date must be between the accounting period,Please check the date"},
        {"a negative raw quantity",
         [&] {
             packed(1, "1", "5");
             rawLine(31, "-1");
         },
         "a repacking takes no negative quantity or rate."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.build();
        // Taken after the voucher is built, so that just the save can change the figure.
        const int before = written();
        msgs().clear();
        // Any result but Saved will do here; the message tells whether the refusal came for the
        // expected reason.
        EXPECT_NE(save(), Result::Saved);
        EXPECT_TRUE(msgs().saw(c.told)) << msgs().last().toStdString();
        EXPECT_EQ(written(), before);
    }
}

TEST_P(RepackingSaveTest, ARawBatchNotInStockIsRefusedWithBatchCodesOn)
{
    AppState.gblnBatchCode = true;
    // Starts the voucher again with batch codes on, so that the raw materials are stocked under
    // batch codes.
    fresh();
    stockRawMaterials();
    const QString real = db().scalar("SELECT BatchCode FROM tblStock WHERE ItemID = 31").toString();
    packed(1, "1", "5");
    const int r = rawLine(31, "1");
    // Adding a letter to the real code gives one that item 31 has no stock under, though the item
    // itself is in stock.
    v.raw.setText(r, repack::colBatch, real + "X");
    const int before = written();
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("is not in stock"));
    EXPECT_EQ(written(), before);
    // The batch from the list goes out of its own stock.
    ASSERT_TRUE(ChooseRawBatch(db(), v, r, RawBatches(db(), 31).value(0)));
    EXPECT_EQ(v.RawQtyHeader, "Qty-" + fig::qty(10));
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    // 10 less the 1 taken out. The single stock row below shows that the movement used the
    // existing batch and made no new one.
    EXPECT_DOUBLE_EQ(onHand(db(), 31), 9);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 31"), 1);
}

TEST_P(RepackingSaveTest, AnEditKeepsItsIdAndNumberAndAFailedSaveOrDeleteLeavesEverything)
{
    stockRawMaterials();
    packed(1, "4", "5");
    rawLine(31, "2");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = db().scalar("SELECT MAX(InvId) FROM tblPurchase").toLongLong();
    ASSERT_TRUE(Reopen(db(), v, id));
    EXPECT_EQ(v.packed.rows(), 3);
    EXPECT_EQ(v.raw.rows(), 3);
    EXPECT_EQ(v.raw.text(1, repack::colQty), fig::qty(2));
    // The number shown can be changed by an edit, but AutoNumber must stay at 2.
    v.VchNo = "99";
    v.packed.setText(1, repack::colQty, "6");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    auto h = db().first("SELECT InvId, AutoNumber, InvNo FROM tblPurchase WHERE InvId = ?", {id});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->integer("AutoNumber"), 2);
    EXPECT_EQ(h->text("InvNo"), "99");
    // The edit replaces the old movements. Had they been kept, the stock would be 4 + 6 = 10
    // instead of 6.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 6);
    EXPECT_DOUBLE_EQ(onHand(db(), 31), 8);

    // A failure inside the save or the delete leaves every table as it was.
    ASSERT_TRUE(Reopen(db(), v, id));
    v.packed.setText(1, repack::colQty, "7");
    const int before = written();
    // The thrown database error has to undo the lines already written and be returned as Failed,
    // not leave the save as an exception.
    EXPECT_EQ(save([] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); }), Result::Failed);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(v.InvId, id);
    // Loads the stored voucher again, dropping the quantity of 7 that the failed save left in v.
    ASSERT_TRUE(Reopen(db(), v, id));
    EXPECT_FALSE(DeleteEntry(db(), v, [] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); }));
    EXPECT_TRUE(msgs().saw("Entry deletion terminated abnormally"));
    EXPECT_EQ(written(), before);

    // F7 on a new voucher, then on the saved one: rows and movements go, the batch rows stay.
    RepackingVoucher blank;
    NewEntry(db(), blank);
    // A voucher that was never saved is refused before any question, so no answer is queued for
    // it.
    EXPECT_FALSE(AskAndDelete(db(), blank, vch));
    EXPECT_TRUE(msgs().saw("Please select an existing Repacking"));
    const int batches = count(db(), "SELECT COUNT(*) FROM tblStock");
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_TRUE(AskAndDelete(db(), v, vch));
    EXPECT_TRUE(msgs().saw("Are  you sure to Delete this Repacking"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvId = ?", {id}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE InvID = ?", {id}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE RefId = ? AND VchType = 'Repacking'", {id}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock"), batches);
    // Deleting the voucher gives back the 2 taken out, and the stock is 10 again.
    EXPECT_DOUBLE_EQ(onHand(db(), 31), 10);
}

TEST_P(RepackingSaveTest, SerialNumbersArePostedAndStoredFromTheStoredList)
{
    const QString list = QString::fromUtf8("S1æS2æ");
    packed(1, "2", "5");
    // The line holds its serial numbers twice: this list, which is stored as it stands in
    // HSerialNos, and the text shown in the grid. The quantity of 2 matches the two numbers.
    v.packed.setText(1, repack::colSerialList, list);
    v.packed.setText(1, repack::colSerials, "S1 : S2 : ");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(db().scalar("SELECT HSerialNos FROM tblPurchaseItem WHERE ItemId = 1").toString(), list);
    EXPECT_EQ(db().scalar("SELECT SerialNos FROM tblPurchaseItem WHERE ItemId = 1").toString(), "S1\r\nS2\r\n");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo WHERE VchType = 'Repacking'"), 2);
}

TEST_P(RepackingSaveTest, TheWindowOpensOnlyForTheRepackingType)
{
    // The type is accepted in capitals although the tables hold "Repacking". With true as the
    // second argument another type is let through as well.
    EXPECT_TRUE(OpenAllowed("REPACKING", false));
    msgs().clear();
    EXPECT_FALSE(OpenAllowed("Transfer", false));
    EXPECT_TRUE(msgs().saw("the Voucher type Transfer has not identified yet, Changing values may cause problems"));
    EXPECT_TRUE(OpenAllowed("Transfer", true));
}

TEST_P(RepackingSaveTest, ThePrintHoldsThePackedLinesAtTheirCostWithoutPartyOrTax)
{
    // A new voucher has just its empty entry row, which does not count as printable.
    EXPECT_FALSE(HasPrintableLines(v));
    v.CostFactor = "20";
    packed(1, "10", "5.00");
    packed(2, "5", "10.00");
    rawLine(31, "1");
    CalcTotals(v);
    ASSERT_TRUE(HasPrintableLines(v));
    // The print record is global and may still hold an earlier bill, so a party name is planted to
    // show that filling it clears the old one.
    BillPrintRecord.PartyName = "LEFT OVER";
    FillPrintData(db(), v, "Repacking", QTime(10, 30));
    const BillPrintRecordType& P = BillPrintRecord;
    // The raw line is left out of the print.
    EXPECT_EQ(P.LineCount, 2);
    EXPECT_EQ(P.VchCaption, "REPACKING");
    EXPECT_EQ(P.PartyName, "");
    EXPECT_EQ(P.BillAmount, "120.00");
    EXPECT_EQ(P.NetAmount, "120.00");
    EXPECT_EQ(P.ItemCode[0], "I1");
    // Each line at its cost, so that the lines add up to the packed goods' value.
    EXPECT_EQ(P.Rate[0], "6.00");
    // 10 at 6.00 and 5 at 12.00 give 60.00 each, which makes the bill amount of 120.00 including
    // the expenses.
    EXPECT_EQ(P.GrossVal[0], "60.00");
    EXPECT_EQ(P.Total[1], "60.00");
    EXPECT_EQ(P.TaxPer[0], "0.0");
    EXPECT_EQ(P.TaxAmt[0], "0.00");
    EXPECT_EQ(P.ItemName[2], "");
}

TEST_P(RepackingSaveTest, TheSaveChecksTheRepackingRightWhateverTheTypeIsCalled)
{
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt for someone else's authorisation is replaced by one that gives none, so a missing
    // right ends in refusal. The earlier prompt is put back at the end.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // The two rights strings differ for REPACKING in the first digit, 0 here and 1 below, and that
    // decides the save. PACKING has every digit set, so the refusal shows that the voucher's own
    // type name is not the one looked up.
    AppState.gstrUserRights = "REPACKING=011111100;PACKING=111111111;";
    v.VchType = "Packing";
    packed(1, "1", "5");
    const int before = written();
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(written(), before);
    AppState.gstrUserRights = "REPACKING=111111100;";
    EXPECT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    mdlControlManager::setAuthorisePrompt(previous);
}

TEST_P(RepackingSaveTest, LabelsTakeTheRepackingTemplateABlockAPackedLineAfterCrLf)
{
    const QString dir = sd::paths::resources();
    QDir().mkpath(dir);
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Both templates are present, so the text printed shows which one was taken.
    write("Template.ini", "GENERAL");
    write("TemplateRepack.ini", "<ItemName>/<PARTY>/<N>");
    write("barCodePrinter.txt", "Labels");
    std::vector<std::pair<QString, QByteArray>> jobs;
    sd::rawprint::Capture c;
    c.printers = {"Office", "Labels"};
    c.defaultPrinter = "Office";
    // The callback writes into the local jobs list, so the capture must be replaced before that
    // list goes out of scope.
    c.onJob = [&jobs](const QString& p, const QString&, const QByteArray& b) { jobs.push_back({p, b}); };
    const auto previous = sd::rawprint::setCapture(c);
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "3");
    packed(1, "7", "5");
    packed(2, "2.5", "5");
    EXPECT_TRUE(PrintBarCode(db(), v));
    sd::rawprint::setCapture(previous);
    // The files lie in the program's resource folder, where other tests would find them if they
    // stayed.
    for (const char* f : {"Template.ini", "TemplateRepack.ini", "barCodePrinter.txt"})
        QFile::remove(dir + "/" + f);
    // Both packed lines go out in a single print job.
    ASSERT_EQ(jobs.size(), 1u);
    // The default printer; a half rounds to the even count.
    EXPECT_EQ(jobs[0].first, "Office");
    // The setting of 3 divides the pieces and the result is rounded up: 7 / 3 gives 3, and 2.5,
    // first rounded to 2, gives 1.
    EXPECT_EQ(jobs[0].second, "\r\nITEM I1/REPACK/3\r\nITEM I2/REPACK/1");
}

TEST_P(RepackingSaveTest, AnEditKeepsTheBatchesItsPackedGoodsCameInto)
{
    AppState.gblnBatchCode = true;
    fresh();
    packed(1, "4", "5");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    const qint64 id = db().scalar("SELECT InvId FROM tblPurchase").toLongLong();
    const QString code = db().scalar("SELECT BatchCode FROM tblPurchaseItem WHERE InvID = ?", {id}).toString();
    ASSERT_TRUE(Reopen(db(), v, id));
    v.packed.setText(1, repack::colQty, "6");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    // The edit must find the batch made by the first save and correct it from 4 to 6. A second
    // row, a new code or a quantity of 10 would mean the goods had been brought in again.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 1"), 1);
    EXPECT_EQ(db().scalar("SELECT BatchCode FROM tblPurchaseItem WHERE InvID = ?", {id}).toString(), code);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE ItemID = 1").toDouble(), 6);
}

}  // namespace repacktest
