// Bills of one sales type saved again as another type of the same company, and source bills
// deleted, through the sales and purchase engines.
#include "maintenance/engine/OwnCompany.h"
#include "maintenance/engine/Pairing.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/SalesFixture.h"

#include "core/Ids.h"
#include "core/Settings.h"
#include "core/users/Permission.h"

using namespace salestest;

namespace own {
// Ids of the voucher types as tblVchType holds them; the prefix test updates the sales row by its
// literal id 1.
constexpr qint64 kQuotation = 18;
constexpr qint64 kSales = 1;
}  // namespace own
using own::kQuotation;

// Source bills are saved through the sales engine, mapped to a target type, then handed to the
// transform functions as a list. The fixture's vch and bill are shared state that saveBill
// overwrites each time.
class OwnCompanyTest : public SalesDbTest {
protected:
    void SetUp() override
    {
        SalesDbTest::SetUp();
        if (IsSkipped())
            return;
        // An administrator by default, so rights don't interfere; the rights test switches this
        // off.
        AppState.gblnAdminUser = true;
    }
    // A bill of `type` with the lines (item code, quantity), saved through the sales engine.
    qint64 saveBill(qint64 type, const QVector<std::pair<QString, QString>>& lines)
    {
        // Starts from an empty type so nothing of the previous bill's type carries over. The order
        // matters: FillVchTypeClass supplies VchType, which the numbering below filters on, so
        // each type counts its own bills.
        vch = VchTypeClass();
        vch.VchTypeID = static_cast<int>(type);
        mdlStock::FillVchTypeClass(db(), vch.VchTypeID, vch);
        newBill();
        bill.VchNo = QString::number(mdlControlManager::GetNextID(db(), "tblSales", "AutoNum", "VchType = ?", {vch.VchType}));
        bill.ProposedVchNo = bill.VchNo;
        for (const auto& [code, qty] : lines)
            type_(code, qty);
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns the id. After a failed save the test still goes on with whatever
        // id the bill holds.
        EXPECT_EQ(save(), sales::SalesSave::Result::Saved);
        return bill.InvID;
    }
    // Inside saveBill the parameter named type hides the fixture's type(), so the lines are typed
    // through this forwarder.
    void type_(const QString& code, const QString& qty) { type(code, qty); }
    void mapQuotationTo(qint64 dest)
    {
        // Stores one source-to-target pair under the own-company code, which is where OwnTargetOf
        // finds the target type. Without it the target has id 0 and an empty name.
        transform::Pairing p;
        p.destCode = transform::kOwnCompany;
        p.types = {{kQuotation, dest}};
        transform::SavePairing(db(), p, "TESTCO", QString());
    }
    // The label is built from the id, so a stop reported by label can't be confused with the
    // number of a newly saved bill.
    QVector<transform::ListedId> listed(const QVector<qint64>& ids)
    {
        QVector<transform::ListedId> out;
        for (qint64 id : ids)
            out.push_back({id, QStringLiteral("Bill %1").arg(id)});
        return out;
    }
};
SD_DB_TEST_SUITE(OwnCompanyTest);

TEST_P(OwnCompanyTest, QuotationsBecomeSalesNumberedAfterTheHighestWithStockAndPostings)
{
    saveBill(own::kSales, {{"B2", "1"}});  // sales bill 1
    // Moves the only sales bill up to 7, so the new ones must be 8, 9 and 10; counting bills
    // instead would give 2, 3 and 4.
    db().exec("UPDATE tblSales SET InvNo = '7', AutoNum = 7 WHERE VchType = 'Sales'");
    const qint64 q1 = saveBill(kQuotation, {{"A1", "2"}, {"B2", "1"}});
    const qint64 q2 = saveBill(kQuotation, {{"B2", "3"}});
    const qint64 q3 = saveBill(kQuotation, {{"A1", "1"}});
    // Measured after the quotations are saved, so the differences checked below come from the
    // re-save alone.
    const double stockA = onHand(db(), 1), stockB = onHand(db(), 2);
    const int quotationPostings = count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Quotation'");
    mapQuotationTo(own::kSales);

    const transform::OwnTarget t = transform::OwnTargetOf(db(), kQuotation, "Sales");
    EXPECT_EQ(t.typeId, own::kSales);
    EXPECT_EQ(t.name, "Sales");
    QStringList heard;
    // The callback is told the new bill's number, not the quotation's label, so what it heard must
    // equal r.done.
    const auto r = transform::ResaveBills(db(), kQuotation, t, listed({q1, q2, q3}),
                                          [&](int, const QString& no) { heard << no; });
    EXPECT_TRUE(r.stoppedAt.isEmpty());
    EXPECT_EQ(r.done, QStringList({"8", "9", "10"}));
    EXPECT_EQ(heard, r.done);

    // Three new sales bills with the sales type's id, each the quotation's lines and amount.
    const auto rows = db().rows("SELECT InvId, InvNo, vchtypeID, BillAmt FROM tblSales WHERE VchType = 'Sales' AND InvNo <> '7' "
                                "ORDER BY AutoNum");
    // Fatal, because the loop indexes three rows. Ordering by AutoNum puts them in the order the
    // quotations were listed, so rows[i] belongs to sources[i].
    ASSERT_EQ(rows.size(), 3);
    const qint64 sources[] = {q1, q2, q3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].id("vchtypeID"), own::kSales);
        EXPECT_DOUBLE_EQ(rows[i].num("BillAmt"),
                         db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = ?", {sources[i]}).toDouble());
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {rows[i].id("InvId")}),
                  count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {sources[i]}));
        // Posted as a sale: the bill's amount to cash under the new bill.
        EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3 AND TrType = 'Sales' AND "
                                     "Particulars = ?",
                                     {QString::number(rows[i].id("InvId"))})
                             .toDouble(),
                         rows[i].num("BillAmt"));
    }
    // The sales took their stock; the quotations stay as they were.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), stockA - 3);
    // A1 drops by 2 + 1 = 3 and B2 by 1 + 3 = 4, the sums over the three quotations.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), stockB - 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Quotation'"), 3);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Quotation'"), quotationPostings);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE Action = 'Sales' AND FormName = 'frmEasySales'"), 3);
}

TEST_P(OwnCompanyTest, TargetPrefixComesFromTheTypeRowElseTheSetting)
{
    // Both settings are filled so that a prefix taken from the wrong place shows up in the result.
    mdlMain::AppSetting(db(), "SALESPREFIX", true, "SP-");
    mdlMain::AppSetting(db(), "QUOTATIONPREFIX", true, "QP-");
    struct Case {
        const char* label;
        // Zero can stand for no mapping because the loop only calls mapQuotationTo for a nonzero
        // id.
        qint64 mapped;  // 0: no mapping row
        const char* typePrefix;
        const char* destText;
        qint64 id;
        const char* name;
        const char* prefix;
    };
    // In the first case the mapped type's blank prefix wins over "SP-". Without a mapping the
    // prefix is looked up by the whole text: "Quotation" finds "QP-", while "Sales Cash" finds
    // nothing and doesn't fall back to the one for "Sales".
    const Case cases[] = {
        {"type row without prefix replaces the setting", own::kSales, "", "Sales", own::kSales, "Sales", ""},
        {"type row's own prefix", own::kSales, "S/", "Sales", own::kSales, "Sales", "S/"},
        {"no mapping: setting of the box's text", 0, "", "Quotation", 0, "", "QP-"},
        {"no mapping, a text without a setting", 0, "", "Sales Cash", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one database, so the mapping of the case before must go first.
        db().exec("DELETE FROM tbltransformation");
        if (c.mapped)
            mapQuotationTo(c.mapped);
        db().exec("UPDATE tblVchType SET Prefix = ? WHERE VchTypeID = 1", {QString::fromLatin1(c.typePrefix)});
        const auto t = transform::OwnTargetOf(db(), kQuotation, c.destText);
        // An unmapped target can have a prefix and still no id or name.
        EXPECT_EQ(t.typeId, c.id);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.prefix, c.prefix);
    }
}

TEST_P(OwnCompanyTest, RightsAndStopsKeepWhatWasDoneAndTellTheBill)
{
    const qint64 q1 = saveBill(kQuotation, {{"B2", "1"}});
    const qint64 q2 = saveBill(kQuotation, {{"B2", "2"}});
    const qint64 q3 = saveBill(kQuotation, {{"A1", "1"}});
    // Dated before the books' year: a sale of that day is refused as when saved by hand.
    db().exec("UPDATE tblSales SET InvDate = ? WHERE InvId = ?", {QDate(2025, 12, 1), q2});
    mapQuotationTo(own::kSales);
    const auto t = transform::OwnTargetOf(db(), kQuotation, "Sales");

    // Without the right to make sales nothing is saved, and the check says so.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt outlives the test, so the earlier one is kept and put back at the end. This one
    // returns nullopt, so no authorisation can make up for a missing right.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // SALES begins with 0 here and the save is refused; the next string turns that digit to 1. The
    // third digit of QUOTATION does the same for deleting further down.
    AppState.gstrUserRights = "SALES=011011100;QUOTATION=111111111;";
    auto r = transform::ResaveBills(db(), kQuotation, t, listed({q1, q2, q3}));
    EXPECT_TRUE(r.refused);
    EXPECT_FALSE(msgs().messages.empty());
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Sales'"), 0);

    // With it, the short bill stops the run: the first stays saved and is named, the third waits.
    AppState.gstrUserRights = "SALES=111011100;QUOTATION=110111111;";
    // An id without a bill, placed first to show that a missing bill is skipped and doesn't stop
    // the run.
    const qint64 gone = 999;
    msgs().clear();
    r = transform::ResaveBills(db(), kQuotation, t, listed({gone, q1, q2, q3}));
    EXPECT_EQ(r.skipped, 1);
    // 999 is skipped, q1 becomes sales bill 1, q2 is refused for its date and q3 is not tried.
    // Done holds new numbers, while stoppedAt holds the source's label.
    EXPECT_EQ(r.done, QStringList({"1"}));
    EXPECT_EQ(r.stoppedAt, QStringLiteral("Bill %1").arg(q2));
    EXPECT_EQ(transform::StoppedText(r, false),
              QStringLiteral("Bill %1 was not saved and the run stopped there. Saved before it: 1").arg(q2));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Sales'"), 1);

    // Deleting needs the delete right of the source type: none of the bills goes without it.
    bool asked = false;
    // Records that it was called, so the test can tell a refusal before the question from one
    // after it.
    const auto confirm = [&] {
        asked = true;
        return true;
    };
    r = transform::DeleteBills(db(), transform::BillKind::Sales, kQuotation, AppState.gdtAppDate, listed({q1, q3}), confirm);
    EXPECT_TRUE(r.refused);
    EXPECT_FALSE(asked) << "the right is asked for before the question";
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Quotation'"), 3);

    AppState.gstrUserRights = "SALES=111011100;QUOTATION=111111111;";
    // Deleting reports positions in the list, here 0 and 1, unlike ResaveBills, which reports bill
    // numbers.
    QVector<int> heard;
    r = transform::DeleteBills(db(), transform::BillKind::Sales, kQuotation, AppState.gdtAppDate, listed({q1, q3}), confirm,
                               [&](int i) { heard << i; });
    EXPECT_TRUE(asked);
    EXPECT_EQ(heard, QVector<int>({0, 1}));
    // The one left is q2, which was not in the list.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Quotation'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID IN (?, ?)", {q1, q3}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Quotation' AND Particulars IN ('1', '3')"), 0);
    // Pressed again, the deleted bills are gone and skipped.
    r = transform::DeleteBills(db(), transform::BillKind::Sales, kQuotation, AppState.gdtAppDate, listed({q1, q3}), confirm);
    // Bills already gone count as skipped, neither done nor a stop, so repeating a delete does no
    // harm.
    EXPECT_EQ(r.skipped, 2);
    EXPECT_TRUE(r.done.isEmpty());
    EXPECT_TRUE(r.stoppedAt.isEmpty());
    // Reached even when a check above fails, since EXPECT doesn't leave the test.
    mdlControlManager::setAuthorisePrompt(previous);
}

TEST_P(OwnCompanyTest, WithoutAMappedTypeNothingIsSaved)
{
    // The books keep no bill without a type name: the run is refused before any bill.
    const qint64 q1 = saveBill(kQuotation, {{"B2", "1"}});
    // The text "Sales" alone doesn't select a type: with no mapping saved, the name stays empty.
    const auto t = transform::OwnTargetOf(db(), kQuotation, "Sales");
    ASSERT_TRUE(t.name.isEmpty());
    const auto r = transform::ResaveBills(db(), kQuotation, t, listed({q1}));
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(msgs().saw("No destination voucher type is set for this source voucher."));
    // Counts bills of every type, so the single one is the quotation itself.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
}
