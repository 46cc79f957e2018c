#include "purchase/engine/PurchaseLookup.h"

#include "core/Helpers.h"
#include "purchase/engine/PurchaseCalc.h"

namespace purchase {

namespace {
const QString kItems = QStringLiteral("SELECT i.*, i.Prate AS CRate FROM tblItemMaster i WHERE i.ActiveStatus = 1 AND ");
const QString kBatches = QStringLiteral("SELECT s.* FROM vwStockQty s WHERE s.active = 1 AND ");

QString escapeLike(const QString& t)
{
    QString out;
    for (QChar c : t) {
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}
}  // namespace

void PurchaseLookup::emptyRow(int r)
{
    sales::ItemGrid& g = v_.msg;
    for (int c : {colItemName, colMRP, colQty, colFree, colCRate, colTaxPer, colTaxAmt, colTaxable, colRateInclusive,
                  colCessAmt, colExpiryFlag, colItemCode, colBatchHidden})
        g.setText(r, c, QString());
    g.setText(r, colCessPer, QStringLiteral("0"));
    g.setRowData(r, 0);
}

void PurchaseLookup::fillRow(int r, const sd::Row& it)
{
    sales::ItemGrid& g = v_.msg;
    auto f = [&it](const char* col) { return it.num(QString::fromLatin1(col)); };
    g.setRowData(r, it.id(QStringLiteral("ItemID")));
    g.setText(r, colItemCode, it.text(QStringLiteral("ItemCode")));
    g.setText(r, colItemName, it.text(QStringLiteral("ItemName")));
    g.setText(r, colPRate, fmt(f("Prate")));
    g.setText(r, colCRate, fmt(f("CRate")));
    g.setText(r, colSRate, fmt(f("Srate")));
    g.setText(r, colMRP, fmt(f("MRP")));
    g.setText(r, colRateInclusive, f("RateInclusivePurchase") == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
    double tax = 0;
    switch (v_.TaxModeIdx) {
    case TaxNone: break;
    case TaxCST:
    case TaxCSTExDuty:
    case TaxCSTCForm: tax = f("CstPer"); break;
    default: tax = f("PSTPER"); break;
    }
    g.setText(r, colTaxPer, mdlMain::NumberText(tax));
    g.setText(r, colCessPer, mdlMain::NumberText(v_.TaxModeIdx == TaxNone ? 0 : f("ItemCessPer")));
    g.setText(r, colSRatePer, mdlMain::NumberText(f("sRatePer")));
    g.setText(r, colMRPPer, mdlMain::NumberText(f("MRPPer")));
    g.setText(r, colMnfBatch, QStringLiteral("1"));
    g.setText(r, colTaxOnMRP, f("BlnTaxONMRP") == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    g.setText(r, colBoardRate, mdlMain::NumberText(f("BLNbOARDrATE")));
    g.setText(r, colMfgBarcode, it.text(QStringLiteral("mfgBarcode")));
    g.setText(r, colExpiryFlag, f("BlnExpiry") == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    g.setText(r, colExpiryDays, mdlMain::NumberText(f("Expirydays") == 0 ? 365 : f("Expirydays")));
}

bool PurchaseLookup::FillItemInteli(int r, const QString& typed)
{
    sales::ItemGrid& g = v_.msg;
    if (g.rowData(r) != 0)
        return false;
    const QString text = typed.trimmed();
    if (!g.text(r, colItemName).trimmed().isEmpty())
        for (int c : {colItemName, colMRP, colQty, colFree, colCRate, colItemDiscPer, colItemDisc, colTaxAmt, colTaxPer,
                      colCessPer, colTaxable, colRateInclusive, colCessAmt, colBatchHidden, colPRate})
            g.setText(r, c, QString());
    // Every query binds what was typed; the first that finds a record wins.
    struct Query {
        QString sql;
        sd::Params p;
    };
    QVector<Query> queries;
    if (text.isEmpty()) {
    } else if (!text.contains(u' ')) {
        const QString esc = escapeLike(text);
        auto like = [&](const QString& base, const QString& col, const QString& pattern) {
            sd::Params p;
            const QString cond = db_.likeCondition(col, pattern, p);
            queries.push_back({base + cond, p});
        };
        queries.push_back({kItems + QStringLiteral("i.ItemCode = ?"), {text}});
        queries.push_back({kItems + QStringLiteral("i.ItemName = ?"), {text}});
        queries.push_back({kBatches + QStringLiteral("s.BatchCode = ?"), {text}});
        queries.push_back({kItems + QStringLiteral("i.mfgBarcode = ?"), {text}});
        like(kItems, QStringLiteral("i.ItemCode"), esc + u'%');
        like(kItems, QStringLiteral("i.ItemName"), esc + u'%');
        like(kBatches, QStringLiteral("s.BatchCode"), esc + u'%');
        like(kItems, QStringLiteral("i.ItemCode"), u'%' + esc + u'%');
        like(kItems, QStringLiteral("i.ItemName"), u'%' + esc + u'%');
        like(kBatches, QStringLiteral("s.BatchCode"), u'%' + esc + u'%');
    } else {
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        auto wordsLike = [&](const QStringList& ws, const QString& col, sd::Params& p) {
            QStringList conds;
            for (const QString& w : ws)
                conds << db_.likeCondition(col, u'%' + escapeLike(w) + u'%', p);
            return QStringLiteral("(") + conds.join(QStringLiteral(" AND ")) + u')';
        };
        const std::pair<QString, QString> sources[] = {{kItems, QStringLiteral("i.ItemCode")},
                                                       {kItems, QStringLiteral("i.ItemName")},
                                                       {kBatches, QStringLiteral("s.BatchCode")}};
        for (const auto& [base, col] : sources) {
            sd::Params p;
            const QString cond = wordsLike(words, col, p);
            queries.push_back({base + cond, p});
        }
        // The last word as an MRP only when it is a number; otherwise those searches are skipped.
        if (const auto mrp = mdlMain::ParseNumber(words.last())) {
            for (const auto& [base, col] : sources) {
                sd::Params p;
                const QString cond = wordsLike(words.mid(0, words.size() - 1), col, p);
                p << *mrp;
                queries.push_back({base + cond + QStringLiteral(" AND %1.MRP = ?").arg(base == kItems ? QStringLiteral("i") : QStringLiteral("s")), p});
            }
        }
    }
    for (const Query& q : std::as_const(queries)) {
        if (const auto row = db_.first(q.sql + QStringLiteral(" LIMIT 1"), q.p)) {
            fillRow(r, *row);
            PurchaseCalc(v_, vch_).CalcAmounts();
            PurchaseCalc(v_, vch_).CalcAmounts();
            return true;
        }
    }
    emptyRow(r);
    PurchaseCalc(v_, vch_).CalcAmounts();
    return false;
}

}  // namespace purchase
