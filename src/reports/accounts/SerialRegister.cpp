// The serial-number stock register: every serial-numbered movement of the period, grouped by
// item with the item's totals, and each serial number that stands alone in the period (received
// and not issued, or issued and received before it) marked "UnSold". The voucher's number, party
// and date come with the movements in the one query.
#include "core/Figures.h"
#include "reports/accounts/Registers.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"

#include <QSqlQuery>
#include <algorithm>

namespace reports::accounts {

namespace {

enum class Lookup { Purchase, Sales, Return, Other };

// The voucher a serial row's type names, as the types are written (blanks and case matter).
Lookup lookupOf(const QString& type)
{
    static const QStringList purchase{QStringLiteral("Purchase"),      QStringLiteral("Local Purchase"), QStringLiteral("LocalPurchase"),
                                      QStringLiteral("Purchase Cash"), QStringLiteral("PurchaseCash"),   QStringLiteral("Purchase Credit"),
                                      QStringLiteral("PurchaseCredit")};
    static const QStringList sales{QStringLiteral("Sales"),        QStringLiteral("Petty Sales"),    QStringLiteral("PettySales"),
                                   QStringLiteral("Sales Cash"),   QStringLiteral("SalesCash"),      QStringLiteral("Sales Credit"),
                                   QStringLiteral("SalesCredit"),  QStringLiteral("Estimate"),       QStringLiteral("Quotation"),
                                   QStringLiteral("Sales Advanced"), QStringLiteral("SalesAdvanced"), QStringLiteral("POS Billing")};
    if (purchase.contains(type))
        return Lookup::Purchase;
    if (sales.contains(type))
        return Lookup::Sales;
    if (type == QLatin1String("Sales Return") || type == QLatin1String("Purchase Return"))
        return Lookup::Return;
    return Lookup::Other;
}

struct Movement {
    QString refId, code, name, type, serial, number, party, date;
    double onHand = 0, in = 0, out = 0;
};

void totals(ReportTable& t, int row, double in, double out)
{
    t.setText(row, 7, fig::qty(in));
    t.setText(row, 8, fig::qty(out));
    t.setText(row, 9, fig::qty(in - out));
}

}  // namespace

ReportTable SerialNoStock(sd::Db& db, const QDate& from, const QDate& to, qint64 itemId)
{
    ReportTable t;
    t.kind = QLatin1String(kSerialNoStock);
    t.setColumnCount(13);
    t.setFormatString(QStringLiteral("OpenHistory |ItemID|<ItemName    |>ItemCode |>QOH|SerialNo | VoucherType |>QtyIn|>QtyOut|"
                                     ">Balance|<VoucherNo|<Party |<VchDate"));
    MangeColumnWidth(t, true, {0, 0, 0.1, 0.1, 0.05, 0.1, 0.1, 0.05, 0.05, 0.05, 0.1, 0.1, 0.1});
    t.setRowCount(2);
    t.fixedRows = 1;

    sd::Params p{from, to};
    QString sql = QStringLiteral(
        "SELECT sn.RefId AS refID, i.ItemCode AS ItemCode, i.ItemName AS ItemName, h.QtyIN AS QtyIN, h.QtyOut AS QtyOut, "
        "sn.VchType AS VchType, sn.QtyOut AS SerialNoout, sn.QtyIN AS SerialNoIn, sn.SerialNo AS SerialNo, "
        "p.InvNo AS PInvNo, p.InvDate AS PInvDate, pl.LAliasName AS PParty, "
        "s.InvNo AS SInvNo, s.InvDate AS SInvDate, sl.LAliasName AS SParty, "
        "j.VchID AS JVchID, j.VchNo AS JVchNo, j.VchDate AS JVchDate, jl.LAliasName AS JParty, jl.LID AS JLID "
        "FROM tblStockHistory h JOIN tblItemMaster i ON h.ItemID = i.ItemID "
        "JOIN tblStockHistorySerialNo sn ON h.StockHisId = sn.StkHisID AND h.ItemID = sn.ItemID "
        "LEFT JOIN tblPurchase p ON p.InvId = sn.RefId LEFT JOIN tblLedger pl ON pl.LID = p.LedgerID "
        "LEFT JOIN tblSales s ON s.InvId = sn.RefId LEFT JOIN tblLedger sl ON sl.LID = s.LedgerId "
        "LEFT JOIN tblStockJournal j ON j.VchID = sn.RefId LEFT JOIN tblLedger jl ON jl.LID = j.LedgerID "
        "WHERE h.VchDate BETWEEN ? AND ?");
    if (itemId > 0) {
        sql += QStringLiteral(" AND i.ItemID = ?");
        p << itemId;
    }
    sql += QStringLiteral(" ORDER BY sn.ID");

    // Read by position (a register may hold a hundred thousand rows), then put in the register's
    // order here: by item code and serial number without regard to case, the receipt of a
    // number before its issue. Sorting case-blind texts costs the server far more.
    enum { RefId, Code, Name, HisIn, HisOut, Type, SerialOut, SerialIn, Serial, PNo, PDate, PParty, SNo, SDate, SParty, JId,
           JNo, JDate, JParty, JLedger };
    std::vector<Movement> moves;
    db.eachValues(sql, p, [&](const QSqlQuery& q) {
        Movement m;
        m.refId = CellText(q.value(RefId));
        m.code = q.value(Code).toString();
        m.name = q.value(Name).toString();
        m.onHand = q.value(HisIn).toDouble() - q.value(HisOut).toDouble();
        m.type = q.value(Type).toString();
        m.in = q.value(SerialIn).toDouble();
        m.out = q.value(SerialOut).toDouble();
        m.serial = q.value(Serial).toString();
        // The voucher's number, party and date when its look-up finds it.
        const auto voucher = [&](int number, int date, const QString& party) {
            m.number = CellText(q.value(number));
            m.party = party;
            m.date = DateText(ParseDateText(q.value(date).toString().left(10)));
        };
        switch (lookupOf(m.type)) {
        case Lookup::Purchase:
            if (!q.isNull(PParty))
                voucher(PNo, PDate, q.value(PParty).toString());
            break;
        case Lookup::Sales:
            if (!q.isNull(SParty))
                voucher(SNo, SDate, q.value(SParty).toString());
            break;
        case Lookup::Return:
            if (!q.isNull(JLedger))
                voucher(JNo, JDate, q.value(JParty).toString());
            break;
        case Lookup::Other:
            if (!q.isNull(JId))
                voucher(JNo, JDate, QStringLiteral("-"));
            break;
        }
        moves.push_back(std::move(m));
        return true;
    });
    std::stable_sort(moves.begin(), moves.end(), [](const Movement& a, const Movement& b) {
        if (const int c = QString::compare(a.code, b.code, Qt::CaseInsensitive))
            return c < 0;
        if (const int c = QString::compare(a.serial, b.serial, Qt::CaseInsensitive))
            return c < 0;
        return a.out < b.out;
    });

    double in = 0, out = 0;
    bool first = true;
    QString code;
    for (const Movement& m : moves) {
        int row = t.rowCount() - 1;
        t.setText(row, 0, QString());
        if (first || m.code != code) {
            totals(t, row, in, out);
            t.addRow();
            row = t.addRow();
            t.setText(row, 2, m.name);
            t.setText(row, 3, m.code);
            t.setText(row, 4, fig::qty(m.onHand));
            in = out = 0;
            code = m.code;
            first = false;
        }
        t.setText(row, 5, m.serial);
        t.setText(row, 6, m.type);
        t.setText(row, 7, fig::qty(m.in));
        t.setText(row, 8, fig::qty(m.out));
        in += m.in;
        out += m.out;
        t.setText(row, 10, m.number);
        t.setText(row, 11, m.party);
        t.setText(row, 12, m.date);
        t.setText(row, 1, m.refId);
        t.setText(row, 0, QStringLiteral("OpenTrans"));
        t.addRow();
    }
    totals(t, t.rowCount() - 1, in, out);

    // A serial number received and issued in the period has two rows, one under the other.
    for (int i = 1; i <= t.rowCount() - 2; ++i) {
        const QString serial = t.text(i, 5);
        if (serial.trimmed().isEmpty())
            continue;
        if (t.text(i + 1, 5) != serial) {
            t.style(i, 5).bold = true;
            t.setText(i, 9, QStringLiteral("UnSold"));
        } else {
            ++i;
        }
    }
    return t;
}

}  // namespace reports::accounts
