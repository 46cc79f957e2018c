// The outstanding statement: every customer's (or supplier's) balance as on a date, read from the
// ledgers' day totals as the ledger balance reads them, with the last entry of each direction,
// all in one query in name order.
#include "books/Accounts.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

#include <cmath>

namespace reports::statements {

namespace {

// The text of a party's last entry of one direction: "Receipt - 12-Jun-2026 - 7 - Amt :250.00".
QString lastEntry(const sd::Row& r, const QString& prefix)
{
    const QVariant type = r.value(prefix + QStringLiteral("Type"));
    if (type.isNull())
        return {};
    return type.toString() + QStringLiteral(" - ") + CellText(r.date(prefix + QStringLiteral("Date"))) + QStringLiteral(" - ") +
           r.text(prefix + QStringLiteral("Narration")) + QStringLiteral(" - Amt :") + Amount(r.num(prefix + QStringLiteral("Amount")));
}

// The party's last posting of one side up to the date (of the rows it is the debit ledger of:
// credits; of those it is the credit ledger of: debits), the latest entered of a day.
QString lastEntryJoin(const QString& alias, const QString& side)
{
    return QStringLiteral(" LEFT JOIN tblVoucher %1 ON %1.MainID = (SELECT x.MainID FROM tblVoucher x WHERE x.%2 = l.LID AND "
                          "x.Optional = 0 AND x.TrDate <= ? AND x.AmountC > 0 ORDER BY x.TrDate DESC, x.MainID DESC LIMIT 1)")
        .arg(alias, side);
}

}  // namespace

ReportTable Outstanding(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const bool sales = request.options.value(QLatin1String(kOptSalesSide), true).toBool();
    QString area = request.options.value(QLatin1String(kOptArea)).toString();
    const QDate asOn = request.to;
    ReportTable t;
    t.kind = QLatin1String(kOutstanding);
    t.title = (sales ? QStringLiteral("Sales ") : QStringLiteral(" Purchase ")) + QStringLiteral("Outstanding Statement as on : ") +
              CellText(asOn) + QStringLiteral("  ") + area;
    t.setFormatString(QStringLiteral("SlNo|<PartyName |<Address  |<Area |SkipX|>Amount |<Last Debit Entry Det |< Last Credit Entry"));
    t.setColumnCount(10);
    MangeColumnWidth(t, true, {0.05, 0.2, 0.2, sales ? 0.1 : 0, 0, 0.1, 0.2, 0.2, 0, 0});
    if (!sales)
        area = QStringLiteral("<ALL>");
    try {
        sd::Params p{asOn, sales ? QStringLiteral("CUSTOMER") : QStringLiteral("SUPPLIER")};
        QString areaCond;
        if (!area.isEmpty() && area != QLatin1String("<ALL>")) {
            areaCond = QStringLiteral(" AND l.Area = ?");
            p << area;
        }
        p << asOn << asOn;
        // A party is listed once it has a posting up to the date, however it balances.
        const QString query =
            QStringLiteral("SELECT l.LID, l.LAliasName, l.Address, l.Area, b.Units, c.TrType AS CrType, c.TrDate AS CrDate, "
                           "c.AmountC + c.AmountD AS CrAmount, c.Narration AS CrNarration, d.TrType AS DrType, d.TrDate AS DrDate, "
                           "d.AmountC + d.AmountD AS DrAmount, d.Narration AS DrNarration FROM (SELECT t.LedgerID, "
                           "CAST(SUM(t.Balance) AS BIGINT) AS Units FROM tblLedgerDayTotal t WHERE t.TrDate <= ? AND t.LedgerID IN "
                           "(SELECT l.LID FROM tblLedger l WHERE l.GroupName = ?%1) GROUP BY t.LedgerID "
                           "HAVING SUM(t.ContraRows) > 0 OR SUM(t.Balance) <> 0) b JOIN tblLedger l ON l.LID = b.LedgerID")
                .arg(areaCond) +
            lastEntryJoin(QStringLiteral("c"), QStringLiteral("DrLID")) + lastEntryJoin(QStringLiteral("d"), QStringLiteral("CrLID")) +
            QStringLiteral(" ORDER BY l.LAliasName, l.LID");
        double total = 0;
        Pager pager(onRows, 1);
        int row = t.addRow();
        db.eachAsSent(query, p, [&](const sd::Row& r) {
            const double units = mdlAccounts::FromUnits(r.value(QStringLiteral("Units")));
            const double balance = std::round((sales ? units : -units) * 100) / 100;
            t.setText(row, 0, QString::number(row));
            t.setText(row, 1, r.text(QStringLiteral("LAliasName")));
            t.setText(row, 2, r.text(QStringLiteral("Address")).replace(u'\r', u',').remove(u'\n'));
            t.setText(row, 3, r.text(QStringLiteral("Area")));
            t.setText(row, 4, QString::number(r.id(QStringLiteral("LID"))));
            t.setText(row, 5, Amount(balance));
            total += LeadingNumber(t.text(row, 5));
            t.setText(row, 6, lastEntry(r, QStringLiteral("Cr")));
            t.setText(row, 7, lastEntry(r, QStringLiteral("Dr")));
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        t.setText(t.addRow(), 5, QString(19, u'-'));
        t.setText(t.addRow(), 5, Amount(total));
        t.setText(t.addRow(), 5, QString(19, u'='));
        FillStyletoFlexGrid(t);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
