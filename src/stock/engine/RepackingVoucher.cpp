/*
 * Starts a repacking with two empty grids and gives its cost factor and log text.
 */
#include "stock/engine/RepackingVoucher.h"

#include "core/Figures.h"

#include <QLocale>

namespace repack {

RepackingVoucher::RepackingVoucher()
{
    packed.clearLines();
    raw.clearLines();
}

double RepackingVoucher::costFactor() const
{
    // Parsed at each call, so CostFactor itself stays as typed.
    return fig::value(CostFactor);
}

QString RepackingVoucher::LogSummary() const
{
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(", Date : ") +
           QLocale::c().toString(VchDate, QStringLiteral("dd/MMM/yyyy")) + QStringLiteral(" , BillAmt : ") +
           fig::amount(BillAmt);
}

}  // namespace repack
