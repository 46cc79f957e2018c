#pragma once
// A small shop's taxed bills for the tax statements, written as rows the way the saves leave
// them (and a few the saves never write: a purchase line without a taxable value, a sale of the
// year before, a voucher type and a tax type with a quote), on the test company's year from
// 01-Apr-2026:
//  - April: sales of 2,000.00 at 5 % (tax 100.00) on 08-Apr with a cancelled bill and a quotation
//    at 5 %, a bill at 0 % on 09-Apr; a purchase of 1,050.00 at 5 % (tax 50.00) bought 05-Apr, taken
//    into stock 06-Apr; a sale of April 2025 at 5 %.
//  - 12-May: sales bills 12 to 15 with lines at 5 % and 18 % (and 0 %); 13-May a petty sale at 5 %;
//    20-May a purchase at 18 % whose line has no taxable value.
//  - June: a bill of the voucher type "Shop's Sales" and tax type "VAT's"; two VAT bills of two
//    of the item at purchase rate 112.00 and purchase tax 12 %, rate-inclusive and not.
//  - July a purchase at 12 % (tax 120.00), August and September sales at 12 % (tax 60.00, 120.00).
//  - Postings on 05-Apr (a purchase only), 08-Apr (a sale) and 25-Apr (a receipt, no bills); an
//    uncleared one on 13-May; none on 12-May.

#include "core/db/Db.h"

namespace taxbooks {

inline constexpr qint64 kPen = 801, kBag = 802, kMilk = 803, kLamp = 804;  // 5 %, 18 %, 0 %, 12 %
inline constexpr qint64 kCategoryStationery = 1, kCategoryOther = 2;
inline constexpr qint64 kSupplier = 610, kCustomer = 611;

void Build(sd::Db& db);

}  // namespace taxbooks
