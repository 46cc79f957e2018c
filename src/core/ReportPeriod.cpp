/*
 * Reads the stored period choice, turns a choice into a pair of dates and checks such a pair
 * against the years a report can read.
 */
#include "core/ReportPeriod.h"

#include "core/AppState.h"
#include "platform/Registry.h"

namespace mdlMain {

int ReportPeriod(int missing)
{
    const QString v = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ReportPeriod"),
                                               QString::number(missing));
    bool ok = false;
    const int period = v.trimmed().toInt(&ok);
    return ok ? period : 0;
}

std::optional<Period> ReportPeriodDates(int period, const QDate& appDate, const QDate& fyStart)
{
    if (period == 0)
        return Period{appDate, appDate};
    // With a working date of 17-Aug-2024 this gives 01-Aug-2024 to 17-Aug-2024.
    if (period == 1)
        return Period{QDate(appDate.year(), appDate.month(), 1), appDate};
    if (period == 2)
        return Period{fyStart, appDate};
    return std::nullopt;
}

QString ReportPeriodRefusal(const QDate& from, const QDate& to)
{
    // Each date is tested alone; whether from lies after to is not checked here.
    for (const QDate& d : {from, to})
        if (d.isValid() && (d < QDate(1, 1, 2) || d > QDate(9999, 12, 30)))
            return QString::fromLatin1(kReportDatesRefused);
    return {};
}

}  // namespace mdlMain
