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
    EXPECT_TRUE(text.contains("TXTNARRATION<<T1<<Paid by card<<==##"));
    EXPECT_TRUE(text.contains("CBOPARTY<<101<<O'Neil & Sons<<==##"));
    EXPECT_TRUE(text.contains("CHKCASH<<1<<1<<==##"));
    EXPECT_TRUE(text.contains("MSGITEMS<<<<||SOAP||2||//||OIL||||//<<==##"));

    Window b;
    mdlGridPrint::RestoreWindow(text, &b.w);
    EXPECT_EQ(b.txtNarration->text(), "Paid by card");
    EXPECT_EQ(b.cboParty->currentText(), "O'Neil & Sons");
    EXPECT_TRUE(b.chkCash->isChecked());
    ASSERT_EQ(b.msgItems->rowCount(), 2);
    EXPECT_EQ(b.msgItems->item(0, 0)->text(), "SOAP");
    EXPECT_EQ(b.msgItems->item(1, 0)->text(), "OIL");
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
    mdlGridPrint::ImportWindowFile(path + ".missing", &b.w);
    EXPECT_EQ(b.txtNarration->text(), "unsaved bill");

    const QString odd = mdlGridPrint::ExportWindowFile(&a.w, "../../evil", "a/b");
    EXPECT_TRUE(odd.startsWith(sd::paths::temp() + "/SDDemo63/")) << odd.toStdString();
    EXPECT_FALSE(odd.contains(".."));
    EXPECT_TRUE(msgs.messages.empty());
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
    EXPECT_FALSE(text.contains("TXTPASSWORD"));
    mdlGridPrint::RestoreWindow("TXTPASSWORD<<<<typed<<==##", &a.w);
    EXPECT_EQ(txtPassword->text(), "hunter2");
}
