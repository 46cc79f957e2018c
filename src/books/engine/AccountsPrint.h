#pragma once
// The print data of an accounts voucher: BillPrintRecord filled from the voucher on screen so
// that any layout made for item bills prints it (the ledger name and the amount stand in many
// columns), and the cheque fields of a cheque print.

#include "books/engine/AccountsVoucher.h"

namespace books::AccountsPrint {

struct Screen {
    QString caption;    // the window's caption
    QString salesMan;   // as the salesman list shows it
};

// test: a preview with "TestPrint" in the line names and codes. Throws sd::DbError.
void FillPrintData(sd::Db& db, const AccountsVoucher& v, const Screen& screen, bool test);
// The cheque: date, amount as shown, amount in words, the first line's ledger as payee.
void FillChequeData(const AccountsVoucher& v);

}  // namespace books::AccountsPrint
