/*
 * Copies a stock voucher's grid lines into label lines, sets the print options and hands both to
 * the purchase label writer, leaving the voucher unchanged.
 */
#include "stock/engine/StockJournalLabels.h"

#include "books/Stock.h"
#include "core/AppState.h"

#include <QLocale>

namespace stock {

QString PrintedLineDate(const QString& cell)
{
    // The cell holds text, so it is parsed and written again in the shorter printed form; text
    // that is no date prints as nothing.
    const QDate d = mdlStock::ParseLineDate(cell);
    if (!d.isValid())
        return QString();
    return QLocale::c().toString(d, AppState.gblnExpiryDateWise ? QStringLiteral("dd/MM/yy") : QStringLiteral("MM/yy"));
}

QVector<purchase::LabelLine> LabelLines(const StockJournalVoucher& v)
{
    const voucher::ItemGrid& g = v.msg;
    QVector<purchase::LabelLine> out;
    for (int r = 1; r <= v.lastLine(); ++r) {
        purchase::LabelLine l;
        l.itemId = g.rowData(r);
        l.slNo = g.text(r, colSlNo);
        l.itemCode = g.text(r, v.colItemCode());
        l.itemName = g.text(r, colItemName);
        l.batchCode = g.text(r, v.colBatch());
        l.serialNos = g.text(r, colSerialNo);
        l.salesRate = g.num(r, colSRate);
        l.purchaseRate = g.num(r, colPRate);
        l.mrp = g.num(r, colMRP);
        l.mfgDate = PrintedLineDate(g.text(r, colMfgDate));
        l.expiryDate = PrintedLineDate(g.text(r, colExpiry));
        // Still unrounded here: 2 in, 0 out and 1 free give 3.
        l.count = g.num(r, colQtyIn) + g.num(r, colQtyOut) + g.num(r, colFree);
        out.push_back(l);
    }
    return out;
}

purchase::LabelOptions LabelOptionsOf(const StockJournalVoucher& v)
{
    purchase::LabelOptions o;
    o.date = o.stockDate = v.VchDate;
    o.party = QStringLiteral("OPENING");
    // Half counts go to the even number: 2.5 gives 2 labels and 3.5 gives 4.
    o.countHalfEven = true;
    o.knownItemsOnly = true;
    return o;
}

bool PrintBarCode(sd::Db& db, const StockJournalVoucher& v)
{
    return purchase::PrintLabels(db, LabelLines(v), LabelOptionsOf(v));
}

}  // namespace stock
