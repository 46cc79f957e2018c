#pragma once
// The catalogue's "Last Entry" of a company: the latest voucher date its database holds.

#include "core/db/Db.h"

#include <QString>

namespace companydb {

// The company's latest voucher date (none when tblVoucher is missing or empty) written to the
// catalogue's company row. Errors pass to the caller.
void RecordLastEntryDate(sd::Db& company, sd::Db& catalogue, const QString& code);
// The same for the company open in this program, when it and the catalogue are open: a session
// that ends, or the list of companies shown, names the open company's entries of today. A
// failure is passed over; the catalogue keeps what it had.
void RecordOpenCompanysLastEntry();

}  // namespace companydb
