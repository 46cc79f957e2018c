// The report designer as a new user meets it: the Report Area page on a company without reports,
// a report made with New and Next and shown with its filters in the report display, the steps in
// their order with each button's letter from every box, the step messages and questions, a
// function kept off a text field, and a report exported and imported again.
#include "ReportWindowFixture.h"

#include "core/ui/LauncherHooks.h"
#include "platform/Dialogs.h"
#include "reports/engine/designer/ReportPackage.h"
#include "support/Notices.h"
#include "reports/window/frmReportDesigner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using reportwin::frmReportDesigner;

namespace {

class ReportDesignerWindowTest : public reportwintest::ReportWindowTest {
protected:
    enum { cView = 0, cInput = 1, cSort = 2, cField = 3, cFunction = 8 };
    // New, type Sales, the name, Next: the field page.
    void startReport(frmReportDesigner& w, const QString& name)
    {
        w.cmdNewClick();
        w.cboreportType->setCurrentText("Sales");
        w.txtReportName->setText(name);
        w.txtHeading->setText(name);
        w.cmdNextClick();
    }
    void tick(frmReportDesigner& w, const QString& field, int col)
    {
        const int r = w.fieldRowOf(field);
        ASSERT_GE(r, 0) << field.toStdString();
        w.toggleCheck(r, col);
    }
    int reports() { return db().scalar("SELECT COUNT(*) FROM tblReports").toInt(); }
};

}  // namespace

SD_DB_TEST_SUITE(ReportDesignerWindowTest);

TEST_P(ReportDesignerWindowTest, ADailyTakingsReportIsMadeSavedAndShownForAPeriod)
{
    AppState.gstrAmountFormat = "#0.00";
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'SOAP', 'Soap')");
    const struct {
        int id;
        QDate day;
        const char* party;
        double amount;
    } bills[] = {{1, {2026, 6, 2}, "RAVI", 100}, {2, {2026, 6, 2}, "RAVI", 20}, {3, {2026, 6, 3}, "ANITHA", 70},
                 {4, {2026, 5, 30}, "RAVI", 5}};
    for (const auto& b : bills) {
        db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, Party, BillAmt, Cancelled) VALUES (?, ?, ?, 'Sales', ?, ?, 0)",
                  {b.id, QString::number(b.id), b.day, b.party, b.amount});
        db().exec("INSERT INTO tblSalesItem (GuidSaleItem, InvID, ItemId, Qty, Amount) VALUES (?, ?, 1, 1, ?)",
                  {QString("g%1").arg(b.id), b.id, b.amount});
    }
    frmReportDesigner w;
    w.LoadReports();
    EXPECT_EQ(w.sstMain->currentIndex(), 1) << "no report yet: the Report Area page";
    EXPECT_TRUE(w.cmdNext->isVisibleTo(&w));
    EXPECT_TRUE(w.cmdBack->isVisibleTo(&w));

    startReport(w, "Daily takings");
    ASSERT_EQ(w.sstMain->currentIndex(), 2);
    // The Sales fields, then the SalesItem ones, without the key.
    EXPECT_EQ(w.msgFields->item(0, cField)->text(), "InvNo");
    EXPECT_LT(w.fieldRowOf("BillAmt"), w.fieldRowOf("ItemName"));
    EXPECT_EQ(w.fieldRowOf("InvID"), -1);
    EXPECT_EQ(w.msgFields->item(0, cView)->text(), QString::fromUtf8("\u2610"));
    tick(w, "VchDate", cView);
    tick(w, "VchDate", cInput);
    tick(w, "Party", cView);
    tick(w, "BillAmt", cView);
    w.setFieldCell(w.fieldRowOf("BillAmt"), cFunction, "Sum");
    w.setFieldCell(w.fieldRowOf("Party"), cFunction, "Sum");
    EXPECT_EQ(w.msgFields->item(w.fieldRowOf("Party"), cFunction)->text(), "None") << "a text field takes no function";
    w.cmdNextClick();
    ASSERT_EQ(w.sstMain->currentIndex(), 3);
    w.cmdNextClick();
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(w.sstMain->currentIndex(), 0);
    ASSERT_EQ(w.trvMain->topLevelItemCount(), 1);
    EXPECT_EQ(w.trvMain->topLevelItem(0)->text(0), "Sales");
    ASSERT_EQ(w.trvMain->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(w.trvMain->topLevelItem(0)->child(0)->text(0), "Daily takings");
    EXPECT_EQ(w.trvMain->currentItem(), w.trvMain->topLevelItem(0)->child(0));

    // Show for the first days of June: a row per date and party, the amounts summed.
    ASSERT_EQ(w.msgwhere->rowCount(), 1);
    EXPECT_EQ(w.msgwhere->item(0, 0)->text(), "VchDate");
    w.msgwhere->item(0, 1)->setText("01-Jun-2026");
    w.msgwhere->item(0, 2)->setText("05-Jun-2026");
    w.cmdShowClick();
    auto* shown = qobject_cast<reportwin::frmReportsDisplay*>(QApplication::activeWindow());
    for (QWidget* tl : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<reportwin::frmReportsDisplay*>(tl); d && d->isVisible())
            shown = d;
    ASSERT_TRUE(shown);
    keep(shown);
    kinds_ << "Daily takings";
    filled(shown);
    const reports::ReportTable* t = shown->table();
    ASSERT_TRUE(t);
    EXPECT_EQ(shown->windowTitle(), "Daily takings :- From : 01-Jun-2026 - 05-Jun-2026");
    QStringList rows;
    for (int r = 1; r < t->rowCount(); ++r)
        if (QDate::fromString(t->text(r, 1), "dd-MMM-yyyy").isValid())
            rows << t->text(r, 1) + " " + t->text(r, 2) + " " + t->text(r, 3);
    EXPECT_EQ(rows, QStringList({"02-Jun-2026 RAVI 120.00", "03-Jun-2026 ANITHA 70.00"}));
    EXPECT_EQ(t->text(4, 0), "Total:");
    EXPECT_EQ(t->text(4, 3), "190.00");
}

TEST_P(ReportDesignerWindowTest, EachStepRefusesWhatItCannotTakeAndClosingMidwayAsks)
{
    frmReportDesigner w;
    w.LoadReports();
    w.cmdNewClick();
    w.cboreportType->setCurrentText("Sales");
    w.cmdNextClick();
    EXPECT_EQ(msgs().last(), "Please enter reportname to continue.");
    EXPECT_EQ(w.sstMain->currentIndex(), 1);

    // A report with no viewed field is not saved: back to the field page.
    startReport(w, "Empty one");
    ASSERT_EQ(w.sstMain->currentIndex(), 2);
    w.cmdNextClick();
    ASSERT_EQ(w.sstMain->currentIndex(), 3);
    w.cmdNextClick();
    EXPECT_EQ(msgs().last(), "Please check the view fields");
    EXPECT_EQ(w.sstMain->currentIndex(), 2);
    EXPECT_EQ(reports(), 0);

    // Closing on the field page asks; No keeps the window.
    msgs().answers.push_back(sd::MsgResult::No);
    w.cmdCloseClick();
    EXPECT_EQ(msgs().last(), "You are in the middle of a report creation, Do you want to close it now");

    // Back from the sub-total page with a selection asks first.
    tick(w, "BillAmt", cView);
    w.cmdNextClick();
    ASSERT_EQ(w.sstMain->currentIndex(), 3);
    ASSERT_GT(w.lstSubTotalValue->selectedItems().size(), 0);
    msgs().answers.push_back(sd::MsgResult::No);
    w.cmdBackClick();
    EXPECT_EQ(msgs().last(), "Are you sure to navigate back. The changes made in this section will be lost.");
    EXPECT_EQ(w.sstMain->currentIndex(), 3);
    w.cmdNextClick();
    ASSERT_EQ(reports(), 1);

    // A new report of that name is refused before the field page.
    startReport(w, "Empty one");
    EXPECT_EQ(msgs().last(), "This reportname already exists. Please use another reportname.");
    EXPECT_EQ(w.sstMain->currentIndex(), 1);

    // Edit with the type node selected names no report.
    w.cmdCloseClick();  // answered with the first button: Yes
    frmReportDesigner again;
    again.LoadReports();
    again.trvMain->setCurrentItem(again.trvMain->topLevelItem(0));
    again.cmdEditClick();
    EXPECT_EQ(msgs().last(), "Please select a report to edit.");
    EXPECT_EQ(again.sstMain->currentIndex(), 0);
}

TEST_P(ReportDesignerWindowTest, AStockVoucherKindTheMainMenuHidesIsNotOfferedAsAReportType)
{
    const auto typesOffered = [] {
        frmReportDesigner w;
        QStringList out;
        for (int i = 0; i < w.cboreportType->count(); ++i)
            out << w.cboreportType->itemText(i);
        return out;
    };
    EXPECT_EQ(typesOffered(), QStringList({"Sales", "Quotation", "Purchase", "Stock", "StockMovement", "DeliveryNote",
                                           "ReceiptNote", "StockAdjustment", "PhysicalStock", "Accounts"}));
    sd::launcher::Hooks hooks;
    hooks.menuShown = [](const QString& name) { return name != "DeliveryNote" && name != "PhysicalStock"; };
    const sd::launcher::Hooks before = sd::launcher::setHooks(hooks);
    const QStringList shown = typesOffered();
    sd::launcher::setHooks(before);
    EXPECT_EQ(shown, QStringList({"Sales", "Quotation", "Purchase", "Stock", "StockMovement", "ReceiptNote",
                                  "StockAdjustment", "Accounts"}));
}

TEST_P(ReportDesignerWindowTest, EntryBoxesWearTheFocusColoursWithoutTheirTextRecased)
{
    AppState.gstrFocusBackColor = "#ffff00";
    AppState.gintCaseRule = 2;
    frmReportDesigner w;
    w.txtHeading->setText("daily takings");
    for (QWidget* box : {static_cast<QWidget*>(w.txtHeading), static_cast<QWidget*>(w.dtpFrom)}) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor("#ffff00")) << box->objectName().toStdString();
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
        EXPECT_NE(box->palette().color(QPalette::Base), QColor("#ffff00")) << box->objectName().toStdString();
    }
    EXPECT_EQ(w.txtHeading->text(), "daily takings");
}

namespace {

QStringList tabsOf(const QTabWidget* t)
{
    QStringList out;
    for (int i = 0; i < t->count(); ++i)
        out << t->tabText(i);
    return out;
}

// The pages a click on their tab would open.
QList<int> clickable(const QTabWidget* t)
{
    QList<int> out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabEnabled(i))
            out << i;
    return out;
}

QString shown(const QAbstractButton* b) { return b->text().remove('&'); }

}  // namespace

// The pages come in their order, each reached by Next or Back only (no tab leads into a page
// whose lists are not read yet), the composed query is never shown, and the last page's button
// says Save and saves.
TEST_P(ReportDesignerWindowTest, TheStepsComeInOrderAndTheLastOnesButtonSaves)
{
    frmReportDesigner w;
    w.LoadReports();
    EXPECT_EQ(tabsOf(w.sstMain), QStringList({"Report", "Report Area", "Field Selection", "Sub Total"}));
    for (QLabel* l : w.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains("Query") || l->text().contains("Group By")) << l->text().toStdString();
    ASSERT_EQ(w.sstMain->currentIndex(), 1);
    EXPECT_EQ(clickable(w.sstMain), QList<int>({1}));
    EXPECT_EQ(shown(w.cmdNext), "Next>>");

    // A heading never typed is the report's name.
    w.cmdNewClick();
    w.cboreportType->setCurrentText("Sales");
    w.txtReportName->setText("Daily takings");
    w.cmdNextClick();
    ASSERT_EQ(w.sstMain->currentIndex(), 2);
    EXPECT_EQ(clickable(w.sstMain), QList<int>({2}));
    EXPECT_EQ(shown(w.cmdNext), "Next>>");
    tick(w, "BillAmt", cView);
    w.cmdNextClick();
    ASSERT_EQ(w.sstMain->currentIndex(), 3);
    EXPECT_EQ(clickable(w.sstMain), QList<int>({3}));
    EXPECT_EQ(shown(w.cmdNext), "Save");
    w.cmdBackClick();  // the sub-total lists hold a selection: asked, and answered Yes
    EXPECT_EQ(w.sstMain->currentIndex(), 2);
    EXPECT_EQ(shown(w.cmdNext), "Next>>");
    EXPECT_EQ(reports(), 0);
    w.cmdNextClick();
    ASSERT_EQ(w.sstMain->currentIndex(), 3);
    const sdtest::Notices notices;
    w.cmdNextClick();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(notices.seen, QStringList({"Saved: Report Daily takings saved."}));
    EXPECT_EQ(db().scalar("SELECT ReportHeading FROM tblReports").toString(), "Daily takings");
    EXPECT_EQ(w.sstMain->currentIndex(), 0);
    EXPECT_EQ(clickable(w.sstMain), QList<int>({0}));
}

// Alt with a button's letter presses it whichever box has the focus: Next from the Heading box
// (the letter is not typed there), Back from the field grid's editor, Save from a sub-total list,
// New from the tree.
TEST_P(ReportDesignerWindowTest, EachButtonsLetterWorksFromEveryBox)
{
    frmReportDesigner w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.LoadReports();
    w.cboreportType->setCurrentText("Sales");
    w.txtReportName->setText("Takings");
    w.txtHeading->setFocus();
    ASSERT_EQ(w.txtHeading->text(), "Takings");
    const auto alt = [&](QWidget* box, Qt::Key key, int page) {
        box->setFocus();
        QTest::keyClick(box, key, Qt::AltModifier);
        return QTest::qWaitFor([&] { return w.sstMain->currentIndex() == page; }, 5000);
    };
    EXPECT_TRUE(alt(w.txtHeading, Qt::Key_N, 2)) << "Alt+N in the Heading box";
    EXPECT_EQ(w.txtHeading->text(), "Takings");
    // The field page is met in its grid's first name to edit; the arrows lead to its View cell,
    // where Space ticks it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.txtFloat->hasFocus(); }, 5000));
    for (int i = 0; i < 8 && w.msgFields->currentColumn() != cView; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    ASSERT_EQ(w.msgFields->currentColumn(), int(cView));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(w.msgFields->item(0, cView)->text(), QString::fromUtf8("\u2611"));
    tick(w, "BillAmt", cView);
    w.msgFields->setFocus();
    w.msgFields->setCurrentCell(w.fieldRowOf("BillAmt"), 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.txtFloat->isVisible(); }, 5000));
    EXPECT_TRUE(alt(w.txtFloat, Qt::Key_B, 1)) << "Alt+B in the field grid's editor";
    EXPECT_TRUE(alt(w.txtReportName, Qt::Key_N, 2)) << "Alt+N in the Report Name box";
    EXPECT_TRUE(alt(w.msgFields, Qt::Key_N, 3)) << "Alt+N in the field grid";
    EXPECT_TRUE(alt(w.lstSubTotalValue, Qt::Key_S, 0)) << "Alt+S in the sub-total list";
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(alt(w.trvMain, Qt::Key_N, 1)) << "Alt+N in the tree";
}

// A report exported is there to choose in the Import dialog, and comes back whole.
TEST_P(ReportDesignerWindowTest, TheDesignerImportsThePackageItExported)
{
    frmReportDesigner w;
    w.LoadReports();
    startReport(w, "Carried");
    tick(w, "Party", cView);
    tick(w, "BillAmt", cView);
    w.cmdNextClick();
    w.cmdNextClick();
    ASSERT_EQ(reports(), 1);
    const QString folder = reports::designer::ImportExportFolder();
    sd::DialogSink sink;
    sink.chooseSaveFile = [&](const QString&) { return std::optional<QString>(folder + "/Carried"); };
    // The files of the folder the dialog's filter shows, as the user sees them.
    QStringList offered;
    sink.chooseOpenFileOf = [&](const QString& in, const QString& filter) -> std::optional<QString> {
        const QRegularExpressionMatch m = QRegularExpression(R"(\(([^)]*)\))").match(filter.section(";;", 0, 0));
        offered = QDir(in).entryList(m.captured(1).split(' ', Qt::SkipEmptyParts), QDir::Files);
        if (offered.size() != 1)
            return std::nullopt;
        return QDir(in).filePath(offered.front());
    };
    const sd::DialogSink previous = sd::setDialogSink(sink);
    w.cmdExportClick();
    EXPECT_TRUE(msgs().last().startsWith("The report Carried is exported as ")) << msgs().last().toStdString();
    msgs().answers.push_back(sd::MsgResult::Yes);
    w.deleteSelected();
    ASSERT_EQ(reports(), 0);
    msgs().answers.push_back(sd::MsgResult::Yes);
    w.cmdImportClick();
    sd::setDialogSink(previous);
    EXPECT_EQ(offered, QStringList({"Carried.rdf"}));
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(db().scalar("SELECT ReportName FROM tblReports").toString(), "Carried");
    ASSERT_EQ(w.trvMain->topLevelItemCount(), 1);
    EXPECT_EQ(w.trvMain->topLevelItem(0)->child(0)->text(0), "Carried");
}
