#pragma once
// A stock voucher into the print record both print engines read: the header, the party block,
// the amounts and the amount in words, the extra-account lines and a print line per item line,
// with continuation lines under it for its description and serial numbers when the scheme shows
// them. Nothing is recomputed here: the voucher prints as the window shows it.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "stock/engine/StockJournalVoucher.h"

#include <QTime>

namespace stock {

// What the window shows that the voucher does not hold.
struct PrintScreen {
    QString caption;     // the window's caption
    QString schemeName;  // the chosen print scheme
    QString salesMan;    // the salesman list's text
    QTime printedAt = QTime::currentTime();
};

// Fills BillPrintRecord; a test print names every item "TestPrint". The party fields and the
// line fields are emptied first, so nothing of an earlier bill prints under this one; a step that
// fails is passed over and the fill goes on.
void FillPrintData(sd::Db& db, const StockJournalVoucher& v, const VchTypeClass& vch, const PrintScreen& screen,
                   bool testPrint);

// The rate a line prints at: the sales rate for delivery notes (unless the type prices them at
// the purchase rate) and sales returns, else the purchase rate.
int PrintRateColumn(const StockJournalVoucher& v, const VchTypeClass& vch);

}  // namespace stock
