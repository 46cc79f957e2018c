/*
 * Writes one fixed set of items, ledgers, bills and postings with plain inserts, so that tests can
 * compare report figures with sums worked out by hand. Build() describes each bill as a Bill with
 * its Lines and passes it to sale() or purchase(), which add up the bill row with sums() and then
 * insert the item rows under the same InvId. The ids come from two counters shared by these
 * writers, and Build() resets them before the first bill. Bills and postings are written
 * separately: a bill puts nothing in the accounts, so a day can have one without the other.
 */
#include "TaxBooks.h"

#include "books/Accounts.h"

#include <optional>

namespace taxbooks {

namespace {

// Build() fills this by position, so a field added or moved in the middle shifts the numbers of
// the existing bills. For example {kBag, 10, 500, 18, 90, false, 4.5} is 10 bags for 500 at 18 %
// with tax 90 and cess 4.50. The quantity must not be zero, because both writers divide the amount
// by it to get the rate.
struct Line {
    qint64 item = 0;
    double qty = 0, amount = 0, taxPer = 0, tax = 0;
    bool rateInclusive = false;
    double cess = 0;
    std::optional<double> taxable{};  // purchases: the line's taxable value, when it has one
};

// The designated initializers in Build() must name these fields in the order declared here. What a
// bill leaves out stays a VAT cash sale to the general customer; stockDay is stored for purchases
// alone.
struct Bill {
    QString vchType = QStringLiteral("Sales");
    qint64 number = 0;
    QDate day{}, stockDay{};
    QVector<Line> lines{};
    QString mop = QStringLiteral("Cash");
    qint64 ledger = 100;
    QString party = QStringLiteral("<GENERAL CUSTOMER>");
    QString taxType = QStringLiteral("VAT");
    bool cancelled = false;
    double roundOff = 0;
};

struct Sums {
    double taxable = 0, nonTaxable = 0, tax = 0, cess = 0;
    double bill(double roundOff) const { return taxable + nonTaxable + tax + cess + roundOff; }
};

// Splits the amounts by whether a line has a rate and adds up tax and cess. Bill 14 has 200 at 5 %
// and 100 at 18 %: taxable 300, tax 28, and with its round-off of -0.50 a bill of 327.50.
Sums sums(const Bill& b)
{
    Sums s;
    for (const Line& l : b.lines) {
        (l.taxPer > 0 ? s.taxable : s.nonTaxable) += l.amount;
        s.tax += l.tax;
        s.cess += l.cess;
    }
    return s;
}

qint64 nextSale = 1, nextPurchase = 1;

// Takes the line amounts as free of tax, so the bill amount is their sum plus tax, cess and
// round-off. Bill 13 comes to 500 + 90 + 4.50 = 594.50.
void sale(sd::Db& db, const Bill& b)
{
    const qint64 id = nextSale++;
    const Sums s = sums(b);
    db.exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, SortNUmber, InvDate, VchType, MOP, LedgerId, Party, TaxType, "
            "Taxable, NonTaxable, TaxAmt, Astamt, CessOnTax, RoundOFF, BillAmt, Cancelled) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
            {id, QString::number(b.number), b.number, b.number, b.day, b.vchType, b.mop, b.ledger, b.party, b.taxType,
             s.taxable, s.nonTaxable, s.tax, s.cess, b.roundOff, s.bill(b.roundOff), b.cancelled ? 1 : 0});
    int slno = 1;
    for (const Line& l : b.lines)
        db.exec("INSERT INTO tblSalesItem (slno, InvID, ItemId, Qty, rate, TaxPer, TaxAmount, AstAmount, Amount, Discount, "
                "RateInclusive, iTaxableAmount, iNetAmt, ICessOnTax) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?)",
                {slno++, id, l.item, l.qty, l.amount / l.qty, l.taxPer, l.tax, l.amount, l.rateInclusive ? 1 : 0, l.amount,
                 l.amount + l.tax + l.cess, l.cess});
}

void purchase(sd::Db& db, const Bill& b)
{
    const qint64 id = nextPurchase++;
    // A purchase line's amount holds its tax.
    Sums s = sums(b);
    // Without this the tax would count twice in bill(), which adds it again. The April purchase
    // has 1,050 with tax 50: 1,000 taxable, and a bill of 1,050 instead of 1,100.
    s.taxable -= s.tax;
    db.exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, SortNumber, InvDate, StockDate, VchType, MOP, LedgerId, "
            "Party, refNo, TaxTYpe, TaxableAmount, NonTaxableAmount, TAx, CessOnTax, RoundOff, BillAmount, Discount, "
            "ItemDiscountTotal, Accounts, CashDiscount, OtherExpense) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0)",
            {id, QStringLiteral("NA-%1").arg(b.number), b.number, b.number, b.day, b.stockDay, b.vchType, b.mop, b.ledger,
             b.party, QStringLiteral("R%1").arg(b.number), b.taxType, s.taxable, s.nonTaxable, s.tax, s.cess, b.roundOff,
             s.bill(b.roundOff)});
    int slno = 1;
    // A line without a taxable value gets a NULL typed as double, not a zero, so that reports have
    // to fall back on another figure. The cess of a purchase stands in the bill row alone.
    for (const Line& l : b.lines)
        db.exec("INSERT INTO tblPurchaseItem (SLNO, InvID, ItemId, Qty, Prate, TaxPer, TaxAmount, Amount, ItaxableAmount, "
                "NetAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {slno++, id, l.item, l.qty, l.amount / l.qty, l.taxPer, l.tax, l.amount,
                 l.taxable ? QVariant(*l.taxable) : QVariant(QMetaType(QMetaType::Double)), l.amount + l.tax});
}

// The rate goes into both tax columns and equals the taxPer of the lines that use the item, so a
// split by the item's rate and one by the line's rate agree on these books.
void item(sd::Db& db, qint64 id, const QString& code, double prate, double rate, qint64 category)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, PSTPER, CategoryID, "
            "RateInclusive) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {id, code, code + QStringLiteral(" ITEM"), prate, prate * 1.2, prate * 1.3, rate, rate, category});
}

// Debits the first ledger and credits the second. The voucher number is a 9 followed by the day of
// the year, 998 for 08-Apr, so two postings of one type on the same day would share a number.
void post(sd::Db& db, const QString& type, const QDate& day, qint64 dr, qint64 cr, double amount, int optional = 0)
{
    mdlAccounts::PostAccounts(db, type, day, dr, cr, QStringLiteral("9%1").arg(day.dayOfYear()), QStringLiteral("1"),
                              amount, QString(), 1, optional);
}

}  // namespace

void Build(sd::Db& db)
{
    // The counters outlive a database, and tests look for fixed ids: the first purchase must be
    // InvId 1 in each database built.
    nextSale = nextPurchase = 1;
    sd::Transaction tx(db);
    item(db, kPen, QStringLiteral("PEN"), 10, 5, kCategoryStationery);
    item(db, kBag, QStringLiteral("BAG"), 50, 18, kCategoryOther);
    item(db, kMilk, QStringLiteral("MILK"), 20, 0, kCategoryStationery);
    item(db, kLamp, QStringLiteral("LAMP"), 112, 12, kCategoryOther);
    // The Fax values are looked for by a test too: the per-bill split shows the supplier's in
    // column 3.
    db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Fax) VALUES (?, ?, ?, 11, ?), (?, ?, ?, 10, ?)",
            {kSupplier, "NEW AGE TRADERS", "NEW AGE", "32AAB1234", kCustomer, "LATHA & CO", "LATHA", "32LAT5678"});

    // April: what the VAT computation sets against each other.
    sale(db, {.number = 1, .day = QDate(2026, 4, 8), .lines = {{kPen, 200, 2000, 5, 100}}});
    // Left out of the expected totals; it shares its day and rate with bill 1, so counting it by
    // mistake would turn 2,000 into 3,000.
    sale(db, {.number = 2, .day = QDate(2026, 4, 8), .lines = {{kPen, 100, 1000, 5, 50}}, .cancelled = true});
    sale(db, {.number = 3, .day = QDate(2026, 4, 9), .lines = {{kMilk, 15, 300, 0, 0}}, .mop = "Credit", .ledger = kCustomer,
              .party = "LATHA"});
    sale(db, {.vchType = "Quotation", .number = 1, .day = QDate(2026, 4, 8), .lines = {{kPen, 40, 400, 5, 20}}});
    sale(db, {.number = 901, .day = QDate(2025, 4, 10), .lines = {{kPen, 70, 700, 5, 35}}});
    purchase(db, {.vchType = "Purchase", .number = 1, .day = QDate(2026, 4, 5), .stockDay = QDate(2026, 4, 6),
                  .lines = {{kPen, 100, 1050, 5, 50, false, 0, 1000}}, .mop = "Credit", .ledger = kSupplier,
                  .party = "NEW AGE"});

    // May: bills 12 to 15 of one day at 5 % and 18 %, a petty sale, a purchase line without a taxable value.
    sale(db, {.number = 12, .day = QDate(2026, 5, 12), .lines = {{kPen, 100, 1000, 5, 50}}});
    // The one sale with cess, which makes 4.50 the whole of the sales cess.
    sale(db, {.number = 13, .day = QDate(2026, 5, 12), .lines = {{kBag, 10, 500, 18, 90, false, 4.5}}, .mop = "Credit",
              .ledger = kCustomer, .party = "LATHA"});
    sale(db, {.number = 14, .day = QDate(2026, 5, 12), .lines = {{kPen, 20, 200, 5, 10}, {kBag, 2, 100, 18, 18}},
              .roundOff = -0.5});
    sale(db, {.number = 15, .day = QDate(2026, 5, 12), .lines = {{kMilk, 5, 150, 0, 0}}});
    sale(db, {.vchType = "Petty Sales", .number = 4, .day = QDate(2026, 5, 13), .lines = {{kPen, 10, 100, 5, 5}}});
    // The amount of 590 holds 90 tax, so the bill row has 500 taxable while the item row has NULL.
    // With the cess of 9 the bill is 599.
    Bill noTaxable{.vchType = "Purchase", .number = 2, .day = QDate(2026, 5, 20), .stockDay = QDate(2026, 5, 21),
                   .lines = {{kBag, 10, 590, 18, 90, false, 9}}, .mop = "Cash", .ledger = kSupplier, .party = "NEW AGE"};
    purchase(db, noTaxable);

    // June: a voucher type and a tax type with a quote; tax paid on the goods of two VAT bills.
    sale(db, {.vchType = "Shop's Sales", .number = 1, .day = QDate(2026, 6, 15), .lines = {{kBag, 1, 50, 18, 9}},
              .taxType = "VAT's"});
    sale(db, {.number = 20, .day = QDate(2026, 6, 16), .lines = {{kLamp, 2, 250.88, 12, 30.11, true}}, .mop = "Credit",
              .ledger = kCustomer, .party = "LATHA"});
    sale(db, {.number = 21, .day = QDate(2026, 6, 16), .lines = {{kLamp, 2, 280, 12, 33.6}}});

    // July to September: tax paid before any is collected, set off over the next two months.
    purchase(db, {.vchType = "Purchase", .number = 3, .day = QDate(2026, 7, 10), .stockDay = QDate(2026, 7, 10),
                  .lines = {{kLamp, 10, 1120, 12, 120, false, 0, 1000}}, .mop = "Credit", .ledger = kSupplier, .party = "NEW AGE"});
    // Of the 120 paid in July this month's tax of 60 uses half; the other 60 stands against the
    // 120 of September.
    sale(db, {.number = 30, .day = QDate(2026, 8, 3), .lines = {{kLamp, 4, 500, 12, 60}}});
    sale(db, {.number = 40, .day = QDate(2026, 9, 3), .lines = {{kLamp, 8, 1000, 12, 120}}});

    post(db, "Purchase", QDate(2026, 4, 5), 2, kSupplier, 1050);
    post(db, "Sales", QDate(2026, 4, 8), 3, 1, 2100);
    post(db, "Receipt", QDate(2026, 4, 25), 3, kCustomer, 315);
    // The trailing 1 marks this posting as uncleared, so 13-May has a posting that the cash
    // balance must not list.
    post(db, "Receipt", QDate(2026, 5, 13), 4, kCustomer, 100, 1);
    tx.commit();
}

}  // namespace taxbooks
