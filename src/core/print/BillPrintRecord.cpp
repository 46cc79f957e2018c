/*
 * Sizes the line fields of the bill and fills its head; lineFields is the one list that sizing
 * goes through.
 */
#include "core/print/BillPrintRecord.h"

#include <QLocale>

// The pointers lead into this very record, so they must not outlive it. A line field missing here
// would not be sized or cleared by SizeLines.
QList<QStringList*> BillPrintRecordType::lineFields()
{
    return {&SlNo,   &ScheduleNo, &ItemName,     &RegionalName, &ItemCode, &Color,   &Size,    &MfgDate, &Expiry,
            &BatchCode, &RateDisPer, &RateDisAmt, &SerialNumber, &Description, &MRP, &Unit,    &TaxPer,  &Rate,
            &RateInc, &PRate,     &SRate,        &Qty,          &FreeQty,  &GrossVal, &TotalC, &Gross,   &DiscAmt,
            &ItemDiscAmt, &ItemDisPer, &NetVal,   &TaxAmt,       &CessPer,  &CessAmt, &Total,
            &ItemImage, &Rack, &RateA, &Saving};
}

void BillPrintRecordType::SetHead(const QString& mop, const QDate& date, const QString& number, const QString& time,
                                  const QString& caption)
{
    CashBill = mop.toUpper();
    // The C locale keeps month names English: 5 March 2024 gives "05/Mar/24".
    InvDate = QLocale::c().toString(date, QStringLiteral("dd/MMM/yy"));
    InvNo = number;
    InvTime = time;
    VchCaption = caption.toUpper();
}

void BillPrintRecordType::SizeLines(int count)
{
    for (QStringList* f : lineFields()) {
        f->clear();
        for (int i = 0; i < count; ++i)
            f->append(QString());
    }
}
