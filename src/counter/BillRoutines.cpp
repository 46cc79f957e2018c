/*
 * Passes a window's bill grid on to the shared sales routines together with the columns that
 * window uses. The two column tables hold what differs between the counter and the order window,
 * and an absent taxSplit or merge switches that routine off.
 */
#include "counter/BillRoutines.h"

#include "sales/engine/SalesLines.h"
#include "sales/engine/SerialText.h"

namespace counter {

const BillColumns& counterColumns()
{
    // Quantity, MRP and rate come first, as positions in the counter's own grid (6, 5 and 8); the
    // tax split reads 13 to 16. Moving a counter column means changing these numbers too.
    static const BillColumns c{6, 5, 8, true, true, sales::SalesCalc::TaxSplitColumns{13, 14, 15, 16},
                               sales::SalesSave::MergeColumns{0, 4, 5, 8, 9, 6, 13, {6, 7, 10, 12, 15, 14, 19, 16}}};
    return c;
}

const BillColumns& orderColumns()
{
    static const BillColumns c{4, 16, 6, false, false, std::nullopt, std::nullopt};
    return c;
}

QString GetTaxSplitString(const sales::ItemGrid& msg, const BillColumns& cols)
{
    return cols.taxSplit ? sales::SalesCalc::GetTaxSplitString(msg, *cols.taxSplit) : QString();
}

void FillGridForPrint(const sales::ItemGrid& msg, sales::ItemGrid& msgClone, const BillColumns& cols, bool summarise)
{
    msgClone = msg;
    if (summarise && cols.merge)
        sales::SalesSave::summariseItems(msgClone, *cols.merge);
}

double GetSavings(const sales::ItemGrid& msg, const BillColumns& cols)
{
    return sales::SalesLines::GetSavings(msg, cols.qty, cols.mrp, cols.rate, cols.savingsOnlyWithMRP);
}

QString GetSerialNumbers(QString& text, int IntChars, const BillColumns& cols)
{
    const QChar mark(0x00A3);
    text.replace(QStringLiteral(" :"), QStringLiteral(", "));
    // With IntChars 10, "A1 :B2" becomes "A1, B2" and fits, so the counter gets "£A1, B2" and the
    // order window the bare text. An IntChars of 0 or less cuts nothing.
    if (IntChars > 0 && text.size() > IntChars)
        return sales::CutIntoPieces(text, IntChars, mark);
    return cols.markShortSerials ? mark + text : text;
}

double GetLedgerBalance(sd::Db& db, qint64 LedgerID, const QDate& AsOnDate, qint64 ExcludeVchNo,
                        const QString& ExcludeVchType)
{
    return sales::SalesSave::GetLedgerBalance(db, LedgerID, AsOnDate,
                                              ExcludeVchNo != 0 ? QString::number(ExcludeVchNo) : QString(),
                                              ExcludeVchType);
}

}  // namespace counter
