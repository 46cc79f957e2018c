#pragma once
// The bill being printed, as the voucher windows fill it and both print engines read it. One
// program-wide instance; every text is preformatted by the window that fills it. The line
// fields hold one element per printed line (element 0 is line 1).

#include <QString>
#include <QStringList>

struct BillPrintRecordType {
    int LineCount = 0;
    QString CashBill, InvDate, AccountsDet, InvNo, InvTime, RefNo, VchCaption;
    QString PartyName, PartyPhone, PartyAddress, PartyTaxNo, PartyCode, PartyEmail, PartyCreditDays;
    QString PartyAddress1, PartyAddress2, PartyAddress3;
    QString BillAmount, NetAmount, Discount, TaxAmount, CessAmount, OtherExpense, GrossAmount, TaxableTotal;
    QString Inwords, SalesMan, OutstandingAmt, Narration, OrderDetails, DespatchDetails, TermsOfDelivery, DeliveryNote;
    QString Savings;
    QString ChequeDateText, ChequeAmount, ChequeInwords, ChequeParty;

    QStringList SlNo, ScheduleNo, ItemName, RegionalName, ItemCode, Color, Size, MfgDate, Expiry, BatchCode,
        RateDisPer, RateDisAmt, SerialNumber, Description, MRP, Unit, TaxPer, Rate, RateInc, PRate, SRate, Qty,
        FreeQty, GrossVal, TotalC, Gross, DiscAmt, ItemDiscAmt, ItemDisPer, NetVal, TaxAmt, CessPer, CessAmt, Total;

    // Every line field sized to count empty elements.
    void SizeLines(int count);
    // The line fields in declaration order (for sizing and for the engines' tag lookup).
    QList<QStringList*> lineFields();
};

inline BillPrintRecordType BillPrintRecord;
