/*
 * Compares a produced text with a stored UTF-8 file, or overwrites that file when SD_UPDATE_GOLDEN
 * is exactly 1, which passes whatever the file held before. Both ways end in an AssertionResult,
 * so a caller's EXPECT_TRUE can print the path and the texts. The row search works on a table
 * directly and shares nothing with them.
 */
#include "Golden.h"

#include "GoldenDir.h"

#include <QDir>
#include <QFile>

namespace reportstest {

QString GoldenPath(const QString& name) { return QStringLiteral(SD_GOLDEN_DIR "/") + name + QStringLiteral(".txt"); }

::testing::AssertionResult MatchesGolden(const QString& name, const QString& text)
{
    const QString path = GoldenPath(name);
    if (qEnvironmentVariableIntValue("SD_UPDATE_GOLDEN") == 1) {
        // QFile creates no folders, so without this the first golden file could not be opened.
        QDir().mkpath(QStringLiteral(SD_GOLDEN_DIR));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        out.write(text.toUtf8());
        return ::testing::AssertionSuccess();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << path.toStdString()
                                             << " (SD_UPDATE_GOLDEN=1 writes it); the text was:\n"
                                             << text.toStdString();
    // Neither open asks for text mode, so a carriage return or a trailing blank counts as a
    // difference.
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == text)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from " << path.toStdString() << "\nexpected:\n"
                                         << expected.toStdString() << "\nactual:\n"
                                         << text.toStdString();
}

int rowOf(const reports::ReportTable& t, int c, const QString& text)
{
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, c) == text)
            return r;
    return -1;
}

}  // namespace reportstest
