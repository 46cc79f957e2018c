#pragma once
// A service receipt as the bill print record (core/print/BillPrintRecord.h) of the form type
// "Service": its services in the slots bills of goods use, so that any scheme shows them.

#include "service/engine/ServiceReceipt.h"

#include <QTime>

namespace service {

inline const QString kServiceForm = QStringLiteral("Service");

// What the print takes from the window rather than the receipt.
struct PrintScreen {
    QString caption;   // the window's caption
    QString userName;  // the logged-in user, printed as the salesman
    QTime time;
};

// Fills BillPrintRecord: the header, the totals, the tender of a cash receipt paid at the cash
// desk (BLNCASHDESKSERVICE), and one line per line of the receipt, amounts of 0 included; a test
// print names every line "TestPrint".
void FillPrintData(sd::Db& db, const ServiceReceipt& r, const PrintScreen& screen, bool test);

}  // namespace service
