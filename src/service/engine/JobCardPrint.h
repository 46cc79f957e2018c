#pragma once
// A job card as the bill print record (core/print/BillPrintRecord.h) of the form type
// "ServiceOutsourcing": its fields in the slots the job sheet and the delivery receipt print, and
// the product as the one line.

#include "service/engine/JobCard.h"

#include <QTime>

namespace service {

inline const QString kJobCardForm = QStringLiteral("ServiceOutsourcing");

// Fills BillPrintRecord from the card as the window shows it (caption: the window's); a test fill
// names the line "TestPrint" and keeps the card's own header values.
void FillJobCardPrint(const JobCard& c, const QString& caption, const QTime& time, bool test);

}  // namespace service
