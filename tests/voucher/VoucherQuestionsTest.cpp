// The question before a voucher window lets a voucher go: asked only when something is unsaved,
// No (the default) keeps the window and its voucher.
#include "support/TestEnv.h"
#include "voucher/window/VoucherQuestions.h"

#include <QCloseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A minimal window that puts the question from its close event, as accepting or ignoring that
// event decides what close() returns and whether the window stays visible.
class VoucherWindow : public QWidget {
public:
    bool changed = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (voucher::mayDropVoucher(changed))
            e->accept();
        else
            e->ignore();
    }
};

TEST(VoucherQuestionsTest, AChangedVoucherIsKeptUnlessTheUserSaysYes)
{
    struct Case {
        bool changed;
        std::deque<sd::MsgResult> answers;
        bool closes;
        size_t asked;
    };
    // With nothing changed no answer is queued, since no question may appear.
    const Case cases[] = {
        {false, {}, true, 0},
        {true, {sd::MsgResult::No}, false, 1},
        {true, {sd::MsgResult::Yes}, true, 1},
    };
    for (const Case& c : cases) {
        sdtest::MessageRecorder msgs;
        msgs.answers = c.answers;
        VoucherWindow w;
        w.changed = c.changed;
        // Shown first, because a window never shown would be invisible even after a refused close.
        w.show();
        EXPECT_EQ(w.close(), c.closes) << "changed " << c.changed;
        EXPECT_EQ(w.isVisible(), !c.closes);
        // Stops the test on a wrong count, so the reads of the last message below never meet an
        // empty list.
        ASSERT_EQ(msgs.messages.size(), c.asked);
        if (c.asked) {
            EXPECT_EQ(msgs.last(),
                      QStringLiteral("You are in the middle of a transaction. are you sure to close it now"));
            EXPECT_EQ(msgs.messages.back().defaultButton, sd::MsgResult::No);
        }
    }
}

}  // namespace
