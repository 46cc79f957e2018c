// The chart of accounts as a list (each group followed by its ledgers) and the register of the
// period's sales enquiries, a row for each item and follow-up. Every enquiry entered is listed:
// one without an agent (the company may keep none), a salesman or an item still in the masters
// shows those cells empty.
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/engine/GridOps.h"

#include "core/Helpers.h"

#include <QHash>

namespace reports::analysis {

ReportTable ListOfLedgers(sd::Db& db)
{
    ReportTable t;
    t.title = QStringLiteral("LIST OF LEDGER ");
    t.setColumnCount(4);
    t.setFormatString(QStringLiteral("|<Particulars "));
    t.setColumnCount(4);
    MangeColumnWidth(t, true, {0, 0.4, 0, 0});
    t.setRowCount(2);
    t.fixedRows = 1;
    // Every group's ledgers by code; a ledger of no known group is never reached.
    QHash<qint64, QVector<std::pair<qint64, QString>>> ledgers;
    db.each(QStringLiteral("SELECT LID, LAliasName, AccountGroupID FROM tblLedger ORDER BY LAliasName, LID"), {},
            [&](const sd::Row& r) {
                ledgers[static_cast<qint64>(r.num(2))].push_back({static_cast<qint64>(r.num(0)), r.text(1)});
                return true;
            });
    db.each(QStringLiteral("SELECT AccountGroupID, AccountGroup FROM tblAccountGroup ORDER BY AccountGroupID"), {},
            [&](const sd::Row& g) {
                int row = t.rowCount() - 1;
                t.setText(row, 1, g.text(1));
                t.setText(row, 0, QStringLiteral("GROUP"));
                t.row(row).rowData = static_cast<qint64>(g.num(0));
                for (const auto& [lid, code] : ledgers.value(static_cast<qint64>(g.num(0)))) {
                    row = t.addRow();
                    t.setText(row, 1, QStringLiteral("      > ") + code);
                    t.setText(row, 0, QStringLiteral("Ledger"));
                    t.row(row).rowData = lid;
                }
                t.addRow();
                return true;
            });
    t.mergeCells = 1;
    return t;
}

namespace enquiryregister {

// A date as the short date; nothing for none.
QString dateText(const sd::Row& r, int i)
{
    const QDate d = r.isNull(i) ? QDate() : r.date(i);
    return d.isValid() ? d.toString(QLatin1String(mdlMain::kShortDateFormat)) : QString();
}

}  // namespace enquiryregister

ReportTable SalesEnquiry(sd::Db& db, const QDate& from, const QDate& to, const QString& status)
{
    const QString f = QStringLiteral("dd/MMM/yyyy");
    ReportTable t;
    t.title = QLatin1String(kEnquiryKey) + from.toString(f) + QStringLiteral(" To ") + to.toString(f);
    t.setColumnCount(16);
    sd::Params p;
    QString sql = QStringLiteral(
        "SELECT e.EnqNo, e.EnqDate, im.ItemCode, im.ItemName, e.CustomerName, e.CustAddress, e.LandPhone, e.MObilePhone, "
        "e.Emailid, m.EmpCode, a.AgentName, e.Status, d.FollowupDate, e.NExtFollowUP, "
        "(SELECT f.EmpCode FROM tblEmployeeMaster f WHERE f.EmpID = d.StaffID), e.Remarks "
        "FROM tblEnquiry e LEFT OUTER JOIN tblEnquiryDetails d ON e.EnqID = d.EnqID "
        "LEFT OUTER JOIN tblEnquiryItem ei ON ei.EnqID = e.EnqID LEFT OUTER JOIN tblItemMaster im ON im.ItemID = ei.ItemID "
        "LEFT OUTER JOIN tblAgent a ON a.AgentID = e.AgentID LEFT OUTER JOIN tblEmployeeMaster m ON m.EmpID = e.SalesManID WHERE ");
    if (!status.isEmpty()) {
        sql += QStringLiteral("e.Status = ? AND ");
        p << status;
    }
    // The to date whole, whatever time of day an enquiry was stamped with.
    sql += QStringLiteral("e.EnqDate >= ? AND e.EnqDate < ? ORDER BY e.EnqID, e.EnqDate DESC, ei.SlNo, d.SlNo");
    p << from << to.addDays(1);
    using enquiryregister::dateText;
    db.each(sql, p, [&](const sd::Row& r) {
        const int row = t.addRow();
        const QString cells[16] = {r.text(0),  dateText(r, 1), r.text(2),  r.text(3),  r.text(4),
                                   r.text(5),  r.text(6),            r.text(7),  r.text(8),  r.text(9),
                                   r.text(10), r.text(11),           dateText(r, 12), dateText(r, 13),
                                   r.text(14), r.text(15)};
        for (int c = 0; c < 16; ++c)
            t.setText(row, c, cells[c]);
        return true;
    });
    if (t.rowCount() > 1) {
        t.setFormatString(QStringLiteral(">EnqNo|<EnqDate|<ItemCode|<ItemName|<CustomerName|<Address|<LandPhone|<MobileNo|<EmailID|"
                                         "<SalesMan|<AgentName|<Status|<LastFollowupDate|<NextFollowupDate|<FollowupStaff|<Remarks"));
        std::vector<double> widths(16, 0.2);
        widths[0] = 0.1;
        MangeColumnWidth(t, true, widths);
        t.addRow();
    }
    return t;
}

}  // namespace reports::analysis
