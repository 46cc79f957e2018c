// The rate code of the labels: the shop's table (a code per digit, the last character of the
// digit's line) or the default letters on the whole part written backwards; a table short of a
// digit prints nothing rather than the digit.
#include "core/reports/RateCode.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

void writeTable(const QByteArray& bytes)
{
    QFile f(sd::paths::ensureDir(sd::paths::resources()) + "/EncryptPrate.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(RateCodeTest, EachDigitBecomesTheLastCharacterOfItsLineOrTheWholeRateIsWrittenBackwards)
{
    struct Case {
        const char* table;  // nullptr: no file
        QString rate, code;
        bool told;
    };
    const Case cases[] = {
        {"Z\r\nY\r\nX\r\nW\r\nV\r\nU\r\nT\r\nS\r\nR\r\nQ", "306.75", "WZT.SU", false},
        {"0=Z\r\n1=Y\r\n2=X\r\n3=W\r\n4=V\r\n5=U\r\n6=T\r\n7=S\r\n8=R\r\n9=Q\r\n", "306.75", "WZT.SU", false},
        {"0=Z\n1=Y\n2=X\n3=W\n4=V\n5=U\n6=T\n7=S\n8=R\n9=Q", "306.75", "WZT.SU", false},
        {"Z\rY\rX\rW\rV\rU\rT\rS", "306.75", "WZT.SU", false},  // 8 lines are enough without an 8 or a 9
        {"Z\rY\rX\rW\rV\rU\rT\rS", "19.00", "", true},          // no line for the 9: nothing, not "9"
        {"Z\r\rX\rW\rV\rU\rT\rS\rR\rQ", "10", "", true},         // an empty line is no code either
        {"Z\rY\rX\rW\rV\rU\rT\rS\rR\rQ", "", "", false},
        {nullptr, "306.75", "FXC", false},
        {nullptr, "120.50", "XBA", false},
        {nullptr, "7", "G", false},
        {nullptr, "", "", false},
        {nullptr, "12kg", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table ? QString(c.table).replace('\r', "\\r").replace('\n', "\\n") : QString("no file")).toStdString() +
                     " / " + c.rate.toStdString());
        QFile::remove(sd::paths::resources() + "/EncryptPrate.ini");
        if (c.table)
            writeTable(c.table);
        sdtest::MessageRecorder msgs;
        EXPECT_EQ(mdlReports::GetPrateCode(c.rate), c.code);
        EXPECT_EQ(msgs.messages.size(), c.told ? 1u : 0u);
        if (c.told && !msgs.messages.empty()) {
            EXPECT_EQ(msgs.messages[0].icon, sd::MsgIcon::Exclamation);
        }
    }
    QFile::remove(sd::paths::resources() + "/EncryptPrate.ini");
}
