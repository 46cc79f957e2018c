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

#include <bit>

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

// The texts of the last two figures written by one writer: a movement's rate is mostly its value
// (a quantity of one) and one of its sides is 0, so a rate and its two values take one text a
// row; the quantities take none. A figure is the same when its bits are.
class RecentFigures {
public:
    explicit RecentFigures(QString (*write)(double)) : write_(write) {}
    // Good until the second figure after it.
    const QString& of(double v)
    {
        const auto bits = std::bit_cast<quint64>(v);
        for (int k = 0; k < 2; ++k)
            if (made_[k] && bits_[k] == bits) {
                latest_ = k;
                return text_[k];
            }
        latest_ = 1 - latest_;
        bits_[latest_] = bits;
        text_[latest_] = write_(v);
        made_[latest_] = true;
        return text_[latest_];
    }

private:
    QString (*write_)(double);
    quint64 bits_[2] = {};
    QString text_[2];
    bool made_[2] = {};
    int latest_ = 1;
};

// A whole number's text as RowCells::text writes it, made without a QVariant.
QString wholeText(const sd::RowCells& m, int i)
{
    const sd::CellView c = m.cell(i);
    return c.kind == sd::CellView::Kind::Integer ? QString::number(c.integer) : m.text(i);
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
    // The party and number come as two columns, "None" where the voucher (or the ledger of a
    // journal or purchase) is not found: a long read's client pays for each column of each row.
    const QString sql =
        QStringLiteral("SELECT s.StockHisID, s.VchType, s.VchDate, s.RefID, s.AdnlRefID, s.QtyIN, s.QtyOut, s.PvalueIN, s.PvalueOut, "
                       "s.SValueIN, s.SValueOut, s.MrpValueIN, s.MrpValueOut, s.Prate, s.Srate, s.MRP, "
                       "CASE WHEN sa.InvID IS NOT NULL THEN sa.Party WHEN jl.LID IS NOT NULL THEN jl.LName "
                       "WHEN pl.LID IS NOT NULL THEN pl.LName ELSE 'None' END AS Party, "
                       "CASE WHEN sa.InvID IS NOT NULL THEN sa.InvNo WHEN jl.LID IS NOT NULL THEN j.VchNo "
                       "WHEN pl.LID IS NOT NULL THEN p.InvNo ELSE 'None' END AS VchNo FROM %1 "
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
    enum : int { kHisID, kType, kDate, kRef, kAdnlRef, kQtyIn, kQtyOut, kPIn, kPOut, kSIn, kSOut, kMIn, kMOut, kPRate, kSRate, kMrp, kParty, kNo };
    DayText movementDay([](const QDate& d) { return CellText(d); });
    sd::RepeatedText type, adnlRef, partyText;
    RecentFigures quantities(qty), pFigures(Amount), sFigures(Amount), mFigures(Amount);
    // Each movement reaches its voucher by the voucher's key. Priced as a page fetched from disk
    // out of order (the server's default), those lookups lose to reading every bill of every year
    // into a hash; the company's pages are in the server's memory, where a page reached by a key
    // costs about what one read in a row does.
    const sd::SessionSetting keyLookups(db, QStringLiteral("random_page_cost"), QStringLiteral("1.1"));
    sd::eachCells(db, sql, mp, [&](const sd::RowCells& m) {
        // Each figure read once: the rates are worked out of the values shown beside them.
        const double in = m.num(kQtyIn), out = m.num(kQtyOut);
        const double pIn = m.num(kPIn), pOut = m.num(kPOut), sIn = m.num(kSIn), sOut = m.num(kSOut), mIn = m.num(kMIn),
                     mOut = m.num(kMOut);
        // A movement without quantities shows its stored rates.
        auto rate = [&](double valueIn, double valueOut, int stored) {
            return in + out > 0 ? (valueIn + valueOut) / (in + out) : m.num(stored);
        };
        const int r = t.addRow();
        ++n;
        t.row(r).rowData = QString::number(m.id(kHisID)) + QStringLiteral("Key") + QString::number(n);
        t.setText(r, 0, QString::number(n));
        t.setText(r, 1, type.text(m, kType));
        t.setText(r, 2, movementDay.of(m.date(kDate)));
        t.setText(r, 3, partyText.text(m, kParty));
        t.setText(r, 4, m.text(kNo));
        t.setText(r, 5, quantities.of(in));
        t.setText(r, 6, quantities.of(out));
        // A figure's text is set before the next two are written (see RecentFigures).
        t.setText(r, 7, pFigures.of(rate(pIn, pOut, kPRate)));
        t.setText(r, 10, pFigures.of(pIn));
        t.setText(r, 11, pFigures.of(pOut));
        t.setText(r, 8, sFigures.of(rate(sIn, sOut, kSRate)));
        t.setText(r, 12, sFigures.of(sIn));
        t.setText(r, 13, sFigures.of(sOut));
        t.setText(r, 9, mFigures.of(rate(mIn, mOut, kMrp)));
        t.setText(r, 14, mFigures.of(mIn));
        t.setText(r, 15, mFigures.of(mOut));
        t.setText(r, 16, wholeText(m, kRef));
        t.setText(r, 17, adnlRef.text(m, kAdnlRef));
        h.qtyIn += in;
        h.qtyOut += out;
        return pager.added(t);
    });
    pager.end(t);
    return h;
}

}  // namespace reports::statements
