#pragma once
// Everything the sales window shows of one bill, without a widget: the item grid, the header,
// the payment panel, the discount and charge boxes and the totals the calculation writes. The
// window binds its controls to one of these; the calculation, the save and the load work on it.

#include "books/Accounts.h"
#include "books/VchTypeClass.h"
#include "sales/engine/SalesColumns.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace sales {

enum Mop { MopCash = 0, MopCredit = 1, MopCard = 2, MopMixed = 3 };
enum TaxMode { TaxNone = 0, TaxVAT = 1, TaxCST = 2, TaxOnMRP = 3, TaxCSTCForm = 4 };
QString mopText(int mop);         // "Cash", "Credit", "Card", "Mixed"
QString taxModeText(int mode);    // "<None>", "VAT", "CST", "TaxOnMRP", "CST C Form"
int taxModeOfText(const QString& t);  // -1 when unknown ("KGST" is VAT)

// A line of the service receipt attached to a bill, printed after the item lines.
struct ServiceLine {
    QString description, reference;
    double amount = 0;
    qint64 id = 0;
};

// One entry of a list box: the id behind it (item data) and its text.
struct ListEntry {
    qint64 id = 0;
    QString text;
};

// A combo's entries, the chosen one (-1 none) and whether the user may change it.
struct PickList {
    QVector<ListEntry> items;
    int index = -1;
    bool enabled = true;
    // Chooses the entry whose id equals id in absolute value; false and no change when none does.
    bool select(qint64 id);
    bool chosen() const { return index >= 0 && index < items.size(); }
    qint64 id() const { return chosen() ? items[index].id : 0; }
    QString text() const { return chosen() ? items[index].text : QString(); }
};

// One batch offered in the batch choice list beside the item cell.
struct BatchChoice {
    double SRate = 0, MRP = 0, CRate = 0, PRate = 0, QOH = 0;
    QString Expiry, BatchUnique;
    qint64 ItemID = 0;
    bool FromSearch = false;  // a match of the typed search (an item or a batch), not a batch of the line's item
};

struct SalesBill {
    ItemGrid msg{kGridCols};
    // The window's lists (filled by SalesLists::Refresh; kept by clear()).
    PickList Agents, SalesMen, PriceLists;
    PickList InvSchemes, InvSchemes2;  // print schemes; the id is the text-mode flag (1 text, 0 graphical)
    bool ListsLoaded = false;
    // The batch choice list of the current line and whether it waits to be shown ("SHOW").
    QVector<BatchChoice> BatchChoices;
    bool BatchChoicesShow = false;
    QString QOHText;             // lblQOH
    // The FIFO side list of the item last picked: rows below the header, top first, each
    // "n\tqty\tcost\tprate\tsrate\tmrp", the last row empty. Shown while FifoRatesShown.
    QStringList FifoRateRows{QString()};
    bool FifoRatesShown = false;

    // Identity
    QString VchNo;               // txtVchNo text
    QString ProposedVchNo;       // the number a new bill was offered; still unchanged at the save, it is drawn afresh
    qint64 InvID = 0;            // txtVchNo tag; 0 for a new bill
    qint64 LoadedAutoNum = 0;    // running number of the loaded bill
    QString LoadedVchNo;         // the number the loaded bill held
    bool VchNoEnabled = false;
    QDate VchDate;
    QDate LoadedDate;            // dtpVchDate tooltip: the date the bill had when loaded
    QString BillTime;            // "h:mm AP"; empty or "12:00 AM" takes the time of the save
    bool SaveAs = false;         // the save button reads "SaveAs [F5]"

    // Party and payment
    int MOP = MopCash;
    qint64 PartyID = 100;        // txtParty tag
    QString Party;
    QString PartyAddress;
    int TaxModeIdx = TaxNone;
    qint64 CardBankID = 0;       // lblCardBank tag
    double CashPaid = 0, CardPaid = 0, CouponAmt = 0;
    qint64 CouponLID = 0;
    // Card panel: holder name, number, bank, expiry, security code. Only the last four digits of
    // the number are ever stored; the security code is never stored (see CardDetailsForStorage).
    QString CardDet[5];
    QString Denomination[4], CouponNos[4];
    double QuickCashReceipt = 0;

    // Staff, lists
    qint64 SalesManID = 0;
    QString SalesMan;
    qint64 AgentID = 0;          // item data of cboAgent (may be negative)
    qint64 PriceListID = 0;      // item data of cboPriceList
    QString PriceListText;

    // Discounts and charges (entered, or derived by the calculation)
    double DiscPer = 0, DiscPerTag = 0, DiscountAmt = 0;
    bool DiscPerEnabled = true, DiscAmtEnabled = true;
    bool DiscPerBold = false;    // txtDiscPer in bold with its alternate style: a customer discount applies
    QString lblDiscount = QStringLiteral("Invoice Discount:");
    double OtherExp = 0;
    qint64 OtherExpenseLID = 0;  // lblOtherExpense tag
    double Coolie = 0;
    double CashDiscPer = 0, CashDisc = 0, SpecialDiscPer = 0, SpecialDisc = 0, AddnlDiscPer = 0, AddnlDisc = 0;
    double ServChargePer = 0, ServiceCharge = 0;
    double AccountsBalance = 0;
    // Extra-accounts lines (ledger = row data, apply-on base, base value, sign, percentage, amount).
    QVector<mdlAccounts::ExtraAccountLine> Accounts;
    double RoundOff = 0;
    double ServiceTax = 0, ServiceDetails = 0, Cess = 0, AstAmt = 0;
    double UsRate = 0;
    bool BlnCessIncl = false;

    // Texts
    QString Narration, Order, Despatch, DeliveryNote, Terms;
    QString OutStanding, ReceiptAmt;
    // The party as the party box shows it: locked while it holds a real party, the caption beside
    // it naming the ledger a scanned code matched, the SMS scheme and mobile number of the ledger.
    bool PartyLocked = false;
    QString PartyCaption = QStringLiteral("Party [F12]:");
    qint64 SMSSchID = 0;         // cboMOP tag
    QString PartyMobile;         // txtPartyAddress tool tip
    // Loyalty card of the party: the points balance and the scheme's target (lblPoints), the
    // validity and figures of the scheme (lblCustomerPoints).
    double PointsBalance = 0, TargetPoints = 0;
    QString PointsCaption, CustomerPointsCaption;
    bool PointsReached = false;  // the balance has reached the target: shown green
    // Offers applied to the lines, and the lines as they were before (msgClone).
    bool OffersApplied = false;
    ItemGrid LinesBeforeOffers{kGridCols};
    qint64 ReceiptID = 0, ServiceRefID = 0;
    // The attached service receipt's lines and percentages (its amounts are ServiceDetails,
    // ServiceTax and Cess).
    QVector<ServiceLine> ServiceLines;
    double ServiceTaxPer = 0, ServiceCessPer = 0;
    QString NoteIDs, EnqIds;
    qint64 OrderID = 0;          // the sales order the bill was made from
    qint64 CustomerCardID = 0;
    double PointsPercent = 0;    // lblCustomerPoints tag
    QString PointsEarned;
    double PointSettlement = 0;
    double PrevPoints = 0;
    bool Cancelled = false;

    // Totals written by the calculation
    double GrossAmount = 0, TotQty = 0, Amount = 0, ItemDisc = 0, TaxableAmt = 0, NTaxableAmt = 0, TaxAmount = 0,
           CessOnTax = 0, NetAmt = 0, SaleAmt = 0, SaleAmtTag = 0, Sales = 0, Balance = 0, UsAmt = 0, MRPValue = 0,
           MRPValueTag = 0, AgentTag = 0, CostValuePr = 0, SaleValuePR = 0, ProfitAmt = 0, ProfitPer = 0,
           ProfitAfterDiscount = 0;
    // The lines' item and invoice discounts: Gross less these, plus tax and cess, is the Net.
    double LineDiscounts = 0;
    bool CoolieVisible = false;
    QString TaxSplit;
    QStringList ProfitRows;      // msgprofit rows 1..12 as "caption\tvalue"

    void clear();                // a new empty bill (keeps the grid layout and header)
    // The card texts as stored: holder, "XXXX" + the last four digits of the number, bank, expiry,
    // and an empty security code, each followed by "|".
    QString CardDetailsForStorage() const;
    QString CouponDenominationsText() const;
    // The bill in the user log: "VchNo : n,Party : p , Date : d , BillAmt : a", the date in dateFormat
    // (the bill as read keeps "dd/MMM/yyyy", the bill as saved the short date "dd-MMM-yyyy").
    QString LogSummary(const QString& dateFormat) const;
};

}  // namespace sales
