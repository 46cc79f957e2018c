/*
 * Turns a small window into text and back, directly and through .tra files, and checks that input
 * which cannot be used leaves the window alone. SerializeWindow writes a record for a control
 * under its object name in capitals, and RestoreWindow finds the control again by that name.
 * ExportWindowFile puts a heading with the window's class and record count before the records,
 * which ImportWindowFile checks before it changes anything. The file tests set gstrDatabaseName
 * first, since it names the folder the files go to.
 */
#include "CoreFixture.h"

#include "core/ui/WindowSnapshot.h"
#include "platform/AppPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

namespace {
// A small voucher-like window with one control of each kind.
struct Window {
    // Stays the first member: members are made in the order they are declared, and the controls
    // below take its address as their parent. As their parent it also deletes them.
    QWidget w;
    QLineEdit* txtNarration = new QLineEdit(&w);
    QComboBox* cboParty = new QComboBox(&w);
    QCheckBox* chkCash = new QCheckBox(&w);
    QTableWidget* msgItems = new QTableWidget(0, 2, &w);
    Window()
    {
        txtNarration->setObjectName("txtNarration");
        cboParty->setObjectName("cboParty");
        chkCash->setObjectName("chkCash");
        msgItems->setObjectName("msgItems");
        cboParty->addItem("CASH", 3);
        cboParty->addItem("O'Neil & Sons", 101);
        // A combo box picks its first item as soon as one is added, so this takes the choice back
        // and a restored party can only come from the text.
        cboParty->setCurrentIndex(-1);
    }
};
}  // namespace

TEST(SnapshotTest, WindowTextHasTheRecordFormAndRestores)
{
    Window a;
    a.txtNarration->setText("Paid by card");
    a.txtNarration->setProperty("Tag", "T1");
    a.cboParty->setCurrentIndex(1);
    a.chkCash->setChecked(true);
    a.msgItems->setRowCount(2);
    a.msgItems->setItem(0, 0, new QTableWidgetItem("SOAP"));
    a.msgItems->setItem(0, 1, new QTableWidgetItem("2"));
    a.msgItems->setItem(1, 0, new QTableWidgetItem("OIL"));
    const QString text = mdlGridPrint::SerializeWindow(&a.w);
    // A record is the name, a second field, the value and the end mark. The second field is the
    // Tag here, the chosen item's data (101) for the combo box, and 1 beside the value 1 for the
    // ticked box.
    EXPECT_TRUE(text.contains("TXTNARRATION<<T1<<Paid by card<<==##"));
    EXPECT_TRUE(text.contains("CBOPARTY<<101<<O'Neil & Sons<<==##"));
    EXPECT_TRUE(text.contains("CHKCASH<<1<<1<<==##"));
    // A row opens with ||, each cell is closed by || and // ends the row. The cell that was never
    // set in the second row therefore leaves an empty field: ||OIL||||//.
    EXPECT_TRUE(text.contains("MSGITEMS<<<<||SOAP||2||//||OIL||||//<<==##"));

    Window b;
    mdlGridPrint::RestoreWindow(text, &b.w);
    EXPECT_EQ(b.txtNarration->text(), "Paid by card");
    EXPECT_EQ(b.cboParty->currentText(), "O'Neil & Sons");
    EXPECT_TRUE(b.chkCash->isChecked());
    ASSERT_EQ(b.msgItems->rowCount(), 2);
    EXPECT_EQ(b.msgItems->item(0, 0)->text(), "SOAP");
    EXPECT_EQ(b.msgItems->item(1, 0)->text(), "OIL");
    // Written out again the window gives the same text, so the Tag and the item data came back
    // too, which the checks above do not look at.
    EXPECT_EQ(mdlGridPrint::SerializeWindow(&b.w), text);

    Window c;
    mdlGridPrint::RestoreWindow("garbage<<without##ends<<##", &c.w);  // no crash, nothing changed
    EXPECT_EQ(c.txtNarration->text(), "");
}

TEST(SnapshotTest, TraFilesLiveInTheCompanysTempFolder)
{
    sdtest::MessageRecorder msgs;
    gstrDatabaseName = "SDDemo63";
    Window a;
    a.txtNarration->setText("unsaved bill");
    const QString path = mdlGridPrint::ExportWindowFile(&a.w, "12", "Sales");
    EXPECT_EQ(path, sd::paths::temp() + "/SDDemo63/Sales_12.tra");
    EXPECT_TRUE(QFile::exists(path));
    Window b;
    mdlGridPrint::ImportWindowFile(path, &b.w);
    EXPECT_EQ(b.txtNarration->text(), "unsaved bill");
    // A missing file leaves the text of the import before it. The recorder runs through the whole
    // test, so the last check also shows that no message came of it.
    mdlGridPrint::ImportWindowFile(path + ".missing", &b.w);
    EXPECT_EQ(b.txtNarration->text(), "unsaved bill");

    // Both names go into the file name, so their slashes and dots must not lead out of the
    // company's folder.
    const QString odd = mdlGridPrint::ExportWindowFile(&a.w, "../../evil", "a/b");
    EXPECT_TRUE(odd.startsWith(sd::paths::temp() + "/SDDemo63/")) << odd.toStdString();
    EXPECT_FALSE(odd.contains(".."));
    EXPECT_TRUE(msgs.messages.empty());
}

// A file is checked whole before it touches the window: a corrupt file, one of another window
// or one lacking a control the caller needs is refused with one message and changes nothing.
TEST(SnapshotTest, ACorruptOrForeignFileIsRefusedAndChangesNothing)
{
    sdtest::MessageRecorder msgs;
    gstrDatabaseName = "SDDemo63";
    Window a;
    a.txtNarration->setText("exported");
    const QString path = mdlGridPrint::ExportWindowFile(&a.w, "7_58", "Purchase Return");
    ASSERT_FALSE(path.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();

    // One file that must be refused: its bytes, and the controls the caller asks for. Only the
    // case of the needed control uses a good file, so there the names alone decide.
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList required;
    };
    QByteArray foreign = good;
    foreign.replace("SNAPSHOTOF<<QWidget<<", "SNAPSHOTOF<<frmPurchase<<");
    // Cut where a record ends: the heading and the first record are whole, the rest is gone.
    const QByteArray cut = good.left(good.indexOf("##", good.indexOf("##") + 2) + 2);
    // Makes sure the cut falls right after the narration's record. The heading still counts 4
    // records while one follows, and nothing else in the file shows the loss.
    ASSERT_TRUE(cut.endsWith("<<exported<<==##")) << cut.toStdString();
    QByteArray uncounted = good;
    uncounted.replace("SNAPSHOTOF<<QWidget<<4<<", "SNAPSHOTOF<<QWidget<<four<<");
    // The NUL case gives its length because the array would otherwise end at the NUL: 12 for the
    // name, 4 for the marks, 3 for the value and 6 for the end make 25.
    const Case cases[] = {
        {"cut after a whole record", cut, {}},
        {"a count that is no number", uncounted, {}},
        {"unfinished record", "TXTNARRATION<<1<<typed", {}},
        {"not UTF-8", QByteArray("TXTNARRATION<<<<\xff\xfe<<==##"), {}},
        {"a NUL", QByteArray("TXTNARRATION<<<<a\0b<<==##", 25), {}},
        {"no control of the window", "TXTOTHER<<<<typed<<==##", {}},
        {"written by another window", foreign, {}},
        {"a needed control missing", good, {"msg", "txtVchNo"}},
        {"empty", QByteArray(), {}},
    };
    const QString bad = sd::paths::temp() + "/SDDemo63/bad.tra";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        Window b;
        b.txtNarration->setText("as it was");
        // Cleared for each case, or the message of the case before would satisfy the check below.
        msgs.messages.clear();
        EXPECT_FALSE(mdlGridPrint::ImportWindowFile(bad, &b.w, c.required));
        EXPECT_EQ(b.txtNarration->text(), "as it was");
        EXPECT_TRUE(msgs.saw("The file " + bad + " is not a window file."));
    }
    Window b;
    EXPECT_TRUE(mdlGridPrint::ImportWindowFile(path, &b.w, {"txtNarration", "msgItems"}));
    EXPECT_EQ(b.txtNarration->text(), "exported");
    QFile::remove(path);

    // A file written before its heading counted the records is read as it was.
    QFile before(bad);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    // The count field is empty here, which is accepted, while the word "four" above is not. The
    // window still holds "exported", so the new text must come from this file.
    before.write("SNAPSHOTOF<<QWidget<<<<==##TXTNARRATION<<<<written before<<==##");
    before.close();
    EXPECT_TRUE(mdlGridPrint::ImportWindowFile(bad, &b.w));
    EXPECT_EQ(b.txtNarration->text(), "written before");
    QFile::remove(bad);
}

TEST(SnapshotTest, PasswordBoxesStayOutOfSnapshots)
{
    Window a;
    auto* txtPassword = new QLineEdit(&a.w);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setText("hunter2");
    const QString text = mdlGridPrint::SerializeWindow(&a.w);
    EXPECT_FALSE(text.contains("hunter2"));
    // The name is looked for as well as the text: the box gets no record at all, not an empty one.
    EXPECT_FALSE(text.contains("TXTPASSWORD"));
    // Restoring skips the box too, so a record written by hand cannot replace what was typed.
    mdlGridPrint::RestoreWindow("TXTPASSWORD<<<<typed<<==##", &a.w);
    EXPECT_EQ(txtPassword->text(), "hunter2");
}
