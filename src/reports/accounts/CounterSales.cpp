// The counter takings: every bill of the period that is not cancelled, per user, per computer or
// bill by bill. The bills are read through a derived table made for this run alone (its range
// and voucher types), so that runs on other computers at the same moment never change its figures.
#include "core/Figures.h"
#include "reports/accounts/Registers.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"

namespace reports::accounts {

namespace {

// A number at the head of a text, blanks before it passed over; 0 when there is none.
double valueOf(const QString& text) { return LeadingNumber(text); }

// Each bill with its payments. "cash" is what was paid in cash, CashMop the whole amount of a
// bill sold for cash: the statements count both. A copy from the paired company not yet posted
// was taken at no counter here.
QString billsOf(const BillRange& range, sd::Params& p)
{
    QString sql = QStringLiteral(
        "SELECT s.Party AS Party, s.SettledPoints AS SettledPoints, s.BillAmt AS BillAmount, u.UserName AS UserName, "
        "s.CardPaid AS Card, s.CashPaid AS cash, CASE WHEN s.MOP = 'CASH' THEN s.BillAmt END AS CashMop, 0 AS CardMop, "
        "s.ComputerName AS ComputerName, s.RoundOFF AS RoundOff, s.UserID AS UserID, s.InvDate AS InvDate, "
        "s.VchType AS VchType, s.InvNo AS InvNo, s.InvId AS InvID, s.CouponAmt AS CouponAmt "
        "FROM tblSales s JOIN tblUserMaster u ON s.UserID = u.UserID WHERE s.Cancelled = 0 AND ") + kPendingSales.posted(QStringLiteral("s"));
    if (range.limits()) {
        sql += QStringLiteral(" AND s.AutoNum BETWEEN ? AND ?");
        p << range.first << range.last;
    }
    return sql;
}

struct Form {
    bool computerWise = false, detail = false;
};

QString statementOf(const Form& f, const QDate& from, const QDate& to, const CounterSalesFilter& filter,
                    const VoucherTypeFilter& vchTypes, sd::Params& p)
{
    const QString sums = QStringLiteral(
        "SUM(COALESCE(v.SettledPoints, 0)) AS SettledPoints, COUNT(*) AS MySalesCount, SUM(v.BillAmount) AS BillAmt, "
        "SUM(COALESCE(v.cash, 0) + COALESCE(v.CashMop, 0)) AS Cash, SUM(COALESCE(v.Card, 0) + v.CardMop) AS card, "
        "SUM(COALESCE(v.CouponAmt, 0)) AS CouponAmt");
    QString keys = f.computerWise ? QStringLiteral("v.ComputerName AS ComputerName") : QStringLiteral("v.UserName AS UserName, v.UserID AS UserID");
    if (f.detail)
        keys = QStringLiteral("MAX(v.RoundOff) AS RoundOff, MAX(v.Party) AS Party, MAX(v.InvNo) AS InvNo, v.InvID AS InvID, ") +
               (f.computerWise ? QStringLiteral("MAX(v.ComputerName) AS ComputerName")
                               : QStringLiteral("MAX(v.UserName) AS UserName, MAX(v.UserID) AS UserID"));
    // The values are bound in the order the text names them.
    QString sql = QStringLiteral("SELECT %1, %2 FROM (").arg(keys, sums);
    sql += billsOf(ReadBillRange(filter.invRange), p);
    sql += QStringLiteral(") v WHERE ");
    sql += vchTypes.condition(QStringLiteral("v.VchType"), p);
    sql += QStringLiteral("v.InvDate BETWEEN ? AND ?");
    p << from << to;
    if (!f.computerWise && filter.userId != 0) {
        sql += QStringLiteral(" AND v.UserID = ?");
        p << filter.userId;
    }
    const QString computer = filter.computerName;
    if (f.computerWise && !computer.isEmpty() && computer != QLatin1String("<ALL>")) {
        sql += QStringLiteral(" AND v.ComputerName = ?");
        p << computer;
    }
    // A bill is one row of the derived table (its key is the bill's): bill by bill there is
    // nothing to gather.
    if (f.detail)
        sql += QStringLiteral(" GROUP BY v.InvID ORDER BY v.InvID");
    else
        sql += f.computerWise ? QStringLiteral(" GROUP BY v.ComputerName ORDER BY v.ComputerName")
                              : QStringLiteral(" GROUP BY v.UserName, v.UserID ORDER BY v.UserName");
    return sql;
}

}  // namespace

BillRange ReadBillRange(const QString& text)
{
    BillRange r;
    const bool blank = text.contains(u' '), dash = text.contains(u'-');
    if (!blank && !dash)
        r.first = r.last = valueOf(text);
    const auto take = [&r](const QStringList& parts) {
        if (parts.size() >= 2) {
            r.first = valueOf(parts.at(0));
            r.last = valueOf(parts.at(1));
        }
    };
    if (dash) {
        QStringList parts = text.split(u'-');
        if (parts.size() == 1)
            parts = text.split(u' ');
        take(parts);
    }
    // Blanks split the text again and have the last word: "45 - 50" is 45 and "-", every bill.
    if (blank)
        take(text.split(u' '));
    return r;
}

ReportTable SalesCounterREport(sd::Db& db, const QDate& from, const QDate& to, const CounterSalesFilter& filter,
                               const VoucherTypeFilter& vchTypes, bool detail)
{
    ReportTable t;
    t.kind = QLatin1String(detail ? kSalesCounterReportDetail : kSalesCounterReport);
    t.setColumnCount(10);
    t.setRowCount(2);
    t.fixedRows = 1;
    t.setFormatString(detail ? QStringLiteral("<InvID |<InvNo|<Party|RoundOff|>BillAmount|>Cash|>Credit|>Card|Total|>PointsSettled")
                             : QStringLiteral("<UserID |<UserName|<Computer|Salescount|>BillAmount|>Cash|>Credit|>Card|Total|PointsSettled"));
    const Form f{filter.reportType == QLatin1String("COMPUTERWISE"), detail};
    if (!f.computerWise && filter.reportType != QLatin1String("USERWISE"))
        throw std::invalid_argument("The counter sales are per user (\"USERWISE\") or per computer (\"COMPUTERWISE\").");
    sd::Params p;
    const QString sql = statementOf(f, from, to, filter, vchTypes, p);
    MangeColumnWidth(t, false, {0, 3000, 3000, 2000, 2000, 2000, 2000, 2000, 2000, 0});

    const auto plain = [](double v) { return fig::text(v); };
    for (const sd::Row& r : db.rows(sql, p)) {
        const int line = t.rowCount() - 1;
        if (detail) {
            t.setText(line, 0, r.text(QStringLiteral("InvID")));
            t.setText(line, 1, r.text(QStringLiteral("InvNo")));
            t.setText(line, 2, r.text(QStringLiteral("Party")));
            t.setText(line, 3, plain(r.num(QStringLiteral("RoundOff"))));
        } else if (f.computerWise) {
            t.setText(line, 0, r.text(QStringLiteral("ComputerName")));
            t.setText(line, 1, QStringLiteral("ALLUSERNAME"));
            t.setText(line, 2, r.text(QStringLiteral("ComputerName")));
        } else {
            t.setText(line, 0, r.text(QStringLiteral("UserID")));
            t.setText(line, 1, r.text(QStringLiteral("UserName")));
            t.setText(line, 2, QStringLiteral("ALLCOMPUTER"));
        }
        if (!detail)
            t.setText(line, 3, plain(r.num(QStringLiteral("MySalesCount"))));
        const double bill = r.num(QStringLiteral("BillAmt")), cash = r.num(QStringLiteral("Cash")),
                     card = r.num(QStringLiteral("card")), points = r.num(QStringLiteral("SettledPoints"));
        // What was paid neither in cash, nor by card, nor by coupon.
        Total credit, total;
        credit.add(bill);
        credit.add(-cash);
        credit.add(-card);
        credit.add(-r.num(QStringLiteral("CouponAmt")));
        total.add(cash);
        total.add(credit.value());
        total.add(card);
        t.setText(line, 4, plain(bill));
        t.setText(line, 5, plain(cash));
        t.setText(line, 6, plain(credit.value()));
        t.setText(line, 7, plain(card));
        t.setText(line, 8, plain(total.value()));
        t.setText(line, 9, plain(points));
        if (points != 0)
            t.column(9).width = 2000;
        t.addRow();
    }
    if (t.rowCount() >= 3)
        t.removeRow(t.rowCount() - 1);
    SumupCols(t, 1, {3, 4, 5, 6, 7, 8, 9}, GridStyle::Accounts);
    return t;
}

}  // namespace reports::accounts
