// The key table as a window uses it: keys typed in a box reach the table, a key whose
// right the user lacks is refused and does nothing, captions follow Shift.
#include "core/AppState.h"
#include "core/users/Rights.h"
#include "support/TestEnv.h"
#include "core/ui/KeyTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class KeyWindow : public QWidget {
public:
    KeyWindow()
    {
        auto* l = new QVBoxLayout(this);
        box = new QLineEdit(this);
        cancel = new QPushButton(QStringLiteral("Cancel [F7]"), this);
        l->addWidget(box);
        l->addWidget(cancel);
        keys.formKey = [] { return QStringLiteral("Sales"); };
        keys.voucherDate = [] { return AppState.gdtAppDate; };
        using Held = sdui::WindowKey::Held;
        keys.add(Qt::Key_F5, [this](Held) { ran << QStringLiteral("save"); }).needs(mdlRights::New);
        keys.add(Qt::Key_F7,
                 [this](Held held) {
                     ran << (held & Qt::ShiftModifier ? QStringLiteral("delete") : QStringLiteral("cancel"));
                 })
            .needs(mdlRights::Delete)
            .names(cancel, [](Held held) {
                return held & Qt::ShiftModifier ? QStringLiteral("Delete [F7]") : QStringLiteral("Cancel [F7]");
            });
        // The row applies only without Ctrl here, as a combo keeps its own PageUp.
        keys.add(Qt::Key_PageUp, [this](Held) { ran << QStringLiteral("step"); }).onlyWhen([](Held held) {
            return !(held & Qt::ControlModifier);
        });
    }
    sdui::KeyTable keys;
    QLineEdit* box = nullptr;
    QPushButton* cancel = nullptr;
    QStringList ran, passed;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool modifierAlone = e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control;
        if (!keys.keyPress(e) && !modifierAlone)
            passed << QKeySequence(e->key() | e->modifiers()).toString();
    }
    void keyReleaseEvent(QKeyEvent* e) override { keys.keyRelease(e); }
};

struct KeyTableTest : ::testing::Test {
    sdtest::MessageRecorder msgs;
    KeyWindow w;
    void SetUp() override
    {
        AppState.gblnAdminUser = false;
        AppState.gstrUserName = QStringLiteral("CLERK");
        w.show();
        w.box->setFocus();
    }
};

TEST_F(KeyTableTest, AKeyWhoseRightIsMissingIsRefusedAndDoesNothing)
{
    AppState.gstrUserRights = QStringLiteral("SALES=110111100;");  // everything but deleting
    QTest::keyClick(w.box, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_TRUE(w.ran.isEmpty());
    EXPECT_EQ(msgs.last(), QStringLiteral("User Permission denied for Deletion."));
    EXPECT_TRUE(w.passed.isEmpty()) << "a refused key must not reach the control";

    msgs.clear();
    QTest::keyClick(w.box, Qt::Key_F5);
    EXPECT_EQ(w.ran, QStringList{QStringLiteral("save")});
    EXPECT_TRUE(msgs.messages.empty());
}

TEST_F(KeyTableTest, CaptionsFollowShiftAndAKeyNotTakenGoesOn)
{
    AppState.gblnAdminUser = true;
    // The platform tells the modifiers as they were before the key; the event adds the Shift going
    // down or takes it away as it comes up (a line edit keeps the release to itself: sent to the window).
    QTest::keyPress(w.box, Qt::Key_Shift);
    EXPECT_EQ(w.cancel->text(), QStringLiteral("Delete [F7]"));
    QTest::keyClick(w.box, Qt::Key_F7, Qt::ShiftModifier);
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&w, &shiftUp);
    EXPECT_EQ(w.cancel->text(), QStringLiteral("Cancel [F7]"));
    QTest::keyClick(w.box, Qt::Key_F7);
    EXPECT_EQ(w.ran, (QStringList{QStringLiteral("delete"), QStringLiteral("cancel")}));

    QTest::keyClick(w.box, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(w.box, Qt::Key_F9);
    EXPECT_EQ(w.ran.size(), 2);
    EXPECT_EQ(w.passed, (QStringList{QStringLiteral("Ctrl+PgUp"), QStringLiteral("F9")}));
    QTest::keyClick(w.box, Qt::Key_PageUp);
    EXPECT_EQ(w.ran.last(), QStringLiteral("step"));
}

}  // namespace
