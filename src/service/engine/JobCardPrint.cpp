/*
 * Copies a job card into the shared BillPrintRecord so that it prints through the slots of a bill.
 * Many slots carry something other than their name says: Coolie holds the warranty and CessAmount
 * the promised delivery date. Print layouts depend on this mapping, so moving a field changes what
 * they print.
 */
#include "service/engine/JobCardPrint.h"

#include "core/AmountInWords.h"
#include "core/Figures.h"
#include "core/print/BillPrintRecord.h"

#include <QLocale>

namespace service {

namespace {
// A date as the system's short form writes it.
QString dateText(const QDate& d)
{
    // The C locale keeps the month names English whatever the system's language.
    return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy"));
}
}  // namespace

void FillJobCardPrint(const JobCard& c, const QString& caption, const QTime& time, bool test)
{
    BillPrintRecordType& p = BillPrintRecord;
    // The line lists need their entry 0 before the assignments further down.
    p.SizeLines(10);
    p.SetHead(QString(), c.VchDate, c.VchNo, time.toString(QStringLiteral("hh:mm:ss AP")), caption);
    p.PartyName = p.PartyCode = c.Party;
    p.PartyAddress = c.PartyAddress;
    p.PartyPhone = c.ContactNo;
    p.PartyEmail = c.Email;
    p.Coolie = c.Warranty;
    p.SalesMan = c.Staff;
    p.CashDesk = fig::amount(c.advance());
    p.BalanceInfo = fig::amount(c.balance());
    p.CessAmount = dateText(c.EstimatedDeliveryDate);
    p.NonTaxableTotal = c.RepeatJob;
    p.OrderDetails = c.Product;
    p.DespatchDetails = c.SerialNo;
    p.DeliveryNote = c.PartNumber;
    p.TermsOfDelivery = c.ProductDescription;
    p.RefNo = c.Complaint;
    p.Discount = c.DealerName;
    // A purchase date means something only with the bill it was made on.
    p.ItemDiscount = c.BillNo.trimmed().isEmpty() ? QString() : dateText(c.PurchaseDate);
    p.OtherExpense = c.BillNo;
    p.GrossAmount = c.Accessories;
    p.GrAmtInc = c.Damages;
    p.QtyTotal = c.ComplaintDescription;
    p.AccountsDet1 = c.Supplier;
    p.AccountsDet2 = c.ShippingAddress;
    p.FreeTotal = c.ReturnProduct;
    p.RateTotal = c.ReturnSerialNumber;
    p.TaxableTotal = c.RepairStatus;
    p.ServCharge = c.FinalServiceCharge;
    p.BillAmount = p.NetAmount = fig::amount(c.finalCharge());
    // The words are made from the formatted amount, so they follow the same rounding as the
    // printed figure.
    p.Inwords = AmountInWords::PrintedWords(fig::value(p.BillAmount));
    // The record is shared between prints, so slots a job card does not use are cleared of an
    // earlier bill's values.
    for (QString* empty : {&p.CashBill, &p.PartyCreditDays, &p.PartyTaxNo, &p.TaxAmount, &p.OutstandingAmt, &p.Narration})
        empty->clear();

    const QString name = test ? QStringLiteral("TestPrint") : c.Product;
    p.SlNo[0] = QStringLiteral("1");
    p.ItemName[0] = p.ItemCode[0] = name;
    p.ScheduleNo[0] = p.RegionalName[0] = p.BatchCode[0] = c.Product;
    p.SerialNumber[0] = c.SerialNo;
    p.Unit[0] = c.PartNumber;
    // The line shows no price or quantity of its own; the charge is printed from the header
    // amounts.
    for (QStringList* f : {&p.MRP, &p.TaxPer, &p.Rate, &p.Qty, &p.GrossVal, &p.DiscAmt, &p.ItemDiscAmt, &p.NetVal, &p.TaxAmt,
                           &p.Total})
        (*f)[0] = QStringLiteral("0");
    p.LineCount = 1;
}

}  // namespace service
