// The running number of a new bill as the user meets it: the number shown after the save, the rows
// that carry it, a number another bill holds, and counters saving at once. On the server the
// number is drawn with the commit, so these hold that path as well as the one that draws it first.
#include "core/users/Permission.h"
#include "SalesFixture.h"
#include "support/SavingAtOnce.h"

using namespace salestest;
using sales::SalesSave;

class SalesSaveNumberTest : public SalesDbTest {
protected:
    // Saves the bill as the window does: the log row's texts hold the number as the bill shows it.
    SalesSave::Result saveLogged(sd::Db& on, sales::SalesBill& b, VchTypeClass& type, const QString& tail = QString())
    {
        SalesSave s(on, b, type);
        s.writeLogRow = [&] {
            mdlMain::InsertUserLog(on, 2, "Sales", "frmEasySales", "before", b.LogSummary("dd-MMM-yyyy") + tail,
                                   "txtVchNo<<0<<" + b.VchNo + "<<==##", QString(), QString::number(b.InvID));
        };
        return s.SaveupdateTrans(false);
    }
    // Every text of the bill's rows that carries its number, as stored.
    struct Carried {
        QString bill, ageing, logNew, logWindow;
        QStringList narrations;
        qint64 autoNum = 0, sortNumber = 0;
    };
    Carried carried(qint64 invId)
    {
        Carried c;
        const auto s = db().first("SELECT InvNo, AutoNum, SortNUmber FROM tblSales WHERE InvId = ?", {invId});
        if (!s)
            return c;
        c.bill = s->text("InvNo");
        c.autoNum = s->id("AutoNum");
        c.sortNumber = s->id("SortNUmber");
        c.ageing = db().scalar("SELECT InvNo FROM tblAgeingSettlement WHERE InvID = ?", {invId}).toString();
        const auto log = db().first("SELECT NewData, RECREATEDATANEW FROM tblUserLog WHERE FormName = 'frmEasySales' "
                                    "AND RefID = ?",
                                    {QString::number(invId)});
        if (log) {
            c.logNew = log->text("NewData");
            c.logWindow = log->text("RECREATEDATANEW");
        }
        for (const sd::Row& r : db().rows("SELECT DISTINCT Narration FROM tblVoucher WHERE TrType = 'Sales' AND "
                                          "Particulars = ?",
                                          {QString::number(invId)}))
            c.narrations << r.text("Narration");
        return c;
    }
    // A new bill of three of item B2 to party A, paid as mop, with no message seen yet.
    void partyBill(sales::Mop mop)
    {
        msgs().clear();
        newBill();
        bill.MOP = mop;
        bill.PartyID = 200;
        bill.Party = "PARTY A";
        type("B2", "3");
    }
    // The rows a failed save must not leave: bills, lines, movements, postings, ageing, log rows.
    QVector<int> footprint()
    {
        QVector<int> n;
        for (const char* t : {"tblSales", "tblSalesItem", "tblStockHistory", "tblVoucher", "tblAgeingSettlement",
                              "tblUserLog", "tblCCardLedger"})
            n << count(db(), QString("SELECT COUNT(*) FROM %1").arg(t));
        return n;
    }
};
SD_DB_TEST_SUITE(SalesSaveNumberTest);

TEST_P(SalesSaveNumberTest, TheNumberDrawnIsShownAndEveryRowCarriesIt)
{
    AppState.gblnBillwiseAgeing = true;
    db().exec("UPDATE tblVchType SET Prefix = 'S-' WHERE VchTypeID = 1");
    mdlStock::FillVchTypeClass(db(), 1, vch);
    // This counter was offered S-1; another counter saves first and takes it.
    newBill();
    bill.VchNo = "S-1";
    bill.MOP = sales::MopCredit;
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    type("B2", "2");
    const sales::SalesBill mine = bill;
    {
        auto other = scratch().openAnother();
        sales::SalesBill theirs = mine;
        VchTypeClass type = vch;
        ASSERT_EQ(saveLogged(*other, theirs, type), SalesSave::Result::Saved) << msgs().last().toStdString();
        EXPECT_EQ(theirs.VchNo, "S-1");
    }
    bill = mine;
    // A log text longer than its column keeps its first 500 characters, the number in its place.
    const QString tail = QString(600, u'x');
    ASSERT_EQ(saveLogged(db(), bill, vch, tail), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(bill.VchNo, "S-2");
    EXPECT_TRUE(bill.ProposedVchNo.isEmpty());

    const Carried c = carried(bill.InvID);
    EXPECT_EQ(c.bill, "S-2");
    EXPECT_EQ(c.autoNum, 2);
    EXPECT_EQ(c.sortNumber, 2);
    EXPECT_EQ(c.ageing, "S-2");
    EXPECT_EQ(c.narrations, QStringList{"S-2"});
    EXPECT_EQ(c.logNew, ("VchNo : S-2,Party : PARTY A , Date : " + AppState.gdtAppDate.toString("dd-MMM-yyyy") +
                         " , BillAmt : 100.00" + tail)
                            .left(500));
    EXPECT_EQ(c.logWindow, "txtVchNo<<0<<S-2<<==##");
    // The other counter's bill keeps its own number in its rows.
    const Carried first = carried(bill.InvID - 1);
    EXPECT_EQ(first.bill, "S-1");
    EXPECT_EQ(first.ageing, "S-1");
    EXPECT_EQ(first.narrations, QStringList{"S-1"});
    EXPECT_TRUE(first.logNew.startsWith("VchNo : S-1,"));
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // No stand-in for the number is left anywhere.
    for (const char* sql : {"SELECT COUNT(*) FROM tblSales WHERE InvNo NOT LIKE 'S-_'",
                            "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Sales' AND Narration NOT LIKE 'S-_'",
                            "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEasySales' AND "
                            "(NewData NOT LIKE 'VchNo : S-_,%' OR RECREATEDATANEW NOT LIKE 'txtVchNo<<0<<S-_<<==##')"})
        EXPECT_EQ(count(db(), sql), 0) << sql;
}

TEST_P(SalesSaveNumberTest, ANextNumberHeldByAnotherBillIsToldAndNothingIsWritten)
{
    AppState.gblnBillwiseAgeing = true;
    type("B2", "1");
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved);
    // A bill that holds number 2 without counting in the running number (written by an older
    // version, say): the next bill drawn would be 2 as well.
    db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, VchType, InvDate, MOP, LedgerId, BillAmt) "
              "VALUES (500, '2', 0, 'Sales', ?, 'Cash', 100, 10)",
              {AppState.gdtAppDate});
    const QVector<int> before = footprint();
    const double stock = onHand(db(), 2);
    for (const auto mop : {sales::MopCash, sales::MopCredit}) {
        partyBill(mop);
        EXPECT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Failed);
        EXPECT_TRUE(msgs().saw("The bill number 2 is already used by another bill of this type. Please enter another "
                               "number."))
            << msgs().last().toStdString();
        EXPECT_EQ(msgs().messages.size(), 1u);
        // The bill stays on screen as entered.
        EXPECT_EQ(bill.VchNo, "1");
        EXPECT_EQ(bill.InvID, 0);
        EXPECT_EQ(footprint(), before);
        EXPECT_DOUBLE_EQ(onHand(db(), 2), stock);
    }
    // Once that bill is gone the same bill saves under the number.
    db().exec("DELETE FROM tblSales WHERE InvId = 500");
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved);
    EXPECT_EQ(bill.VchNo, "2");
    EXPECT_EQ(carried(bill.InvID).ageing, "2");
}

TEST_P(SalesSaveNumberTest, AnEditedBillWhoseNumberAnotherBillTookMeanwhileIsToldAndNothingChanges)
{
    // A bill opened again keeps its number without reading who holds it: should another computer
    // have renumbered it and given its number to another bill meanwhile, the save still says whose
    // the number is, and neither bill changes.
    type("B2", "1");
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved);
    const qint64 id = bill.InvID;
    partyBill(sales::MopCash);
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved);
    const qint64 other = bill.InvID;
    newBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(id));
    vch.blnEditMode = true;
    ASSERT_EQ(bill.VchNo, "1");
    bill.msg.setText(1, sales::colQty, "2");
    sales::SalesCalc(bill, vch).CalcAmounts();
    db().exec("UPDATE tblSales SET InvNo = '9' WHERE InvId = ?", {id});
    db().exec("UPDATE tblSales SET InvNo = '1' WHERE InvId = ?", {other});
    const QVector<int> before = footprint();
    const double stock = onHand(db(), 2);
    msgs().clear();
    EXPECT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("The bill number 1 is already used by another bill of this type. Please enter another number."))
        << msgs().last().toStdString();
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(bill.VchNo, "1");
    EXPECT_EQ(bill.InvID, id);
    EXPECT_EQ(footprint(), before);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), stock);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = ?", {id}).toString(), "9");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ? AND Qty = 1", {id}), 1);
    // Under the number it holds now, the same bill saves.
    bill.VchNo = "9";
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ? AND Qty = 2", {id}), 1);
}

TEST_P(SalesSaveNumberTest, CountersSavingAtOnceShowEveryNumberOnceWithoutGaps)
{
    receive(db(), 2, 500, 902);
    type("B2", "1");
    const sales::SalesBill prepared = bill;
    const sdtest::SavingAtOnce run{voucher::kSalesNumbers};
    const auto saved = sdtest::expectSavedAtOnce(scratch(), db(), run, [&](sd::Db& conn) {
        VchTypeClass type = vch;
        sales::SalesBill b = prepared;  // every counter offered number 1
        return saveLogged(conn, b, type) == SalesSave::Result::Saved ? sdtest::SavedVoucher{b.InvID, b.VchNo}
                                                                     : sdtest::SavedVoucher{};
    });
    const int all = run.computers * run.each;
    EXPECT_EQ(count(db(), "SELECT MIN(AutoNum) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT MAX(AutoNum) FROM tblSales"), all);
    for (const sdtest::SavedVoucher& s : saved) {
        const Carried c = carried(s.id);
        EXPECT_EQ(c.autoNum, s.number.toLongLong());
        EXPECT_EQ(c.narrations, QStringList{s.number});
        EXPECT_TRUE(c.logNew.startsWith("VchNo : " + s.number + ",")) << c.logNew.toStdString();
    }
}

#include "SalesWindowFixture.h"

#include <QRegularExpression>

class SalesSaveNumberWindowTest : public SalesWindowDbTest {};
SD_DB_TEST_SUITE(SalesSaveNumberWindowTest);

TEST_P(SalesSaveNumberWindowTest, ANumberTakenWhileTheBillWasOnScreenIsShownAndLoggedAsSaved)
{
    open();
    EXPECT_EQ(w->findChild<QLineEdit*>("txtVchNo")->text(), "1");
    w->grid()->setCurrentCell(0, 1);
    typeCell("B2");
    if (at().y() == sales::colMRP)
        QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_EQ(at().y(), sales::colQty);
    typeCell("2");
    // Another counter saves first and takes number 1.
    {
        auto other = scratch().openAnother();
        type("B2", "1");
        ASSERT_EQ(sales::SalesSave(*other, bill, vch).SaveupdateTrans(false), sales::SalesSave::Result::Saved);
        ASSERT_EQ(bill.VchNo, "1");
    }
    QTest::keyClick(editor() ? static_cast<QWidget*>(editor()) : w, Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    const qint64 id = db().scalar("SELECT MAX(InvId) FROM tblSales").toLongLong();
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = ?", {id}).toString(), "2");
    EXPECT_TRUE(w->lastBillText().startsWith("Prev InvNo : 2, Prev Bill Amount : 100.00")) << w->lastBillText().toStdString();
    EXPECT_EQ(w->findChild<QLineEdit*>("txtVchNo")->text(), "3");
    const auto log = db().first("SELECT NewData, RECREATEDATANEW FROM tblUserLog WHERE FormName = 'frmEasySales' AND RefID = ?",
                                {QString::number(id)});
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->text("NewData").startsWith("VchNo : 2,Party : ")) << log->text("NewData").toStdString();
    const QString window = log->text("RECREATEDATANEW");
    EXPECT_TRUE(window.contains(QRegularExpression("TXTVCHNO<<[0-9]*<<2<<", QRegularExpression::CaseInsensitiveOption)))
        << window.left(300).toStdString();
    EXPECT_FALSE(window.contains(QChar(0xFDD0)));
}

// On the server the postings go before the number's lock; a failure after them (here the log
// row's, the last write before the commit) takes them back with the rest, day totals included.
TEST_P(SalesSaveNumberTest, AFailureAfterThePostingsWereWrittenLeavesNothing)
{
    AppState.gblnBillwiseAgeing = true;
    type("B2", "1");
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved);
    const QVector<int> before = footprint();
    const QString totals = "SELECT COUNT(*), COALESCE(SUM(Balance), 0), COALESCE(SUM(ABS(Balance)), 0), "
                           "COALESCE(SUM(Contra), 0), COALESCE(SUM(ContraRows), 0) FROM tblLedgerDayTotal";
    auto dayTotals = [&] {
        const auto r = db().first(totals);
        return QStringList{r->value(0).toString(), r->value(1).toString(), r->value(2).toString(), r->value(3).toString(),
                           r->value(4).toString()};
    };
    const QStringList totalsBefore = dayTotals();
    const double stock = onHand(db(), 2);
    for (const auto mop : {sales::MopCash, sales::MopCredit}) {
        partyBill(mop);
        SalesSave s(db(), bill, vch);
        s.writeLogRow = [&] { db().write("INSERT INTO tblNoSuchTable (ID) VALUES (1)"); };
        EXPECT_EQ(s.SaveupdateTrans(false), SalesSave::Result::Failed);
        EXPECT_EQ(msgs().messages.size(), 1u);
        EXPECT_EQ(bill.VchNo, "1");
        EXPECT_EQ(bill.InvID, 0);
        EXPECT_EQ(footprint(), before);
        EXPECT_EQ(dayTotals(), totalsBefore);
        EXPECT_DOUBLE_EQ(onHand(db(), 2), stock);
    }
    // The same bill then saves, its postings carrying the number.
    ASSERT_EQ(saveLogged(db(), bill, vch), SalesSave::Result::Saved);
    EXPECT_EQ(bill.VchNo, "2");
    EXPECT_EQ(carried(bill.InvID).narrations, QStringList{"2"});
    EXPECT_EQ(carried(bill.InvID).ageing, "2");
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}
