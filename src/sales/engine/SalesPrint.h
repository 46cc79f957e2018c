#pragma once
// The sales bill made ready for the print engines: the print copy of the item grid (service
// lines added, like lines optionally summarised) and BillPrintRecord filled from the bill as
// ready-to-print text. No widget: the window passes what it shows beside the bill.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "core/print/BillPrintRecord.h"
#include "sales/engine/SalesBill.h"

#include <functional>

namespace sales {

// What the window shows that the bill itself does not hold.
struct PrintScreen {
    QString caption;         // the window's caption
    QString userName;        // the logged-in user as the main window shows it
    QString schemeName;      // the chosen main print scheme
    double serviceTaxPer = 0, serviceCessPer = 0;
    QString serviceTaxCaption, serviceCessCaption;
};

namespace SalesPrint {

// "£" before each run of Width characters (trimmed) when Text is longer than Width; the count
// of runs is length / Width rounded half to even, plus one for a remainder, so some lengths end
// in an empty run. Width 0 or a short text comes back unchanged.
QString SplitFixedWidth(const QString& Text, int Width);

// A line's expiry or manufacturing date as printed: "dd/mm/yy" with expiry by day, "mm/yy" by
// month; a text that is no date comes back as it is.
QString PrintedDate(const QString& text);

// Puts a single blank into the item columns a continuation line must not repeat. LineIndex is
// the line's number (1 for the first line).
void ClearPrintLine(BillPrintRecordType& Record, int LineIndex);

// Copies Grid and merges, into the first of them, later lines of the same item that print alike:
// with batch codes the same batch and item code, otherwise the same item code and rate. A line
// with neither quantity nor free quantity is never merged in. Lines are renumbered.
void summariseToClonegrid(const ItemGrid& Grid, ItemGrid& CloneGrid);

// The print copy: the item grid, summarised when the type says so, and the service lines after it.
ItemGrid FillGridForPrint(const ItemGrid& msg, const VchTypeClass& vch, const QVector<ServiceLine>& services = {});

// Fills BillPrintRecord from the bill and its print copy (whose description column it rewrites
// from the item master). A test print names every item "TestPrint". A step that fails is
// passed over and the fill goes on.
void FillPrintData(sd::Db& db, const SalesBill& b, const VchTypeClass& vch, const PrintScreen& screen, ItemGrid& clone,
                   bool blnTestPrint);

inline const QChar kWrapMark = QChar(0x00A3);  // "£"

// Pieces every bill print fills alike.

// Runs one step of a fill; a statement that fails is passed over (and told in the log), the
// record keeping what the earlier steps wrote.
void PassOver(const char* what, const std::function<void()>& step);

// The bill amount as printed: two decimals in a company of the state "KERALA", whatever the
// amount format, else the amount format.
QString PrintedBillAmount(double billAmount);
// An extra-accounts line of the bill's foot: the ledger in 30 characters, "  =  ", the amount
// right-aligned in 12.
QString AccountLine(const mdlAccounts::ExtraAccountLine& l);
// What the cash desk took for the voucher (its first row): the cash, card, cheque and parking
// amounts and the balance; empty without a row.
QString CashDeskText(sd::Db& db, const QString& vchType, qint64 invId);
// The chosen scheme's wish for serial numbers and descriptions under the item lines, and their
// width; neither, at 43 characters, when the scheme has no row.
struct SchemeOptions {
    bool showSerial = false, showDescription = false;
    int width = 43;
};
SchemeOptions ReadSchemeOptions(sd::Db& db, const QString& vchType, const QString& schemeName);

}  // namespace SalesPrint
}  // namespace sales
