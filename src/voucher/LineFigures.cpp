/*
 * Checks a figure in a fixed order: it must parse, then suit its column's sign rule, then stay
 * within the amount ceiling. The single check only returns the refusal; the grid check runs it
 * over the lines, shows the first refusal in a message box and stops at that cell.
 */
#include "voucher/LineFigures.h"

#include "core/Figures.h"
#include "core/VoucherChecks.h"

#include <cmath>

namespace voucher {

std::optional<FigureRefusal> RefusedFigure(const QString& text, const FigureColumn& column, int line,
                                           const QString& negativeText, double* value)
{
    const QString on = line > 0 ? QStringLiteral("Line %1: ").arg(line) : QString();
    double n = 0;
    if (!fig::parse(text, n))
        return FigureRefusal{on + fig::notANumber(text, QStringLiteral("the ") + column.name)};
    if (n < 0 && !column.negative) {
        if (!negativeText.isEmpty())
            return FigureRefusal{negativeText.arg(line)};
        return FigureRefusal{on + (line > 0 ? QStringLiteral("the ") : QStringLiteral("The ")) + column.name +
                             QStringLiteral(" cannot be negative.")};
    }
    // The comparison is negated so that a NaN, which fails every comparison, would be refused too;
    // the ceiling itself passes, on either side of zero.
    if (!(std::fabs(n) <= mdlMain::kMaxVoucherAmount))
        return FigureRefusal{on + mdlMain::AmountLimitText(line > 0 ? QStringLiteral("unable to process values above  ")
                                                                    : mdlMain::kAmountLimitLead),
                             sd::MsgIcon::Critical};
    // Reached only when every check has passed, so a refused figure leaves the caller's value
    // untouched.
    if (value)
        *value = n;
    return std::nullopt;
}

std::optional<FigureCell> RefuseLineFigures(const ItemGrid& g, int first, int last, const QVector<FigureColumn>& columns,
                                            const QString& negativeText)
{
    for (int r = first; r <= last; ++r) {
        if (g.rowData(r) == 0)
            continue;
        for (const FigureColumn& c : columns)
            if (const auto refused = RefusedFigure(g.text(r, c.col), c, r, negativeText)) {
                sd::MsgBox(refused->text, sd::MsgButtons::Ok, refused->icon);
                return FigureCell{r, c.col};
            }
    }
    return std::nullopt;
}

}  // namespace voucher
