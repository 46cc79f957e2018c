/*
 * Repairs the accounts in two ways. Some repairs run wholly inside the unit that RunRepair opens:
 * they delete or rename rows in bulk and, for sales and returns, write the postings again from the
 * stored bills. The others first read the full list of vouchers, let RunRepair record the plan,
 * and only then post each voucher again in its own unit, so a failure or cancel part-way leaves
 * the earlier ones done. In the RepairResult, changes tells what was done and failed names what
 * was left.
 */
#include "maintenance/engine/AccountsRepairs.h"

#include "books/Accounts.h"

#include <algorithm>
#include <cmath>

namespace maintenance {

QString FixSalesQuestion() { return QStringLiteral("Are you sure to Fix Sales Accounting Entries"); }
QString FixReturnsQuestion() { return QStringLiteral("Are you sure to Fix Purchase / Sales Returns "); }
QString FixLostSalesQuestion() { return QStringLiteral("Do you want to Fix Disparities between sales and StockHistory "); }

namespace {

// The ledgers the direct postings use.
constexpr qint64 kSalesLedger = 1, kCashLedger = 3, kSalesReturnLedger = 6, kPurchaseReturnLedger = 7, kOtherExpenseLedger = 23;

// Rounds to four decimals, halves away from zero: 12.34567 becomes 123456.7, then 123457, then
// 12.3457. Amounts here are sums and differences of doubles; unrounded, a tiny remainder could
// pass the != 0 tests below and be posted.
double currency(double v) { return std::round(v * 10000) / 10000; }

// Any mode other than CREDIT, an empty one included, counts as cash, and the callers then post
// against the cash ledger instead of the bill's own.
bool isCredit(const QString& mop) { return mop.trimmed().compare(QLatin1String("CREDIT"), Qt::CaseInsensitive) == 0; }

bool vatLike(const QString& taxType)
{
    return taxType.compare(QLatin1String("TaxOnMRP"), Qt::CaseInsensitive) == 0 ||
           taxType.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0;
}

// The vouchers a statement lists by id; a second and third column, when it reads them, name each
// ("Sales Cash 3").
QVector<VoucherRef> refs(sd::Db& db, VoucherFamily family, const QString& sql)
{
    QVector<VoucherRef> out;
    // A name needs three columns in the order id, kind, number. With the id alone it stays empty,
    // and repostAll then reports only a count.
    for (const sd::Row& r : db.rows(sql))
        out.push_back({family, static_cast<qint64>(r.num(0)), r.count() > 2 ? r.text(1) + u' ' + r.text(2) : QString()});
    return out;
}

// Posts vouchers again, each a unit of its own, after a backup; what went and what failed.
// What the result says of the vouchers posted again: "vouchers posted again: 12", or with their
// kind and, when they came named, their names ("sales posted again: 1 (Sales 3)").
RepairResult repostAll(sd::Db& db, const QString& caption, const QVector<VoucherRef>& vouchers, const RepostOptions& options,
                       const RepostProgress& progress, const QString& noun = QStringLiteral("vouchers"))
{
    RepairResult r = RunRepair(db, caption, !vouchers.isEmpty(), [&](RepairResult& res) {
        if (!vouchers.isEmpty())
            res.changes << QStringLiteral("vouchers to post again: %1").arg(vouchers.size());
    });
    if (!r.error.isEmpty() || vouchers.isEmpty())
        return r;
    r.changes.clear();
    const RepostRun run = RepostVouchers(db, vouchers, options, progress);
    QStringList names;
    // A named voucher is listed unless a failure text begins with its name and a colon. Without
    // the colon a failure of "Sales 31" would also strike out "Sales 3".
    for (const VoucherRef& v : vouchers)
        if (!v.name.isEmpty() && !std::any_of(run.failed.cbegin(), run.failed.cend(),
                                              [&](const QString& f) { return f.startsWith(v.name + u':'); }))
            names << v.name;
    r.changes << QStringLiteral("%1 posted again: %2").arg(noun).arg(run.reposted) +
                     (names.isEmpty() || names.size() > 20 ? QString() : QStringLiteral(" (%1)").arg(names.join(QStringLiteral(", "))));
    r.failed = run.failed;
    r.cancelled = run.cancelled;
    return r;
}

}  // namespace

// Works from each bill's stored totals, not from its item lines. The delete must come before the
// loop, or it would take out the postings just written; it also removes those of cancelled 'Sales'
// bills, which get no new ones.
RepairResult FixSalesPostings(sd::Db& db)
{
    return RunRepair(db, QStringLiteral("Fix Sales"), true, [&](RepairResult& r) {
        RepairStep(db, r, QStringLiteral("sales postings removed"), QStringLiteral("DELETE FROM tblVoucher WHERE TrType = 'Sales'"));
        int bills = 0;
        for (const sd::Row& b : db.rows(QStringLiteral(
                 "SELECT InvId, InvNo, InvDate, MOP, LedgerId, TaxType, TaxAmt, Astamt, CessOnTax, BillAmt, OtherExpense FROM "
                 "tblSales WHERE VchType = 'Sales' AND Cancelled = 0 ORDER BY InvId"))) {
            const qint64 party = isCredit(b.text(QStringLiteral("MOP"))) ? b.id(QStringLiteral("LedgerId")) : kCashLedger;
            const QString taxType = b.text(QStringLiteral("TaxType")).trimmed();
            // The three taxes are posted as one amount. With BillAmt 1000, TaxAmt 45, Astamt 3,
            // CessOnTax 2 and OtherExpense 50, tax is 50, other is 50 and sales is 900, so the
            // three postings add up to the bill.
            const double tax = currency(b.num(QStringLiteral("TaxAmt")) + b.num(QStringLiteral("Astamt")) +
                                        b.num(QStringLiteral("CessOnTax")));
            const double other = currency(b.num(QStringLiteral("OtherExpense")));
            const double sales = currency(b.num(QStringLiteral("BillAmt")) - tax - other);
            // Zero means that no ledger was found. This matters only for a bill with tax; an
            // untaxed bill of unknown tax type is posted normally.
            qint64 taxLedger = 0;
            if (vatLike(taxType))
                taxLedger = 35;
            else if (taxType.compare(QLatin1String("CST"), Qt::CaseInsensitive) == 0)
                taxLedger = 36;
            const QString id = b.text(QStringLiteral("InvId")), number = b.text(QStringLiteral("InvNo"));
            // A tax whose ledger the bill's tax type does not name is not guessed.
            if (tax != 0 && taxLedger == 0) {
                // The skip comes before the first PostAccounts, so a bill is not posted in part.
                // Its old postings are already deleted, which is why it must be named in failed.
                r.failed << QStringLiteral("Sales %1: tax type \"%2\" names no tax ledger; the bill has no postings")
                                .arg(number, taxType);
                continue;
            }
            const QDate day = b.date(QStringLiteral("InvDate"));
            mdlAccounts::PostAccounts(db, QStringLiteral("Sales"), day, party, kSalesLedger, id, number, sales, QString(), 1, 0);
            if (tax != 0)
                mdlAccounts::PostAccounts(db, QStringLiteral("Sales"), day, party, taxLedger, id, number, tax, QString(), 1, 0);
            if (other != 0)
                mdlAccounts::PostAccounts(db, QStringLiteral("Sales"), day, party, kOtherExpenseLedger, id, number, other,
                                          QString(), 1, 0);
            ++bills;
        }
        r.changes << QStringLiteral("sales bills posted again: %1").arg(bills);
    });
}

RepairResult FixReturnPostings(sd::Db& db)
{
    return RunRepair(db, QStringLiteral("Fix Sales Return"), true, [&](RepairResult& r) {
        // The kind is bound twice, for the movement and for the voucher. A movement whose RefId
        // equals the VchID of a voucher of another kind therefore still counts as having none.
        for (const char* type : {"Purchase Return", "Sales Return"})
            RepairStep(db, r, QStringLiteral("%1 movements without their voucher removed").arg(QLatin1String(type)),
                       QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = ? AND NOT EXISTS (SELECT 1 FROM "
                                      "tblStockJournal j WHERE j.VchType = ? AND j.VchID = tblStockHistory.RefId)"),
                       {QLatin1String(type), QLatin1String(type)});
        RepairStep(db, r, QStringLiteral("return postings removed"),
                   QStringLiteral("DELETE FROM tblVoucher WHERE TrType IN ('Sales Return', 'Purchase Return')"));
        int vouchers = 0;
        for (const sd::Row& v : db.rows(QStringLiteral(
                 "SELECT VchID, VchNo, VchType, VchDate, MOP, LedgerID, Amount, TaxAmt, TaxType, UserNarration FROM "
                 "tblStockJournal WHERE VchType IN ('Sales Return', 'Purchase Return') ORDER BY VchDate, VchID"))) {
            const bool sales = v.text(QStringLiteral("VchType")).compare(QLatin1String("Sales Return"), Qt::CaseInsensitive) == 0;
            const qint64 party = isCredit(v.text(QStringLiteral("MOP"))) ? v.id(QStringLiteral("LedgerID")) : kCashLedger;
            const double tax = currency(v.num(QStringLiteral("TaxAmt")));
            // Amount includes the tax: with Amount 525 and TaxAmt 25, 500 goes to the return
            // ledger and 25 to the tax ledger.
            const double amount = currency(v.num(QStringLiteral("Amount")) - tax);
            const QString taxType = v.text(QStringLiteral("TaxType")).trimmed();
            const bool kgst = taxType.compare(QLatin1String("KGST"), Qt::CaseInsensitive) == 0;
            // Each direction has its own three tax ledgers. A type that is neither VAT-like nor
            // KGST falls to 36 or 37, so, unlike in FixSalesPostings, a return is not held back
            // for its tax type.
            const qint64 taxLedger = sales ? (vatLike(taxType) ? 35 : kgst ? 40 : 36) : (vatLike(taxType) ? 38 : kgst ? 39 : 37);
            const QString type = v.text(QStringLiteral("VchType")), id = v.text(QStringLiteral("VchID")),
                          number = v.text(QStringLiteral("VchNo")), narration = v.text(QStringLiteral("UserNarration"));
            const QDate day = v.date(QStringLiteral("VchDate"));
            if (sales) {
                // The order of the two ledgers gives the direction: a sales return names the
                // return ledger first and the party second, the reverse of a sale, while a
                // purchase return names the party first. The tax posting must keep the same order
                // as its main amount.
                mdlAccounts::PostAccounts(db, type, day, kSalesReturnLedger, party, id, number, amount, narration, 0, 0);
                if (tax != 0)
                    mdlAccounts::PostAccounts(db, type, day, taxLedger, party, id, number, tax, narration, 0, 0);
            } else {
                mdlAccounts::PostAccounts(db, type, day, party, kPurchaseReturnLedger, id, number, amount, narration, 0, 0);
                if (tax != 0)
                    mdlAccounts::PostAccounts(db, type, day, party, taxLedger, id, number, tax, narration, 0, 0);
            }
            ++vouchers;
        }
        r.changes << QStringLiteral("returns posted again: %1").arg(vouchers);
    });
}

RepairResult RepostEveryVoucher(sd::Db& db, const RepostProgress& progress)
{
    QVector<VoucherRef> all = refs(db, VoucherFamily::Sales, QStringLiteral("SELECT InvId FROM tblSales WHERE Cancelled = 0 ORDER BY InvId"));
    all += refs(db, VoucherFamily::Purchase, QStringLiteral("SELECT InvId FROM tblPurchase ORDER BY InvId"));
    // A voucher can have several rows in tblNotes; DISTINCT keeps it from being posted once per
    // row.
    all += refs(db, VoucherFamily::Notes, QStringLiteral("SELECT DISTINCT VchId FROM tblNotes ORDER BY VchId"));
    return repostAll(db, QStringLiteral("Sales Discount"), all, {}, progress);
}

RepairResult RepostMigrated(sd::Db& db, const RepostProgress& progress)
{
    const QVector<VoucherRef> sales = refs(
        db, VoucherFamily::Sales, QStringLiteral("SELECT InvId, VchType, InvNo FROM tblSales WHERE WRate = 'TRANSFER' ORDER BY InvId"));
    const QVector<VoucherRef> purchases = refs(
        db, VoucherFamily::Purchase,
        QStringLiteral("SELECT InvId, VchType, InvNo FROM tblPurchase WHERE VatClass = 'TRANSFER' ORDER BY InvId"));
    RepostOptions retax;
    retax.rereadTax = true;
    RepairResult r = repostAll(db, QStringLiteral("Update Migrated"), sales, retax, progress, QStringLiteral("migrated sales"));
    // After an error or a cancel in the sales, the purchases are not begun. An empty sales list
    // causes neither, so the purchases still run.
    if (!r.error.isEmpty() || r.cancelled)
        return r;
    RepairResult p =
        repostAll(db, QStringLiteral("Update Migrated"), purchases, {}, progress, QStringLiteral("migrated purchases"));
    // The backup of the sales run is preferred because it shows the data before either run; the
    // purchases' backup is taken only when the sales run has none.
    if (r.backup.isEmpty())
        r.backup = p.backup;
    r.error = p.error;
    r.cancelled = p.cancelled;
    r.failed += p.failed;
    if (!purchases.isEmpty())
        r.changes += p.changes;
    if (sales.isEmpty() && purchases.isEmpty())
        r.changes.clear();
    return r;
}

// Each bill is named once, however many of its items differ. With 10 sold and 2 free, movements of
// 12 out and 0 in leave 0 and the bill is not listed; with no movements COALESCE gives 0, the
// difference is 12 and it is. The lines are the starting point, so a movement of an item that is
// not on the bill is not looked at.
QVector<VoucherRef> SalesDisagreeingWithStock(sd::Db& db)
{
    // Per uncancelled sale and item: what the lines sold against what the movements took out (a
    // cancelled bill keeps its lines without movements).
    return refs(db, VoucherFamily::Sales, QStringLiteral(
        "SELECT DISTINCT x.InvID FROM (SELECT s.InvId AS InvID, s.VchType, si.ItemId, SUM(si.Qty) AS Sold, "
        "SUM(COALESCE(si.Free, 0)) AS FreeSold FROM tblSales s INNER JOIN tblSalesItem si ON si.InvID = s.InvId "
        "WHERE s.Cancelled = 0 AND s.VchType IN ('Sales', 'PettySales', 'Petty Sales') GROUP BY s.InvId, s.VchType, si.ItemId) x "
        "WHERE x.Sold + x.FreeSold - COALESCE((SELECT SUM(h.QtyOut - h.QtyIN) FROM tblStockHistory h WHERE h.RefId = x.InvID "
        "AND h.VchType = x.VchType AND h.ItemID = x.ItemId), 0) <> 0 ORDER BY x.InvID"));
}

RepairResult FixLostSales(sd::Db& db, const RepostProgress& progress)
{
    return repostAll(db, QStringLiteral("Fix Lost Sales from StockHistory"), SalesDisagreeingWithStock(db), {}, progress);
}

// The renames must come first, because the later statements compare TrType with VchType. If only
// one table had the old spelling, an earlier delete would take valid postings for orphans.
RepairResult FixNoteVouchers(sd::Db& db)
{
    return RunRepair(db, QStringLiteral("fix Voucher (recept credit note)"), true, [&](RepairResult& r) {
        RepairStep(db, r, QStringLiteral("credit-note postings renamed"),
                   QStringLiteral("UPDATE tblVoucher SET TrType = 'Credit Note' WHERE TrType = 'CreditNote'"));
        RepairStep(db, r, QStringLiteral("credit notes renamed"),
                   QStringLiteral("UPDATE tblNotes SET VchType = 'Credit Note' WHERE VchType = 'CreditNote'"));
        // In these postings Narration holds the voucher's number and Particulars its id as text,
        // hence the CAST. Kind, number and id must all agree for a posting to stay.
        RepairStep(db, r, QStringLiteral("postings without their voucher removed"),
                   QStringLiteral("DELETE FROM tblVoucher WHERE TrType IN ('Credit Note', 'CreditNote', 'Payment', 'Receipt') "
                                  "AND NOT EXISTS (SELECT 1 FROM tblNotes n WHERE n.VchType = tblVoucher.TrType AND "
                                  "n.VchNo = tblVoucher.Narration AND CAST(n.VchId AS VARCHAR(20)) = tblVoucher.Particulars)"));
        for (const sd::Row& n : db.rows(QStringLiteral(
                 "SELECT DISTINCT n.VchType, n.VchNo, n.VchId FROM tblNotes n WHERE n.VchType IN ('Credit Note', 'CreditNote', "
                 "'Payment', 'Receipt') AND NOT EXISTS (SELECT 1 FROM tblVoucher v WHERE v.TrType = n.VchType AND v.Narration = "
                 "n.VchNo AND v.Particulars = CAST(n.VchId AS VARCHAR(20))) ORDER BY n.VchId")))
            r.failed << QStringLiteral("%1 %2: no postings").arg(n.text(0), n.text(1));
    });
}

QString CustCardQuestion() { return QStringLiteral("Are you sure you want to update all Customer Card Sales Invoices "); }

RepairResult CustCardPatch(sd::Db& db, const RepostProgress& progress)
{
    struct Change {
        qint64 bill, ledger, card;
    };
    QVector<Change> changes;
    // Both queries run before the first update, so the second still sees the ledgers as stored. In
    // the first, a ledger without a card sets the bill's card to 0; in the second, the bill keeps
    // its ledger and only the card changes.
    const QDate from(2013, 1, 1);
    // Bills posted to a fixed ledger whose party name is a ledger's alias.
    for (const sd::Row& b : db.rows(QStringLiteral(
             "SELECT s.InvId, l.LID, COALESCE(l.CustomerCardID, 0) AS Card FROM tblSales s INNER JOIN tblLedger l ON "
             "l.LAliasName = s.Party WHERE s.Party <> '' AND s.LedgerId < 101 AND s.InvDate >= ? ORDER BY s.Party, s.InvId"),
                                    {from}))
        changes.push_back({b.id(QStringLiteral("InvId")), b.id(QStringLiteral("LID")), b.id(QStringLiteral("Card"))});
    // Bills whose ledger holds a card.
    for (const sd::Row& b : db.rows(QStringLiteral(
             "SELECT s.InvId, s.LedgerId, l.CustomerCardID FROM tblSales s INNER JOIN tblLedger l ON l.LID = s.LedgerId WHERE "
             "l.CustomerCardID > 0 AND s.InvDate >= ? ORDER BY s.InvId"),
                                    {from}))
        changes.push_back({b.id(QStringLiteral("InvId")), b.id(QStringLiteral("LedgerId")), b.id(QStringLiteral("CustomerCardID"))});
    RepairResult r = RunRepair(db, QStringLiteral("Cust Card Patch"), !changes.isEmpty(), [&](RepairResult& res) {
        res.changes << QStringLiteral("bills to change: %1").arg(changes.size());
    });
    if (!r.error.isEmpty() || changes.isEmpty()) {
        r.changes.clear();
        return r;
    }
    r.changes.clear();
    int done = 0;
    const int total = static_cast<int>(changes.size());
    for (int i = 0; i < total; ++i) {
        // Asked before each bill, with the number already handled, so a cancel keeps the finished
        // bills and leaves the current one untouched.
        if (progress && !progress(i, total)) {
            r.cancelled = true;
            break;
        }
        const Change& c = changes[i];
        try {
            sd::Transaction tx(db);
            // RepostOrThrow is given only the bill's id, so the new ledger and card must be in the
            // row before it is called.
            db.exec(QStringLiteral("UPDATE tblSales SET LedgerId = ?, CustomerCardID = ? WHERE InvId = ?"), {c.ledger, c.card, c.bill});
            RepostOrThrow(db, {VoucherFamily::Sales, c.bill, QString()});
            tx.commit();
            ++done;
        } catch (const sd::DbError& e) {
            // The commit was not reached, so this bill keeps its old ledger, card and postings.
            // The loop goes on with the next one.
            r.failed << e.message();
        }
    }
    r.changes << QStringLiteral("bills given their party's ledger and card and posted again: %1").arg(done);
    return r;
}

}  // namespace maintenance
