/*
 * Sets up and resets the in-memory count and converts its dates between grid text and stored text.
 * The date-wise expiry setting governs both writing and reading a cell, so the two directions have
 * to use the same one.
 */
#include "stock/engine/PhysicalStockVoucher.h"

#include "core/AppState.h"
#include "purchase/engine/PurchaseSave.h"
#include "stock/engine/StockJournalStore.h"

#include <QLocale>

namespace physical {

CountVoucher::CountVoucher()
{
    static const char* const captions[kCols] = {"",       "Item Code", "Item Name", "Item Batch Code", "Serial Nos",
                                                "MnfDate", "ExpiryDate", "Qty In Hand", "Actual",        "Qty",
                                                "PRate",  "SRate",     "MRP",       "Amount",          "",
                                                "",       "",          ""};
    for (int c = 0; c < kCols; ++c)
        msg.setText(0, c, QString::fromLatin1(captions[c]));
}

void CountVoucher::clear()
{
    // Number, count date, salesman and voucher type are left alone; CountLoad sets the number and
    // date itself and relies on the type staying.
    msg.clearLines();
    VchID = 0;
    AutoNum = 0;
    EditMode = false;
    LoadedDate = QDate();
    Narration.clear();
}

QString CountVoucher::LogSummary(bool newCount) const
{
    return QStringLiteral("VchNo : ") + VchNo + (newCount ? QStringLiteral("  , Date : ") : QStringLiteral(" , Date : ")) +
           QLocale::c().toString(VchDate, QStringLiteral("dd/MMM/yyyy"));
}

QString GridDate(const QDate& d)
{
    if (!d.isValid())
        return QString();
    return QLocale::c().toString(d, AppState.gblnExpiryDateWise ? QStringLiteral("dd-MMM-yy") : QStringLiteral("MMM-yy"));
}

QDate CellDate(const QString& text)
{
    return purchase::PurchaseSave::lineDate(text, true);
}

QString StoredDate(const QString& cell)
{
    return stock::store::LineDateText(purchase::PurchaseSave::lineDate(cell, AppState.gblnExpiryDateWise));
}

QString LineExpiry(const voucher::ItemGrid& g, int r)
{
    // By month, a batch expiring on 15 March 2027 shows as Mar-27, which reads back as the month's
    // last day and would name a different batch key. The stored text therefore wins when there is
    // one.
    const QString kept = g.text(r, pcExpiryKept);
    return kept.isEmpty() ? StoredDate(g.text(r, pcExpiry)) : kept;
}

}  // namespace physical
