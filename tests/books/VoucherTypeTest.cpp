// The voucher-type editor: what it offers per kind, how stored switches tick and survive, and
// the window's saves as an administrator makes them.
#include "AccountsFixture.h"

#include "books/engine/VoucherTypeCatalogue.h"
#include "books/window/frmReceipt.h"
#include "books/window/frmVoucherType.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "sales/window/frmEasySales.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace books::vchtype;

namespace {

// Turns every optional feature on, which gives the longest Sales list. itemsCombined runs the
// other way: the 52 Sales rows are expected with it false, and the shorter list below is asked for
// with it true.
CompanySwitches allOn()
{
    CompanySwitches c;
    c.tax = c.agents = c.priceLists = c.batchCodes = c.multiBatchRates = true;
    c.itemsCombined = false;
    return c;
}

// Matches the caption exactly, trailing blank included, and gives -1 when the switch is not
// offered. Most callers index settings with the result unchecked, so they may only ask for
// captions that kind offers.
int rowOf(const Offer& o, const QString& caption)
{
    for (int i = 0; i < o.settings.size(); ++i)
        if (o.settings[i].caption == caption)
            return i;
    return -1;
}

}  // namespace

TEST(VoucherTypeCatalogueTest, EachKindIsOfferedItsOwnSwitches)
{
    struct Case {
        const char* kind;
        CompanySwitches company;
        int rows;
        Group group;
    };
    // Only these two switches are set; the others keep the defaults of CompanySwitches, so the 45
    // rows expected also depend on those defaults.
    CompanySwitches allOff;
    allOff.tax = false;
    allOff.itemsCombined = true;
    // The row counts are exact, so a switch added to or taken from a kind in the catalogue means
    // changing its number here.
    const Case cases[] = {
        {"Sales", allOn(), 52, Group::Sales},
        {"Sales", allOff, 45, Group::Sales},
        {"Purchase", allOn(), 21, Group::Purchase},
        {"SalesReturn", allOn(), 16, Group::Returns},
        {"DeliveryNote", allOn(), 15, Group::Notes},
        {"OpeningStock", allOn(), 15, Group::Notes},
        {"ReceiptNote", allOn(), 16, Group::Notes},
        {"POS Billing", allOn(), 11, Group::CounterBilling},
        {"Receipt Cheque", allOn(), 7, Group::Accounts},
        {"Attendance", allOn(), 5, Group::Attendance},
        {"Sales Return", allOn(), 4, Group::Other},  // blanks count: not a known kind
        {"", allOn(), 4, Group::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Offer o = LoadCustomisationDet(QString::fromLatin1(c.kind), c.company);
        EXPECT_EQ(o.group, c.group);
        EXPECT_EQ(o.settings.size(), c.rows);
    }
    const Offer sales = LoadCustomisationDet("Sales", allOn());
    EXPECT_EQ(sales.settings[rowOf(sales, "Party Smart Search Assistant")].token, "BLNSMARTSEARCHASSISTANTPARTY");
    // A row's text is the caption, blanks, an underscore and the token. section('_', 1) takes
    // everything after the first underscore.
    EXPECT_EQ(sales.settings[rowOf(sales, "Show Free Qty ")].text().section('_', 1), "BLNFREE");
    EXPECT_TRUE(sales.showResetBillNo);
    // Every Sales switch ticked makes the longest settings text.
    EXPECT_EQ(BuildSettings(sales.settings, QVector<bool>(sales.settings.size(), true), QString()).size(), 980);
    // A switch whose company feature is off is left out of the list altogether, which is why the
    // row numbers shift between companies and are looked up by caption.
    EXPECT_EQ(rowOf(LoadCustomisationDet("Sales", allOff), "Show PriceList"), -1);

    const Offer accounts = LoadCustomisationDet("Payment", allOn());
    EXPECT_EQ(accounts.mop, (QStringList{"Dr", "Cr"}));
    EXPECT_EQ(accounts.tab4Caption, "AccountGroup");
    EXPECT_FALSE(accounts.tabs[1]);
    const Offer none = LoadCustomisationDet("", allOn());
    EXPECT_FALSE(none.printSchemes);
    EXPECT_FALSE(none.tabs[1] || none.tabs[2] || none.tabs[3] || none.tabs[4]);
    const Offer counter = LoadCustomisationDet("POS Billing", allOn());
    // WidthText puts a ";" after each width, the last one included.
    EXPECT_EQ(WidthText(counter.widths), "1000;2200;800;800;800;");
}

TEST(VoucherTypeCatalogueTest, StoredSwitchesTickWithoutRegardToCaseAndUnofferedOnesSurvive)
{
    const Offer sales = LoadCustomisationDet("Sales", allOn());
    const int free = rowOf(sales, "Show Free Qty ");
    const int print = rowOf(sales, "Print Immediately After Save");
    const QVector<bool> ticked = TickedRows(sales.settings, "blnfree;SOMEOTHERTOOL;BLNPRINTIMMEDIATELY");
    EXPECT_TRUE(ticked[free]);
    EXPECT_TRUE(ticked[print]);  // the last token counts without its ";"
    QVector<bool> now = ticked;
    now[print] = false;
    // BLNFREE is ticked and comes back in the catalogue's spelling, SOMEOTHERTOOL matches no row
    // and is carried over, and the unticked print switch is dropped.
    EXPECT_EQ(BuildSettings(sales.settings, now, "blnfree;SOMEOTHERTOOL;BLNPRINTIMMEDIATELY"), "BLNFREE;SOMEOTHERTOOL;");
}

// Drives a real editor window against the test database. The window is held by a QPointer because
// saving an existing type closes and deletes it, and a replaced launcher hook counts how often a
// save asks for a rebuild.
class VoucherTypeWindowTest : public accountstest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before anything uses the database.
        if (IsSkipped())
            return;
        books::registerWindows();
        sd::launcher::Hooks h;
        h.rebuild = [this] { ++rebuilt; };
        // setHooks hands back the hooks it replaces. They are kept for TearDown because the new
        // hook captures this fixture and must not outlive it.
        previous = sd::launcher::setHooks(std::move(h));
    }
    void TearDown() override
    {
        // The pointer is null if the window has already deleted itself, and deleting null does
        // nothing. The window goes before the base class takes down what it works on.
        delete w.data();
        sd::launcher::setHooks(std::move(previous));
        AccountsDbTest::TearDown();
    }
    void open(bool edit, qint64 id)
    {
        delete w.data();
        sd::OpenRequest r;
        r.windowClass = "frmVoucherType";
        r.editMode = edit;
        r.id = id;
        w = qobject_cast<frmVoucherType*>(sd::openRegisteredWindow(r));
        ASSERT_TRUE(w);
        w->show();
    }
    // The 120 blanks that pad the caption are part of the match, so a longer caption with the same
    // beginning is not taken for it. Rows without a token are passed over, and null means the
    // switch is not offered.
    QListWidgetItem* setting(const QString& caption)
    {
        for (int i = 0; i < w->lstSettings->count(); ++i)
            if (TokenOf(w->lstSettings->item(i)->text()).isEmpty() == false &&
                w->lstSettings->item(i)->text().startsWith(caption + QString(120, ' ')))
                return w->lstSettings->item(i);
        return nullptr;
    }
    QString settings(int id) { return db().scalar("SELECT GeneralSettings FROM tblVchType WHERE VchTypeID = ?", {id}).toString(); }

    QPointer<frmVoucherType> w;
    int rebuilt = 0;
    sd::launcher::Hooks previous;
};
SD_DB_TEST_SUITE(VoucherTypeWindowTest);

TEST_P(VoucherTypeWindowTest, TickingShowFreeQtyFromTheSalesOptionsReachesTheNextSalesWindow)
{
    // One switch in lower case, one in the catalogue's spelling and one the editor does not offer,
    // so a single save shows all three being handled.
    db().exec("UPDATE tblVchType SET GeneralSettings = 'blnfree;BLNPRINTIMMEDIATELY;OTHERTOOLSWITCH;' WHERE VchTypeID = 1");
    sales::registerWindows();
    auto openSales = [] {
        sd::OpenRequest r;
        r.windowClass = "frmEasySales";
        r.vchType = "Sales";
        return QPointer<frmEasySales>(qobject_cast<frmEasySales*>(sd::openRegisteredWindow(r)));
    };
    // The editor opens as a top-level window of its own, not as a child of the sale, so it is
    // looked for among the visible windows. A null pointer comes back if the click opened none.
    auto optionsOf = [](frmEasySales* sale) {
        sale->findChild<QPushButton*>("CmdOptions")->click();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<frmVoucherType*>(t); e && e->isVisible())
                return QPointer<frmVoucherType>(e);
        return QPointer<frmVoucherType>();
    };
    QPointer<frmEasySales> sale = openSales();
    ASSERT_TRUE(sale);
    w = optionsOf(sale);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->editMode());
    EXPECT_FALSE(w->txtVchType->isEnabled());
    EXPECT_EQ(w->txtVchType->text(), "Sales");
    ASSERT_TRUE(setting("Show Free Qty "));
    EXPECT_EQ(setting("Show Free Qty ")->checkState(), Qt::Checked);  // stored as "blnfree;"
    setting("Show Free Qty ")->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(w->cmdSaveClick());
    // deleteLater waits for an event loop, and none runs in the test. Sending the deferred deletes
    // by hand lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(settings(1), "BLNPRINTIMMEDIATELY;OTHERTOOLSWITCH;");
    EXPECT_EQ(rebuilt, 1);
    // The sales window is opened anew after each save, since the test is about what the next
    // window shows.
    delete sale.data();

    sale = openSales();
    EXPECT_TRUE(sale->grid()->isColumnHidden(sales::colFree));
    w = optionsOf(sale);
    ASSERT_TRUE(w);
    setting("Show Free Qty ")->setCheckState(Qt::Checked);
    ASSERT_TRUE(w->cmdSaveClick());
    // Ticked switches are written first, in the order they are offered, and the unoffered one
    // follows. BLNFREE therefore lands before OTHERTOOLSWITCH although it was added last.
    EXPECT_EQ(settings(1), "BLNPRINTIMMEDIATELY;BLNFREE;OTHERTOOLSWITCH;");
    delete sale.data();
    sale = openSales();
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->grid()->isColumnHidden(sales::colFree));
    delete sale.data();
}

TEST_P(VoucherTypeWindowTest, ANewTypeUnderReceiptOpensAsAReceiptAndItsNameIsItsOwn)
{
    open(false, 0);
    EXPECT_TRUE(w->txtVchType->isEnabled());
    ASSERT_FALSE(w->cmdSaveClick());
    EXPECT_TRUE(msgs().saw("Enter Voucher Type Name"));
    w->txtVchType->setText("Receipt HO");
    w->cboParentKind->setCurrentText("Receipt");
    // Called by hand because setCurrentText does not emit the activated signal that a user's
    // choice in the combo box does.
    w->LoadCustomisationDet("Receipt");
    ASSERT_TRUE(w->cmdSaveClick());
    EXPECT_EQ(rebuilt, 1);
    const auto row = db().first("SELECT VchTypeID, ParentID, ActiveStatus FROM tblVchType WHERE VchType = 'Receipt HO'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("ParentID"), "Receipt");
    EXPECT_EQ(row->integer("ActiveStatus"), 1);
    EXPECT_GT(row->integer("VchTypeID"), 1006);
    EXPECT_EQ(w->txtVchType->text(), "");  // a fresh form for the next one

    sd::OpenRequest r;
    r.windowClass = "frmReceipt";
    r.vchType = "Receipt";
    // vchType names the built-in kind and the VchTypeName option picks the user's own type under
    // it.
    r.options.insert("VchTypeName", "Receipt HO");
    QPointer<frmReceipt> receipt = qobject_cast<frmReceipt*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->vchType().VchTypeID, row->integer("VchTypeID"));
    EXPECT_TRUE(receipt->windowTitle().startsWith("Receipt HO("));
    delete receipt.data();

    const int types = db().scalar("SELECT COUNT(*) FROM tblVchType").toInt();
    // Differs from the saved name only in case and sits under another parent, so the name has to
    // be unique over all kinds and without regard to case.
    w->txtVchType->setText("receipt ho");
    w->cboParentKind->setCurrentText("Payment");
    EXPECT_FALSE(w->cmdSaveClick());
    EXPECT_TRUE(msgs().saw("This Name already exists, enter a new one."));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVchType").toInt(), types);
}

TEST_P(VoucherTypeWindowTest, ACancelledColourDialogKeepsTheColour)
{
    db().exec("UPDATE tblVchType SET windowColor = '255' WHERE VchTypeID = 8");
    open(true, 8);
    // No scripted colour stands for a cancelled dialog.
    script->color.reset();
    w->chooseColor(w->windowColor);
    script->color = QColor(0, 0, 255);
    w->chooseColor(w->textcolor);
    ASSERT_TRUE(w->cmdSaveClick());
    const auto row = db().first("SELECT windowColor, textcolor FROM tblVchType WHERE VchTypeID = 8");
    EXPECT_EQ(row->text("windowColor"), "255");
    // Colours are stored as decimal text with red in the lowest byte and blue in the third, so
    // pure blue is 255 * 65536 = 16711680, while the 255 above is pure red.
    EXPECT_EQ(row->text("textcolor"), QString::number(255 * 65536));
}

TEST_P(VoucherTypeWindowTest, BillNumbersRestartOnlyWhereNoNumberWouldBeGivenTwice)
{
    checkBooksAtEnd = false;  // its bills are written by hand, without lines
    for (int i = 1; i <= 2; ++i)
        db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, VchType) VALUES (?, ?, ?, 'Sales')", {i, QString::number(i), i});
    open(true, 1);
    EXPECT_TRUE(w->cmdERset->isVisibleTo(w));
    // The answer is queued before the click because the question is asked and answered inside it.
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->cmdEResetClick();
    EXPECT_TRUE(msgs().saw("cannot be restarted"));
    // Bills 1 and 2 still hold their numbers, 1 + 2 = 3, so the refusal changed nothing even after
    // a Yes.
    EXPECT_EQ(db().scalar("SELECT SUM(AutoNum) FROM tblSales").toInt(), 3);

    // With a prefix, new bills no longer share their numbers with the stored "1" and "2", so a
    // restart is allowed.
    db().exec("UPDATE tblVchType SET Prefix = 'B' WHERE VchTypeID = 1");
    // Opened again so that the editor works from the changed row.
    open(true, 1);
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->cmdEResetClick();
    EXPECT_TRUE(msgs().saw("DONE"));
    EXPECT_EQ(db().scalar("SELECT SUM(AutoNum) FROM tblSales").toInt(), 0);
    // One entry after two attempts: the refused one left no such log line. The wording is matched
    // as it is stored.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE OldData LIKE '%Re setted the bill numbers'").toInt(), 1);
}
