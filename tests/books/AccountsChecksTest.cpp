// What an accounts voucher's amounts must be before they reach the books: within the limit every
// voucher keeps to, and read by the one parser, so what is posted is what the total shows.
#include "AccountsFixture.h"

#include "books/window/frmReceipt.h"
#include "core/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QTest>

using namespace accountstest;

namespace {

class AccountsChecksTest : public AccountsDbTest {};
SD_DB_TEST_SUITE(AccountsChecksTest);

TEST_P(AccountsChecksTest, AmountsAboveTheVoucherLimitAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        QVector<std::pair<qint64, QString>> lines;
        bool saved;
    };
    const Case cases[] = {
        {"one line of the limit", {{kRent, "999999999"}}, true},
        {"a line a paisa above", {{kRent, "999999999.01"}}, false},
        {"two lines above together", {{kRent, "500000000"}, {kElectricity, "500000000"}}, false},
        {"seventeen digits", {{kRent, "99999999999999999"}}, false},
        {"twenty digits", {{kRent, "12345678901234567890"}}, false},
        {"a line above taken back by another", {{kRent, "2000000000"}, {kElectricity, "-1999999000"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().exec("DELETE FROM tblNotes");
        db().exec("DELETE FROM tblVoucher");
        VchTypeClass vch = type("Payment");
        auto v = fresh(vch, kCash, books::kCr, c.lines);
        msgs().clear();
        books::AccountsSave s(db(), v, vch);
        const auto r = s.Save();
        if (c.saved) {
            EXPECT_EQ(r, books::AccountsSave::Result::Saved) << msgs().last().toStdString();
            EXPECT_DOUBLE_EQ(balance(kRent), 999999999);
            continue;
        }
        EXPECT_EQ(r, books::AccountsSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw("Unable to process values above  ")) << msgs().last().toStdString();
        EXPECT_TRUE(msgs().saw(" . please split the bill to two bills."));
        EXPECT_EQ(s.focusHint, "msg");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    }
}

// A line whose text is no number counts nowhere: not in the total, not in the postings.
TEST_P(AccountsChecksTest, WhatIsPostedIsWhatTheTotalCounts)
{
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "12abc"}, {kElectricity, "100"}, {kRent, " 7.5 "}});
    EXPECT_DOUBLE_EQ(v.Total(), 107.5);
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(balance(kCash), -107.5);
    EXPECT_DOUBLE_EQ(balance(kRent), 7.5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(amount) FROM tblNotes").toDouble(), 107.5);
}

// The date the books are posted on, given to a saved voucher, is a day of the financial year.
TEST_P(AccountsChecksTest, ThePostingDateBoxKeepsToTheFinancialYear)
{
    books::registerWindows();
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "100"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    sd::OpenRequest r;
    r.windowClass = "frmReceipt";
    r.vchType = "Payment";
    r.editMode = true;
    r.id = v.VchID;
    QPointer<frmReceipt> w = qobject_cast<frmReceipt*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(w);
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_EQ(w->dtpAccDate->date(), QDate(1900, 1, 1));  // none
    w->chkAccountsPosting->click();
    ASSERT_TRUE(w->dtpAccDate->isEnabled());
    EXPECT_EQ(w->dtpAccDate->minimumDate(), AppState.gdtFYStart);
    EXPECT_EQ(w->dtpAccDate->maximumDate(), AppState.gdtFYEnd);
    w->dtpAccDate->setDate(QDate(2030, 1, 1));
    EXPECT_EQ(w->dtpAccDate->date(), AppState.gdtFYEnd);
    w->chkAccountsPosting->click();
    EXPECT_EQ(w->dtpAccDate->date(), QDate(1900, 1, 1));
    delete w.data();
}

}  // namespace
