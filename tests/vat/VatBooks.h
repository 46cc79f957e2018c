#pragma once
// A VAT-registered shop's June 2026 on the test company's year, every bill written by the
// program's own saves and cancels:
//  - "Sales" VAT bill of one medicine (commodity 3004, 12 %): 1,000.00 + tax 120.00 on 05-Jun;
//  - "Sales Cash" bill of biscuits (1905, 5 %): 500.00 + 25.00 on 10-Jun;
//  - "Sales" bill of a computer part (8471, 0.5 %): 600.00 + 3.00 on 30-Jun, the month's last day;
//  - a cancelled VAT sale of the medicine on 12-Jun;
//  - a CST sale of a lamp (9405, CST 2 %): 200.00 + 4.00 on 15-Jun, a CST quotation of it and a
//    cancelled CST sale;
//  - a July sale of the medicine;
//  - a VAT purchase of the medicine at 12 % (800.00 + 96.00) billed 28-May, taken into stock 02-Jun.
// Items: biscuits and the medicine are of categories FOOD and PHARMA; the computer part is of
// ELECTRONICS and kept apart (IntLocal 1); the lamp of HOME.

#include "core/db/Db.h"

namespace vatbooks {

inline constexpr qint64 kBiscuits = 901, kMedicine = 902, kComputerPart = 903, kLamp = 904, kSupplier = 920;

void Build(sd::Db& db);

}  // namespace vatbooks

namespace vatbooks {

// A shop that files Form 100, its June 2026 on the test company's year, every voucher written by
// the program's own saves and cancels:
//  - "Sales" VAT bills at 4 % (1,000.00 + tax 40.00), 13.5 % (200.00 + 27.00), 5 % (300.00 +
//    15.00) and 0 % (250.00); a "Sales Cash" bill at 4 %; a cancelled "Sales" bill at 4 %;
//  - a CST "Sales" bill at 4 % (200.00 + 8.00);
//  - two petty-sales bills (numbers 1 and 2);
//  - VAT purchases at 5 % (200.00 + 10.00) and 4 % (100.00 + 4.00);
//  - a receipt note of tax 6.00 and a delivery note of tax 12.00 (both at 12 %);
//  - a "Sales" bill at 4 % on 01-Jul.
inline constexpr qint64 kAt4 = 931, kAt135 = 932, kAt5 = 933, kAt0 = 934, kCstAt4 = 935, kNoted = 936,
                        kForm100Supplier = 940;

void BuildForm100(sd::Db& db);

}  // namespace vatbooks
