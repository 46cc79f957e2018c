#pragma once
// The bill being printed, as the voucher windows fill it and both print engines read it. One
// program-wide instance; every text is preformatted by the window that fills it. The line
// fields hold one element per printed line (element 0 is line 1). Header fields a window does
// not write keep the value of the previous fill.

#include <QDate>
#include <QString>
#include <QStringList>

struct BillPrintRecordType {
    int LineCount = 0;
    QString CashBill, InvDate, AccountsDet, InvNo, InvTime, RefNo, VchCaption;
    QString PartyName, PartyPhone, PartyAddress, PartyTaxNo, PartyCode, PartyEmail, PartyCreditDays, PartyNotes;
    QString PartyAddress1, PartyAddress2, PartyAddress3;
    QString BillAmount, NetAmount, Discount, TaxAmount, CessAmount, OtherExpense, GrossAmount, TaxableTotal;
    QString Inwords, SalesMan, OutstandingAmt, Narration, OrderDetails, DespatchDetails, TermsOfDelivery, DeliveryNote;
    QString Savings;
    QString ChequeDateText, ChequeAmount, ChequeInwords, ChequeParty;
    // Totals, discounts and texts of the bill's foot.
    QString Coolie, SPDisPer, SPDiscount, AdnlDisPer, AdnlDiscount, DisPer, ItemDiscount, GrAmtInc, QtyTotal,
        CashDisPer, CashDiscount, RateDiscount, FreeTotal, RateTotal, NonTaxableTotal, ServCharge, NetValAmt,
        ServiceTax, ServiceAmt, TotalCSum, RoundOff, CashDesk, UserName, MRPValue, MRPTotal, Accounts, TaxSplit,
        AccountsDet1, AccountsDet2, AccountsDet3, AccountsDet4, AccountsDet5, Agent, CustomerPoint, SaleAmount,
        BalanceInfo;
    double ServiceTaxPer = 0;
    double CessPerBill = 0;

    QStringList SlNo, ScheduleNo, ItemName, RegionalName, ItemCode, Color, Size, MfgDate, Expiry, BatchCode,
        RateDisPer, RateDisAmt, SerialNumber, Description, MRP, Unit, TaxPer, Rate, RateInc, PRate, SRate, Qty,
        FreeQty, GrossVal, TotalC, Gross, DiscAmt, ItemDiscAmt, ItemDisPer, NetVal, TaxAmt, CessPer, CessAmt, Total,
        ItemImage, Rack, RateA, Saving;

    // Every line field sized to count empty elements.
    void SizeLines(int count);
    // The head every voucher prints alike: the payment mode and the caption upper-cased, the date
    // as "dd/MMM/yy" whatever the locale, the number and time as given.
    void SetHead(const QString& mop, const QDate& date, const QString& number, const QString& time, const QString& caption);
    // The line fields in declaration order (for sizing and for the engines' tag lookup).
    QList<QStringList*> lineFields();
};

inline BillPrintRecordType BillPrintRecord;
