/*
 * Gathers the record's twelve parallel lists into one sequence, so that a position counts as blank
 * only when every one of them is empty there.
 */
#include "labels/engine/LabelPrintRecord.h"

namespace labels {

QList<const QStringList*> LabelPrintRecordType::lists() const
{
    return {&CompanyName, &ItemName, &ItemCode, &Rate,     &MRP,        &BarCode,
            &PRate,       &Mnf,      &PrateENC, &SerialNo, &ExpiryDate, &MfgDate};
}

bool LabelPrintRecordType::isBlank(int position) const
{
    for (const QStringList* l : lists())
        if (!l->value(position).isEmpty())
            return false;
    return true;
}

}  // namespace labels
