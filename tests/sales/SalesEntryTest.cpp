// The counter's typed entry: the item cell's search, offers and points, card schemes, serial
// numbers and the card checks.
#include "SalesFixture.h"

#include "core/Settings.h"
#include "sales/engine/CardSchemes.h"
#include "sales/engine/OfferSchemes.h"
#include "sales/engine/SalesOffers.h"
#include "sales/engine/SalesParty.h"
#include "sales/engine/SalesPayment.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "voucher/SerialText.h"

using namespace salestest;
using namespace sales;

// Seeds a test database, feeds typed text into the fixture's bill and reads the result back from
// its grid. Text enters through FillItemInteli, either by search or by the fixture's type, which
// also sets a quantity and recalculates; offers and tax changes then work on the lines this
// leaves. The engine objects are short-lived and share bill and vch, so state passes from one step
// to the next only through those two and the database. A new case needs newBill first, which
// clears the bill but keeps vch's other settings. The last test needs no database and checks plain
// functions on fixed values.
class SalesEntryTest : public SalesDbTest {
protected:
    SalesLines lines() { return SalesLines(db(), bill, vch); }
    // Cost and sale rate follow from the MRP: 30 gives 15 and 25. No stock is received here, so a
    // test that needs batches adds them with receiveBatch.
    void item(qint64 id, const QString& code, const QString& name, double mrp, qint64 cls = 0)
    {
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, ProductTypeID) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {id, code, name, mrp / 2, mrp - 5, mrp, cls});
    }
    // Types the text into the entry line's item cell and presses Enter.
    bool search(const QString& text)
    {
        // The entry line is the grid's last row; on a new bill that is row 1, as row 0 holds no
        // line.
        const int r = bill.msg.rows() - 1;
        return lines().FillItemInteli(r, text);
    }
    // A successful fill appends a new entry line, so the line just filled is second from the end.
    // Use it only after a hit.
    QString lastItemCode() { return bill.msg.text(bill.msg.rows() - 2, bill.msg.colItemCode); }
    // Checked is set because Save writes rows only for checked batches; a test clears it to leave
    // one out. The same shape serves for bought and for free goods.
    offers::StockBatch buyBatch(qint64 item, const QString& code, double mrp)
    {
        offers::StockBatch b;
        b.ItemID = item;
        b.BatchCode = code;
        b.MRP = mrp;
        b.Checked = true;
        return b;
    }
    // The dates must enclose the bill's date, or ApplyOffers gives nothing. OfferID is left for
    // Save to fill in.
    offers::OfferScheme scheme(const QString& name, double buy, double get)
    {
        offers::OfferScheme s;
        s.OfferName = name;
        s.StartDate = QDate(2026, 6, 1);
        s.EndDate = QDate(2026, 6, 30);
        s.BuyQty = buy;
        s.OfferQty = get;
        return s;
    }
};
SD_DB_TEST_SUITE(SalesEntryTest);

TEST_P(SalesEntryTest, TypedSearchTriesCodesNamesBatchesAndTheMrpInOrder)
{
    AppState.gblnBatchCode = true;
    // PENCIL begins with PEN, so typing PEN shows that an exact code wins over a longer one, while
    // PENC can only match by its start.
    item(10, "PEN", "Ball pen", 10, 1);
    item(11, "PENCIL", "Lead pencil", 5, 1);
    item(12, "INK", "Ink bottle", 30);  // goods of class 0
    item(13, "BI1", "Blue ink", 45, 1);
    item(14, "DS1", "D'SOUZA", 60, 1);
    item(15, "TRIO", "Trio", 80);
    // INK is outside the type's class, yet its batch code INKB7 finds it while its name does not:
    // the class limits the name search, not the batch search.
    receiveBatch(db(), 12, "INKB7", 5, 25, 30, 950);
    // Codes TB1 to TB3 with MRPs 81 to 83 keep the three batches apart, so the typed start TB has
    // three matches.
    for (int i = 1; i <= 3; ++i)
        receiveBatch(db(), 15, "TB" + QString::number(i), 5, 70, 80 + i, 950 + i);
    // newBill leaves this setting alone, so it holds for all the searches below.
    vch.ItemClassIDS = "1";  // the type sells class 1 only

    struct Case {
        const char* typed;
        const char* code;  // of the line filled; empty: none
    } cases[] = {
        {"PEN", "PEN"},     {"pen", "PEN"},       {"PENC", "PENCIL"}, {"INKB7", "INK"},
        {"ink 45", "BI1"},  {"D'SOUZA", "DS1"},   {"ZZZ%", ""},       {"Ink bottle", ""},  // INK's class is not the type's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        newBill();
        const bool found = search(c.typed);
        // An empty expected code starts with the null character, so this line then asks for a
        // miss.
        EXPECT_EQ(found, *c.code != 0);
        if (found) {
            EXPECT_EQ(lastItemCode(), c.code);
        } else {
            EXPECT_EQ(bill.msg.lineCount(), 0);
            EXPECT_EQ(bill.msg.rowData(1), 0);
        }
    }

    // Three stocked batches of a typed start are offered; a single one is no choice.
    newBill();
    ASSERT_TRUE(search("TB"));
    ASSERT_EQ(bill.BatchChoices.size(), 3);
    EXPECT_TRUE(bill.BatchChoicesShow);
    newBill();
    ASSERT_TRUE(search("INKB7"));
    EXPECT_FALSE(bill.BatchChoicesShow);
    EXPECT_TRUE(bill.BatchChoices.empty());

    // A line searched again over an item is emptied first: nothing of PEN is left by a miss.
    newBill();
    ASSERT_TRUE(search("PEN"));
    // Row 1 is named directly because search would aim at the new entry line below PEN.
    ASSERT_FALSE(lines().FillItemInteli(1, "NOSUCH"));
    EXPECT_EQ(bill.msg.rowData(1), 0);
    EXPECT_TRUE(bill.msg.text(1, colItemName).isEmpty());
}

// Several words are looked for among the items that can hold them, found in memory: the line
// still takes what the column's own order puts first, and the code as stored (with its blanks)
// decides, not the blank-free text kept in memory.
TEST_P(SalesEntryTest, SeveralWordsFillTheFirstByTheSearchedColumnAsStored)
{
    // QA1 has the lowest id and the first code, and its name holds both "apple" and "juice".
    // Taking QZ1 instead therefore proves the order is by name.
    item(30, "QA1", "Mango juice apple", 40);
    item(31, "QZ1", "Apple juice", 40);
    item(32, "QAB CX", "Widget", 12);
    item(33, "QZ9", "Juice apple mango", 55);
    struct Case {
        const char* typed;
        const char* code;
    } cases[] = {
        {"apple juice", "QZ1"},  // both names hold both words; "Apple juice" comes first by name
        {"BC X", ""},           // "QABCX" without the blank holds both; the code itself does not
        {"mango 55", "QZ9"},    // by the MRP: QA1 holds "mango" too but costs 40
        {"juice 41", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        newBill();
        EXPECT_EQ(search(c.typed), *c.code != 0);
        if (*c.code)
            EXPECT_EQ(lastItemCode(), c.code);
        else
            EXPECT_EQ(bill.msg.rowData(1), 0);
    }
    // An item renamed after the items were read into memory is found by its new name.
    newBill();
    // This search makes sure the items are in memory before the rename.
    ASSERT_TRUE(search("apple juice"));
    db().exec("UPDATE tblItemMaster SET ItemName = 'Grape juice fresh' WHERE ItemID = 33");
    // The SQL update bypasses the copy in memory, so the one changed item has to be patched in
    // before it can be found by its new name.
    pickers::ItemSearchIndex::instance().patch(db(), 33);
    newBill();
    // The words are typed in the reverse of their order in the name, so a match of the whole text
    // would miss.
    ASSERT_TRUE(search("fresh grape"));
    EXPECT_EQ(lastItemCode(), "QZ9");
}

TEST_P(SalesEntryTest, OffersGiveWholeMultiplesAndFreeItemsOnceHowEverOftenApplied)
{
    AppState.gblnBatchCode = true;
    item(20, "X", "Item X", 50);
    item(21, "A", "Item A", 20);
    item(22, "C", "Item C", 15);
    receiveBatch(db(), 20, "B1", 20, 45, 50, 960);
    receiveBatch(db(), 21, "AB", 20, 18, 20, 961);
    receiveBatch(db(), 22, "CB", 20, 12, 15, 962);

    offers::OfferScheme two = scheme("Two plus two", 2, 2);
    // With no free goods listed, the offer gives more of the bought batch itself, on the same
    // line.
    ASSERT_TRUE(offers::Save(db(), two, {buyBatch(20, "B1", 50)}, {}, false));
    offers::OfferScheme free = scheme("A gives C", 2, 1);
    offers::StockBatch c = buyBatch(22, "CB", 15);
    // With a free batch listed, the gift gets a line of its own and the bought line's free
    // quantity stays 0.
    ASSERT_TRUE(offers::Save(db(), free, {buyBatch(21, "AB", 20)}, {c}, false));
    EXPECT_NE(two.OfferID, free.OfferID);

    type("B1", "5");
    type("AB", "4");
    ASSERT_EQ(bill.msg.lineCount(), 2);
    // The second run meets the free line and quantities of the first. It must arrive at the same
    // three lines, not add a fourth or double the free goods.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        SalesOffers(db(), bill, vch).ApplyOffers();
        ASSERT_EQ(bill.msg.lineCount(), 3);
        EXPECT_EQ(bill.msg.num(1, colFree), 4);  // 5 \ 2 x 2
        EXPECT_EQ(bill.msg.num(2, colFree), 0);
        EXPECT_EQ(bill.msg.rowData(3), 22);
        EXPECT_EQ(bill.msg.num(3, colFree), 2);  // 4 \ 2 x 1
        EXPECT_EQ(bill.msg.text(3, colOfferLine), "1");
    }
    // The row is found by item, batch and MRP together. An MRP of 16 instead of 15 matches nothing
    // and gives 0, which is no bill line.
    EXPECT_EQ(SalesOffers::checkItemRowPos(bill.msg, 22, "CB", 15), 3);
    EXPECT_EQ(SalesOffers::checkItemRowPos(bill.msg, 22, "CB", 16), 0);

    // An offer out of its dates gives nothing.
    db().exec("UPDATE tblOffers SET EndDate = ? WHERE OfferID = ?", {QDate(2026, 6, 14), two.OfferID});
    newBill();
    type("B1", "5");
    SalesOffers(db(), bill, vch).ApplyOffers();
    EXPECT_EQ(bill.msg.num(1, colFree), 0);

    // The bill saves with its free goods out of stock.
    newBill();
    type("AB", "4");
    SalesOffers(db(), bill, vch).ApplyOffers();
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // 20 received less 2 free leaves 18. onHand sums only QtyIN and QtyOut, so the free goods must
    // be counted in QtyOut.
    EXPECT_DOUBLE_EQ(onHand(db(), 22), 18);
    EXPECT_NEAR(journalImbalance(), 0, 0.001);

    EXPECT_EQ(OfferFreeQty(5, 2, 2), 4);
    EXPECT_EQ(OfferFreeQty(1, 2, 2), 0);
    EXPECT_EQ(OfferFreeQty(7, 3, 1), 2);
    // A buy quantity of zero gives nothing instead of dividing by it.
    EXPECT_EQ(OfferFreeQty(5, 0, 2), 0);
}

TEST_P(SalesEntryTest, OfferSaveRefusesNoOfferAndWritesOneRowPerCheckedBatch)
{
    // With both quantities zero, Save must refuse with a message and leave the table empty.
    offers::OfferScheme none = scheme("Nothing", 0, 0);
    EXPECT_FALSE(offers::Save(db(), none, {buyBatch(1, "", 12)}, {}, false));
    EXPECT_TRUE(msgs().saw("Please enter a offer"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers"), 0);

    // The apostrophe checks that a name with a quote reaches the table and comes back whole.
    offers::OfferScheme s = scheme("Three o'clock", 3, 1);
    QVector<offers::StockBatch> buy{buyBatch(1, "P", 12), buyBatch(2, "Q", 12), buyBatch(1, "R", 13),
                                    buyBatch(2, "S", 14)};
    buy[3].Checked = false;
    ASSERT_TRUE(offers::Save(db(), s, buy, {buyBatch(2, "G", 9)}, false));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers WHERE OfferID = ?", {s.OfferID}), 3);
    // The free goods are repeated on each of the offer's rows, so the three rows hold one distinct
    // text.
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT OfferItems) FROM tblOffers"), 1);
    // A free batch is stored as item, batch code and MRP, here 2, G and 9, parted by // after a
    // leading ||.
    EXPECT_EQ(db().scalar("SELECT OfferItems FROM tblOffers WHERE BatchCode = 'P'").toString(), "||2//G//9");
    EXPECT_EQ(db().scalar("SELECT OfferName FROM tblOffers WHERE BatchCode = 'Q'").toString(), "Three o'clock");
    EXPECT_GE(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE RefID = ?", {QString::number(s.OfferID)}), 1);

    // An edit replaces the offer's rows by its checked batches, under the same id.
    s.OfferName = "Edited";
    // S is still unchecked, so dropping R leaves P and Q. The total of 2 shows that the three
    // earlier rows are gone.
    buy[2].Checked = false;
    ASSERT_TRUE(offers::Save(db(), s, buy, {}, true));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers WHERE OfferName = 'Edited' AND OfferID = ?", {s.OfferID}), 2);
}

TEST_P(SalesEntryTest, TaxModeChangeTakesEachItemsRateAndTheCFormRate)
{
    db().exec("UPDATE tblItemMaster SET GstPer = 12, CstPer = 2, ItemCessPer = 1, BlnTaxONMRP = 1 WHERE ItemID = 1");
    db().exec("UPDATE tblItemMaster SET GstPer = 5, CstPer = 0 WHERE ItemID = 2");
    // This stores 3 as the C form rate, which differs from A1's own CST of 2 so that the two modes
    // can be told apart.
    mdlMain::AppSetting(db(), "DBLCFORMCST", true, "3");
    type("A1", "1");
    type("B2", "1");
    struct Case {
        TaxMode mode;
        const char* a1;
        // B2's CstPer is 0 and stays 0 under the C form too, where A1 goes from 2 to 3.
        const char* b2;
    } cases[] = {{TaxCST, "2", "0"}, {TaxCSTCForm, "3", "0"}, {TaxVAT, "12", "5"}, {TaxNone, "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        bill.TaxModeIdx = c.mode;
        // The same two lines pass through all four modes. VAT coming back as 12 and 5 after the
        // CST modes shows the rates are read from the items, not worked from what the line held.
        lines().ChangeTaxPercentages();
        EXPECT_EQ(bill.msg.text(1, colTaxPer), c.a1);
        EXPECT_EQ(bill.msg.text(2, colTaxPer), c.b2);
        if (c.mode == TaxCST || c.mode == TaxCSTCForm) {
            // A1 has a cess of 1 in the item master, but neither CST mode may charge it.
            EXPECT_EQ(bill.msg.num(1, colCessPer), 0);
        }
    }
}

TEST_P(SalesEntryTest, CardSchemesTakeIdsFromFiveAndRefuseNoNameOrNoSalesValue)
{
    cards::CardScheme s;
    // A name of blanks alone counts as no name.
    s.Customercard = "   ";
    s.SalesValue = 100;
    EXPECT_EQ(cards::Refusal(s), "Please enter a valid name to save");
    s.Customercard = "Gold";
    s.SalesValue = 0;
    EXPECT_FALSE(cards::Refusal(s).isEmpty());
    s.SalesValue = 100;
    s.PointforSV = 1;
    s.ValidFrom = QDate(2026, 6, 1);
    s.ValidTo = QDate(2027, 5, 31);
    EXPECT_TRUE(cards::Refusal(s).isEmpty());
    cards::Save(db(), s, "Customer Card Scheme", "new", "");
    // The first id given in an empty table is 5, and Save writes it back into the scheme.
    EXPECT_EQ(s.CustomerCardID, 5);
    cards::CardScheme t = s;
    // The copy carries id 5. Zero marks it as new, so Save gives it the next id, 6.
    t.CustomerCardID = 0;
    t.Customercard = "Kid's club";
    cards::Save(db(), t, "Customer Card Scheme", "new", "");
    EXPECT_EQ(t.CustomerCardID, 6);
    const auto back = cards::Load(db(), 6);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Customercard, "Kid's club");
    EXPECT_EQ(back->ValidTo, QDate(2027, 5, 31));
    EXPECT_FALSE(cards::Load(db(), 7).has_value());
}

TEST_P(SalesEntryTest, PartySearchFindsQuotesAsTypedAndTheCustomerCodeExactly)
{
    // The doubled quotes are SQL's escape for one. Ledger 302 matches the typed text as well but
    // is in account group 5, and the search must leave it out.
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, MobileNo) VALUES "
              "(300, 'D''Costa', 'C300', 10, '9800011111'), (301, 'Dcosta Stores', 'C301', 10, ''), "
              "(302, 'D''Costa Bank', 'B302', 5, '')");
    const auto hits = SearchParty(db(), "d'co");
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].Name, "D'Costa");
    EXPECT_EQ(SearchParty(db(), "98000").size(), 1);
    // The percent sign is looked for as a character; as a wildcard it would match all parties.
    EXPECT_TRUE(SearchParty(db(), "%").isEmpty());
    const auto code = FindCustomerCode(db(), "c301");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->LID, 301);
    // The code is matched whole, though in either case: c301 finds C301, but C3 finds nothing.
    EXPECT_FALSE(FindCustomerCode(db(), "C3").has_value());
}

TEST(SalesEntryText, SerialNumbersCardChecksAndSavings)
{
    // An end mark follows each number, the last one included.
    const QString stored = "S11" + QString(voucher::kSerialEnd) + "[Z9]" + QString(voucher::kSerialEnd);
    EXPECT_EQ(voucher::ShownSerialNos(stored), "S11 : [Z9] : ");
    EXPECT_EQ(voucher::SplitSerialNos(stored), (QStringList{"S11", "[Z9]"}));
    // For posting, the brackets come off, and the empty text after the last end mark stays as a
    // third entry that SplitSerialNos drops.
    EXPECT_EQ(voucher::SerialNosForPosting(stored), (QStringList{"S11", "Z9", ""}));
    EXPECT_EQ(voucher::JoinSerialNos({"S11", "[Z9]"}), stored);

    QString print = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Text without separators is cut by length: 26 letters at 10 give pieces of 10, 10 and 6, each
    // led by a comma.
    EXPECT_EQ(voucher::GetSerialNumbers(print, 10), ",ABCDEFGHIJ,KLMNOPQRST,UVWXYZ");
    QString shortOne = "S1 :S2 :";
    EXPECT_EQ(voucher::GetSerialNumbers(shortOne, 40), "S1, S2, ");

    struct Card {
        const char* number;
        // The check is the Luhn sum. For 5555555555554444 the doubled digits give 22 and the
        // others 38, and 60 divides by 10; a last digit of 5 makes 61, which fails. Blanks,
        // letters and empty text are refused.
        bool valid;
    } cards[] = {{"5555555555554444", true}, {"5555555555554445", false}, {"4111111111111111", true},
                 {"4111 1111 1111 1111", false}, {"", false}, {"41111111111111x1", false}};
    for (const Card& c : cards) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(payment::CheckCardNumber(c.number), c.valid);
    }
    // The second argument is empty, so the type has to come from the number.
    EXPECT_EQ(payment::CardType("5555555555554444", ""), "MASTERCARD");
    EXPECT_EQ(payment::CardType("4111111111111111", ""), "VISA");
    EXPECT_EQ(payment::CardType("3714", "AMEX"), "AMEX");
    EXPECT_EQ(payment::MaskedCardNumber("5555555555554444"), "XXXX4444");
    // A doubled digit above 9 is reduced to the sum of its digits: 7 doubled is 14, which counts
    // as 5.
    EXPECT_EQ(payment::SumDigits("14"), "5");
    EXPECT_EQ(payment::SumDigits("8"), "8");

    SalesBill b;
    b.Balance = 500;
    b.CashPaid = 100;
    b.CouponAmt = 50;
    // The card is offered what cash and coupon leave: 500 - 100 - 50 = 350.
    EXPECT_DOUBLE_EQ(payment::CardRest(b), 350);
    b.CardPaid = 300;
    // Whatever the card does not cover goes on credit: 350 - 300 = 50.
    EXPECT_DOUBLE_EQ(payment::CreditPart(b), 50);

    ItemGrid g(sales::kGridCols);
    g.setText(1, colQty, "3");
    g.setText(1, colMRP, "40.00");
    g.setText(1, colRate, "36.00");
    // The last row is the entry line, so row 1 needs one below it to stand as a line of the bill.
    g.ensureEntryRow();
    // The saving is the quantity times the MRP less the rate: 3 x (40 - 36) = 12.
    EXPECT_DOUBLE_EQ(SalesLines::GetSavings(g), 12);
}
