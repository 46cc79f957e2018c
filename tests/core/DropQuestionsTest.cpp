// PageUp and PageDown of a window's key table: asked in the window's words, with its default
// button, before the screen is cleared; a key the window leaves to its control goes on.
#include "core/ui/DropQuestions.h"
#include "support/TestEnv.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Stands in for a real window: steps records each move the key table makes, and passed counts the
// keys the table did not take.
class SteppingWindow : public QWidget {
public:
    explicit SteppingWindow(sdui::Stepping s)
    {
        box = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(box);
        // Set here because the callback needs this window, so callers leave step out. It must be
        // filled in before s is moved into addStepping.
        s.step = [this](bool up) { steps << (up ? QStringLiteral("next") : QStringLiteral("previous")); };
        sdui::addStepping(keys, std::move(s));
    }
    sdui::KeyTable keys;
    QLineEdit* box = nullptr;
    QStringList steps;
    int passed = 0;

protected:
    // The line edit has the focus but ignores PageUp and PageDown, so Qt hands the event on to
    // this parent.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!keys.keyPress(e))
            ++passed;
    }
};

TEST(DropQuestionsTest, PageUpAndPageDownAskTheWindowsQuestionThenStep)
{
    struct Case {
        // Doubles as the default button expected in the message; nullopt expects none.
        std::optional<sd::MsgResult> enter;
        Qt::Key key;
        sd::MsgResult answer;
        QString asked;
        QStringList steps;
    };
    const QString next = QStringLiteral("Do you want to clear this entry and load new Transaction");
    const QString previous = QStringLiteral("Do you want to clear this entry and load previous Transaction");
    const Case cases[] = {
        {sd::MsgResult::No, Qt::Key_PageUp, sd::MsgResult::No, next, {}},
        {sd::MsgResult::No, Qt::Key_PageDown, sd::MsgResult::Yes, previous, {QStringLiteral("previous")}},
        {std::nullopt, Qt::Key_PageUp, sd::MsgResult::Yes, next, {QStringLiteral("next")}},
    };
    for (const Case& c : cases) {
        sdtest::MessageRecorder msgs;
        // Queued before the click, since keyClick delivers the key at once and the question is
        // asked within that call.
        msgs.answers.push_back(c.answer);
        SteppingWindow w({.enter = c.enter});
        w.show();
        QTest::keyClick(w.box, c.key);
        ASSERT_EQ(msgs.messages.size(), 1u);
        EXPECT_EQ(msgs.last(), c.asked);
        EXPECT_EQ(msgs.messages.back().defaultButton, c.enter);
        EXPECT_EQ(w.steps, c.steps);
        EXPECT_EQ(w.passed, 0);
    }
}

TEST(DropQuestionsTest, AQuietOrLeftKeyNeitherAsksNorSteps)
{
    sdtest::MessageRecorder msgs;
    bool inList = true, inCombo = false;
    // Both lambdas read the flags by reference, so changing a flag below alters how the same
    // window treats its next key.
    SteppingWindow w({.applies = [&](sdui::WindowKey::Held) { return !inCombo; }, .quiet = [&] { return inList; }});
    w.show();
    QTest::keyClick(w.box, Qt::Key_PageUp);
    EXPECT_EQ(w.passed, 0) << "a quiet key is still the window's";
    inList = false;
    inCombo = true;
    QTest::keyClick(w.box, Qt::Key_PageDown);
    // The count runs over both clicks: it was 0 after PageUp, so the 1 comes from PageDown alone.
    EXPECT_EQ(w.passed, 1) << "the combo keeps its PageDown";
    EXPECT_TRUE(msgs.messages.empty());
    EXPECT_TRUE(w.steps.isEmpty());
}

}  // namespace
