// The stock history of one item: an opening row of everything before the period (of the chosen
// voucher type, batch and serial number), then each movement of the period with the party and
// number of its voucher, its rates and values, and the totals in and out. The party and number of
// every movement come with the movements in one read, not a read per movement.
#include "core/AppState.h"
#include "core/db/JitOff.h"
#include "core/db/RowCells.h"
#include "core/db/SessionSetting.h"
#include "reports/engine/CellText.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

namespace reports::statements {

namespace {

const QStringList kSalesTypes = {"Sales",         "Petty Sales",    "PettySales", "Sales Cash", "SalesCash",
                                 "Sales Credit",  "SalesCredit",    "Estimate",   "Quotation",  "Sales Advanced",
                                 "SalesAdvanced", "POS Billing"};
const QStringList kJournalTypes = {"Sales Return", "Purchase Return",  "Delivery Note",
                                   "Receipt Note", "Stock Adjustment", "PhysicalStock"};
const QStringList kPurchaseTypes = {"Purchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit",
                                    "PurchaseCredit"};

QString qty(double v) { return mdlMain::FormatNumber(v, AppState.gstrQtyFormat); }

// A typed pattern: "*" is any text; the user's own "%" and "_" stand for themselves.
QString likePattern(const QString& typed)
{
    QString p;
    for (const QChar ch : typed) {
        if (ch == u'*')
            p += u'%';
        else if (ch == u'%' || ch == u'_' || ch == u'\\')
            p += u'\\' + QString(ch);
        else
            p += ch;
    }
    return p;
}

QString inList(const QString& column, const QStringList& names, sd::Params& p)
{
    QStringList marks;
    for (const QString& n : names) {
        marks << QStringLiteral("?");
        p << n;
    }
    return QStringLiteral("%1 IN (%2)").arg(column, marks.join(u','));
}

}  // namespace

std::optional<qint64> ItemOfBatchCode(sd::Db& db, const QString& batchCode)
{
    if (batchCode.trimmed().isEmpty())
        return std::nullopt;
    const auto r = db.first(QStringLiteral("SELECT s.ItemID FROM tblStock s JOIN tblItemMaster i ON i.ItemID = s.ItemID "
                                           "WHERE s.BatchCode = ? ORDER BY s.StockID LIMIT 1"),
                            {batchCode});
    if (!r)
        return std::nullopt;
    return r->id(QStringLiteral("ItemID"));
}

StockHistory FillStockHistory(sd::Db& db, const StockHistoryFilter& f, const RowsArrived& onRows)
{
    StockHistory h;
    ReportTable& t = h.rows;
    const char* const heads[] = {"Sl No.",         "VoucherType.", "Date",           "Party",           "VchNo",        "Qty In",
                                 "Qty Out",        "PRate",        "SRate",          "MRP",             "P Value IN",   "P Value Out",
                                 "Sales Value IN", "Sales Value Out", "MRP Value IN", "MRP Value Out", "RefID",        "AdnlRefID"};
    t.setColumnCount(18);
    for (int c = 0; c < 18; ++c)
        t.setCaption(c, QString::fromLatin1(heads[c]));
    const bool serials = f.serialMode > 0 && !f.serialNo.trimmed().isEmpty() && f.serialNo != u"<ALL>";
    const bool batched = f.batches && !f.batch.trimmed().isEmpty() && !f.batch.contains(QLatin1String("<ALL>"));
    // The type, serial and batch conditions, bound.
    auto conditions = [&](sd::Params& p) {
        QString c;
        if (!f.vchType.isEmpty()) {
            c += QStringLiteral(" AND s.VchType = ?");
            p << f.vchType;
        }
        if (serials && f.serialChosen) {
            if (f.serialNo.contains(u'*'))
                c += QStringLiteral(" AND ") + db.likeCondition(QStringLiteral("sr.SerialNo"), likePattern(f.serialNo), p);
            else {
                c += QStringLiteral(" AND sr.SerialNo = ?");
                p << f.serialNo;
            }
        }
        if (batched) {
            if (f.batch.contains(u'*'))
                c += QStringLiteral(" AND ") + db.likeCondition(QStringLiteral("s.BatchUnique"), likePattern(f.batch), p);
            else {
                c += QStringLiteral(" AND s.BatchUnique = ?");
                p << f.batch;
            }
        }
        return c;
    };
    const QString from = serials ? QStringLiteral("tblStockHistory s JOIN tblStockHistorySerialNo sr ON sr.StkHisID = s.StockHisID "
                                                  "AND sr.ItemID = s.ItemID")
                                 : QStringLiteral("tblStockHistory s");
    const QString qtyIn = serials ? QStringLiteral("sr.QtyIN - sr.QtyOut") : QStringLiteral("s.QtyIN - s.QtyOut");

    // A busy item's month is tens of thousands of movements: compiling the reads would cost more
    // than it saves.
    const sd::JitOff plainPlans(db);
    // Everything before the period: its quantity into the "in" total, a row when it is not 0.
    sd::Params op{f.itemId, f.from};
    const QString openingConditions = conditions(op);
    const auto opening = db.first(QStringLiteral("SELECT SUM(%1) AS Qty, SUM(s.PvalueIN - s.PvalueOut) AS PValue, "
                                                 "SUM(s.MrpValueIN - s.MrpValueOut) AS MrpValue, SUM(s.SValueIN - s.SValueOut) AS SValue "
                                                 "FROM %2 WHERE s.ItemID = ? AND s.VchDate < ?%3")
                                      .arg(qtyIn, from, openingConditions),
                                  op);
    int n = 0;
    if (opening && opening->num(QStringLiteral("Qty")) != 0) {
        const double q = opening->num(QStringLiteral("Qty")), pv = opening->num(QStringLiteral("PValue")),
                     sv = opening->num(QStringLiteral("SValue")), mv = opening->num(QStringLiteral("MrpValue"));
        auto rate = [q](double value) { return Amount(q > 0 ? value / q : 0); };
        const int r = t.addRow();
        t.row(r).rowData = QStringLiteral("OpeningKey");
        const QStringList cells = {QString::number(++n), QStringLiteral("Opening(Calc)"), CellText(f.from), {}, {}, qty(q),
                                   QStringLiteral("0"), rate(pv).rightJustified(7), rate(sv), rate(mv),
                                   Amount(pv).rightJustified(7), QStringLiteral("0"), Amount(sv), QStringLiteral("0"), Amount(mv),
                                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        for (int c = 0; c < cells.size(); ++c)
            t.setText(r, c, cells[c]);
        h.qtyIn += q;
    }

    // The movements of the period with their vouchers' party and number.
    sd::Params mp;
    const QString sales = inList(QStringLiteral("s.VchType"), kSalesTypes, mp);
    const QString journals = inList(QStringLiteral("s.VchType"), kJournalTypes, mp);
    const QString purchases = inList(QStringLiteral("s.VchType"), kPurchaseTypes, mp);
    mp << f.itemId << f.from << f.to;
    const QString movementConditions = conditions(mp);
    const QString sql =
        QStringLiteral("SELECT s.StockHisID, s.VchType, s.VchDate, s.RefID, s.AdnlRefID, s.QtyIN, s.QtyOut, s.PvalueIN, s.PvalueOut, "
                       "s.SValueIN, s.SValueOut, s.MrpValueIN, s.MrpValueOut, s.Prate, s.Srate, s.MRP, "
                       "sa.InvID AS SaleID, sa.Party AS SaleParty, sa.InvNo AS SaleNo, jl.LID AS JournalLedger, "
                       "jl.LName AS JournalParty, j.VchNo AS JournalNo, pl.LID AS PurchaseLedger, pl.LName AS PurchaseParty, "
                       "p.InvNo AS PurchaseNo FROM %1 "
                       "LEFT JOIN tblSales sa ON %2 AND sa.InvID = s.RefID AND sa.VchType = s.VchType "
                       "LEFT JOIN tblStockJournal j ON %3 AND j.VchID = s.RefID AND j.VchType = s.VchType "
                       "LEFT JOIN tblLedger jl ON jl.LID = j.LedgerID "
                       "LEFT JOIN tblPurchase p ON %4 AND p.InvID = s.RefID AND p.VchType = s.VchType "
                       "LEFT JOIN tblLedger pl ON pl.LID = p.LedgerID "
                       "WHERE s.ItemID = ? AND s.VchDate BETWEEN ? AND ?%5 ORDER BY %6")
            .arg(from, sales, journals, purchases, movementConditions,
                 // a busy day's movements are many: their types are compared as the server compares them fastest
                 (serials ? QStringLiteral("%1, s.VchDate, s.StockHisID") : QStringLiteral("s.VchDate, %1, s.StockHisID"))
                     .arg(db.sortKey(QStringLiteral("s.VchType"))));
    Pager pager(onRows, 1);
    // The columns by their places in the statement: a month of a busy item is tens of thousands
    // of movements, each value taken where the engine holds it.
    enum : int {
        kHisID, kType, kDate, kRef, kAdnlRef, kQtyIn, kQtyOut, kPIn, kPOut, kSIn, kSOut, kMIn, kMOut, kPRate, kSRate, kMrp,
        kSaleID, kSaleParty, kSaleNo, kJournalLedger, kJournalParty, kJournalNo, kPurchaseLedger, kPurchaseParty, kPurchaseNo
    };
    DayText movementDay([](const QDate& d) { return CellText(d); });
    // Each movement reaches its voucher by the voucher's key. Priced as a page fetched from disk
    // out of order (the server's default), those lookups lose to reading every bill of every year
    // into a hash; the company's pages are in the server's memory, where a page reached by a key
    // costs about what one read in a row does.
    const sd::SessionSetting keyLookups(db, QStringLiteral("random_page_cost"), QStringLiteral("1.1"));
    sd::eachCells(db, sql, mp, [&](const sd::RowCells& m) {
        QString party = QStringLiteral("None"), number = QStringLiteral("None");
        if (!m.isNull(kSaleID)) {
            party = m.text(kSaleParty);
            number = m.text(kSaleNo);
        } else if (!m.isNull(kJournalLedger)) {
            party = m.text(kJournalParty);
            number = m.text(kJournalNo);
        } else if (!m.isNull(kPurchaseLedger)) {
            party = m.text(kPurchaseParty);
            number = m.text(kPurchaseNo);
        }
        const double in = m.num(kQtyIn), out = m.num(kQtyOut);
        // A movement without quantities shows its stored rates.
        auto rate = [&](int inCol, int outCol, int stored) {
            return Amount(in + out > 0 ? (m.num(inCol) + m.num(outCol)) / (in + out) : m.num(stored));
        };
        const int r = t.addRow();
        ++n;
        t.row(r).rowData = QString::number(static_cast<qint64>(m.num(kHisID))) + QStringLiteral("Key") + QString::number(n);
        const QStringList cells = {QString::number(n),
                                   m.text(kType),
                                   movementDay.of(m.date(kDate)),
                                   party,
                                   number,
                                   qty(in),
                                   qty(out),
                                   rate(kPIn, kPOut, kPRate),
                                   rate(kSIn, kSOut, kSRate),
                                   rate(kMIn, kMOut, kMrp),
                                   Amount(m.num(kPIn)),
                                   Amount(m.num(kPOut)),
                                   Amount(m.num(kSIn)),
                                   Amount(m.num(kSOut)),
                                   Amount(m.num(kMIn)),
                                   Amount(m.num(kMOut)),
                                   m.text(kRef),
                                   m.text(kAdnlRef)};
        for (int c = 0; c < cells.size(); ++c)
            t.setText(r, c, cells[c]);
        h.qtyIn += in;
        h.qtyOut += out;
        return pager.added(t);
    });
    pager.end(t);
    return h;
}

}  // namespace reports::statements
