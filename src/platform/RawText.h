#pragma once
// Text sent unchanged to a printer (text-mode bills, label printers, cash-drawer pulses): each
// character becomes its single byte of the program's code page, so control codes such as ESC
// pass through as they are. Also the split of a party address into print lines.

#include <QString>

namespace mdlSalesPrint {

// One job "SDBill" on PrinterName, or on the default printer when the name is blank. An unknown
// printer gives "The Printer configured is not recognized by SD Brevane." and prints nothing.
// True when the job was handed over.
bool PrintRawText(const QString& StringTowrite, const QString& PrinterName = QString());

// A job "Tavrel" on the default printer written in parts: open once, write any number of times,
// close once. Write and close return non-zero on success; after a failed open they fail silently.
bool OpenRawPrinter();
long WriteRawPrinter(const QString& Text);
long CloseRawPrinter();

// Address lines split at CR: the first to Line1, the second (without LF) to Line2, every later
// one (without LF) followed by a blank to Rest.
void SplitAddressLines(const QString& Address, QString& Line1, QString& Line2, QString& Rest);

inline constexpr const char* kPrinterNotRecognised = "The Printer configured is not recognized by SD Brevane.";

}  // namespace mdlSalesPrint
