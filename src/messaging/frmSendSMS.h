#pragma once
// The small window of a voucher SMS: the number and the text that went (never the gateway's
// URL, which carries its key), the gateway's answer, the account's credits on "Balance Credit".

#include "core/messaging/Sms.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace messaging {
class GatewayPage;
}

class frmSendSMS : public QDialog {
    Q_OBJECT
public:
    explicit frmSendSMS(QWidget* parent = nullptr);
    ~frmSendSMS() override;

    // Asks the gateway for url and shows its answer; txtSMS shows the number and the text.
    void Send(const QString& recipient, const QString& text, const QString& url, int timeoutSeconds);
    void Command1Click();  // "Balance Credit"

    QLineEdit* txtSMS;
    messaging::GatewayPage* WebBrowser1;
    QPushButton* Command1;
    QPushButton* cmdClose;

private:
    int timeout_ = 30;
};

namespace messaging {

// The voucher SMS as the program sends it (installed with mdlSMS::SetSender): the ledger's
// scheme and text, the question, one request to the gateway and frmSendSMS with its answer.
// Every failure is told in a message box; the caller's save is never touched.
QString SendVoucherSmsNow(const SMSTagData& data, qint64 ledgerID, const QString& scenario, int vchTypeID);

}  // namespace messaging
