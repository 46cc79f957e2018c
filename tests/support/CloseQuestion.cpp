/*
 * Sends Esc to a window twice with a prepared answer each time: after No it must still be visible,
 * after Yes it must be hidden.
 */
#include "support/CloseQuestion.h"

#include <QTest>
#include <QWidget>

namespace sdtest {

void EscAsksNoKeepsYesCloses(QWidget* w, MessageRecorder& msgs, const std::string& tag)
{
    msgs.clear();
    msgs.answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(msgs.saw("You are in the middle of a transaction. are you sure to close it now")) << tag;
    EXPECT_TRUE(w->isVisible()) << tag;
    msgs.answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible()) << tag;
}

}  // namespace sdtest
