// The transformation window as a user meets it, with a second company made by Create Company:
// the pairing saved, bills of the month ticked and transferred with the log and the closing
// message, the target-value choice, and the refusals that write nothing.
#include "SourceBills.h"
#include "companydb/Companies.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "maintenance/window/FrmtransactionTransformation.h"
#include "platform/TextFile.h"
#include "support/CompanyAdmin.h"
#include "support/Notices.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace sdtest::transfer;

class TransformationWindowTest : public sdtest::CompanyAdminTest {
protected:
    void SetUp() override
    {
        sdtest::CompanyAdminTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        companydb::CreateCompany(server, *catalogue, {QStringLiteral("DEST"), QStringLiteral("Dest Company"), QString(),
                                                      QDate(2026, 4, 1)});
        sd::currentServer() = server;
        sd::setStartupConnection(companydb::OpenCatalogue(server, false));
        sd::setCompanyConnection(open(QStringLiteral("TESTCO")));
        gstrDatabaseName = QStringLiteral("TESTCO");
        AppState.gdtAppDate = QDate(2026, 6, 15);
        dest_ = open(QStringLiteral("DEST"));
        sd::Db& src = sd::gcnCompany();
        item(src, 501, "SOAP");
        ledger(src, 301, "RAVI");
        // Bills of June on the type Sales: amounts 5, then 10 to 50.
        const double amounts[] = {5, 10, 20, 30, 40, 50};
        for (int i = 0; i < 6; ++i)
            bill(src, i + 1, 1, QString::number(i + 1), 301, "RAVI", amounts[i], {{501, amounts[i], amounts[i]}});
        w_ = std::make_unique<FrmtransactionTransformation>();
    }
    void TearDown() override
    {
        w_.reset();
        dest_.reset();
        sd::closeConnections();
        sdtest::CompanyAdminTest::TearDown();
    }
    // The source list of the Sales type for June.
    void listJune()
    {
        w_->Tabtrans->setCurrentIndex(1);
        w_->Tabtrans->setCurrentIndex(0);
        w_->dtpto->setDate(QDate(2026, 6, 30));
        w_->cboSourceVoucher->setCurrentIndex(w_->cboSourceVoucher->findText("Sales"));
        w_->dtpVchDate->setDate(QDate(2026, 6, 1));
    }
    void pickDest()
    {
        const int i = w_->cboCompanyDisp->findText("Dest Company (DEST)");
        ASSERT_GT(i, 0);
        w_->cboCompanyDisp->setCurrentIndex(i);
        emit w_->cboCompanyDisp->activated(i);
    }
    QStringList logLines() const
    {
        QStringList out;
        for (int i = 0; i < w_->lstDestimation->count(); ++i)
            out << w_->lstDestimation->item(i)->text();
        return out;
    }

    std::unique_ptr<sd::Db> dest_;
    std::unique_ptr<FrmtransactionTransformation> w_;
};

TEST_P(TransformationWindowTest, TwoTickedBillsMoveWithTheirMastersAndTheLog)
{
    EXPECT_EQ(w_->cboCompanyDisp->itemText(0), "<OWN COMPANY>");
    EXPECT_EQ(w_->cboShortKey->count(), 36);  // empty, then the 35 keys
    EXPECT_EQ(w_->msgTransferSettings->rowCount(), 11);
    EXPECT_FALSE(w_->cmdTransferToCompany->isVisibleTo(w_.get()));
    pickDest();
    EXPECT_TRUE(w_->cmdTransferToCompany->isVisibleTo(w_.get()));
    EXPECT_FALSE(w_->cmdTransfer->isVisibleTo(w_.get()));
    // The pick is remembered for the next opening.
    EXPECT_EQ(mdlSalesPrint::ReadWriteTextFile(transform::rememberedCompanyFile(), true).trimmed(),
              w_->cboCompanyDisp->currentData().toString());
    ASSERT_TRUE(w_->SaveSettings());
    EXPECT_EQ(sd::gcnCompany().scalar("SELECT COUNT(*) FROM tbltransformation WHERE DESTCOMPANYCODE = 'DEST' AND "
                                      "SOURCEVCHTYPEID = DESTINATIONVCHTYPEID").toInt(), 11);

    listJune();
    ASSERT_EQ(w_->lstSource->count(), 6);
    EXPECT_EQ(w_->txttotVal->text(), "155.00");
    w_->lstSource->item(1)->setCheckState(Qt::Checked);
    w_->lstSource->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(w_->txtSelVal->text(), "30.00");
    w_->cboDestination->setCurrentIndex(w_->cboDestination->findText("Sales"));
    msgs->answers.push_back(sd::MsgResult::Yes);
    w_->TransferToCompany();

    EXPECT_TRUE(msgs->saw("Do you want to migrate Sales of this company to Dest Company (DEST) ( Voucher types as per settings) "));
    const QStringList log = logLines();
    EXPECT_EQ(log.first(), "Migrating Items");
    EXPECT_TRUE(log.contains("Master migration completed. Started to migrate Transactions"));
    EXPECT_TRUE(log.contains("Master Checking completed. "));
    EXPECT_EQ(log.mid(log.size() - 4),
              (QStringList{"Migrating Sales", "Sales 2 copied, to be posted by Update Migrated there",
                           "Sales 3 copied, to be posted by Update Migrated there", "Migrating Sales Over: 2 of 2 bills copied."}));
    EXPECT_TRUE(msgs->saw("Transaction Export completed. Go to Destination company"));
    const auto bills = dest_->rows("SELECT BillAmt, WRate FROM tblSales ORDER BY InvId");
    ASSERT_EQ(bills.size(), 2);
    EXPECT_DOUBLE_EQ(bills[0].num("BillAmt"), 10);
    EXPECT_DOUBLE_EQ(bills[1].num("BillAmt"), 20);
    EXPECT_EQ(bills[1].text("WRate"), "TRANSFER");
    EXPECT_EQ(dest_->scalar("SELECT COUNT(*) FROM tblStockHistory").toInt(), 0);
    EXPECT_EQ(dest_->scalar("SELECT COUNT(*) FROM tblVoucher").toInt(), 0);
    EXPECT_EQ(dest_->scalar("SELECT COUNT(*) FROM tblItemMaster WHERE ItemID = 501").toInt(), 1);
}

TEST_P(TransformationWindowTest, DestinationsShowTheirCodesWithoutTheOpenCompanyAndTypesTheirNames)
{
    // The open company's copy under the same name, as a restore or the next year makes one.
    companydb::ListCompany(*catalogue, QStringLiteral("TESTCO2"), QStringLiteral("Test Company"));
    w_ = std::make_unique<FrmtransactionTransformation>();
    QStringList offered;
    for (int i = 0; i < w_->cboCompanyDisp->count(); ++i)
        offered << w_->cboCompanyDisp->itemText(i);
    EXPECT_EQ(offered, (QStringList{"<OWN COMPANY>", "Dest Company (DEST)", "Test Company (TESTCO2)"}));
    // The Insert key's list of every company leaves the open one out too, and shows codes.
    QTest::keyClick(w_->cboCompanyDisp, Qt::Key_Insert);
    offered.clear();
    for (int i = 0; i < w_->cboCompanyDisp->count(); ++i)
        offered << w_->cboCompanyDisp->itemText(i);
    EXPECT_EQ(offered, (QStringList{"<OWN COMPANY>", "Test Company (TESTCO2)", "Dest Company (DEST)"}));

    // The voucher types show by name: no column a user sees holds an id.
    const QTableWidget* grid = w_->msgTransferSettings;
    ASSERT_GT(grid->rowCount(), 0);
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        for (int r = 0; r < grid->rowCount(); ++r) {
            bool number = false;
            grid->item(r, c)->text().toInt(&number);
            EXPECT_FALSE(number) << "row " << r << " column " << c << ": " << grid->item(r, c)->text().toStdString();
        }
    }

    // Save Settings says what it kept.
    sdtest::Notices notices;
    w_->cmdSaveSettings->click();
    ASSERT_EQ(notices.seen.size(), 1);
    EXPECT_EQ(notices.seen[0].toStdString(),
              "Saved: Settings: <OWN COMPANY>, 11 voucher types (0 mapped to another type), transfer all items, no switching "
              "key saved.");
}

TEST_P(TransformationWindowTest, TheWholeWindowFromTheKeyboard)
{
    w_->show();
    QApplication::setActiveWindow(w_.get());
    auto press = [](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        QTest::keyClick(f, Qt::Key(key), mods);
    };
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    w_->cboCompanyDisp->setFocus();
    press(Qt::Key_Down);  // the paired company
    EXPECT_EQ(w_->cboCompanyDisp->currentText(), "Dest Company (DEST)");
    // Enter walks the settings to Save Settings, which saves and goes on into the grid.
    for (int i = 0; i < 10 && focused() != "cmdSaveSettings"; ++i)
        press(Qt::Key_Return);
    ASSERT_EQ(focused(), "cmdSaveSettings");
    press(Qt::Key_Return);
    EXPECT_EQ(sd::gcnCompany().scalar("SELECT COUNT(*) FROM tbltransformation WHERE DESTCOMPANYCODE = 'DEST'").toInt(), 11);
    ASSERT_EQ(focused(), "cbo") << "the grid's first type";
    const QTableWidget* grid = w_->msgTransferSettings;
    EXPECT_EQ(grid->currentRow(), 0);
    press(Qt::Key_Down);  // row 0 copied as the next type of its kind
    const QString chosen = w_->cbo->currentText();
    // Enter down the rows and on out of the grid.
    for (int i = 0; i < 12 && focused() == "cbo"; ++i)
        press(Qt::Key_Return);
    EXPECT_NE(focused(), "cbo") << "Enter past the last type leaves the grid";
    EXPECT_EQ(grid->item(0, 1)->text(), chosen);

    w_->dtpto->setDate(QDate(2026, 6, 30));
    w_->dtpVchDate->setDate(QDate(2026, 6, 1));
    w_->cboSourceVoucher->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(w_->cboSourceVoucher->currentText(), "Sales");
    ASSERT_EQ(w_->lstSource->count(), 6);
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), "cboDestination");
    press(Qt::Key_Down);
    for (int i = 0; i < 6 && focused() != "lstSource"; ++i)
        press(Qt::Key_Return);
    ASSERT_EQ(focused(), "lstSource");
    press(Qt::Key_Down);
    press(Qt::Key_Space);  // the bill of 10
    EXPECT_EQ(w_->txtSelVal->text(), "10.00");
    press(Qt::Key_Return);
    EXPECT_NE(focused(), "lstSource") << "Enter goes on from the bills";
    // The settings were saved by Enter; the row changed since then is saved again by Transfer.
    msgs->answers.push_back(sd::MsgResult::Yes);
    press(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return msgs->saw("Transaction Export completed."); }, 5000));
    EXPECT_EQ(dest_->scalar("SELECT COUNT(*) FROM tblSales").toInt(), 1);
}

TEST_P(TransformationWindowTest, TargetValueAndRefusals)
{
    listJune();
    w_->SelectToTarget(65);
    EXPECT_EQ(w_->txtSelVal->text(), "40.00");  // the entries of 10 and 30
    w_->SelectToTarget(100);
    EXPECT_EQ(w_->txtSelVal->text(), "130.00");
    EXPECT_EQ(w_->lstSource->item(0)->checkState(), Qt::Unchecked);

    // Into the company itself: refused, nothing copied (the pairing is saved first, as it stands).
    w_->cboDestination->setCurrentIndex(0);
    w_->TransferToCompany();
    EXPECT_TRUE(msgs->saw("Source and Destination companies are same"));
    // Letters in a discount box: told, the pairing not written.
    pickDest();
    w_->txtSRateDiscount->setText("1O");
    msgs->clear();
    EXPECT_FALSE(w_->SaveSettings());
    EXPECT_TRUE(msgs->saw("\"1O\" is not a number"));
    EXPECT_EQ(sd::gcnCompany().scalar("SELECT COUNT(*) FROM tbltransformation WHERE DESTCOMPANYCODE = 'DEST'").toInt(), 0);
    EXPECT_EQ(dest_->scalar("SELECT COUNT(*) FROM tblSales").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, TransformationWindowTest, ::testing::Values(sd::Engine::SQLite, sd::Engine::PostgreSQL),
                         sdtest::engineName);

}  // namespace
