#pragma once
// Everything the order window shows of one sales or purchase order, without a widget: the item
// grid (32 text columns, the sales grid model), the header, the boxes the user types and the
// totals the calculation writes. The window binds its controls to one of these; the
// calculation, the line fills, the save and the print work on it.

#include "voucher/ItemGrid.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace orders {

inline constexpr int kCols = 32;

// The columns of the order grid.
enum Col {
    colSlNo = 0, colItemCode = 1, colItemName = 2, colMRP = 3, colQty = 4, colFree = 5, colRate = 6, colDiscPer = 7,
    colDiscAmt = 8, colTaxPer = 9, colTaxShown = 10, colNetAmt = 11, colRateInclusive = 12, colTaxAmt = 13,
    colAstAmt = 14, colScheduleNo = 15, colMRPNum = 16, colPRate = 17, colSerialNos = 18, colExclRate = 19,
    colBillDisc = 20, colUnit = 22, colDescription = 23, colItemName2 = 24, colProductType = 25, colAmount = 27,
    colItemCode2 = 28, colTaxOnMRP = 29, colCessOnTax = 30
};

// The two kinds the window serves.
inline const QString kSalesOrder = QStringLiteral("SalesOrder");
inline const QString kPurchaseOrder = QStringLiteral("PurchaseOrder");
inline constexpr int kSalesOrderID = 14, kPurchaseOrderID = 15;
// "Sales Order" / "Purchase Order": the right that guards the kind; empty for another name.
QString rightsKeyOf(const QString& MVchType);

// cboTaxMode by index ("TaxOnMRP" only where the company offers it) and cboMOP.
enum TaxMode { TaxNone = 0, TaxVAT = 1, TaxCST = 2, TaxOnMRP = 3 };
QString taxModeText(int mode);
// The mode a stored text selects: "VAT" and "KGST" are VAT; -1 for an unknown text.
int taxModeOfText(const QString& text);
enum Mop { MopCash = 0, MopCredit = 1, MopCard = 2 };
QString mopText(int mop);
int mopOfText(const QString& text);

// One entry of a list box: its text and its item data.
struct ListEntry {
    qint64 id = 0;
    QString text;
};

// The window values read from the company settings when the window opens.
struct OrderSettings {
    bool InvoiceDiscount = true;  // BLNSalesItemDISCOUNT: the discount is on the whole order
    double ServiceTaxPer = 10, CessPer = 2;
    double CessIncl = 0;          // BLNCessOnTaxIncl
    bool ShowRates = false, FreeSales = false, EditSaleRate = false, ShowFIFORates = false, PriceList = false,
         TaxOnMRP = false, SalesSummary = false;
    double RoundOffBlock = 0.5;
    int RoundOffMode = 0;         // 0 none, 4 typed, other computed
    double CessPerCompany = 0;    // DBLASTPER, kept with the window

    // Reads every setting through the company's settings store.
    static OrderSettings Read();
};

struct OrderVoucher {
    voucher::ItemGrid msg{kCols};

    QString MVchType = kSalesOrder;  // "SalesOrder" or "PurchaseOrder"
    int VchTypeID = kSalesOrderID;
    bool EditMode = false;

    // Identity
    QString VchNo;              // txtVchNo
    qint64 InvID = 0;           // txtVchNo's tag
    qint64 AutoNum = 0;         // the running number of a reopened order
    bool VchNoEnabled = false;
    QDate VchDate;
    QDate LoadedDate;           // the date a reopened order had

    // Party and header lists
    qint64 PartyID = 100;
    QString Party, PartyAddress;
    int MOP = MopCash;          // -1 none chosen
    int TaxModeIdx = TaxNone;   // -1 none chosen
    qint64 SMSSchID = 0;        // cboMOP's tag
    QVector<ListEntry> SalesMen, Agents, PriceLists;
    int SalesManIdx = -1, AgentIdx = -1, PriceListIdx = -1;

    // Boxes the user types
    QString DiscPer, DiscountAmt;  // texts as shown
    double CustDiscPer = 0;        // txtDiscPer's tag
    double OtherExp = 0;
    double RoundOff = 0;           // typed with round-off mode 4, computed otherwise
    QString Narration, Terms;

    // Figures of a reopened order kept as stored; zero for a new one.
    double ServiceTax = 0, Cess = 0, ServiceAmt = 0;
    QString OutStanding, Receipt;
    qint64 ReceiptID = 0;

    // Totals the calculation writes
    double Gross = 0, GrossTag = 0, DiscountPerTag = 0, ItemDiscount = 0, TaxableAmt = 0, NTaxableAmt = 0,
           TaxAmt = 0, AstAmt = 0, CessOnTax = 0, NetAmt = 0, Balance = 0, TotQty = 0, MRPValue = 0;

    // What a reopened order was: cancelled, delivered (in part or whole).
    bool Cancelled = false;
    bool Processed = false;        // delivered in full
    bool PartDelivered = false;    // some line has less left than ordered
    bool Changed = false;          // mblnChanged
    QString OldLogText;            // the summary kept when the order was reopened

    // A new empty order: lines, boxes and totals cleared.
    void clear();
    qint64 SalesManID() const { return SalesManIdx >= 0 && SalesManIdx < SalesMen.size() ? SalesMen[SalesManIdx].id : 0; }
    QString SalesManText() const { return SalesManIdx >= 0 && SalesManIdx < SalesMen.size() ? SalesMen[SalesManIdx].text : QString(); }
    qint64 AgentID() const { return AgentIdx >= 0 && AgentIdx < Agents.size() ? Agents[AgentIdx].id : 0; }
    qint64 PLID() const { return PriceListIdx >= 0 && PriceListIdx < PriceLists.size() ? PriceLists[PriceListIdx].id : 0; }
    // "VchNo : n,Party : p , Date : d , BillAmt : a" as the user log keeps it.
    QString LogSummary() const;
    int lastLine() const { return msg.rows() - 2; }
};

// A line's serial numbers as stored ("\u00e6" after each) from what the cell holds: stored text
// stays; numbers typed apart by commas, colons or semicolons are joined; "0" is none.
QString storedSerials(const QString& cell);
// The stored numbers as the cell shows them, " : " between them.
QString shownSerials(const QString& stored);

}  // namespace orders
