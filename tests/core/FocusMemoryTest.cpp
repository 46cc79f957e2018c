// A voucher window given the activation back returns the focus to the control the user left.
#include "core/ui/FocusMemory.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class RememberingWindow : public QWidget {
public:
    RememberingWindow()
    {
        auto* l = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        l->addWidget(first);
        l->addWidget(second);
    }
    QLineEdit *first = nullptr, *second = nullptr;

protected:
    void changeEvent(QEvent* e) override
    {
        memory_.changed(this, e);
        QWidget::changeEvent(e);
    }

private:
    sdui::FocusMemory memory_;
};

TEST(FocusMemoryTest, TheFocusReturnsToTheControlLeftWhenTheWindowIsActiveAgain)
{
    RememberingWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
    w.second->setFocus();

    QWidget other;  // a picker or another window in front
    auto* box = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 10000));
    box->setFocus();
    w.first->setFocus();  // the window's own focus moves while it is behind (a list refilled, say)

    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.second; }, 10000));
}

}  // namespace
