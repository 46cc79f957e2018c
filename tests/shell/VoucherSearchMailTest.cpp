// The voucher search's Email: each ticked bill mailed as its PDF through the sales window's own
// bill mailer, one mail a bill, a failure named by its bill while the others go.
#include "sales/SalesWindowFixture.h"

#include "core/Settings.h"
#include "core/print/PrintService.h"
#include "platform/Smtp.h"
#include "printing/PrintFixture.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "shell/search/frmSearch.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace salestest;

class VoucherSearchMailTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        previousPrint_ = sd::print::setHandler({});
        printing::InstallPrintEngines();
        mdlMain::AppSetting(db(), "SenderEmailID", true, "shop@example.com");
        mdlMain::AppSetting(db(), "SenderPWD", true, "s3cret");
        mdlMain::AppSetting(db(), "SMTPServer", true, "smtp.example.in");
        // The mailer's seam: each mail recorded, and one address whose server is down.
        previousMail_ = sd::mail::SetTransport([this](const sd::mail::SmtpConfig&, const sd::mail::MailMessage& m,
                                                      const std::atomic<bool>*) {
            mails.push_back({m.to.join(u';'), QFileInfo(m.attachmentPath).fileName(), QFile::exists(m.attachmentPath)});
            sd::mail::SendResult r;
            r.kind = m.to.join(u';').contains("down.example.in") ? sd::mail::SendResult::Kind::Unreachable
                                                                  : sd::mail::SendResult::Kind::Sent;
            return r;
        });
    }
    void TearDown() override
    {
        sd::mail::SetTransport(std::move(previousMail_));
        sd::print::setHandler(std::move(previousPrint_));
        SalesWindowDbTest::TearDown();
    }
    // A saved bill of a new customer with that address ("" for none); its number.
    QString billOf(qint64 party, const QString& name, const QString& email)
    {
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Email) VALUES (?, ?, ?, 10, ?)",
                  {party, name, name, email});
        newBill();
        bill.PartyID = party;
        bill.Party = name;
        type("B2", "1");
        EXPECT_EQ(save(), sales::SalesSave::Result::Saved);
        return bill.VchNo;
    }

    struct Mail {
        QString to, attachment;
        bool attached;
    };
    std::vector<Mail> mails;
    printtest::NoPrinters printers;

private:
    sd::print::PrintHandler previousPrint_;
    sd::mail::Transport previousMail_;
};
SD_DB_TEST_SUITE(VoucherSearchMailTest);

TEST_P(VoucherSearchMailTest, EachTickedBillIsMailedAndAFailureIsNamedWhileTheRestGo)
{
    const QString anu = billOf(301, "ANU", "anu@example.in");
    const QString binu = billOf(302, "BINU", "");
    const QString chitra = billOf(303, "CHITRA", "chitra@down.example.in");
    const QString dev = billOf(304, "DEV", "dev@example.in");
    const QString untickedBill = billOf(305, "ELA", "ela@example.in");
    // The bills print (and so mail) through the type's own graphical scheme.
    open();
    const int graphical = w->findChild<QComboBox*>("cboInvScheme")->findData(0);
    ASSERT_GE(graphical, 0);
    db().exec("UPDATE tblVchType SET DEFPRINTID = ? WHERE VchType = 'Sales'", {graphical});
    delete w;
    w = nullptr;

    frmSearch search;
    search.show();
    QApplication::setActiveWindow(&search);
    search.SelectKind("Sales");
    QTest::keyClick(search.lsvMain, Qt::Key_F5);
    ASSERT_EQ(search.lsvMain->topLevelItemCount(), 5);
    for (int i = 0; i < search.lsvMain->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = search.lsvMain->topLevelItem(i);
        it->setCheckState(0, it->text(0) == untickedBill ? Qt::Unchecked : Qt::Checked);
    }
    msgs().clear();
    QTest::keyClick(search.lsvMain, Qt::Key_L, Qt::AltModifier);  // "Emai&l", clicked a moment later
    ASSERT_TRUE(QTest::qWaitFor([this] { return !msgs().messages.empty(); }, 60000));

    ASSERT_EQ(mails.size(), 3u) << "one mail a bill with an address";
    EXPECT_EQ(mails[0].to, "anu@example.in");
    EXPECT_EQ(mails[0].attachment, "Sales" + anu + ".pdf");
    EXPECT_EQ(mails[1].to, "chitra@down.example.in");
    EXPECT_EQ(mails[2].to, "dev@example.in");
    EXPECT_EQ(mails[2].attachment, "Sales" + dev + ".pdf");
    for (const Mail& m : mails)
        EXPECT_TRUE(m.attached) << m.to.toStdString();
    // Told together at the end, not a box a bill (the type's scheme is asked for once, on first use).
    EXPECT_FALSE(msgs().saw("Exported and mailed to"));
    EXPECT_FALSE(msgs().saw("Mail sending failed to"));
    EXPECT_EQ(msgs().last(), QString("Mailed (2):\nSales %1 to anu@example.in\nSales %2 to dev@example.in\n\n"
                                     "Not mailed (2):\nSales %3: Invalid or No Email ID\n"
                                     "Sales %4: The mail server smtp.example.in:465 could not be reached: check "
                                     "SMTPServer (host name and port).")
                                 .arg(anu, dev, binu, chitra));
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Exclamation);
}

}  // namespace
