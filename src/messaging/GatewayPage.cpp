/*
 * Shows a gateway's answer as text, with ticket_ numbering the requests so that only the latest
 * one may write to the page.
 */
#include "messaging/GatewayPage.h"

#include "core/messaging/SmsGateway.h"

#include <QDebug>
#include <QThread>
#include <memory>

namespace messaging {

GatewayPage::GatewayPage(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    setObjectName(QStringLiteral("WebBrowser1"));
}

void GatewayPage::open(const QString& url, int timeoutSeconds)
{
    const quint64 ticket = ++ticket_;
    busy_ = true;
    setPlainText(QStringLiteral("Waiting for the SMS gateway..."));
    sd::http::CurlReady();  // made ready here, before any other thread uses it
    auto answer = std::make_shared<sd::http::Response>();
    QThread* worker = QThread::create([url, timeoutSeconds, answer] { *answer = sd::http::Get(url, timeoutSeconds); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // With the page as context object, this runs in the page's thread, and not at all once the
    // page is destroyed; answer is shared so that the worker can outlive the page.
    connect(worker, &QThread::finished, this, [this, ticket, answer, timeoutSeconds, url] {
        if (ticket != ticket_)
            return;
        busy_ = false;
        last_ = *answer;
        if (!last_.answered)
            qWarning().noquote() << "SMS gateway" << MaskSecrets(url) << "not answered:" << MaskSecrets(last_.error);
        setPlainText(AnswerText(last_, timeoutSeconds, url));
        emit answered();
    });
    worker->start();
}

void GatewayPage::showNote(const QString& text)
{
    // Makes the answer of a request still under way stale, so it cannot overwrite the note.
    ++ticket_;
    busy_ = false;
    setPlainText(text);
}

}  // namespace messaging
