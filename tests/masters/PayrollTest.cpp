// Salesmen, agents, categories, attendance, the salary statement and pay slips as the office
// keeps them.
#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "masters/items/frmItem.h"
#include "masters/payroll/AgentCategory.h"
#include "masters/payroll/Attendance.h"
#include "masters/payroll/Employee.h"
#include "masters/payroll/SalaryStatement.h"
#include "masters/payroll/frmAgent.h"
#include "masters/payroll/frmEmployee.h"
#include "masters/payroll/frmSalaryStatement.h"
#include "masters/payroll/frmattendance.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace masters;

// Fixture for the window and engine tests. A test either drives a window through open() with text
// and keys, or calls the engines directly, and then reads the tables back through db() to see what
// was really stored.
class PayrollTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be checked here
        // before the setup goes on.
        if (IsSkipped())
            return;
        masters::registerWindows();
    }
    void TearDown() override
    {
        // Deleting one window can take another listed one with it. The QPointer then reads null,
        // and deleting null does nothing, so no window is deleted twice.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(u"frm"))
                windows << w;
        // The windows go before the base TearDown, while what the base fixture set up for them is
        // still in place.
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        sdtest::DbTest::TearDown();
    }
    // Opens a window by its registered name, as the program does. The result is null when no
    // window comes back or when it is not a W, so callers assert on it before touching its boxes.
    template <class W>
    W* open(const QString& cls, qint64 id = 0, bool edit = false, QVariantMap options = {})
    {
        sd::OpenRequest r;
        r.windowClass = cls;
        r.id = id;
        r.editMode = edit;
        r.options = options;
        auto* w = qobject_cast<W*>(sd::openRegisteredWindow(r));
        if (w) {
            w->show();
            // Key and focus checks need an active window, because QApplication::focusWidget()
            // reports only the focus inside that one.
            QApplication::setActiveWindow(w);
        }
        return w;
    }
    // Saves an employee through the engine and returns the id that Save wrote into the record.
    // With ledger false the link is cleared afterwards by SQL, which gives an employee whose
    // LedgerID is NULL.
    qint64 employee(const QString& code, double salary = 0, bool ledger = true)
    {
        EmployeeRecord e;
        e.EmpCode = code;
        e.EmpFname = code + " name";
        e.SalaryPErMonth = salary;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns an id.
        EXPECT_TRUE(EmployeeEngine::Save(db(), e, true, 0, {}).saved);
        if (!ledger)
            db().exec("UPDATE tblEmployeeMaster SET LedgerID = NULL WHERE EmpID = ?", {e.EmpID});
        return e.EmpID;
    }
    // A NULL result converts to 0, so here and in sum() a total over no rows reads as 0 and not as
    // an error.
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    double sum(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toDouble(); }
};
SD_DB_TEST_SUITE(PayrollTest);

TEST_P(PayrollTest, ANewSalesmanGetsItsLedgerAndACodeTakenIsRefused)
{
    // The name is 6 + 1 + 6 + 1 + 30 = 44 characters but 56 bytes in UTF-8, so a limit of 50
    // counted in bytes would cut it and fail the comparison below. The apostrophe, here and in the
    // code, would break SQL put together without parameters.
    const QString name = QString::fromUtf8("\u0d38\u0d41\u0d30\u0d47\u0d37\u0d4d O'Neil ") + QString(30, u'x');
    auto* w = open<frmEmployee>("frmEmployee");
    ASSERT_TRUE(w);
    QTest::keyClicks(w->txtempcode, "S'1");
    w->txtfname->setText(name);
    w->txtSalary->setText("12000");
    QTest::keyClick(w->txtfname, Qt::Key_F5);
    const auto row = db().first("SELECT * FROM tblEmployeeMaster WHERE EmpCode = ?", {"S'1"});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("EmpFname"), name.left(50));
    EXPECT_DOUBLE_EQ(row->num("SalaryPErMonth"), 12000);
    // The employee row points to its ledger by LedgerID. The ledger's name is made from the
    // employee code, not from the name, with [SM] added.
    const auto ledger = db().first("SELECT * FROM tblLedger WHERE LID = ?", {row->id("LedgerID")});
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->text("LName"), "S'1[SM]");
    EXPECT_EQ(ledger->integer("AccountGroupID"), 20);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEmployee' AND TypeofAction = 'New'"), 1);
    // Ready for the next one.
    EXPECT_TRUE(w->txtempcode->text().isEmpty());
    EXPECT_EQ(w->cboEmployeeLedger->currentText(), "Autocreate ledger");

    // Same window, emptied by the save before. The code differs from the stored S'1 only in case,
    // so the refusal shows that case does not make a code new.
    QTest::keyClicks(w->txtempcode, "s'1");
    w->txtfname->setText("Another");
    QTest::keyClick(w->txtfname, Qt::Key_F5);
    EXPECT_EQ(msgs().last(), "The emplyee code already exists .Please choose another one");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblEmployeeMaster"), 2);  // the default salesman and S'1

    // The default salesman is shown but not saved.
    msgs().clear();
    // Id 1 is the default salesman, which is in the table before any test adds one.
    auto* def = open<frmEmployee>("frmEmployee", 1, true);
    ASSERT_TRUE(def);
    EXPECT_TRUE(msgs().saw("Default Salesman can't be changed"));
    EXPECT_FALSE(def->cmdSave->isEnabled());
}

TEST_P(PayrollTest, AnEditedSalesmanRenamesOnlyItsOwnLedger)
{
    const qint64 a = employee("A1");
    const qint64 b = employee("B1");
    const qint64 ledgerA = db().scalar("SELECT LedgerID FROM tblEmployeeMaster WHERE EmpID = ?", {a}).toLongLong();
    const qint64 ledgerB = db().scalar("SELECT LedgerID FROM tblEmployeeMaster WHERE EmpID = ?", {b}).toLongLong();
    // Written straight to the ledger, so that the save below can be seen to change the name and
    // phone and leave the opening balance and e-mail as they were.
    db().exec("UPDATE tblLedger SET OpBalance = 250, Email = 'a@shop.in' WHERE LID = ?", {ledgerA});

    auto e = EmployeeEngine::Load(db(), a);
    ASSERT_TRUE(e);
    e->EmpCode = "A2";
    e->Phone = "98470";
    // The false marks an edit, and ledger 0 names no other ledger, so the employee stays with the
    // one it has.
    ASSERT_TRUE(EmployeeEngine::Save(db(), *e, false, 0, {}).saved);
    const auto l = db().first("SELECT * FROM tblLedger WHERE LID = ?", {ledgerA});
    EXPECT_EQ(l->text("LName"), "A2[SM]");
    EXPECT_EQ(l->text("Phone"), "98470");
    EXPECT_DOUBLE_EQ(l->num("OpBalance"), 250);
    EXPECT_EQ(l->text("Email"), "a@shop.in");

    // Another employee's ledger is not taken over.
    const auto r = EmployeeEngine::Save(db(), *e, false, ledgerB, {});
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.message.contains("B1"));
    EXPECT_EQ(db().scalar("SELECT LName FROM tblLedger WHERE LID = ?", {ledgerB}).toString(), "B1[SM]");
}

TEST_P(PayrollTest, AgentsKeepTheirSuffixOnceAndTheirId)
{
    // The code already has the suffix and a trailing blank, the name has neither. Both must end
    // with exactly one [Agent].
    AgentRecord a{0, "Babu [Agent] ", "Babu Agencies", "North", 2.5, true};
    ASSERT_TRUE(AgentEngine::Save(db(), a, true, {}).saved);
    // The first save put the new id into a, so this one edits the same agent. A suffix added
    // blindly would now stand twice.
    ASSERT_TRUE(AgentEngine::Save(db(), a, false, {}).saved);
    const auto row = db().first("SELECT * FROM tblAgent WHERE AgentID = ?", {a.AgentID});
    EXPECT_EQ(row->text("AgentCode"), "Babu [Agent]");
    EXPECT_EQ(row->text("AgentName"), "Babu Agencies [Agent]");
    // The agent's ledger is found under the agent's own id: LID equals AgentID.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TargetAmt FROM tblLedger WHERE LID = ?", {a.AgentID}).toDouble(), -333);

    // An agent below 100 keeps its number and its ledger.
    db().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName) VALUES (57, 'OLD [Agent]', 'Old [Agent]')");
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, TargetAmt) VALUES (57, 'OLD [Agent]', "
              "'Old [Agent]', 3, -333)");
    AgentRecord old = *AgentEngine::Load(db(), 57);
    // Given without the suffix; the save adds it and carries the new name to LAliasName in the
    // ledger as well.
    old.AgentName = "Older";
    ASSERT_TRUE(AgentEngine::Save(db(), old, false, {}).saved);
    // Babu and the agent with id 57. An edit that gave the old agent a new number would make it 3.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgent"), 2);
    EXPECT_EQ(db().scalar("SELECT AgentName FROM tblAgent WHERE AgentID = 57").toString(), "Older [Agent]");
    EXPECT_EQ(db().scalar("SELECT LAliasName FROM tblLedger WHERE LID = 57").toString(), "Older [Agent]");

    // "Size" keeps nothing and says so.
    auto* size = open<frmAgent>("frmAgent", 0, false, {{"Mode", "Size"}});
    ASSERT_TRUE(size);
    size->txtName->setText("XL");
    size->txtCode->setText("XL");
    EXPECT_FALSE(size->Save());
    EXPECT_TRUE(msgs().saw("Sizes are not kept"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgent"), 2);
}

// An agent from the keyboard alone: Enter walks the boxes in the order they stand, the area takes
// the letters typed, F5 keeps them.
TEST_P(PayrollTest, AnAgentFromTheKeyboardAlone)
{
    // With only South in the table, the North typed later is an area that no agent has yet.
    db().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName, Area) VALUES (120, 'A [Agent]', 'A [Agent]', 'South')");
    auto* w = open<frmAgent>("frmAgent", 0, false, {{"Mode", "Agent"}});
    ASSERT_TRUE(w);
    // Asked afresh at each call, because every Enter moves the focus and a pointer kept from
    // before would send the keys to the wrong box.
    auto focused = [] { return QApplication::focusWidget(); };
    // The focus may sit on a child of the box, such as the line edit inside an editable combo box,
    // so descendants count too.
    auto in = [&](QWidget* box) { return focused() && (focused() == box || box->isAncestorOf(focused())); };
    ASSERT_TRUE(in(w->txtName));
    QTest::keyClicks(focused(), "Babu");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(in(w->txtCode)) << "the code comes after the name";
    // The code was never typed: it is taken over from the name when Enter leaves the name box.
    EXPECT_EQ(w->txtCode->text(), "Babu");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(in(w->txtCommission));
    QTest::keyClicks(focused(), "2.5");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(in(w->cboArea));
    QTest::keyClicks(focused(), "North");
    EXPECT_EQ(w->cboArea->currentText(), "North");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(in(w->chkPOstAccounts));
    QTest::keyClick(focused(), Qt::Key_F5);
    const auto row = db().first("SELECT * FROM tblAgent WHERE AgentName = 'Babu [Agent]'");
    ASSERT_TRUE(row) << msgs().last().toStdString();
    EXPECT_EQ(row->text("AgentCode"), "Babu [Agent]");
    EXPECT_EQ(row->text("Area"), "North");
    EXPECT_DOUBLE_EQ(row->num("Commission"), 2.5);
}

TEST_P(PayrollTest, ACategoryMadeFromTheItemWindowLandsChosenThere)
{
    // Lives on the stack and is destroyed when the test body ends, before TearDown collects the
    // remaining windows to delete.
    frmItem item;
    ASSERT_TRUE(item.LoadWindow(true, 0));
    item.show();
    QApplication::setActiveWindow(&item);
    item.cbocategory->setFocus();
    QTest::keyClick(item.cbocategory, Qt::Key_F3);
    // Turns null when the window is destroyed, which is how the test sees below that the window
    // closed itself for good.
    QPointer<frmAgent> w;
    // The window is opened by the F3 key and nothing hands it to the test, so it is looked for
    // among the visible top-level windows.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmAgent*>(t); a && a->isVisible())
            w = a;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Category");
    EXPECT_FALSE(w->txtCommission->isVisible());
    w->txtName->setText(" Dairy 'Fresh' ");
    QTest::keyClick(w->txtName, Qt::Key_F5);
    // A deleteLater() waits for the event loop, which does not run here. Delivering the deferred
    // deletes by hand lets the closed window really go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(item.cbocategory->currentText(), "Dairy 'Fresh'");
    // The box carries the CategoryID as the data of its entry, so both the text shown and the id
    // behind it are checked against the table.
    const qint64 id = item.cbocategory->currentData().toLongLong();
    EXPECT_EQ(db().scalar("SELECT Category FROM tblCategories WHERE CategoryID = ?", {id}).toString(), "Dairy 'Fresh'");

    // The same name again is refused, whatever its case.
    CategoryRecord again{0, "dairy 'fresh'", ""};
    const MasterOutcome r = CategoryEngine::Save(db(), again, true, {});
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.message, "Category already exists");
}

TEST_P(PayrollTest, AttendanceSavesTheDayPostsAdvancesAndToldOfAnEmployeeWithoutLedger)
{
    // Set before the window is opened; the check on column 4 further down expects the advance
    // column to be shown with it.
    db().exec("UPDATE tblVchType SET GeneralSettings = 'MblnShowCustomerRates;' WHERE VchTypeID = 45");
    const qint64 a = employee("RAJ");
    const qint64 b = employee("MANU", 0, false);
    const QDate day = AppState.gdtAppDate;
    // Stays at -1 if the message never comes, which tells that apart from a message given while
    // the table was still empty.
    int rowsWhenTold = -1;
    // The sink counts the rows at the very moment the message is given, which a look at the
    // messages afterwards could not show. It holds references to locals of this test, so the
    // previous sink is put back after the save.
    const sd::MessageSink previous = sd::setMessageSink([&](const sd::Message& m) {
        if (m.text.contains("is not connected with a ledger"))
            rowsWhenTold = count("SELECT COUNT(*) FROM tblAttendance");
        return sd::MsgResult::Ok;
    });
    auto* w = open<frmattendance>("frmattendance");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->msg->rowCount(), 3);  // two employees and the spare row
    EXPECT_FALSE(w->msg->isColumnHidden(4));
    // RAJ: a forenoon and a 500 advance; MANU: absent, 200 advance.
    w->msg->item(0, 2)->setText("Absent");
    w->msg->item(0, 4)->setText("500");
    w->msg->item(1, 1)->setText("Abscent");
    w->msg->item(1, 2)->setText("Absent");
    w->msg->item(1, 4)->setText("200");
    EXPECT_TRUE(w->Save());
    sd::setMessageSink(previous);
    EXPECT_EQ(rowsWhenTold, 2);  // the sheet was saved before the employee was named
    // Column 1 is the forenoon and column 2 the afternoon. RAJ's row was changed in column 2
    // alone, hence present 1 and 0.
    const auto raj = db().first("SELECT * FROM tblAttendance WHERE EmpID = ?", {a});
    EXPECT_EQ(raj->integer("FNBlnPresent"), 1);
    EXPECT_EQ(raj->integer("AnBLNPresent"), 0);
    EXPECT_EQ(db().first("SELECT * FROM tblAttendance WHERE EmpID = ?", {b})->integer("FNBlnPresent"), 0);
    const qint64 sheet = raj->id("ID");
    // The postings carry the sheet's ID as text in Particulars. The sum is 500 and not 700: MANU's
    // 200 has no ledger to go to.
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(AmountD) FROM tblVoucher WHERE TrType = 'SalaryAdvance' AND Particulars = ?",
                         {QString::number(sheet)}),
                     500);

    // Saved again, the day keeps its sheet and one set of postings.
    AttendanceSheet s = AttendanceEngine::Fill(db(), day, "Present");
    EXPECT_TRUE(s.EditMode);
    s.Lines[0].SalaryAdvance = "600";
    s.Lines[1].SalaryAdvance = "2a";
    auto out = AttendanceEngine::Save(db(), s, {});
    EXPECT_FALSE(out.saved);  // letters are no advance
    // Lines count from 0, so 1 is MANU's line, the one with "2a".
    EXPECT_EQ(out.line, 1);
    s.Lines[1].SalaryAdvance = "0";
    out = AttendanceEngine::Save(db(), s, {});
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(out.sheetId, sheet);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAttendance"), 2);
    // One posting makes two rows, a debit and a credit. Only RAJ's 600 is left; the earlier 500
    // was replaced, and MANU's 0 posts nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'SalaryAdvance'"), 2);
    // Credits count as negative. Had the first posting stayed, this would be -1100.
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 3), -600);

    // Someone who is no administrator saves only the working date.
    AppState.gblnAdminUser = false;
    AttendanceSheet other = AttendanceEngine::Fill(db(), day.addDays(-1), "Present");
    EXPECT_EQ(AttendanceEngine::Save(db(), other, {}).message, "Authentication failed.contact admin");
}

TEST_P(PayrollTest, SalaryStatementFromTheMonthsAttendanceSavedOnceAndPosted)
{
    const qint64 a = employee("RAJ", 30000);
    const qint64 b = employee("NEW", 15000);
    const QDate june1(2026, 6, 1);
    // RAJ: 20 full days, 3 forenoons, 1000 advanced. NEW: no attendance at all.
    for (int d = 0; d < 23; ++d)
        db().exec("INSERT INTO tblAttendance (ID, EmpID, TrDate, FNBlnPresent, AnBLNPresent, SalaryAdvance) VALUES (?, ?, ?, 1, ?, ?)",
                  {d + 1, a, june1.addDays(d), d < 20 ? 1 : 0, d == 0 ? 1000.0 : 0.0});
    // The 15th stands for the whole month: the statement is dated on the month's last day.
    SalarySheet s = SalaryEngine::Fill(db(), QDate(2026, 6, 15), false);
    // The default salesman is in the employee table too but gets no line.
    ASSERT_EQ(s.Lines.size(), 2);
    EXPECT_EQ(s.Date, QDate(2026, 6, 30));
    // Found by EmpID so that the test does not depend on the order of the lines. Both are
    // references into s.Lines and must not be used once s is filled again.
    const SalaryLine& raj = s.Lines[0].EmpID == a ? s.Lines[0] : s.Lines[1];
    const SalaryLine& fresh = s.Lines[0].EmpID == b ? s.Lines[0] : s.Lines[1];
    // 20 full days and 3 halves give 20 + 1.5 = 21.5 days; the other 30 - 21.5 = 8.5 are extra
    // leave.
    EXPECT_DOUBLE_EQ(raj.v[kDaysWorked], 21.5);
    EXPECT_DOUBLE_EQ(raj.v[kExtraLeave], 8.5);
    EXPECT_DOUBLE_EQ(raj.v[kLeaveDeductions], 8500);  // 30000 / 30 a day
    // 30000 - 8500 for leave - 1000 advanced = 20500.
    EXPECT_DOUBLE_EQ(raj.v[kBalanceSalary], 20500);
    EXPECT_DOUBLE_EQ(fresh.v[kDaysWorked], 0);
    // All 30 days are leave at 15000 / 30 = 500 a day, which takes the whole salary.
    EXPECT_DOUBLE_EQ(fresh.v[kLeaveDeductions], 15000);
    EXPECT_DOUBLE_EQ(fresh.v[kBalanceSalary], 0);

    // Leave credit lowers the extra leave, never below 0.
    SalaryLine l = raj;
    l.v[kLeavesCredit] = 10;
    SalaryEngine::Recalculate(l, 30);
    EXPECT_DOUBLE_EQ(l.v[kExtraLeave], 0);
    // A credit of 10 covers the 8.5 days, so only the advance comes off: 30000 - 1000 = 29000.
    EXPECT_DOUBLE_EQ(l.v[kBalanceSalary], 29000);

    const qint64 id = SalaryEngine::Save(db(), s, {}).statementId;
    // Another day of the same month finds the saved statement, and saving it must keep its id and
    // its two rows, one for each employee.
    s = SalaryEngine::Fill(db(), june1, false);
    EXPECT_TRUE(s.Exists);
    EXPECT_EQ(SalaryEngine::Save(db(), s, {}).statementId, id);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSalaryStatement"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT TrID) FROM tblVoucher WHERE TrType = 'SalaryStatement'"), 1);  // NEW earned nothing
    const qint64 rajLedger = db().scalar("SELECT LedgerID FROM tblEmployeeMaster WHERE EmpID = ?", {a}).toLongLong();
    // What RAJ earned goes to his ledger: 30000 less the leave, 21500 (the advance stays on it).
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), rajLedger), -21500);

    // A balance below nothing posts what was earned, not the advances.
    db().exec("UPDATE tblAttendance SET SalaryAdvance = 25000 WHERE EmpID = ? AND ID = 1", {a});
    // With true the lines are worked out again from attendance, so the raised advance is seen
    // although a statement is saved.
    s = SalaryEngine::Fill(db(), june1, true);
    const SalaryLine& over = s.Lines[0].EmpID == a ? s.Lines[0] : s.Lines[1];
    // 30000 - 8500 - 25000 would be -3500; the balance stops at 0.
    EXPECT_DOUBLE_EQ(over.v[kBalanceSalary], 0);
    // Marks the refilled sheet as the saved statement, so that its postings take the place of the
    // old ones. Posted a second time beside them, the ledger would stand at -43000.
    s.Exists = true;
    s.StatementID = id;
    SalaryEngine::Save(db(), s, {});
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), rajLedger), -21500);
}

TEST_P(PayrollTest, SalaryStatementShowsPayAndAdvancesInTheAmountFormat)
{
    employee("NEW", 3000);  // no attendance: the whole salary goes as leave
    auto* w = open<frmSalaryStatement>("frmSalaryStatement");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->msg->rowCount(), 2);
    QStringList shown;
    // Relies on the columns from kSalary to kBalanceSalary standing next to each other. A cell
    // without an item shows up as an empty text instead of crashing the test.
    for (int c = kSalary; c <= kBalanceSalary; ++c)
        shown << (w->msg->item(0, c) ? w->msg->item(0, c)->text() : QString());
    // Amounts have two decimals and days none. The 30 days of leave at 3000 / 30 = 100 a day make
    // the 3000.00 deducted.
    EXPECT_EQ(shown.join(" | ").toStdString(), "3000.00 | 0.00 | 0.00 | 30 | 0 | 0 | 30 | 0.00 | 0.00 | 0.00 | 3000.00 | 0.00");
    EXPECT_EQ(w->lblTotal->text(), "0.00");
}

TEST(PaySlips, TextsFitTheirColumns)
{
    struct Case {
        const char* text;
        int len, align;
        const char* out;
    };
    // Align 3 puts the padding on the left and 4 on the right, after outer blanks are trimmed: "
    // Salary " becomes 6 letters and 4 blanks. A text of 29 characters overruns a width of 10
    // whole, while one of 54 is cut to 10.
    const Case cases[] = {
        {" Salary ", 10, 3, "    Salary"},
        {"Salary", 10, 4, "Salary    "},
        {"Total Deductions of the month", 10, 3, "Total Deductions of the month"},  // longer: whole
        {"123456789012345678901234567890123456789012345678901234", 10, 3, "1234567890"},  // over 50: cut
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaySlips::Aligntext(QString::fromLatin1(c.text), c.len, c.align), QString::fromLatin1(c.out)) << c.text;
}

TEST_P(PayrollTest, PaySlipsOfTheShownStatementOnlyTheLastRunKept)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = 'MblnShowCustomerRates;' WHERE VchTypeID = 46");
    const qint64 a = employee("RAJ", 3000);
    db().exec("INSERT INTO tblAttendance (ID, EmpID, TrDate, FNBlnPresent, AnBLNPresent, SalaryAdvance) VALUES (1, ?, ?, 1, 1, 500)",
              {a, AppState.gdtAppDate});
    auto* w = open<frmSalaryStatement>("frmSalaryStatement");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->msg->rowCount(), 2);
    w->PrintPaySlips();
    // Printed twice on purpose: the second run has to clear the slips of the first, or the count
    // below would be 2.
    w->PrintPaySlips();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPaySlipPrint"), 1);
    const auto slip = db().first("SELECT * FROM tblPaySlipPrint");
    EXPECT_EQ(slip->text("SLNO"), "Sl No : 1");
    EXPECT_EQ(slip->text("Caption"), AppState.gstrCompanyName);
    const QString text = slip->text("Particulars");
    EXPECT_TRUE(text.contains("Month       : June/2026"));
    // A slip line pairs an earning with a deduction. On each side the label is right-aligned in 25
    // characters and the amount left-aligned in 10, so the expected text is built with the same
    // Aligntext.
    EXPECT_TRUE(text.contains(PaySlips::Aligntext("Salary", 25, 3) + "|" + PaySlips::Aligntext("3000.00", 10, 4) + " | " +
                              PaySlips::Aligntext("SalaryAdvance", 25, 3) + "|" + PaySlips::Aligntext("500.00", 10, 4)));
    EXPECT_TRUE(text.contains("Net Salary"));
    ASSERT_TRUE(w->preview);
    EXPECT_TRUE(w->preview->isVisible());
}
