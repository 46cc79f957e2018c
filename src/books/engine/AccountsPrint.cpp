/*
 * Copies an accounts voucher into the global BillPrintRecord, from which the print layouts take
 * their values. FillPrintData writes the header, reads the party from tblLedger, then fills one
 * print line per voucher line; FillChequeData writes only the cheque fields. Both work on the same
 * record and both set its LineCount, so the one called last decides how many lines it reports.
 */
#include "books/engine/AccountsPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/print/BillPrintRecord.h"

#include <QTime>

namespace books::AccountsPrint {

namespace {
// An invalid date gives an empty text.
QString shortDate(const QDate& d) { return d.toString(QStringLiteral("dd/MMM/yy")); }

QString words(double amount)
{
    return AmountInWords::ToWords(amount);
}
}  // namespace

void FillPrintData(sd::Db& db, const AccountsVoucher& v, const Screen& screen, bool test)
{
    BillPrintRecordType& p = BillPrintRecord;
    const double total = v.Total();
    const QString totalText = fig::amount(total);
    p.CashBill.clear();
    p.InvDate = shortDate(v.VchDate);
    p.AccountsDet = shortDate(v.ChequeDate);
    p.InvNo = v.VchNo;
    p.InvTime = QTime::currentTime().toString(QStringLiteral("hh:mm AP"));
    p.RefNo = v.RefNo;
    p.VchCaption = screen.caption.toUpper();
    // The record outlives the voucher, so the party fields are emptied first: with no ledger, or
    // one not found in tblLedger, they print blank instead of showing the party of the print
    // before.
    p.PartyName.clear();
    p.PartyPhone.clear();
    p.PartyAddress.clear();
    p.PartyTaxNo.clear();
    p.PartyCode.clear();
    p.PartyEmail.clear();
    p.PartyCreditDays.clear();
    if (v.LedgerID != 0) {
        if (const auto r = db.first(QStringLiteral("SELECT Email, Address, Phone, MobileNo, Fax, LName, LAliasName AS AliasName, "
                                                   "CreditDays FROM tblLedger WHERE LID = ?"),
                                    {v.LedgerID})) {
            p.PartyName = r->text(QStringLiteral("LName"));
            p.PartyPhone = r->text(QStringLiteral("AliasName"));
            p.PartyAddress = r->text(QStringLiteral("Address"));
            p.PartyTaxNo = r->text(QStringLiteral("Fax"));
            p.PartyCode = r->text(QStringLiteral("AliasName"));
            p.PartyEmail = r->text(QStringLiteral("Email"));
            p.PartyCreditDays = r->isNull(QStringLiteral("CreditDays")) ? QString() : r->text(QStringLiteral("CreditDays"));
        }
    }
    p.BillAmount = p.NetAmount = totalText;
    p.Discount.clear();
    p.TaxAmount.clear();
    p.CessAmount.clear();
    p.OtherExpense.clear();
    p.GrossAmount = fig::amount(total);
    p.TaxableTotal = p.GrossAmount;
    QString inWords = words(total);
    // Repeated until no double blank is left, because one pass only halves a run: four blanks
    // become two, and then one.
    while (inWords.contains(QStringLiteral("  ")))
        inWords.replace(QStringLiteral("  "), QStringLiteral(" "));
    p.Inwords = inWords;
    p.SalesMan = screen.salesMan;
    p.OutstandingAmt = QStringLiteral("Ref No : ") + v.RefNo + QStringLiteral("\r\nNarration : ") + v.Narration;
    p.Narration = v.Narration;
    p.OrderDetails = v.RefNo;
    p.DespatchDetails = v.Notes;
    p.TermsOfDelivery = v.RefNo + u' ' + v.ChequeNo;
    p.DeliveryNote = v.BankName;

    // The line lists are sized with 202 entries to spare before they are written by index; three
    // voucher lines give 205. The true count replaces this number after the loop.
    p.LineCount = v.Lines.size() + 2 + 200;
    p.SizeLines(p.LineCount);
    int k = 0;
    for (const AccountsLine& l : v.Lines) {
        QString name, code;
        if (test) {
            name = code = QStringLiteral("TestPrint");
        } else if (l.LedgerID > 0) {
            // A line without a ledger id, or with one not found, prints with empty name and code,
            // but its ledger text still goes into the columns below.
            if (const auto r = db.first(QStringLiteral("SELECT LName, LAliasName FROM tblLedger WHERE LID = ?"), {l.LedgerID})) {
                name = r->text(QStringLiteral("LName"));
                code = r->text(QStringLiteral("LAliasName"));
            }
        }
        // The amount is a text as typed, so it is read as a number and formatted again to look
        // like the totals.
        const QString amount = fig::amount(fig::value(l.Amount));
        p.SlNo[k] = QString::number(k + 1);
        p.ScheduleNo[k] = p.RegionalName[k] = p.BatchCode[k] = p.SerialNumber[k] = l.LedgerText;
        p.ItemName[k] = name;
        p.ItemCode[k] = code;
        for (QStringList* f : {&p.MRP, &p.Unit, &p.TaxPer, &p.Rate, &p.GrossVal, &p.Qty, &p.DiscAmt, &p.ItemDiscAmt,
                               &p.NetVal, &p.TaxAmt, &p.Total})
            (*f)[k] = amount;
        ++k;
    }
    // Only the lines written count from here on; the spare entries stay behind them.
    p.LineCount = k;
}

void FillChequeData(const AccountsVoucher& v)
{
    BillPrintRecordType& p = BillPrintRecord;
    p.LineCount = 1;
    p.ChequeDateText = shortDate(v.ChequeDate);
    p.ChequeAmount = fig::amount(v.Total());
    p.ChequeInwords = words(v.Total());
    // A voucher without lines gives an empty payee.
    p.ChequeParty = v.Lines.isEmpty() ? QString() : v.Lines.first().LedgerText;
}

}  // namespace books::AccountsPrint
