#include "core/print/BillPrintRecord.h"

QList<QStringList*> BillPrintRecordType::lineFields()
{
    return {&SlNo,   &ScheduleNo, &ItemName,     &RegionalName, &ItemCode, &Color,   &Size,    &MfgDate, &Expiry,
            &BatchCode, &RateDisPer, &RateDisAmt, &SerialNumber, &Description, &MRP, &Unit,    &TaxPer,  &Rate,
            &RateInc, &PRate,     &SRate,        &Qty,          &FreeQty,  &GrossVal, &TotalC, &Gross,   &DiscAmt,
            &ItemDiscAmt, &ItemDisPer, &NetVal,   &TaxAmt,       &CessPer,  &CessAmt, &Total};
}

void BillPrintRecordType::SizeLines(int count)
{
    for (QStringList* f : lineFields()) {
        f->clear();
        for (int i = 0; i < count; ++i)
            f->append(QString());
    }
}
