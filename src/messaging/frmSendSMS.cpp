/*
 * Takes a saved voucher's SMS from its data to the gateway and shows the answer in a modal dialog.
 * SendVoucherSmsNow reads the gateway settings, has the message prepared, asks the user, and only
 * on Yes builds the dialog; Send must run before exec(), because it starts the request whose
 * answer the dialog displays. The credits query shares the same page, so its answer replaces the
 * one shown there.
 */
#include "messaging/frmSendSMS.h"

#include "core/db/Connections.h"
#include "core/messaging/SmsGateway.h"
#include "core/messaging/VoucherSms.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "messaging/GatewayPage.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

frmSendSMS::frmSendSMS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSendSMS"));
    setWindowTitle(QStringLiteral("SendSMS"));
    auto* v = new QVBoxLayout(this);
    txtSMS = sdui::named(new QLineEdit(this), "txtSMS");
    txtSMS->setReadOnly(true);
    WebBrowser1 = new messaging::GatewayPage(this);
    Command1 = sdui::button(this, "Command1", QStringLiteral("&Balance Credit"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"));
    v->addWidget(txtSMS);
    v->addWidget(WebBrowser1, 1);
    v->addLayout(sdui::buttonRow({Command1, cmdClose}));
    connect(Command1, &QPushButton::clicked, this, &frmSendSMS::Command1Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    mdlControlManager::ApplyWindowStyle(this);
    resize(620, 360);
}

frmSendSMS::~frmSendSMS()
{
    // Runs while the child widgets still exist, since QDialog destroys them only after this body
    // has finished.
    mdlControlManager::DetachWindowHandlers(this);
}

void frmSendSMS::Send(const QString& recipient, const QString& text, const QString& url, int timeoutSeconds)
{
    timeout_ = timeoutSeconds;
    // A line edit holds one line, so line breaks become spaces. Both values go into one arg()
    // call: a "%1" inside the message stays as typed instead of being filled by a second pass.
    txtSMS->setText(QStringLiteral("To %1: %2").arg(recipient, QString(text).replace(u'\n', u' ')));
    // setText leaves the cursor at the end; moving it back shows the recipient first when the text
    // is wider than the box.
    txtSMS->setCursorPosition(0);
    WebBrowser1->open(url, timeoutSeconds);
    cmdClose->setFocus();
}

void frmSendSMS::Command1Click()
{
    try {
        const messaging::GatewaySettings s = messaging::ReadGatewaySettings(sd::gcnCompany());
        const QString url = messaging::CreditsUrl(s);
        if (url.isEmpty())
            WebBrowser1->showNote(QStringLiteral("The host of the credits query is not set (company setting \"%1\").")
                                      .arg(messaging::settingkeys::CreditsHost));
        else
            WebBrowser1->open(url, s.timeoutSeconds);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
}

namespace messaging {

// Every path returns an empty string, so the caller cannot tell from the result whether a message
// was sent, declined or failed.
QString SendVoucherSmsNow(const SMSTagData& data, qint64 ledgerID, const QString& scenario, int vchTypeID)
{
    try {
        sd::Db& db = sd::gcnCompany();
        SMSTagData tags = data;
        const GatewaySettings settings = ReadGatewaySettings(db);
        const VoucherSms sms = PrepareVoucherSms(db, tags, ledgerID, scenario, vchTypeID, settings.providerName);
        switch (sms.outcome) {
        case VoucherSms::Outcome::Silent:
            return QString();
        case VoucherSms::Outcome::BadNumber:
            sd::MsgBox(kBadMobileNumber, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return QString();
        case VoucherSms::Outcome::NoWorkingKey:
            sd::MsgBox(kNoWorkingKey, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return QString();
        case VoucherSms::Outcome::Ready:
            break;
        }
        if (sd::MsgBox(sms.prompt, sd::MsgButtons::YesNo, sd::MsgIcon::Question, kConfirmTitle) != sd::MsgResult::Yes)
            return QString();
        // The dialog lives on the stack: exec() runs its own event loop, in which the answer can
        // arrive, and returns once the window is closed.
        frmSendSMS window(QApplication::activeWindow());
        window.Send(sms.recipient, sms.text, sms.url, settings.timeoutSeconds);
        window.exec();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
    return QString();
}

}  // namespace messaging
