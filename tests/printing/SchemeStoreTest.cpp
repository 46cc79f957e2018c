/*
 * Checks how print schemes are composed into one text, cut over three database columns, saved,
 * restored, deleted, exported, imported and read back, for the graphical engine and the text
 * template designer. The tests call the click methods on the engine objects directly. A usual path
 * is that open() loads a scheme, a setting or a tree tag is changed, a save or import stores the
 * composed text, and pieces() reads the columns for comparison. The recorded messages and the
 * dialog sink are shared, so answers and file choices must be in place before the call that asks
 * for them.
 */
#include "PrintFixture.h"

#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "printing/text/PrintDesigner.h"

#include <QFile>
#include <QRandomGenerator>

using namespace printing;
using namespace printtest;

class SchemeStoreTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        AppState.gstrCompanyName = QStringLiteral("Sree Traders");
    }
    // The form type stays "Sales" even when another voucher type is asked for. The false loads
    // what is stored instead of restoring the built-in layout. For a scheme with no row the object
    // is still usable, and CheckScheme can then offer the built-in layout.
    std::unique_ptr<WindowsPrint> open(const QString& scheme, const QString& vchType = QStringLiteral("Sales"))
    {
        auto w = std::make_unique<WindowsPrint>();
        w->setFormType(QStringLiteral("Sales"), scheme, vchType);
        w->loadPrintTemplate(scheme, vchType, false);
        return w;
    }
    // An empty list means that there is no such row, while a stored scheme gives three entries
    // even when the later columns are blank. Joined without a separator, the three are the whole
    // scheme text. The names are bound as parameters, so a quote in a scheme name needs no
    // escaping.
    QStringList pieces(const QString& scheme, const QString& vchType = QStringLiteral("Sales"))
    {
        auto row = db().first("SELECT SettingsStr, SettingsStr1, SettingsStr2 FROM tblPrintScheme WHERE SchemeName = ? "
                              "AND VchType = ?",
                              {scheme, vchType});
        if (!row)
            return {};
        return {row->text("SettingsStr"), row->text("SettingsStr1"), row->text("SettingsStr2")};
    }
};
SD_DB_TEST_SUITE(SchemeStoreTest);

TEST_P(SchemeStoreTest, LongTextsAreCutIntoThreePiecesAndTooLongOnesRefused)
{
    auto w = open("Long");
    struct Case {
        int length;
        // A piece holds at most 4,999 characters, so three hold 14,997. The middle case spills by
        // one: 9,999 is 4,999 + 4,999 + 1.
        int p1, p2, p3;
    } cases[] = {{4999, 4999, 0, 0}, {9999, 4999, 4999, 1}, {14997, 4999, 4999, 4999}};
    for (const Case& c : cases) {
        QString p1, p2, p3;
        EXPECT_TRUE(WindowsPrint::SplitSchemeText(QString(c.length, u'x'), p1, p2, p3));
        EXPECT_EQ(p1.size(), c.p1);
        EXPECT_EQ(p2.size(), c.p2);
        EXPECT_EQ(p3.size(), c.p3);
    }
    // A whole scheme that grows past the columns is refused and nothing is stored.
    const int box = w->trvPrint.indexOf("Footer1");
    // The last field alone has 15,000 characters, three more than the columns hold together, so
    // the save must fail whatever the rest of the scheme adds.
    w->trvPrint.node(box).tag = PrintObjectRecord::compose({"Footer1", "Tahoma", "8", "0", "4", "1", "1", "1", "1", "1",
                                                            QString(15000, u'y')});
    msgs().clear();
    EXPECT_FALSE(w->cmdSave_Click());
    EXPECT_EQ(msgs().last(), "The print settings data is too large to accomadate");
    // A refused save leaves neither a row nor a log line, so the size has to be judged before
    // anything is written.
    EXPECT_TRUE(pieces("Long").isEmpty());
    EXPECT_FALSE(db().first("SELECT Action FROM tblUserLog WHERE Action = 'Print scheme saved'").has_value());

    // A text of 4,999 characters stays whole in the first column and reads back identical.
    w->trvPrint.node(box).tag.clear();
    // The tag was emptied first, so base is the length of everything else in the scheme. Each
    // character put into the tag then adds one, and 4999 - base of them bring the text to exactly
    // one full column.
    const int base = w->ComposeSchemeText().size();
    w->trvPrint.node(box).tag = QString(4999 - base, u'z');
    ASSERT_TRUE(w->cmdSave_Click());
    const QStringList stored = pieces("Long");
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].size(), 4999);
    EXPECT_EQ(stored[1], "");
    EXPECT_EQ(stored[0], w->ComposeSchemeText());
    EXPECT_TRUE(db().first("SELECT Action FROM tblUserLog WHERE Action = 'Print scheme saved'").has_value());
}

TEST_P(SchemeStoreTest, SchemeNameWithAQuoteSavesLoadsAndDeletes)
{
    auto w = open("WHOLESALE -WINDOWS");
    // Answers the question CheckScheme asks about a scheme that is not stored yet. With the
    // built-in layout loaded, the copy saved below has real contents to compare.
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->CheckScheme();
    QStringList added, removed;
    w->schemeAdded = [&](const QString& n) { added << n; };
    w->schemeRemoved = [&](const QString& n) { removed << n; };
    w->settings.txtPaperHeight = "7.5";
    // The blanks around the name must be trimmed before it is stored, announced through
    // schemeAdded and made the current name. Otherwise the lookup of "Anu's bill" below would find
    // nothing.
    w->txtSave = "  Anu's bill ";
    ASSERT_TRUE(w->cmdSaveScheme_Click());
    EXPECT_EQ(added, QStringList{"Anu's bill"});
    EXPECT_EQ(w->MstrSchemeName, "Anu's bill");

    // A second object shares only the database with the first, so equal settings and equal text
    // show that the scheme was really stored and read back.
    auto again = open("Anu's bill");
    EXPECT_FALSE(again->MblnSchemeMissing);
    EXPECT_EQ(again->settings.txtPaperHeight, "7.5");
    EXPECT_EQ(again->ComposeSchemeText(), w->ComposeSchemeText());

    again->txtSave = "Anu's bill";
    msgs().answers.push_back(sd::MsgResult::Yes);
    // CloseWindow tells the caller that the loaded scheme is gone and its window must not stay
    // open. A delete that is refused gives None, as for the built-in scheme below.
    EXPECT_EQ(again->cmdSchemeDelete_Click(), AfterAction::CloseWindow);
    EXPECT_TRUE(pieces("Anu's bill").isEmpty());

    // A built-in scheme stays, and the user is told.
    again->txtSave = "WHOLESALE -WINDOWS";
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_EQ(again->cmdSchemeDelete_Click(), AfterAction::None);
    EXPECT_EQ(msgs().last(), "A built-in print scheme cannot be deleted.");
    EXPECT_FALSE(pieces("WHOLESALE -WINDOWS").isEmpty());
}

// The text templates and the graphical schemes share one store; each keeps its own kind of row,
// its log lines and what a delete with an empty name box does.
TEST_P(SchemeStoreTest, TextAndGraphicalStoresKeepTheirRowKindLogLinesAndDelete)
{
    PrintDesigner text;
    ASSERT_TRUE(text.setFormType("Sales", "WHOLESALE -FAST", "Sales"));
    auto graphical = open("WHOLESALE -WINDOWS");
    // Both kinds run through the same steps by way of their common base, PrintSchemeStore. The
    // table holds where they differ: the log wording, the BlnDoS mark of the row (1 for text, 0
    // for graphical), the default button of the delete question (none is set for the graphical
    // one) and the effect of an empty name box.
    const struct {
        PrintSchemeStore* store;
        std::function<bool()> saveAs;
        const char* savedAs;  // the log line of a save as
        const char* noun;
        int blnDoS;
        std::optional<sd::MsgResult> enterAnswers;  // the delete question's default button
        bool blankDeletesLoaded;
    } cases[] = {{&text, [&] { return text.cmdSaveScheme_Click(); }, "Text print template saved as",
                  "Text print template", 1, sd::MsgResult::No, true},
                 {graphical.get(), [&] { return graphical->cmdSaveScheme_Click(); }, "Print scheme saved", "Print scheme",
                  0, std::nullopt, false}};
    // Looks for the exact action text in the whole log, which is not emptied between the two
    // kinds. The different nouns keep a line of the first kind from passing for one of the second.
    auto logged = [&](const QString& action) {
        return db().first("SELECT Action FROM tblUserLog WHERE Action = ?", {action}).has_value();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noun);
        PrintSchemeStore& s = *c.store;
        // Saving as "Copy" also makes it the loaded scheme. The delete with an empty box further
        // down depends on that, since for the text kind it removes whatever is loaded.
        s.txtSave = "Copy";
        ASSERT_TRUE(c.saveAs());
        EXPECT_EQ(s.MstrSchemeName, "Copy");
        auto row = db().first("SELECT BlnDoS, BlnDefault FROM tblPrintScheme WHERE SchemeName = 'Copy' AND "
                              "VchType = 'Sales'");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->integer("BlnDoS"), c.blnDoS);
        EXPECT_EQ(row->integer("BlnDefault"), 0);
        EXPECT_TRUE(logged(c.savedAs));

        // Stands in for an accepted password, so the restore goes on without opening a prompt. The
        // queued Yes answers the question the restore asks.
        s.passwordPrompt = [] { return true; };
        msgs().answers = {sd::MsgResult::Yes};
        ASSERT_TRUE(s.cmdRestore_Click(true));
        EXPECT_TRUE(logged(QString::fromLatin1(c.noun) + " restored"));

        s.txtSave.clear();
        // The old messages must go first, so that front() below is the delete question and not one
        // left from the restore.
        msgs().clear();
        msgs().answers = {sd::MsgResult::Yes};
        const AfterAction after = s.cmdSchemeDelete_Click();
        ASSERT_FALSE(msgs().messages.empty());
        EXPECT_EQ(msgs().messages.front().defaultButton, c.enterAnswers);
        EXPECT_EQ(after, c.blankDeletesLoaded ? AfterAction::CloseWindow : AfterAction::None);
        EXPECT_EQ(logged(QString::fromLatin1(c.noun) + " deleted"), c.blankDeletesLoaded);
        // The graphical kind refused the empty name and still holds "Copy", so it is deleted by
        // name here. Either way the row is gone at the end of the round, and the next kind can
        // save under the same name.
        if (!c.blankDeletesLoaded) {
            EXPECT_EQ(msgs().last(), "There is no print scheme of this name to delete.");
            s.txtSave = "Copy";
            msgs().answers = {sd::MsgResult::Yes};
            EXPECT_EQ(s.cmdSchemeDelete_Click(), AfterAction::CloseWindow);
        }
        EXPECT_FALSE(db().first("SELECT SchemeName FROM tblPrintScheme WHERE SchemeName = 'Copy'").has_value());
    }
}

TEST_P(SchemeStoreTest, BuiltInLayoutsFollowVoucherTypeAndSchemeName)
{
    WindowsPrint w;
    w.setFormType("Sales", "x", "Sales");
    struct Case {
        const char* type;
        const char* scheme;
        const char* mark;  // a caption only that layout has
    } cases[] = {{"Sales", "my Default", "\xc2\xa3Purchase"},  // replaced below
                 {"Petty Sales", "WHOLESALE -WINDOWS", "Authorised Signatory"},
                 {"Purchase Return", "x", "TO, M/S  "},
                 {"Local Purchase", "x", "InvNo      :   "},
                 {"POS Billing", "x", "***Thank U Visit Again***"},
                 {"Receipt Cheque", "x", "CheQ_Amount"},
                 {"DebitNote", "x", "VchNo : "},
                 {"Service Receipt", "x", "VchDate"}};
    for (const Case& c : cases) {
        const QString text = w.FillTemplateStrValue(c.type, c.scheme);
        // The Sales row is not checked by its mark. Its layout must hold the word Sales as a
        // complete field, with a separator on both sides, and not merely somewhere in the text.
        if (QLatin1String(c.type) == QLatin1String("Sales"))
            EXPECT_TRUE(text.contains(QStringLiteral("\u00a3Sales\u00a3"))) << c.type;
        else
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.mark))) << c.type;
    }
    // A voucher type without a built-in layout gives an empty text, not the layout of some other
    // type.
    EXPECT_EQ(w.FillTemplateStrValue("Quotation", "x"), "");

    // The layout's own settings win over the boxes the choice sets.
    auto s = open("WHOLESALE -WINDOWS");
    msgs().answers.push_back(sd::MsgResult::Yes);
    s->CheckScheme();
    EXPECT_EQ(s->settings.txtPaperHeight, "5.65");
    EXPECT_EQ(s->settings.txtNoOfLines, "8");
    // With "Variable Items Line" ticked a retail restore gives the roll layout.
    auto roll = open("RETAIL -WINDOWS");
    // The tick must be set before the load, because the restore reads it when it chooses between
    // the retail layouts.
    roll->settings.chkVariable = true;
    roll->loadPrintTemplate("RETAIL -WINDOWS", "Sales", true);
    EXPECT_EQ(roll->settings.txtPaperWidth, "3");
    EXPECT_EQ(roll->settings.txtNoOfLines, "25");
}

TEST_P(SchemeStoreTest, ExportThenImportGivesTheSameRecords)
{
    auto w = open("WHOLESALE -WINDOWS");
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->CheckScheme();
    const QString before = w->ComposeSchemeText();
    const QString file = QDir(sd::paths::resources()).filePath("wholesale.rtf");
    sd::DialogSink sink;
    // Both choosers return the same path, so the import further down reads exactly the file that
    // the export wrote.
    sink.chooseSaveFile = [&](const QString&) { return std::optional<QString>(file); };
    sink.chooseOpenFile = [&](const QString&) { return std::optional<QString>(file); };
    // The sink serves the whole process and its functions refer to local variables of this test,
    // so the old one is kept and put back at the end.
    const sd::DialogSink old = sd::setDialogSink(sink);
    ASSERT_TRUE(w->cmdExport_Click());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    EXPECT_TRUE(bytes.contains('\xA3'));  // each separator one byte
    EXPECT_FALSE(bytes.contains("\xC2\xA3"));

    // The target has another scheme name and another voucher type, so what it holds after the
    // import can only have come from the file. The import also stores the scheme at once: the row
    // is read below without a save in between.
    auto other = open("Copy", "Petty Sales");
    ASSERT_TRUE(other->cmdImport_Click());
    EXPECT_EQ(other->ComposeSchemeText(), before);
    EXPECT_EQ(pieces("Copy", "Petty Sales").join(QString()), before);

    // A file that holds no scheme changes nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("hello");
    f.close();
    msgs().clear();
    EXPECT_FALSE(other->cmdImport_Click());
    EXPECT_TRUE(msgs().last().startsWith("The action was cancelled"));
    EXPECT_EQ(pieces("Copy", "Petty Sales").join(QString()), before);
    sd::setDialogSink(old);
}

// Both imports take only a whole export of their own kind; anything else is named with what is
// wrong and leaves the scheme as it was (stored, and in the window).
TEST_P(SchemeStoreTest, ImportsRefuseCutBinaryEmptyAndForeignFilesAndKeepTheScheme)
{
    const QDir folder(sd::paths::resources());
    // Both choosers return this variable, so setting it before a click decides which file an
    // export writes or an import reads.
    QString chosen;
    sd::DialogSink sink;
    sink.chooseSaveFile = [&](const QString&) { return std::optional<QString>(chosen); };
    sink.chooseOpenFile = [&](const QString&) { return std::optional<QString>(chosen); };
    const sd::DialogSink old = sd::setDialogSink(sink);
    auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    auto graphical = open("WHOLESALE -WINDOWS");
    msgs().answers.push_back(sd::MsgResult::Yes);
    graphical->CheckScheme();
    chosen = folder.filePath("graphical.rtf");
    ASSERT_TRUE(graphical->cmdExport_Click());
    const QByteArray g = bytesOf(chosen);
    auto text = std::make_unique<PrintDesigner>();
    text->setFormType("Sales", "WHOLESALE -FAST", "Sales");
    text->settings.txtLeft = "4";
    chosen = folder.filePath("text.txt");
    ASSERT_TRUE(text->cmdExport_Click());
    const QByteArray t = bytesOf(chosen);
    // The files must be long enough for the cuts below to mean something: above 1,000 bytes, even
    // the 0.99 cut drops more than ten bytes.
    ASSERT_GT(g.size(), 1000);
    ASSERT_GT(t.size(), 1000);
    const QString storedGraphical = pieces("WHOLESALE -WINDOWS").join(QString());
    const QString storedText = pieces("WHOLESALE -FAST").join(QString());
    // These two values are changed in the objects only, after the stored texts were noted. A
    // refused import that cleared the window or reloaded the scheme from the database would lose
    // them.
    graphical->settings.txtPaperWidth = "5";  // what the window shows stays too
    text->txtDesign = "Edited in the window";

    // With 20,000 bytes it is longer than the 14,997 characters a scheme can have. The fixed seed
    // gives the same bytes on each run, so a failure can be repeated.
    QByteArray noise(20000, 0);  // a random binary larger than any scheme
    QRandomGenerator random(7);
    for (char& c : noise)
        c = char(random.bounded(256));
    // The conversion drops the fraction, so half of 1,001 bytes is 500.
    auto cut = [](const QByteArray& b, double share) { return b.left(qsizetype(b.size() * share)); };
    const QString gCut = "graphical.rtf is not a whole graphical print scheme: it ends before its last settings (the file "
                         "was cut short).";
    const QString tCut = "text.txt is not a whole text print template: it ends before its last settings (the file was "
                         "cut short).";
    struct Case {
        // Chooses the importer, not the kind of file. The rows that give one kind's export to the
        // other importer expect a message naming the kind that was found.
        bool textMode;
        const char* file;
        QByteArray bytes;  // a folder of that name when null
        QString problem;
    } cases[] = {
        {false, "graphical.rtf", cut(g, 0.1), gCut},
        {false, "graphical.rtf", cut(g, 0.5), gCut},
        {false, "graphical.rtf", cut(g, 0.9), gCut},
        {false, "graphical.rtf", cut(g, 0.99), gCut},
        {false, "graphical.rtf", g.left(g.size() - 1), gCut},
        {false, "graphical.rtf", noise, "graphical.rtf holds binary data, not a graphical print scheme."},
        {false, "graphical.rtf", g.left(g.size() / 2) + '\0' + g.mid(g.size() / 2),
         "graphical.rtf holds binary data, not a graphical print scheme."},
        {false, "graphical.rtf", "", "graphical.rtf is empty."},
        {false, "graphical.rtf", "\r\n  ", "graphical.rtf is empty."},
        {false, "graphical.rtf", QByteArray(), "graphical.rtf cannot be read: it is a folder."},
        {false, "text.txt", t, "text.txt is a text print template, not a graphical print scheme."},
        {false, "notes.rtf", "Dear customer,\r\nthank you.", "notes.rtf holds no graphical print scheme."},
        {true, "text.txt", cut(t, 0.1), tCut},
        {true, "text.txt", cut(t, 0.5), tCut},
        {true, "text.txt", cut(t, 0.9), tCut},
        {true, "text.txt", cut(t, 0.99), tCut},
        {true, "text.txt", t.left(t.size() - 1), tCut},
        {true, "text.txt", noise, "text.txt holds binary data, not a text print template."},
        {true, "text.txt", "", "text.txt is empty."},
        {true, "text.txt", QByteArray(), "text.txt cannot be read: it is a folder."},
        {true, "graphical.rtf", g, "graphical.rtf is a graphical print scheme, not a text print template."},
        {true, "notes.txt", "Left=99", "notes.txt holds no text print template."},
    };
    for (const Case& c : cases) {
        chosen = folder.filePath(QString::fromLatin1(c.file));
        // An earlier row may have left a file or a folder under the same name. QFile::remove deals
        // with the one and removeRecursively with the other, so each row starts with the name
        // free.
        QFile::remove(chosen);
        QDir(chosen).removeRecursively();
        // Null and empty differ here: a default QByteArray is null and asks for a folder, while ""
        // is empty but not null and writes a file of zero bytes.
        if (c.bytes.isNull()) {
            folder.mkpath(chosen);
        } else {
            // The file object lives only in this block. Its destructor flushes and closes the file
            // before the import opens it.
            QFile f(chosen);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        msgs().clear();
        // Many rows use the same file name, so the byte count is added to tell them apart in a
        // failure.
        const std::string what = std::string(c.file) + " of " + std::to_string(c.bytes.size()) + " bytes";
        if (c.textMode) {
            EXPECT_FALSE(text->cmdImport_Click()) << what;
            EXPECT_EQ(msgs().last().toStdString(), ("Action Aborted: " + c.problem).toStdString()) << what;
        } else {
            EXPECT_FALSE(graphical->cmdImport_Click()) << what;
            EXPECT_EQ(msgs().last().toStdString(), ("The action was cancelled: " + c.problem).toStdString()) << what;
        }
        // After each row both stored schemes and both windows are compared, whichever importer
        // ran, so an import that touched the other kind's scheme would show too.
        EXPECT_EQ(pieces("WHOLESALE -WINDOWS").join(QString()).toStdString(), storedGraphical.toStdString()) << what;
        EXPECT_EQ(pieces("WHOLESALE -FAST").join(QString()).toStdString(), storedText.toStdString()) << what;
        EXPECT_EQ(graphical->settings.txtPaperWidth.toStdString(), "5") << what;
        EXPECT_EQ(text->txtDesign.toStdString(), "Edited in the window") << what;
    }
    QDir(folder.filePath("graphical.rtf")).removeRecursively();
    QDir(folder.filePath("text.txt")).removeRecursively();
    sd::setDialogSink(old);
}

TEST_P(SchemeStoreTest, DamagedTextsAreToldAndNotLoadedInPart)
{
    // A hand-cut text, an unknown key and a settings item without its closing mark.
    const QString text = QStringLiteral("CompanyName\u00a3Tahoma\u00a310\u00a30\u00a34\u00a31\u00a31\u00a34\u00a3.5\u00a31\u00a3Hi\u00a3\u00dc"
                                        "NoSuchKey\u00a3x\u00a3\u00dcInvNo\u00a3Tah\u00dc\u00c4height=7\u00aaWIDTH=9");
    // The row is written directly, with the whole text in the first column, because a save would
    // compose a well-formed text and could not produce this damage.
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnDefault, SettingsStr, SettingsStr1, "
              "SettingsStr2) VALUES ('Cut', 'Sales', 0, 0, ?, '', '')",
              {text});
    auto w = open("Cut");
    EXPECT_FALSE(w->MblnSchemeMissing);
    // The entry "NoSuchKey£x£" has two fields, each closed by its separator, and the message gives
    // the key and that count.
    EXPECT_TRUE(msgs().last().contains("\"NoSuchKey\" has 2 fields")) << msgs().last().toStdString();
    // The CompanyName entry has eleven fields, as many as the Footer1 record composed in the first
    // test. It still stays unticked, because one bad entry refuses the whole text.
    EXPECT_FALSE(w->trvPrint.node(w->trvPrint.indexOf("CompanyName")).checked) << "nothing of it is loaded";
    EXPECT_NE(w->settings.txtPaperHeight, "7");
    FillBill(1);
    w->MblnPreview = true;
    w->cmdApply_Click();  // renders without a crash
    EXPECT_EQ(w->pageCount(), 1);
}

TEST_P(SchemeStoreTest, WideningAColumnMovesTheColumnsAfterItAndItsTotal)
{
    auto w = open("WHOLESALE -WINDOWS");
    w->loadPrintTemplate("WHOLESALE -WINDOWS", "Sales", true);
    ASSERT_FALSE(w->msgResize.isEmpty());
    // Returns a reference, so a width set through it changes the grid row inside msgResize. An
    // unknown key throws, as there is no row to refer to.
    auto column = [&](const QString& key) -> ResizeColumn& {
        for (ResizeColumn& c : w->msgResize)
            if (PrintObjectRecord(c.tag).text(fKey) == key)
                return c;
        throw std::runtime_error("no column");
    };
    EXPECT_EQ(column("Qty").width, 450);
    w->chkResize = true;
    // Grid widths are thousandths of an inch: 950 becomes 0.95 in the record, up from 450, which
    // is 0.45.
    column("Qty").width = 950;
    w->ApplyColumnResize();
    // Reads the node's tag afresh at each call, so the values checked are those ApplyColumnResize
    // wrote, not a copy taken before it.
    auto rec = [&](const char* key) { return PrintObjectRecord(w->trvPrint.node(w->trvPrint.indexOf(key)).tag); };
    EXPECT_DOUBLE_EQ(rec("Qty").num(fWidth), 0.95);
    EXPECT_DOUBLE_EQ(rec("QtyTotal").num(fLeft), rec("Qty").num(fLeft));
    EXPECT_DOUBLE_EQ(rec("QtyTotal").num(fWidth), 0.95);
    // Columns follow one another in tree order from 0.2 inch.
    EXPECT_DOUBLE_EQ(rec("SlNo").num(fLeft), 0.2);
    // The next column starts where Qty ends. The sum of two doubles need not be exact, hence the
    // small tolerance.
    EXPECT_NEAR(rec("Qty").num(fLeft) + 0.95, rec("GrossVal").num(fLeft), 1e-9);
    EXPECT_EQ(rec("Qty").fieldCount(), 15);  // written without the back colour
}
