// The transformation window in this company: quotations moved with ">>" and saved as sales, the
// refusals of "Save", and the checked source bills deleted after the question.
#include "maintenance/engine/Pairing.h"
#include "maintenance/window/FrmtransactionTransformation.h"
#include "sales/SalesFixture.h"

#include "core/Ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

using namespace salestest;

// Saves three quotations through the sales fixture, pairs the company with itself so that type 18
// goes to type 1, and only then opens the window on them.
class TransformationOwnWindowTest : public SalesDbTest {
protected:
    void SetUp() override
    {
        SalesDbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnAdminUser = true;
        vch = VchTypeClass();
        vch.VchTypeID = 18;
        // The fixture's bills take their type from vch, so filling it for type 18 makes them
        // quotations.
        mdlStock::FillVchTypeClass(db(), 18, vch);
        for (const char* qty : {"1", "2", "3"}) {
            newBill();
            // The next number is looked up within the quotations, after the one before has been
            // saved, so the three do not share a number.
            bill.VchNo = QString::number(mdlControlManager::GetNextID(db(), "tblSales", "AutoNum", "VchType = ?", {"Quotation"}));
            type("B2", qty);
            // A failure here leaves only SetUp, with w_ still null; GoogleTest then passes over
            // the test body.
            ASSERT_EQ(save(), sales::SalesSave::Result::Saved);
        }
        transform::Pairing p;
        p.destCode = transform::kOwnCompany;
        p.types = {{18, 1}};
        transform::SavePairing(db(), p, "TESTCO", QString());
        w_ = std::make_unique<FrmtransactionTransformation>();
        listQuotations();
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the database it works on.
        w_.reset();
        SalesDbTest::TearDown();
    }
    void listQuotations()
    {
        // Setting a tab that is already current emits no signal, so the other tab is chosen first
        // to make the change to tab 0 a real one.
        w_->Tabtrans->setCurrentIndex(1);
        w_->Tabtrans->setCurrentIndex(0);
        w_->dtpto->setDate(AppState.gdtAppDate.addDays(5));
        w_->cboSourceVoucher->setCurrentIndex(w_->cboSourceVoucher->findText("Quotation"));
        // Set last, once the end date and the voucher type are in place. The range runs five days
        // either side of the application date.
        w_->dtpVchDate->setDate(AppState.gdtAppDate.addDays(-5));
    }
    std::unique_ptr<FrmtransactionTransformation> w_;
};
SD_DB_TEST_SUITE(TransformationOwnWindowTest);

TEST_P(TransformationOwnWindowTest, QuotationsSavedAsSalesThenDeleted)
{
    // The window is never shown, so isVisible would be false for every button; isVisibleTo tells
    // whether the button itself is hidden.
    EXPECT_TRUE(w_->cmdApply->isVisibleTo(w_.get()));
    ASSERT_EQ(w_->lstSource->count(), 3);
    w_->chkCheckAll->setChecked(true);
    w_->cmdTransfer->click();
    ASSERT_EQ(w_->lstDestimation->count(), 3);

    // Without a destination voucher nothing is saved.
    w_->cboDestination->setCurrentIndex(-1);
    w_->cmdApply->click();
    EXPECT_EQ(msgs().last(), "Please check destination voucher");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Sales'"), 0);

    w_->cboDestination->setCurrentIndex(w_->cboDestination->findText("Sales"));
    w_->cmdApply->click();
    EXPECT_EQ(msgs().last(), "3 bill(s) saved as Sales.");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Sales' AND vchtypeID = 1"), 3);
    // The quotations hold 1 + 2 + 3 = 6 pieces, taken off 20 once: the sales move stock, the
    // quotations did not.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 20 - 6);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Quotation'"), 3);

    // The first and last quotations deleted; No to the question first deletes nothing.
    w_->chkCheckAll->setChecked(false);
    w_->lstSource->item(0)->setCheckState(Qt::Checked);
    w_->lstSource->item(2)->setCheckState(Qt::Checked);
    // The answer is queued before the click, because the question is asked while click() runs.
    msgs().answers.push_back(sd::MsgResult::No);
    w_->CmdDeleteSource->click();
    EXPECT_TRUE(msgs().saw(" Do you want to delete Selected/Checked Source Vouchers. You wont be able to retrore it."));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Quotation'"), 3);
    msgs().answers.push_back(sd::MsgResult::Yes);
    w_->CmdDeleteSource->click();
    // Deleted bills stay in the list and are marked, so the row positions remain valid.
    EXPECT_TRUE(w_->lstSource->item(0)->text().endsWith("DELETED"));
    EXPECT_FALSE(w_->lstSource->item(1)->text().endsWith("DELETED"));
    EXPECT_TRUE(w_->lstSource->item(2)->text().endsWith("DELETED"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Quotation'"), 1);
    // The sales made from the quotations do not go with them.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = 'Sales'"), 3);

    // Purchases are not turned into other types here.
    w_->Tabtrans->setCurrentIndex(1);
    // With a destination type chosen, the refusal below cannot be the one about a missing
    // destination voucher.
    ASSERT_GE(w_->cboDestination->currentIndex(), 0);
    w_->cmdApply->click();
    EXPECT_EQ(msgs().last(), "Sorry Purchase canot be Transferred");
}
