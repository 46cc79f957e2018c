#pragma once
// The console's fixes of voucher numbers, bill figures, item tax rates and tax inclusion, the MRP
// price list and a few settings. Each is one unit of work (RepairSupport.h): it finishes or leaves
// the company as it was and says which. Those that renumber or delete take a verified backup first.

#include "maintenance/engine/RepairSupport.h"
#include "maintenance/engine/Repost.h"

namespace maintenance {

// The fixes that are a few statements with nothing asked of the user but Yes.
enum class NumberFix {
    InvoiceNumbers,      // "Update sales Invoice Number": a numeric bill number becomes its running number
    SalesPrefix,         // "Update Sales Prefix": numeric bill numbers get their kind's prefix
    DateWithoutTime,     // "Remove Time from InvDate"
    CessInSales,         // "Update Cess In Sales": bill amounts that disagree with their parts
    CessItems,           // "Update Cess items": tax-on-MRP flags and a 1 % cess on the lines
    CessOnTaxAll,        // "UpdateCessOnTax for All Items "
    SalesExclusive,      // "Change To Sales Exclusive"
    SalesInclusive,      // "Change To Sales Inclusive"
    PurchaseExclusive,   // "Change To Purchase Exclusive"
    PurchaseInclusive,   // "Change To Purchase Inclusive"
    MrpPriceList,        // "MRP Price List": the list 'MRP=AUTO' at every item's MRP
    NewVersion,          // "New Version": the look's defaults
    VersionHistory,      // "Version History": dropped, the upgrade makes it again
    LocalSettings,       // "Delete Local Settings": tblSettings made anew, the old one kept
    PrintSchemeKinds,    // "Fix print DOS/WINDOWS mismatch"
};
QString NumberFixCaption(NumberFix which);
// The question asked first; empty when none is asked.
QString NumberFixQuestion(NumberFix which);
// What the console tells when it went ("Done", "DONE", "3 records Affected"); empty: nothing is told.
QString NumberFixDoneText(NumberFix which, int lastCount);
// Whether the item picker's lists go stale (they are read again on next use).
bool NumberFixChangesItems(NumberFix which);
// *lastCount: the rows the fix's last statement changed (the cess fixes tell it).
RepairResult RunNumberFix(sd::Db& db, NumberFix which, int* lastCount = nullptr);

// "Change": items at the old VAT, CST and purchase-tax rates get the new ones; a blank box is 0,
// a box that holds no number changes nothing and says so.
struct TaxRateChange {
    QString oldVat, newVat, oldCst, newCst, oldPst, newPst;
};
struct TaxRateCounts {
    int vat = 0, cst = 0, pst = 0;
};
QString TaxRateQuestion();  // "Are you sure you want to update the itemtaxes"
QString TaxRateMessage(const TaxRateCounts& n);
RepairResult ChangeItemTaxRates(sd::Db& db, const TaxRateChange& change, TaxRateCounts* counts = nullptr);

// "Reindex Vch Nos": the vouchers of one kind numbered afresh from the start number (its whole
// number; 0 when it holds none) in date, running-number and id order, the sales kinds with the
// prefix; each keeps its old numbers in ReindexedBillNos (",old" appended) and its postings'
// narration follows. Cancelled bills keep theirs; a voucher whose new number another voucher of
// the kind keeps is left as it was and named. Any other kind renumbers nothing.
struct ReindexOptions {
    QString kind;    // the voucher type's name as typed
    QString start;   // the first number as typed
    QString prefix;  // the sales kinds' prefix (trimmed)
};
QStringList ReindexKinds();  // the kinds the box lists
QString ReindexWarning();    // the box shown before the password
QString ReindexQuestion();   // "You opted to Reindex transactions of this Voucher ..."
QString ReindexDoneText();   // "Reindexed voucher numbers."
// The run goes in four steps, told to progress; its false cancels the run and nothing changes.
// The start number as the run reads it.
qint64 ReindexStart(const QString& typed);
RepairResult ReindexVoucherNumbers(sd::Db& db, const ReindexOptions& options, const RepostProgress& progress = nullptr);

}  // namespace maintenance
