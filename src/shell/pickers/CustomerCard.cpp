/*
 * Builds the customer card as rows of text cells, without touching a widget. It reads a party's
 * posted sales grouped by payment mode, then its points, its uncleared vouchers and its ledger
 * lines, and appends the rows in the order the card shows them. A party without posted sales gets
 * no rows, and its ledger is not read.
 */
#include "shell/pickers/CustomerCard.h"

#include "books/Accounts.h"
#include "core/Helpers.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/engine/PendingCopies.h"

namespace pickers {

namespace {

QString day(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

// Pads short rows with empty cells up to ten, so code that reads a hidden cell by its number finds
// one on them too; line({}) gives a blank spacer row.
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
    // Without the sales table the statement below would fail, so the card goes back with hasSales
    // still false and nothing but its ledger id filled in.
    if (!db.tableExists(QStringLiteral("tblSales")))
        return card;
    // The sales the books hold: a copy not yet posted is none of them.
    const QVector<sd::Row> summary = db.rows(QStringLiteral(
        "SELECT SUM(s.BillProfit) AS BillProfit, COUNT(s.InvID) AS BillCount, SUM(s.BillAmt) AS Amount, s.MOP, "
        "MIN(s.InvDate) AS MinDate, MAX(s.InvDate) AS MaxDate, l.LName, l.LAliasName, l.Address, l.MobileNo, l.Email, l.Phone "
        "FROM tblSales s INNER JOIN tblLedger l ON s.LedgerID = l.LID WHERE s.LedgerID = ? AND ") +
        reports::kPendingSales.posted(QStringLiteral("s")) + QStringLiteral(
        " GROUP BY s.MOP, l.LName, l.LAliasName, l.Address, l.MobileNo, l.Email, l.Phone ORDER BY s.MOP"),
        {id});
    if (summary.isEmpty())
        return card;
    card.hasSales = true;
    // The party's columns are part of the grouping, so each payment mode's row repeats them and
    // the first row is enough for the details.
    const sd::Row& first = summary.first();
    card.name = first.text("LName");
    card.alias = first.text("LAliasName");
    card.address = first.text("Address");
    card.phone = first.text("Phone");
    card.mobile = first.isNull("MobileNo") ? QStringLiteral("0") : first.text("MobileNo");
    card.email = first.isNull("Email") ? QStringLiteral("0") : first.text("Email");

    // SUM over no rows gives NULL, not zero; the points cell then stays empty.
    const QVariant points = db.scalar(QStringLiteral("SELECT SUM(DrPoint - CrPoint) FROM tblCCardLedger WHERE CustomerID = ?"), {id});
    card.lines << line({});
    card.lines << line({"Sales From ", day(first.date("MinDate")), "", "Sales To ", day(first.date("MaxDate"))});
    card.lines << line({"Profit /Loss", mdlMain::NumberText(first.num("BillProfit")), "", "Customer Point",
                        points.isNull() ? QString() : mdlMain::NumberText(points.toDouble())});
    for (const sd::Row& r : summary)
        card.lines << line({r.text("MOP") + " Sales", mdlMain::NumberText(r.num("Amount")), "", "No of Bills ",
                            QString::number(r.id("BillCount"))});

    // Sums the vouchers marked Optional that have the party as DrLID. The cell shows the size
    // without its sign, and stays empty when there are none.
    const QVariant uncleared = db.scalar(
        QStringLiteral("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional <> 0 AND DrLID = ?"), {id});
    card.lines << line({"Balance  :", mdlAccounts::GetLedgerBalanceOn(db, id, appDate), "", "Uncleared Balance",
                        uncleared.isNull() ? QString() : mdlMain::FormatNumber(std::abs(uncleared.toDouble()), "#0.00")},
                       CardLine::Balance);
    card.lines << line({"VchDate", "Particulars", "VchType - VchNo", "Debit", "Credit"}, CardLine::Header);
    card.lines << line({});

    // The ledger statement's lines from the year start, in the card's own columns.
    const auto amount = [&](qint64 units) { return mdlMain::FormatNumber(reports::accounts::UnitsAmount(units), amountFormat); };
    const reports::accounts::LedgerRange range{id, fyStart, appDate, {}};
    // The callback appends rows while the lines are read, so they land between the header and the
    // totals row, which needs the sums returned at the end.
    const reports::accounts::LedgerSums sums = reports::accounts::ReadLedgerLines(db, range, [&](const reports::accounts::LedgerLine& l) {
        // The opening line leaves its hidden cells empty, and a side of zero shows as a plain 0
        // instead of going through the amount format.
        if (l.opening) {
            card.lines << line({day(l.date), l.particulars, "", l.debit ? amount(l.debit) : "0", l.credit ? amount(l.credit) : "0"});
            return;
        }
        // The empty string fills cell 5, so that the id, type and reference land in cells 6 to 8.
        card.lines << line({day(l.date), l.particulars, l.trType + "/" + l.vchNo, l.netted ? QStringLiteral("0") : amount(l.debit),
                            amount(l.credit), "", l.trId, l.trType, l.refNo});
        if (!l.narration.trimmed().isEmpty())
            card.lines << line({"", l.narration + "  "}, CardLine::Narration);
    });
    const double totalDr = reports::accounts::UnitsAmount(sums.debit), totalCr = reports::accounts::UnitsAmount(sums.credit);
    card.lines << line({"", "", "", mdlMain::FormatNumber(totalDr, "#0.00"), mdlMain::FormatNumber(totalCr, "#0.00")});
    // The side is written after the figure: 250 gives 250.00Dr, -250 gives 250.00Cr, and a balance
    // of exactly zero takes the Cr branch.
    const double diff = reports::accounts::UnitsAmount(sums.balance());
    card.lines << line({"", "", "Balance", "",
                        diff > 0 ? mdlMain::FormatNumber(diff, "#0.00") + "Dr" : mdlMain::FormatNumber(std::abs(diff), "#0.00") + "Cr"});
    return card;
}

}  // namespace pickers
