/*
 * Mails a report as a workbook after asking for addresses, subject and message in a modal dialog.
 * SendReportEmail writes the workbook first, then runs frmEmail, reads its boxes and passes them
 * with the file to SendMail. cmdSendClick accepts the dialog only with addresses and subject
 * filled in. The grid overload merely converts its widget to a table and joins the same path.
 */
#include "messaging/frmEmail.h"

#include "core/Mail.h"
#include "core/messaging/ReportMail.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <stdexcept>

using sdui::named;

frmEmail::frmEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("Email"));
    auto* f = new QFormLayout(this);
    txtEmailID = named(new QLineEdit(this), "txtEmailID");
    txtSubject = named(new QLineEdit(this), "txtSubject");
    txtMessage = named(new QPlainTextEdit(this), "txtMessage");
    txtMessage->setTabChangesFocus(true);
    cmdSend = sdui::button(this, "cmdSend", QStringLiteral("&Send"));
    auto row = [&](const QString& text, QWidget* box) {
        auto* l = new QLabel(text, this);
        l->setBuddy(box);
        f->addRow(l, box);
    };
    row(QStringLiteral("&E mail Ids :"), txtEmailID);
    row(QStringLiteral("S&ubject :"), txtSubject);
    row(QStringLiteral("&Message"), txtMessage);
    f->addRow(sdui::buttonRow({cmdSend}));
    connect(cmdSend, &QPushButton::clicked, this, &frmEmail::cmdSendClick);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    mdlControlManager::WireMultilineBox(txtMessage, 20);
    resize(520, 320);
}

frmEmail::~frmEmail()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// A failed check returns without accept(), so the dialog stays open with the typed text. The
// message may be empty.
void frmEmail::cmdSendClick()
{
    if (txtEmailID->text().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter Email IDS"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        txtEmailID->setFocus();
        return;
    }
    if (txtSubject->text().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter Subject"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        txtSubject->setFocus();
        return;
    }
    accept();
}

namespace mdlSMS {

void SendReportEmail(const reports::ReportTable& Grid, const QString& Title, const QString& ReportKind,
                     const QString& DefaultAddresses)
{
    Q_UNUSED(Title);  // the workbook's title lines stay empty, as the mail's subject names it
    const QString path = messaging::ReportMailPath(ReportKind, QDateTime::currentDateTime());
    try {
        // Written before the dialog opens, so a failure ends here, before the user has typed
        // anything.
        mdlReports::WriteGridWorkbook(Grid, QString(), QString(), path);
    } catch (const std::exception& e) {
        sd::MsgBox(QStringLiteral("The report could not be written as a workbook, so nothing was mailed (%1).")
                       .arg(QString::fromLocal8Bit(e.what())),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return;
    }
    // The dialog lives on the stack, so its boxes can still be read after exec() has closed it.
    frmEmail dialog(QApplication::activeWindow());
    dialog.txtEmailID->setText(DefaultAddresses);
    // The file is looked for again because it may have gone while the dialog was open.
    if (dialog.exec() != QDialog::Accepted || !QFile::exists(path))
        return;
    const QString addresses = dialog.txtEmailID->text();
    const QString subject = dialog.txtSubject->text();
    // Only a mail that SendMail reports as sent is logged.
    if (mdlwinHook::SendMail(addresses, subject, dialog.txtMessage->toPlainText(), path))
        messaging::LogReportMail(ReportKind, addresses, subject);
}

void SendReportEmail(QTableWidget* Grid, const QString& Title, const QString& ReportKind, const QString& DefaultAddresses)
{
    // A null grid is ignored without a message.
    if (Grid)
        SendReportEmail(mdlReports::TableFromWidget(Grid), Title, ReportKind, DefaultAddresses);
}

}  // namespace mdlSMS
