// Views the report statements read.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

QString partyTaxLabel(const QString& alias)
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral("COALESCE(%1LName, '') || ', ' || COALESCE(%1Address, '') || ', ' || COALESCE(%1Fax, '')").arg(a);
}

SchemaSteps statements()
{
    return {
        // The tax ledgers read a row per bill and line tax rate: the sales bills not cancelled,
        // and the purchases by the date their goods were taken into stock, with the bill's own cess.
        // A purchase line saved without a taxable value counts with its amount.
        {"statements.001 sales and purchase ledgers by tax rate",
         {"CREATE VIEW vwSalesLedger AS SELECT b.SortNUmber AS SortNUmber, b.MOP AS MOP, b.VchType AS VchType, "
          "b.InvDate AS InvDate, b.Party AS Party, i.TaxPer AS TaxPer, SUM(i.TaxAmount) AS TaxAmount, "
          "SUM(i.iTaxableAmount) AS TaxableAmount, SUM(i.iNetAmt) AS NetAmount, SUM(i.ICessOnTax) AS CessAmount, "
          "b.InvNo AS invno, b.InvId AS INvID FROM tblSales b JOIN tblSalesItem i ON i.InvID = b.InvId "
          "WHERE b.Cancelled = 0 "
          "GROUP BY b.InvId, b.SortNUmber, b.MOP, b.VchType, b.InvDate, b.Party, b.InvNo, i.TaxPer",
          "CREATE VIEW vwPurchaseLedger AS SELECT b.SortNumber AS SortNUmber, b.MOP AS MOP, b.VchType AS VchType, "
          "b.StockDate AS InvDate, b.Party AS Party, i.TaxPer AS TaxPer, SUM(i.TaxAmount) AS TaxAmount, "
          "SUM(COALESCE(i.ItaxableAmount, i.Amount)) AS TaxableAmount, SUM(i.NetAmount) AS NetAmount, "
          "b.CessOnTax AS CessAmount, b.InvNo AS invno, b.InvId AS INvID FROM tblPurchase b "
          "JOIN tblPurchaseItem i ON i.InvID = b.InvId "
          "GROUP BY b.InvId, b.SortNumber, b.MOP, b.VchType, b.StockDate, b.Party, b.CessOnTax, b.InvNo, i.TaxPer"}},
        // The open cheques (a number, neither paid nor collected) once for each of their two
        // ledgers: the amount as a debit of the note's debit ledger, as a credit of its credit ledger.
        {"statements.002 open cheques by ledger",
         {"CREATE VIEW vwChequeRegister AS "
          "SELECT n.amount AS Debit, CAST(0 AS {FLOAT}) AS Credit, n.DrLid AS DrLid, n.ChequeDate AS ChequeDate FROM tblNotes n "
          "WHERE n.ChequeNo <> '' AND (n.ChequeStatus IS NULL OR UPPER(n.ChequeStatus) NOT IN ('PAID', 'COLLECTED')) "
          "UNION ALL "
          "SELECT CAST(0 AS {FLOAT}), n.amount, n.CrLid, n.ChequeDate FROM tblNotes n "
          "WHERE n.ChequeNo <> '' AND (n.ChequeStatus IS NULL OR UPPER(n.ChequeStatus) NOT IN ('PAID', 'COLLECTED'))"}},
        // The final accounts sum every ledger's day totals over a date range, grouped by ledger. The
        // key alone sends each row back to the table for its amounts (slower than the journal itself);
        // holding them, the sums read this narrow index only. Led by the ledger, as SQLite walks it
        // for the grouping (an index led by the date it leaves unused).
        {"statements.003 ledger day totals with their amounts",
         {"CREATE INDEX IX_tblLedgerDayTotal_Sums ON tblLedgerDayTotal (LedgerID, TrDate, Balance, Contra, ContraRows)"}},
        // The party-wise tax statement walks the parties in the order of their label and each
        // party's bills by its ledger index, so that its first rows need no sort of every bill.
        {"statements.party-tax.001 ledgers in the order of their tax statement label",
         {},
         [](sd::Db& db) {
             db.execDdl(QStringLiteral("CREATE INDEX IX_tblLedger_TaxLabel ON tblLedger ((%1), LID)").arg(partyTaxLabel({})));
         }},
        // ... and each party's bills of a period in the statement's own order (date, number, bill),
        // so that nothing is sorted: with the ledger and date alone SQLite built a passing index
        // over every bill of every party at each run, and sorted the month after.
        {"statements.party-tax.002 sales bills by party, date and number",
         {"CREATE INDEX IX_tblSales_LedgerBills ON tblSales (LedgerId, InvDate, InvNo, InvId)"}},
    };
}

}  // namespace companydb::steps
