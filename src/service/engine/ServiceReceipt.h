#pragma once
// A service receipt: services billed with service tax on their gross and a cess on that tax, in
// cash or on credit, alone or attached to a sale (voucher type 11). It is kept as one tblService
// row per line, the receipt's header repeated on each, and its id is its number: the table is one
// series. The receipt, its totals and its reading; no widget.

#include "core/db/Db.h"
#include "voucher/RunningNumber.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace service {

inline constexpr voucher::NumberTable kServiceNumbers{"tblService", "VchId", "VchNo", "VchId", nullptr, false};
// The kind's text: the postings' TrType, the voucher type of its print schemes and cash desk.
inline const QString kServiceKind = QStringLiteral("ServiceReceipt");
// The voucher type's name: the key of its rights and the action of its log rows.
inline const QString kServiceRights = QStringLiteral("Service Receipt");
inline const QString kServiceWindow = QStringLiteral("frmService");
inline const QString kLockedText = QStringLiteral(
    "The voucher you are trying to edit is connected to a Sales, PettySales or Quatation. Modification is disabled.");
inline const QString kMissingText = QStringLiteral("The voucher you are trying to edit Could not be located.");
// A voucher-type text an opener passes, as the receipt keeps it: the kind's own text for any
// spelling of it ("Service Receipt" from the search) or none.
QString receiptKind(const QString& given);

// One line: a service of the item master (ItemID) or typed text, its narration and its amount.
struct ServiceLine {
    qint64 ItemID = 0;
    QString Service, Narration;
    QString Amount;  // as typed
    double amount() const;  // a text that is no number counts 0
    bool blank() const { return Service.trimmed().isEmpty() && Narration.trimmed().isEmpty() && Amount.trimmed().isEmpty(); }
};

// The totals of a receipt. Gross adds the lines (brought down to their value without tax when
// they include it); the service tax is a share of the gross and the cess a share of the tax, both
// shown to three decimals. What is saved and posted is each rounded to the amount decimals and
// the net is their sum, so the books hold what the receipt says. Amounts entered with their tax
// in them are what the customer pays: their sum is the net, tax and cess come out of it, and the
// taxable gross keeps the rounding.
struct ReceiptTotals {
    double Gross = 0;
    bool Taxed = false;  // a service-tax percent above 0
    double ServiceTax = 0, Cess = 0;
    double SavedGross = 0, SavedTax = 0, SavedCess = 0, SavedNet = 0;

    QString grossText() const;  // the gross saved, amount format
    QString taxText() const;    // "#0.000"; empty when not taxed
    QString cessText() const;
    QString netText() const;    // amount format
};
ReceiptTotals CalcTotal(const QVector<ServiceLine>& lines, double taxPer, double cessPer, bool inclusive);

// The percentages a new window starts with: the company's (DBLSERVICETAX, with DBLCESS) when it
// sets one above 0, else the user's last ones (10 and 2 at first).
struct Percentages {
    QString serviceTax, cess;
};
Percentages DefaultPercentages(sd::Db& db);
// The user's last percentages, kept as the window closes.
void KeepPercentages(const Percentages& p);

struct ServiceReceipt {
    QString MVchType = kServiceKind;
    bool EditMode = false;
    bool FromSales = false;  // opened from the sale it is attached to
    qint64 VchID = 0;        // a new receipt's proposed id
    QString VchNo;
    QDate VchDate, LoadedDate;
    QString MOP = QStringLiteral("Cash");
    QString Party;
    qint64 LedgerID = 0;
    QString PartyDetails;  // address, phone and tax number: printed under the party
    qint64 SalesManID = 0;
    QString RefNo, Narration;
    double STPer = 0, CessPer = 0;
    bool Inclusive = false;
    bool Quotation = false;
    qint64 SalesRefID = 0;  // the sale it is attached to
    QVector<ServiceLine> Lines;
    // The receipt as it was opened ("VchNo : ..."): what a print logs beside itself.
    QString OpeningSummary;

    ReceiptTotals totals() const { return CalcTotal(Lines, STPer, CessPer, Inclusive); }
    // Attached to a sale and not opened from it: looked at and printed, never saved or deleted here.
    bool locked() const { return SalesRefID > 0 && !FromSales; }
    // "VchNo : 75,Party : ... , Date : ... , BillAmt : <gross>"
    QString LogSummary() const;
};

// A new receipt: everything cleared (the party too), the working date and the proposed number.
void NewReceipt(sd::Db& db, ServiceReceipt& r);
// A stored receipt with its lines in their order; false (a new receipt) when it is not there.
bool LoadReceipt(sd::Db& db, qint64 id, ServiceReceipt& r);

// The salesmen a receipt offers: active, and only those the voucher type names (whole numbers
// only) when it names any; by code.
struct SalesMan {
    qint64 id = 0;
    QString code;
};
QVector<SalesMan> SalesMen(sd::Db& db, const QString& staffIds);

}  // namespace service
