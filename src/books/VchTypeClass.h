#pragma once
// The switches and defaults of one voucher type, unpacked from its tblVchType row and the
// ";"-terminated tokens of GeneralSettings. Each voucher window owns one and refills it with
// mdlStock::FillVchTypeClass whenever it is set up for a type.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>

// The fixed voucher kinds and their ids (tblVchType.VchTypeID).
namespace VchKind {
inline constexpr int Sales = 1, Purchase = 2, SalesReturn = 3, PurchaseReturn = 4, DeliveryNote = 5,
                     ReceiptNote = 6, Receipt = 7, Payment = 8, Contra = 9, Journal = 10, ServiceReceipt = 11,
                     PettySales = 12, LocalPurchase = 13, SalesOrder = 14, PurchaseOrder = 15,
                     StockAdjustment = 17, Quotation = 18, Repacking = 20, PhysicalStock = 41, POSBilling = 44,
                     AttendanceRegister = 45, SalaryStatement = 46, SalesEnquiry = 47, ServiceOutsourcing = 48,
                     SalesCash = 49, SalesCredit = 50, Estimate = 51, PurchaseCash = 52, PurchaseCredit = 53,
                     ReceiptCheque = 80, PaymentCheque = 81, CashDeposit = 82, PaymentSalary = 83,
                     PettyCashPayments = 84, AssetsPurchase = 85, DebitNote = 86, CreditNote = 87,
                     BarCodeChanger = 88, CounterBilling = 1003, OpeningStock = 1005, SalesAdvanced = 1006;

// The id of a kind name as the sales, accounts and purchase windows accept it (exact, case
// sensitive, with or without the inner blank); 0 for any other name (a user type).
int IdOfName(const QString& name);
}  // namespace VchKind

class VchTypeClass {
public:
    // Set by the window itself; the loader never writes them.
    int VchTypeID = 0;
    bool blnEditMode = false;
    bool blnFromDeliveryNote = false;
    bool blnCessOnTaxIncl = false;
    QString strOldLogText;
    QString strOldWindowData;

    // From the columns.
    bool blnFound = false;
    QString VchType;
    QString ParentID;
    int numberingCode = 0;
    QString Description;
    QString Prefix;
    QString ItemClassIDS;
    int IntAccountsPosting = 1;
    int ItemSearchMode = 0;
    long RoundOffMode = 0;
    double RoundOffBlock = 0;
    int NegativeBalance = 0;
    int CreditLImit = 0;
    int DiscountMode = 0;
    bool IntStockPosting = true;
    QString StaffIDS;
    int DEFMOPID = 0, DEFTAXMODEID = 0, DEFAGENTID = 0, DEFPRICELISTID = 0, DEFSALESMANID = 0, DEFPRINTID = 0;
    bool BLNLOCKMOP = false, BLNLOCKTAXMODE = false, BLNLOCKAGENT = false, BLNLOCKPRICELIST = false,
         BLNLOCKSALESMAN = false, BLNLOCKPRINT = false;
    QString CreditGroupIDs;
    QString DebitGroupIDs;
    QStringList Colwidthstr;  // "0", then each saved width, then an empty last element
    QString GridColor = QStringLiteral("0");
    QString windowColor = QStringLiteral("0");
    QString textcolor = QStringLiteral("0");
    QString POSCellWidth = QStringLiteral("1500X1500");
    int ColumPerRow = 15;

    // From the GeneralSettings tokens, in the loader's order of comparison.
    bool BLNIGNOREEXPIRY = false, blnEnableWeighitReading = false, BlnChangeTaxInclExcl = false,
         BLNAutocalculateOnCRate = false, BlnUpdateBatchtoItemMaster = false, BLNSALEMODE = false,
         BlnShowBatchWithNegativeQty = false, BlnNegativeQtyRequired = false, blnShowLocalItems = false,
         BLNSHOWLANGUAGE = false, BLNCHEQUEPRINTING = false, MblnShowCustomerRates = false,
         BLNSHOWLEDGERBALANCES = false, BLNREFNO = false, BLNCOOLIE = false, BLNCHEQUEDETAILS = false,
         blnUnitConversion = false, BlnShowZeroStockMRP = false, BLNCASHDISCOUNT = false, BLNSPECIALDISCOUNT = false,
         BLNADDITIONALDISCOUNT = false, BlnrateDiscount = false, BLNORDERINFO = false, BLNPRICELISTAUTOCHANGE = false,
         BLNSHOWFIFORATES = false, BlnCaptureQty = false, blnBlockDuplicates = false, BLNSCANNER = false,
         BLNSALESSTAFF = false, BlnPRINTNEWBARCODES = false, BlnupdateItemMasterRates = false,
         blnEnablePoleDisplay = false, BlnSmartSearchAssistantParty = false, EnableScanCustomerCard = false,
         blnEnableWeighingmachine = false, MblnShowQuickReceipt = false, MBLNSHOWAGENT = false,
         MBLNREGISTRATIONNO = false, MBLNSHOWINVOICEDISCOUNT = false, MBLNSHOWCASHDISCOUNT = false,
         blnSerialNoEntry = false, blnFocustoNextRow = false, blnFillRawMaterials = false, BlnMnfBatchCode = false,
         MblnBlockCreditLimit = false, BLNREJECTZEROVALUEITEMENTRY = false, BLNCASHDESK = false,
         BLNSHOWITEMPRATE = false, BLNSHOWROFIT = false, blnShowProfitOnKeyPress = false,
         BLNDisableDateEditing = false, BlnUseBatchCodeasBarCode = false, BLNEDITMRP = false, BLNEDITSRATE = false,
         BLNPRINTIMMEDIATELY = false, BLNPRINTCONFIRMATION = false, BLNFOCUSTOFIRSTCOLUMNAFTERSAVE = false,
         BLNOPENCASHDRAWER = false, BLNSHOWPREVIEW = false, BLNNARRATION = false, BLNPARTYDETAILS = false,
         BLNCUSTOMERPOINTS = false, BLNOTHEREXPENSE = false, BLNFREE = false, BlnSummariseInPrint = false,
         blnRestrictreprint = false, BLNSUMMARISESALES = false, BLNSUBWINDOW = false, BLNFASTBATCHCODE = false,
         BLNFREETAX = false, BLNDELIVERYNOTE = false, BLNQUOTATION = false, BLNORDER = false, BLNENQUIRY = false,
         BLNPRICELLIST = false, BLNREJECTZEROVALUEVOUCHER = false, BlnPriceListItemWise = false,
         blnExtraAccounts = false, BLNSAVEEXTRAACCOUNTS = false;

    // The token names in the loader's order (80 entries, blnSimpleInterface included).
    static const QStringList& tokenNames();
    // The member of a token by its exact name; nullptr for blnSimpleInterface or an unknown name.
    bool* token(const QString& exactName);
    void clearTokens();
    // Sets the members of the tokens in a settings text ("A;B;C;"), as the loader does.
    void applySettings(const QString& generalSettings);
};

namespace mdlStock {

// Fills rec from the tblVchType row of VchTypeID. Without a row only the token members are
// cleared. Throws sd::DbError when the database cannot be read.
void FillVchTypeClass(sd::Db& db, int VchTypeID, VchTypeClass& rec);
void FillVchTypeClass(int VchTypeID, VchTypeClass& rec);

}  // namespace mdlStock
