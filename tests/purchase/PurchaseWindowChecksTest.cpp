// What the purchase window keeps out before a save is even tried: dates outside the financial year.
#include "PurchaseWindowFixture.h"

#include <QDateEdit>

using namespace purchasetest;

namespace {

class PurchaseWindowChecksTest : public PurchaseWindowDbTest {
protected:
    void SetUp() override
    {
        PurchaseWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("UPDATE tblVchType SET ItemSearchMode = 1 WHERE VchTypeID = 2");  // codes typed whole
    }
};
SD_DB_TEST_SUITE(PurchaseWindowChecksTest);

TEST_P(PurchaseWindowChecksTest, BothDateBoxesKeepToTheFinancialYear)
{
    open();
    for (QDateEdit* box : {w->dtpVchDate, w->dtpStockdate}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->minimumDate(), AppState.gdtFYStart);
        EXPECT_EQ(box->maximumDate(), AppState.gdtFYEnd);
        box->setDate(QDate(2030, 1, 1));
        EXPECT_EQ(box->date(), AppState.gdtFYEnd);
    }
}

}  // namespace
