#pragma once
// Registers the messaging windows with the launcher's window registry, and puts in the voucher
// SMS sender.
//
//   frmSMSScheme     editMode false: a new scheme; true: scheme `id`.
//   frmSmsSender     options: "txtmobileNUmbers" (numbers to send to), "txtMessage" (the text).
//   SendReportEmail  options: "Table" (a reports::ReportTable) or "Grid" (QObject*, a QTableWidget),
//                    "Title", "ReportKind", "Email" (the addresses proposed). Mails the report;
//                    no window stays open.

namespace messaging {

void registerWindows();
// mdlSMS::SetSender with the sender of the program (the ledger's scheme, the question, the gateway).
void installSender();

}  // namespace messaging
