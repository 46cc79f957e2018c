#pragma once
// The counter bill into the print record both print engines read: the header, the cash desk's
// summary of a cash bill, and a print line per bill line (more under it for a long name, its
// description and serial numbers when the scheme shows them). Nothing is recomputed here.

#include "counter/engine/CounterBill.h"

#include <QTime>

namespace counter {

// What the window shows that the bill does not hold.
struct PrintScreen {
    QString caption;     // the window's caption
    QString userName;    // the user as the main window shows it
    QString schemeName;  // the chosen print scheme
    QTime printedAt = QTime::currentTime();
};

// Fills BillPrintRecord from the bill as computed; a test print names every item "TestPrint". A
// step that fails is passed over and the fill goes on.
void FillPrintData(sd::Db& db, const CounterBill& c, const PrintScreen& screen, bool testPrint);

// The cash desk's summary of a cash bill saved with its desk (empty otherwise): cash received,
// the first card's number and amount, cheque and parking, and the balance, a line each.
QString CashDeskSummary(sd::Db& db, const CounterBill& c, double billAmount);

}  // namespace counter
