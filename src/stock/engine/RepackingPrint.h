#pragma once
// A repacking voucher into the print record both print engines read: the packed goods only (raw
// materials are not printed), no party and no tax. A packed line prints at its cost rate, so the
// lines add up to the packed goods value, other expenses included.

#include "core/db/Db.h"
#include "purchase/engine/PurchaseLabels.h"
#include "stock/engine/RepackingVoucher.h"

#include <QTime>

namespace repack {

// Whether there is anything to print: packed lines and a value.
bool HasPrintableLines(const RepackingVoucher& v);
// Fills BillPrintRecord; fields a repacking does not print keep what an earlier print put there.
void FillPrintData(sd::Db& db, const RepackingVoucher& v, const QString& caption, const QTime& printedAt);
// The labels of the packed goods: one block a packed line after CR LF, <PARTY> "REPACK", the
// count rounded half to even; the repacking template (TemplateRepack.ini) when it is there, sent to
// the default printer.
QVector<purchase::LabelLine> LabelLines(const RepackingVoucher& v);
purchase::LabelOptions LabelOptions(const RepackingVoucher& v);
bool PrintBarCode(sd::Db& db, const RepackingVoucher& v);
// The user-log texts of a print: what was printed and its summary.
QString PrintLogText(const RepackingVoucher& v);

}  // namespace repack
