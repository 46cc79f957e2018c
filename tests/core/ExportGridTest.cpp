// The shared spreadsheet writer: where it writes, what it tells, and a title that tries to
// name another folder.
#include "core/reports/ExportGrid.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

TEST(ExportGridTest, TheWorkbookGoesUnderTheDataFolderIsOpenedAndItsPlaceTold)
{
    sdtest::MessageRecorder msgs;
    std::vector<QString> opened;
    sd::DialogSink sink;
    // Only openDocument is filled in. It records the path and answers true, so the run needs no
    // spreadsheet program.
    sink.openDocument = [&](const QString& p) {
        opened.push_back(p);
        return true;
    };
    // The call hands back the sink it replaces. That one goes back in before the first ASSERT,
    // because a failed ASSERT returns at once and would leave a sink whose lambda refers to the
    // dead vector.
    const sd::DialogSink previous = sd::setDialogSink(sink);

    QTableWidget grid(2, 3);
    grid.setHorizontalHeaderLabels({"Ledger", "Amount", "Hidden"});
    grid.setColumnHidden(2, true);
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("O'Brien \u0d35\u0d3e")));
    grid.setItem(0, 1, new QTableWidgetItem("1,200.50"));
    grid.setItem(1, 0, new QTableWidgetItem("TOTAL"));
    const QString path = mdlReports::ExportGridToExcel(&grid, "Statement of ../../etc/passwd", "June");
    sd::setDialogSink(previous);

    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(sd::paths::home() + "/Exports").absoluteFilePath());
    // Dots and slashes in the title each become an underscore: "../../" is six characters, hence
    // six underscores, and the slash before "passwd" gives one more.
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Statement of ______etc_passwd_"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, and those begin with the letters PK.
    EXPECT_EQ(f.read(2), "PK");
    EXPECT_EQ(opened, std::vector<QString>{path});
    EXPECT_TRUE(msgs.saw("The spreadsheet is saved as"));

    // A path that cannot be written is told, not thrown.
    EXPECT_TRUE(mdlReports::ExportGridToExcel(&grid, "x", {}, "/nonexistent-folder/x.xlsx").isEmpty());
    EXPECT_TRUE(msgs.saw("could not be"));
}
