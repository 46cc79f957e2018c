#pragma once
// The small dialog of a report mail: addresses, subject and message. It only collects them;
// "Send" hands them back, the close box drops them.

#include "core/reports/ReportTable.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class frmEmail : public QDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget* parent = nullptr);
    ~frmEmail() override;
    void cmdSendClick();

    QLineEdit* txtEmailID;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtMessage;
    QPushButton* cmdSend;
};

namespace mdlSMS {

// The report as a workbook in Resources (named by its kind and the time), then the addresses,
// subject and message asked in frmEmail (addresses proposed: DefaultAddresses), then one mail
// with the workbook attached. A workbook that cannot be written is told and nothing is asked or
// mailed; closing the dialog sends nothing; a failing mail is told by the mail sender.
void SendReportEmail(const reports::ReportTable& Grid, const QString& Title, const QString& ReportKind,
                     const QString& DefaultAddresses);
void SendReportEmail(QTableWidget* Grid, const QString& Title, const QString& ReportKind, const QString& DefaultAddresses);

}  // namespace mdlSMS
