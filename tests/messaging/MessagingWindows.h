#pragma once
// The messaging windows over a company with customers, SMS schemes and a gateway of the test's
// own: the program's voucher SMS sender put in, the SMS window closed once its answer came.

#include "books/AccountsFixture.h"
#include "core/messaging/Sms.h"
#include "core/messaging/MessagingFixture.h"
#include "core/messaging/SmsSchemes.h"
#include "core/Settings.h"
#include "core/AppState.h"
#include "core/ui/WindowRegistry.h"
#include "messaging/GatewayPage.h"
#include "messaging/Windows.h"
#include "messaging/frmSendSMS.h"
#include "support/FakeServers.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace messagingwin {

class MessagingWindowTest : public messagingtest::MessagingDbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        messaging::registerWindows();
        previousSender_ = mdlSMS::SetSender(&messaging::SendVoucherSmsNow);
        AppState.gblnSMS = true;
        mdlMain::AppSetting(db(), "SMSTIMEOUTSECONDS", true, "10");
    }
    void TearDown() override
    {
        mdlSMS::SetSender(std::move(previousSender_));
        AppState.gblnSMS = false;
        sdtest::DbTest::TearDown();
    }
    using MessagingDbTest::addScheme;
    // A scheme of one text.
    qint64 addScheme(const QString& name, const QString& api, const QString& scenario, qint64 type, const QString& text)
    {
        return addScheme(name, api, {{scenario, type, text}});
    }

    // Acts on the dialog of class D as its user would, once it is shown (a modal one waits for
    // its user); looked for until it comes, at most 30 s.
    template <class D>
    void whenShown(std::function<void(D*)> act)
    {
        auto* watch = new QTimer(qApp);
        auto tries = std::make_shared<int>(0);
        QObject::connect(watch, &QTimer::timeout, watch, [watch, tries, act] {
            D* d = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<D*>(t); s && s->isVisible())
                    d = s;
            if (!d) {
                if (++*tries > 3000)
                    watch->deleteLater();
                return;
            }
            watch->stop();
            watch->deleteLater();
            act(d);
        });
        watch->start(10);
    }
    // The SMS window: once the gateway's answer is in, its request and page are noted and the
    // window closed.
    void closeSmsWindowOnceAnswered()
    {
        whenShown<frmSendSMS>([this](frmSendSMS* w) {
            QTest::qWaitFor([w] { return !w->WebBrowser1->busy(); }, 30000);
            shownUrl = w->txtSMS->text();
            page = w->WebBrowser1->toPlainText();
            w->close();
        });
    }

    QString shownUrl, page;
    accountstest::DialogScript dialogs;  // input boxes answered from a script

private:
    mdlSMS::Sender previousSender_;
};

}  // namespace messagingwin
