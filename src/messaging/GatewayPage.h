#pragma once
// Where a messaging window shows what the SMS gateway answered: the page as plain text (no HTML
// engine, no scripts) or why there is none. The request runs on a thread of its own, so the
// window stays live until the answer comes or the time limit passes.

#include "platform/Http.h"

#include <QPlainTextEdit>

namespace messaging {

class GatewayPage : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GatewayPage(QWidget* parent = nullptr);

    // Asks url; the answer (or the failure) replaces the page. A later open replaces an
    // earlier one whose answer has not come yet.
    void open(const QString& url, int timeoutSeconds);
    // A line of the program's own in place of a page.
    void showNote(const QString& text);
    bool busy() const { return busy_; }
    const sd::http::Response& lastAnswer() const { return last_; }

signals:
    void answered();

private:
    quint64 ticket_ = 0;
    bool busy_ = false;
    sd::http::Response last_;
};

}  // namespace messaging
