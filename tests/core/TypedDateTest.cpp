// Dates typed as a clerk types them: digits, with or without separators, into any date box.
#include "core/TypedDate.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(TypedDateTest, DigitsAndSeparatorsReadAsTheClerkMeantThem)
{
    const QDate base(2026, 4, 1);
    const struct {
        const char* typed;
        sd::DatePart in;
        QDate expected;  // invalid: no date
    } cases[] = {
        {"15122026", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"15/12/2026", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"15-12-26", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"151226", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"15.12.2026", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"15 Dec 2026", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"15/dec/26", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"5/1/27", sd::DatePart::Day, QDate(2027, 1, 5)},
        {"1512", sd::DatePart::Day, QDate(2026, 12, 15)},  // the box's year
        {"15/12", sd::DatePart::Day, QDate(2026, 12, 15)},
        {"9", sd::DatePart::Day, QDate(2026, 4, 9)},       // the day of the box's month
        {"11", sd::DatePart::Month, QDate(2026, 11, 1)},   // typed over the month
        {"2027", sd::DatePart::Year, QDate(2027, 4, 1)},   // typed over the year
        {"31042026", sd::DatePart::Day, QDate()},          // no 31st of April
        {"29022027", sd::DatePart::Day, QDate()},
        {"1512202", sd::DatePart::Day, QDate()},
        {"15/13/2026", sd::DatePart::Day, QDate()},
        {"15/12/202", sd::DatePart::Day, QDate()},
        {"15/Dx/2026", sd::DatePart::Day, QDate()},
        {"abc", sd::DatePart::Day, QDate()},
        {"", sd::DatePart::Day, QDate()},
    };
    for (const auto& c : cases) {
        const auto got = sd::TypedDate(QString::fromLatin1(c.typed), base, c.in);
        EXPECT_EQ(got.value_or(QDate()), c.expected) << c.typed;
    }
}

// A date box takes the digits typed into it (the box's own sections would drop the year's), and
// refuses what is no date with a message, keeping its date.
TEST(TypedDateTest, ADateBoxTakesDigitsAndRefusesWhatIsNoDate)
{
    sdtest::resetAppState();
    sdtest::MessageRecorder msgs;
    QWidget w;
    auto* box = new QDateEdit(QDate(2026, 4, 1), &w);
    box->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    auto* next = new QLineEdit(&w);
    auto* l = new QVBoxLayout(&w);
    l->addWidget(box);
    l->addWidget(next);
    w.show();
    QApplication::setActiveWindow(&w);
    const struct {
        const char* typed;
        Qt::Key leave;
        QDate expected;
        bool refused;
    } cases[] = {
        {"15122026", Qt::Key_Return, QDate(2026, 12, 15), false},
        {"15/12/2026", Qt::Key_Tab, QDate(2026, 12, 15), false},
        {"15-12-26", Qt::Key_Return, QDate(2026, 12, 15), false},
        {"31022026", Qt::Key_Return, QDate(2026, 4, 1), true},
        {"7", Qt::Key_Return, QDate(2026, 4, 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setDate(QDate(2026, 4, 1));
        box->setFocus();
        box->setCurrentSection(QDateTimeEdit::DaySection);
        msgs.clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "the box shows what is typed";
        QTest::keyClick(box, c.leave);
        EXPECT_EQ(box->date(), c.expected);
        EXPECT_EQ(box->text(), box->date().toString("dd/MMM/yyyy"));
        if (c.refused) {
            EXPECT_EQ(msgs.last(), QString("\"%1\" is no date. Type a date as 15122026, 15/12/2026 or 15-12-26.")
                                                 .arg(QString::fromLatin1(c.typed)));
            EXPECT_TRUE(box->hasFocus()) << "the box stays to be typed again";
        } else {
            EXPECT_TRUE(msgs.messages.empty()) << msgs.last().toStdString();
        }
    }
    // Leaving the box by the mouse reads the date too; a date outside its range is refused.
    box->setDateRange(QDate(2026, 4, 1), QDate(2027, 3, 31));
    box->setFocus();
    QTest::keyClicks(box, "15122026");
    next->setFocus();
    EXPECT_EQ(box->date(), QDate(2026, 12, 15));
    msgs.clear();
    box->setFocus();
    QTest::keyClicks(box, "15122027");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->date(), QDate(2026, 12, 15));
    EXPECT_EQ(msgs.last(), "15/Dec/2027 is outside the dates this box takes (01/Apr/2026 to 31/Mar/2027).");
}

}  // namespace
