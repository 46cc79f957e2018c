#include "shell/pickers/CustomerCard.h"

#include "books/Accounts.h"
#include "core/Helpers.h"

namespace pickers {

namespace {

QString day(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

CardLine line(QStringList cells, CardLine::Style style = CardLine::Plain)
{
    while (cells.size() < 10)
        cells << QString();
    return {cells, style};
}

}  // namespace

CustomerCardData BuildCustomerCard(sd::Db& db, qint64 id, const QDate& appDate, const QDate& fyStart, const QString& amountFormat)
{
    CustomerCardData card;
    card.ledgerId = id;
    if (!db.tableExists(QStringLiteral("tblSales")))
        return card;
    const QVector<sd::Row> summary = db.rows(QStringLiteral(
        "SELECT SUM(s.BillProfit) AS BillProfit, COUNT(s.InvID) AS BillCount, SUM(s.BillAmt) AS Amount, s.MOP, "
        "MIN(s.InvDate) AS MinDate, MAX(s.InvDate) AS MaxDate, l.LName, l.LAliasName, l.Address, l.MobileNo, l.Email, l.Phone "
        "FROM tblSales s INNER JOIN tblLedger l ON s.LedgerID = l.LID WHERE s.LedgerID = ? "
        "GROUP BY s.MOP, l.LName, l.LAliasName, l.Address, l.MobileNo, l.Email, l.Phone ORDER BY s.MOP"),
        {id});
    if (summary.isEmpty())
        return card;
    card.hasSales = true;
    const sd::Row& first = summary.first();
    card.name = first.text("LName");
    card.alias = first.text("LAliasName");
    card.address = first.text("Address");
    card.phone = first.text("Phone");
    card.mobile = first.isNull("MobileNo") ? QStringLiteral("0") : first.text("MobileNo");
    card.email = first.isNull("Email") ? QStringLiteral("0") : first.text("Email");

    const QVariant points = db.scalar(QStringLiteral("SELECT SUM(DrPoint - CrPoint) FROM tblCCardLedger WHERE CustomerID = ?"), {id});
    card.lines << line({});
    card.lines << line({"Sales From ", day(first.date("MinDate")), "", "Sales To ", day(first.date("MaxDate"))});
    card.lines << line({"Profit /Loss", mdlMain::NumberText(first.num("BillProfit")), "", "Customer Point",
                        points.isNull() ? QString() : mdlMain::NumberText(points.toDouble())});
    for (const sd::Row& r : summary)
        card.lines << line({r.text("MOP") + " Sales", mdlMain::NumberText(r.num("Amount")), "", "No of Bills ",
                            QString::number(r.id("BillCount"))});

    const QVariant uncleared = db.scalar(
        QStringLiteral("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional <> 0 AND DrLID = ?"), {id});
    card.lines << line({"Balance  :", mdlAccounts::GetLedgerBalanceOn(db, id, appDate), "", "Uncleared Balance",
                        uncleared.isNull() ? QString() : mdlMain::FormatNumber(std::abs(uncleared.toDouble()), "#0.00")},
                       CardLine::Balance);
    card.lines << line({"VchDate", "Particulars", "VchType - VchNo", "Debit", "Credit"}, CardLine::Header);
    card.lines << line({});

    double totalDr = 0, totalCr = 0;
    const double opening = db.scalar(QStringLiteral("SELECT SUM(v.AmountD) - SUM(v.AmountC) FROM tblVoucher v "
                                                    "INNER JOIN tblLedger l ON v.DrLID = l.LID WHERE v.Optional = 0 "
                                                    "AND v.CrLID = ? AND (v.TrDate < ? OR v.TrType = 'Opening')"),
                                     {id, fyStart})
                               .toDouble();
    if (opening != 0) {
        const double dr = opening < 0 ? -opening : 0;
        const double cr = opening > 0 ? opening : 0;
        card.lines << line({day(fyStart), "Opening Balance", "", dr ? mdlMain::FormatNumber(dr, amountFormat) : "0",
                            cr ? mdlMain::FormatNumber(cr, amountFormat) : "0"});
        totalDr += dr;
        totalCr += cr;
    }

    const QVector<sd::Row> rows = db.rows(QStringLiteral(
        "SELECT v.Particulars AS RefNo, v.UserNarration, l.LAliasName AS AliasName, v.TrType, v.Narration AS VchNo, "
        "v.SortOrder, v.TrDate, v.TrID, SUM(v.AmountC) AS Credit, SUM(v.AmountD) AS Debit FROM tblVoucher v "
        "INNER JOIN tblLedger l ON v.DrLID = l.LID WHERE v.Optional = 0 AND v.CrLID = ? AND v.TrDate BETWEEN ? AND ? "
        "AND v.TrType <> 'Opening' GROUP BY v.Particulars, v.SortOrder, l.LAliasName, v.UserNarration, l.LID, v.TrDate, "
        "v.TrID, v.Narration, v.TrType ORDER BY v.TrDate ASC, v.TrType DESC, v.SortOrder"),
        {id, fyStart, appDate});
    // The field named Credit is the ledger's debit, the one named Debit its credit.
    for (int i = 0; i < rows.size();) {
        const sd::Row& r = rows[i];
        const QString voucher = r.text("RefNo") + u'\x1f' + r.text("TrType");
        double dr = 0, cr = 0;
        QStringList aliases;
        QString narration;
        int j = i;
        for (; j < rows.size() && rows[j].text("RefNo") + u'\x1f' + rows[j].text("TrType") == voucher; ++j) {
            dr += rows[j].num("Credit");
            cr += rows[j].num("Debit");
            aliases << rows[j].text("AliasName");
            if (narration.trimmed().isEmpty())
                narration = rows[j].text("UserNarration");
        }
        totalDr += dr;
        totalCr += cr;
        const QString lead = r.num("Debit") <= 0 ? QStringLiteral("To ") : QStringLiteral("By ");
        card.lines << line({day(r.date("TrDate")), lead + aliases.join(u','), r.text("TrType") + "/" + r.text("VchNo"),
                            mdlMain::FormatNumber(dr, amountFormat), mdlMain::FormatNumber(cr, amountFormat), "",
                            r.text("TrID"), r.text("TrType"), r.text("RefNo")});
        if (!narration.trimmed().isEmpty())
            card.lines << line({"", narration + "  "}, CardLine::Narration);
        i = j;
    }
    card.lines << line({"", "", "", mdlMain::FormatNumber(totalDr, "#0.00"), mdlMain::FormatNumber(totalCr, "#0.00")});
    const double diff = totalDr - totalCr;
    card.lines << line({"", "", "Balance", "",
                        diff > 0 ? mdlMain::FormatNumber(diff, "#0.00") + "Dr" : mdlMain::FormatNumber(std::abs(diff), "#0.00") + "Cr"});
    return card;
}

}  // namespace pickers
