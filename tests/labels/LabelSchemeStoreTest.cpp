// The label scheme as it is kept: the company's file, the seed and default files, export and
// import, and the names "Sa&ve as" reserves. What is checked is what the user relies on: the
// bytes of the files, the scheme the window holds after a load, the rows and the messages.
#include "LabelFixture.h"

#include "core/AppState.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "support/TestEnv.h"

using namespace labels;
using namespace labeltest;
using printing::PrintObjectRecord;

// Drives LabelSchemeStore without a window, through the members its buttons and boxes would use.
// Most tests start from opened(), change the settings, the property boxes or the file on disk,
// then compare the file's bytes with what the store holds or with what a second store reads back.
// The database name in gstrDatabaseName decides whose scheme file is used, so changing it in
// mid-test switches company. Questions are answered from a queue in msgs(), so an answer has to be
// pushed before the call that asks.
class LabelSchemeStoreTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // The company name is global state, so it is set for every test rather than left as an
        // earlier one had it.
        AppState.gstrCompanyName = QStringLiteral("Sree Traders");
    }
    void TearDown() override
    {
        // The sinks the tests install capture local variables by reference. They are dropped here
        // because those variables are gone once the test body has ended.
        sd::setDialogSink({});
        sdtest::DbTest::TearDown();
    }
    // The scheme opened as the label printing windows open it, the built-in one written first.
    std::unique_ptr<LabelSchemeStore> opened(const QString& printFile = QStringLiteral("Label-Printing"))
    {
        auto s = std::make_unique<LabelSchemeStore>();
        EXPECT_TRUE(s->loadPrintTemplate(printFile, false));
        // A load without a company file still returns true and only raises this flag. CheckScheme
        // is what asks and writes, so the Yes must be queued first.
        if (s->MblnSchemeMissing) {
            msgs().answers.push_back(sd::MsgResult::Yes);
            s->CheckScheme();
        }
        // The question just answered is removed, so a test that expects no messages sees only
        // those it caused itself.
        msgs().clear();
        return s;
    }
    // Nodes count from 1, and indexOf gives 0 for a key the tree does not have, so this is for
    // keys of the tree only.
    QString tag(LabelSchemeStore& s, const char* key) { return s.trvPrint.node(s.trvPrint.indexOf(key)).tag; }
    int rows(const QString& name)
    {
        // The name is bound as a parameter, which is what lets "Ann's" be counted without escaping
        // its apostrophe.
        return db().first("SELECT COUNT(*) AS n FROM tblPrintScheme WHERE SchemeName = ? AND VchType = 'Printing' "
                          "AND BlnDoS = 0 AND BlnDefault = 0",
                          {name})
            ->integer("n");
    }
};
SD_DB_TEST_SUITE(LabelSchemeStoreTest);

TEST_P(LabelSchemeStoreTest, ANewCompanyIsAskedAndOnlyYesWritesTheDefaultAndItsFile)
{
    LabelSchemeStore s;
    ASSERT_TRUE(s.loadPrintTemplate("Label-Printing", false));
    EXPECT_TRUE(s.MblnSchemeMissing);
    EXPECT_EQ(s.caption, "Label-Printing");
    // The print file name is divided into scheme name and kind at a hyphen. With "A-B-Printing",
    // further down, it is seen to be the last one.
    EXPECT_EQ(s.MstrSchemeName, "Label");
    EXPECT_EQ(s.MstrSchemeKind, "Printing");

    // After a No the flag has to stay up, since the same store is asked again below and must then
    // accept the Yes.
    msgs().answers.push_back(sd::MsgResult::No);
    s.CheckScheme();
    EXPECT_EQ(msgs().last(), "This will clear all current schemes and default scheme will be loaded");
    // Declined, nothing is written: an empty scheme over the company file would print empty labels.
    EXPECT_FALSE(QFile::exists(CompanyFile()));
    EXPECT_FALSE(QFile::exists(DefaultSchemeFile()));

    msgs().answers.push_back(sd::MsgResult::Yes);
    s.CheckScheme();
    EXPECT_FALSE(s.MblnSchemeMissing);
    EXPECT_EQ(BytesOf(DefaultSchemeFile()), Latin(BuiltInSchemeText()));
    const QByteArray written = BytesOf(CompanyFile());
    // Everything before C4 is the object part, and each object is closed by DC, so 18 objects
    // split into 19 segments with an empty one at the end. Seven objects have a record here; the
    // other eleven leave their segment empty, which is why the loop below skips empty ones and
    // finds seven keys.
    const QList<QByteArray> segments = written.left(written.indexOf('\xC4')).split('\xDC');
    ASSERT_EQ(segments.size(), 19) << "18 objects, each closed";
    QStringList keys;
    for (const QByteArray& seg : segments)
        if (!seg.isEmpty())
            keys << QString::fromLatin1(seg.left(seg.indexOf('\xA3')));
    EXPECT_EQ(keys, QStringList({"Header", "CompanyName", "ItemName", "ItemCode", "Rate", "BatchCode", "BarCode"}));
    // In a C++ literal \x takes every hex digit that follows. A setting name beginning with A to F
    // would be swallowed into the escape, and the literal would have to be split in two there.
    EXPECT_TRUE(written.contains("\xC4LINETHICKNESS=0\xAA")) << written.toStdString();
    EXPECT_TRUE(written.contains("\xAAheight=11.6\xAAWIDTH=8.25\xAANoOfItems=14\xAA"));
    EXPECT_TRUE(written.endsWith("\xAAITEMHEIGHT=.75\xAASYMBOLOGY=-1\xAA"));
    // Ticked as the built-in scheme has them; the heading entry never is.
    EXPECT_TRUE(s.trvPrint.node(s.trvPrint.indexOf("BarCode")).checked);
    // ItemCode has a record in the list above and is still not ticked: having a record and being
    // shown are separate things.
    EXPECT_FALSE(s.trvPrint.node(s.trvPrint.indexOf("ItemCode")).checked);
    EXPECT_FALSE(s.trvPrint.node(s.trvPrint.indexOf("Header")).checked);
    EXPECT_EQ(s.props.txtCaption, "") << "CompanyName is selected and in the boxes";
}

TEST_P(LabelSchemeStoreTest, ASeedGivesEachNewCompanyItsFirstSchemeAndCompaniesKeepTheirFiles)
{
    // With an empty company name the path is that of the seed, whose file name starts with the
    // underscore.
    const QString seed = *SchemeFilePath(QString(), "Label-Printing");
    EXPECT_TRUE(seed.endsWith("Resources/PrintSch/_Label-Printing.txt"));
    // The caption is changed so that the seed can be told from the built-in scheme. With equal
    // texts the test could not show which of the two the company received.
    WriteBytes(seed, Latin(BuiltInSchemeText()).replace("Rs : ", "MRP "));
    auto first = opened();
    EXPECT_EQ(PrintObjectRecord(tag(*first, "Rate")).text(printing::fCaption), "MRP ");
    EXPECT_EQ(BytesOf(CompanyFile()), BytesOf(seed));

    first->settings.txtPaperWidth = QStringLiteral("7");
    ASSERT_TRUE(first->cmdSave_Click());
    // From here on the store works for another company. CompanyFile() goes on naming the first
    // company's file, which is why the second one's path is spelled out below.
    gstrDatabaseName = QStringLiteral("OTHERCO");
    auto second = opened();
    EXPECT_EQ(second->settings.txtPaperWidth, "8.25") << "the second company starts from the seed";
    // The closing AA is part of the search, so a width such as 7.5 would not pass for 7.
    EXPECT_TRUE(BytesOf(CompanyFile()).contains("WIDTH=7\xAA"));
    EXPECT_TRUE(QFile::exists(*SchemeFilePath("OTHERCO", "Label-Printing")));
}

TEST_P(LabelSchemeStoreTest, SavedAndReadAgainTheSchemeIsTheSameInItsOwnBytes)
{
    auto s = opened();
    // The number boxes do not all write alike: this one comes out as 0.2, while the item height
    // below keeps its .75 without a leading zero.
    s->settings.txtLineThickNess = QStringLiteral("0.20");
    s->settings.txtItemTop = QStringLiteral(".75");
    s->settings.txtLeftMargin = QStringLiteral("abc");
    s->settings.txtLogoPath = QStringLiteral("C:\\Logos\\shop.bmp");
    s->settings.cboSymbology = 9;
    s->settings.chkLandScape = true;
    // SaveInTreTag files the property boxes under the selected entry. After a load that is
    // CompanyName, so without this line the caption would land in the wrong record.
    s->trvPrint.selected = s->trvPrint.indexOf("ItemName");
    s->props.txtCaption = QString::fromUtf8("Caf\u00e9 \u20b9");  // the rupee sign is no letter of the code page
    s->SaveInTreTag();
    ASSERT_TRUE(s->cmdSave_Click());
    EXPECT_FALSE(s->cmdSaveEnabled);
    const QByteArray bytes = BytesOf(CompanyFile());
    EXPECT_TRUE(bytes.contains("LINETHICKNESS=0.2\xAA"));
    EXPECT_TRUE(bytes.contains("ITEMHEIGHT=.75\xAA")) << "written as typed";
    EXPECT_TRUE(bytes.contains("WINPRINTPAPERLEFTMARGIN=0\xAA")) << "a box without a number writes 0";
    EXPECT_TRUE(bytes.contains("WINPRINTLOGOPATH=C:\\Logos\\shop.bmp\xAA"));
    EXPECT_TRUE(bytes.contains("Caf\xE9 ?\xA3")) << "one byte a character; what the code page lacks is a ?";
    EXPECT_TRUE(bytes.contains("\xDC\xC4LINETHICKNESS=")) << "the objects end with C4";

    LabelSchemeStore again;
    ASSERT_TRUE(again.loadPrintTemplate("Label-Printing", false));
    // The loop runs from 1 up to and including count(), as the nodes are numbered from 1.
    for (int i = 1; i <= s->trvPrint.count(); ++i) {
        const printing::TreeNode& n = again.trvPrint.node(i);
        // The rupee sign became a ? when the file was written, so it is replaced on the expected
        // side too. Anything else that differs is a real loss.
        EXPECT_EQ(n.tag, QString(s->trvPrint.node(i).tag).replace(u'\u20b9', u'?'))
            << n.key.toStdString();
        EXPECT_EQ(n.checked, s->trvPrint.node(i).checked) << n.key.toStdString();
    }
    EXPECT_EQ(again.settings.txtItemTop, ".75");
    EXPECT_EQ(again.settings.txtLineThickNess, "0.2");
    EXPECT_EQ(again.settings.cboSymbology, 9);
    EXPECT_TRUE(again.settings.chkLandScape);
    // Reading and composing are each other's inverse for a file the store wrote: a load followed
    // by a save must not alter a byte.
    EXPECT_EQ(again.ComposeSchemeText().toLatin1(), bytes);
}

TEST_P(LabelSchemeStoreTest, ObjectsOnlyTextsStrayRecordsAndStrangeSettingsLoadWhatTheyCan)
{
    auto s = opened();
    // This value is neither saved nor the built-in 8.25, so finding it after the load proves that
    // the boxes were left alone.
    s->settings.txtPaperWidth = QStringLiteral("7.5");
    // Eleven fields, ending with the caption, are enough for a record to load, though the store's
    // own records carry more.
    const QString item = Record({"ItemName", "Arial", "9", "0", "1", "0.3", "0.2", "1", "0.25", "1", "Item: "});
    // After the good record come the strays: a key the tree does not have, a segment without
    // fields, an empty segment and a record with a blank key. Each is passed over without a
    // message. The text has no C4 at all, so it has no settings part.
    const QString text = item + u'\xDC' + Record({"Border", "Arial", "9", "0", "4", "0", "0", "1", "1", "1", ""}) +
                         u'\xDC' + QStringLiteral("no fields") + u'\xDC' + u'\xDC' +
                         Record({" ", "Arial", "9", "0", "4", "0", "0", "1", "1", "1", ""}) + u'\xDC';
    WriteBytes(CompanyFile(), Latin(text));
    ASSERT_TRUE(s->loadPrintTemplate("Label-Printing", false));
    EXPECT_EQ(tag(*s, "ItemName"), item);
    EXPECT_TRUE(s->trvPrint.node(s->trvPrint.indexOf("ItemName")).checked);
    // CompanyName had a record from the first load. An object the new text does not mention is
    // emptied, not left as it was.
    EXPECT_TRUE(tag(*s, "CompanyName").isEmpty());
    EXPECT_EQ(s->trvPrint.indexOf("Border"), 0);
    EXPECT_EQ(s->settings.txtPaperWidth, "7.5") << "a text without its settings leaves the boxes";
    EXPECT_TRUE(msgs().messages.empty());

    // A setting this version does not know is told with its value; the rest still loads.
    WriteBytes(CompanyFile(), Latin(QString(BuiltInSchemeText()).replace("WIDTH=8.25", "WIDTH=6") +
                                    QStringLiteral("COLOUR=red\xAA")));
    ASSERT_TRUE(s->loadPrintTemplate("Label-Printing", false));
    EXPECT_EQ(s->settings.txtPaperWidth, "6");
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().contains("COLOUR=red"));
}

namespace {
// The built-in scheme with its first "from" (the ItemName record's, for the caption cases) as "to".
void spoilt(const char16_t* from, const char16_t* to)
{
    QString text = BuiltInSchemeText();
    // The search starts at ItemName because a record before it may hold the same run of fields.
    // The settings come after all the objects, so the logo path is found from there as well.
    const qsizetype at = text.indexOf(QString::fromUtf16(from), text.indexOf(QStringLiteral("ItemName")));
    // ASSERT leaves only this helper. The test is marked as failed and goes on, but no unspoilt
    // file is written as if it were a spoilt one.
    ASSERT_GE(at, 0);
    text.replace(at, QString::fromUtf16(from).size(), QString::fromUtf16(to));
    WriteBytes(CompanyFile("A-B-Printing"), Latin(text));
}
}  // namespace

TEST_P(LabelSchemeStoreTest, AnUnreadableSchemeIsRefusedNamingItAndTheWindowKeepsWhatItShowed)
{
    auto s = opened("A-B-Printing");
    EXPECT_EQ(s->MstrSchemeName, "A-B");
    EXPECT_EQ(s->MstrSchemeKind, "Printing");
    // The text composed from the window's state is the yardstick: after each refused load it must
    // be the same, so a load may change nothing before the whole file has been found good.
    const QString before = s->ComposeSchemeText();
    // Each case puts a damaged file in place and gives a part of the message it must cause. The
    // capital A with two dots is the byte C4 and the U with two dots is DC. A raw C4 in the
    // ItemName caption ends the object part there, after the tenth closed field, hence "10
    // fields". A raw DC ends the record at the same spot, and one more C4 in the logo path makes a
    // third part of the file.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* told;
    } cases[] = {
        {"a setting without =",
         [] { WriteBytes(CompanyFile("A-B-Printing"), Latin(BuiltInSchemeText()).replace("NoOfItems=14", "NoOfItems14")); },
         "\"NoOfItems14\" has no \"=\""},
        // What an earlier version wrote for a typed separator: each cut the scheme in its own way.
        {"a caption holding the section mark",
         [] { spoilt(u"\u00A30.25\u00A31\u00A3\u00A314", u"\u00A30.25\u00A31\u00A3\u00C4rztemuster\u00A314"); },
         "\"ItemName\" has 10 fields"},
        {"a caption holding the object mark",
         [] { spoilt(u"\u00A30.25\u00A31\u00A3\u00A314", u"\u00A30.25\u00A31\u00A3\u00DCbergr\u00F6\u00DFe\u00A314"); },
         "fields, not 11"},
        {"a logo path holding the section mark",
         [] { spoilt(u"WINPRINTLOGOPATH=", u"WINPRINTLOGOPATH=Graphics/\u00C4rzte/logo.bmp"); },
         "a part too many"},
        {"settings cut short",
         [] { WriteBytes(CompanyFile("A-B-Printing"), Latin(BuiltInSchemeText()).chopped(30)); },
         "is cut short"},
        {"a folder in the file's place",
         [] {
             // A folder cannot be made while a file of that name stands there. The folder then
             // stays, so this case has to be the last: the others write a file to the same path.
             QFile::remove(CompanyFile("A-B-Printing"));
             QDir().mkpath(CompanyFile("A-B-Printing"));
         },
         "it is a folder"},
    };
    for (const Case& c : cases) {
        c.spoil();
        // Cleared each time, so that last() is the message of this load and not of the case
        // before.
        msgs().clear();
        EXPECT_FALSE(s->loadPrintTemplate("A-B-Printing", false)) << c.what;
        EXPECT_TRUE(msgs().last().contains(c.told)) << msgs().last().toStdString();
        EXPECT_TRUE(msgs().last().contains("A-B-Printing")) << c.what;
        EXPECT_EQ(s->ComposeSchemeText(), before) << c.what;
    }
    // Names that would leave the scheme folder name no file at all.
    for (const char* name : {"../x-Printing", "a\\b-Printing", "a/b-Printing"}) {
        // The backslash is refused just as the slash is, whatever the system the tests run on
        // takes for a separator.
        msgs().clear();
        EXPECT_FALSE(s->loadPrintTemplate(name, false)) << name;
        EXPECT_TRUE(msgs().saw("may not hold")) << name;
    }
    // The company name becomes part of the path too, so it is held to the rules even when the
    // print file name is a good one. After all these refusals the store still names the scheme it
    // had open.
    gstrDatabaseName = QStringLiteral("..");
    EXPECT_FALSE(s->loadPrintTemplate("Label-Printing", false));
    EXPECT_EQ(s->MstrPrintFileName, "A-B-Printing");
}

TEST_P(LabelSchemeStoreTest, RestoreWritesNothingUntilSaveAndExportWritesWhatSaveDoes)
{
    auto s = opened();
    s->settings.txtPaperWidth = QStringLiteral("6");
    ASSERT_TRUE(s->cmdSave_Click());
    const QByteArray saved = BytesOf(CompanyFile());
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_TRUE(s->cmdRestore_Click(false));
    // The company file holds 6 by now, so 8.25 can only have come from the default scheme. The
    // file is compared just below to show that Restore changed the window alone.
    EXPECT_EQ(s->settings.txtPaperWidth, "8.25");
    EXPECT_EQ(s->settings.txtPaperHeight, "11.6");
    EXPECT_FALSE(s->cmdRestoreEnabled);
    EXPECT_EQ(BytesOf(CompanyFile()), saved);

    QString chosen = QDir(sd::paths::resources()).filePath("moved.rtf");
    QString offered;
    sd::DialogSink sink;
    sink.chooseSaveFile = [&](const QString& start) {
        offered = start;
        // An empty choice stands for a cancelled dialog, which the sink reports as no value.
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    };
    sink.chooseOpenFile = sink.chooseSaveFile;
    sd::setDialogSink(sink);
    // The company file still holds the width 6 and the window the restored 8.25. Export must write
    // the window's scheme, which the Save after it shows by producing the same bytes. For all its
    // .rtf name, the exported file has the format of the company file.
    ASSERT_TRUE(s->cmdExport_Click());
    EXPECT_TRUE(offered.endsWith("Resources/Label-Printing.rtf"));
    ASSERT_TRUE(s->cmdSave_Click());
    EXPECT_EQ(BytesOf(chosen), BytesOf(CompanyFile()));
}

TEST_P(LabelSchemeStoreTest, ImportTakesOnlyAWholeSchemeAndSavesNothing)
{
    auto s = opened();
    const QByteArray saved = BytesOf(CompanyFile());
    QString chosen;
    sd::DialogSink sink;
    // The variable is captured by reference: empty it means a cancelled dialog, and setting it
    // later changes the answer without a new sink.
    sink.chooseOpenFile = [&](const QString&) { return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen); };
    sd::setDialogSink(sink);
    s->settings.txtPaperWidth = QStringLiteral("5");
    EXPECT_FALSE(s->cmdImport_Click()) << "cancelled";
    EXPECT_EQ(s->settings.txtPaperWidth, "5") << "a cancelled import keeps the window's changes";

    chosen = QDir(sd::paths::resources()).filePath("cut.rtf");
    const QByteArray whole = Latin(BuiltInSchemeText()).replace("Rs : ", "Price ").replace("WIDTH=8.25", "WIDTH=4");
    // The cut falls after WIDTH=4. An import that applied settings as it read them would show 4
    // before it found the end missing, so the 5 expected below proves that the text is checked
    // first.
    WriteBytes(chosen, whole.left(whole.indexOf("NoOfItems")));
    msgs().clear();
    EXPECT_FALSE(s->cmdImport_Click());
    EXPECT_TRUE(msgs().last().contains("cut.rtf")) << msgs().last().toStdString();
    EXPECT_EQ(s->settings.txtPaperWidth, "5");

    WriteBytes(chosen, whole);
    // The same path is imported again, now with the whole text, so the missing end was the only
    // reason for the refusal.
    ASSERT_TRUE(s->cmdImport_Click());
    EXPECT_EQ(s->settings.txtPaperWidth, "4");
    EXPECT_EQ(PrintObjectRecord(tag(*s, "Rate")).text(printing::fCaption), "Price ");
    EXPECT_EQ(BytesOf(CompanyFile()), saved) << "an import is saved by Save";
}

TEST_P(LabelSchemeStoreTest, SaveAsReservesTheNameAndDeleteTakesTheRowAway)
{
    auto s = opened();
    s->txtSave = QStringLiteral("P-Q");
    // The button is on while the box names a scheme other than the open one. Once saved, P-Q is
    // the open scheme and the button goes off again.
    EXPECT_TRUE(s->cmdSaveSchemeEnabled());
    ASSERT_TRUE(s->cmdSaveScheme_Click());
    EXPECT_EQ(rows("P-Q"), 1);
    EXPECT_EQ(s->MstrPrintFileName, "P-Q-Printing");
    EXPECT_EQ(BytesOf(CompanyFile("P-Q-Printing")), BytesOf(CompanyFile()));
    EXPECT_FALSE(s->cmdSaveSchemeEnabled());

    // The same name again: the key refuses it, and nothing is written.
    QFile::remove(CompanyFile("P-Q-Printing"));
    msgs().clear();
    // The button is off by now, but the method is called directly and must refuse by itself. The
    // file was removed first so that a write would be noticed.
    EXPECT_FALSE(s->cmdSaveScheme_Click());
    EXPECT_EQ(msgs().last(),
              " An Invoice Scheme with the same Name already exists. Please choose a different one to continue.");
    EXPECT_FALSE(QFile::exists(CompanyFile("P-Q-Printing")));

    for (const char* bad : {"../x", "a\\b"}) {
        s->txtSave = QString::fromLatin1(bad);
        msgs().clear();
        EXPECT_FALSE(s->cmdSaveScheme_Click()) << bad;
        EXPECT_TRUE(msgs().saw("may not hold")) << bad;
        // A name that cannot be a file must not leave a row behind either, or it would be reserved
        // with no scheme to open.
        EXPECT_EQ(rows(bad), 0) << bad;
    }
    // The seed's path shows PrintSch inside Resources, so a file that had climbed out through
    // "../" would turn up here beside the default one.
    EXPECT_EQ(QDir(sd::paths::resources()).entryList({"*.txt"}, QDir::Files).size(), 1) << "the default file alone";

    // An apostrophe is allowed: it has to pass through both the SQL and the file name unharmed.
    s->txtSave = QStringLiteral("Ann's");
    ASSERT_TRUE(s->cmdSaveScheme_Click());
    EXPECT_EQ(rows("Ann's"), 1);
    EXPECT_TRUE(QFile::exists(CompanyFile("Ann's-Printing")));

    // Another name: its row goes, the box empties, the window stays; the files stay.
    s->txtSave = QStringLiteral("P-Q");
    msgs().answers.push_back(sd::MsgResult::Yes);
    // Ann's is the open scheme since the save above, so deleting P-Q gives the window no reason to
    // close.
    EXPECT_EQ(s->cmdSchemeDelete_Click(), printing::AfterAction::None);
    EXPECT_EQ(msgs().last(), "Are you sure to Delete this Print Scheme");
    EXPECT_EQ(rows("P-Q"), 0);
    EXPECT_TRUE(s->txtSave.isEmpty());
    EXPECT_TRUE(QFile::exists(CompanyFile("Ann's-Printing")));

    // The scheme that is open: the window closes.
    auto annes = opened("Ann's-Printing");
    annes->txtSave = QStringLiteral("Ann's");
    msgs().answers.push_back(sd::MsgResult::Yes);
    // The name in the box is now that of the open scheme, and this alone turns the result from
    // None into CloseWindow.
    EXPECT_EQ(annes->cmdSchemeDelete_Click(), printing::AfterAction::CloseWindow);
    EXPECT_EQ(rows("Ann's"), 0);
}

// Whatever a caption or the logo path holds comes back whole: the file's separators typed in a
// value are kept in their safe form, so nothing after them is lost and the file keeps its format.
TEST_P(LabelSchemeStoreTest, CaptionsAndLogoPathsWithTheFilesSeparatorsReadBackWhole)
{
    // The first three captions use the bytes C4, DC and A3, and the third logo path has AA, which
    // closes a setting, and an = that must stay part of the value. The last case types text that
    // looks like a character code: &#196; has to come back as these six characters and not as the
    // letter with the code 196, which is C4.
    const struct Case {
        const char16_t* caption;
        const char16_t* logo;
    } cases[] = {
        {u"\u00C4rztemuster", u"Graphics/\u00C4rzte/logo.bmp"},
        {u"\u00DCbergr\u00F6\u00DFe", u"C:\\Bilder\\\u00DCber.bmp"},
        {u"\u00A3 2.50", u"logo=1\u00AA.bmp"},
        {u"Fish & Chips &#196; \u00AA", u"&#38;"},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf16(c.caption), logo = QString::fromUtf16(c.logo);
        // From the second case on this reads the file the case before has saved, so each value
        // also has to replace an earlier one with separators in it.
        auto s = opened();
        s->trvPrint.selected = s->trvPrint.indexOf("ItemName");
        s->props.txtCaption = caption;
        s->SaveInTreTag();
        s->settings.txtLogoPath = logo;
        ASSERT_TRUE(s->cmdSave_Click());
        const QByteArray bytes = BytesOf(CompanyFile());
        // The one C4 is the mark between objects and settings. A typed one written as it is would
        // make two.
        EXPECT_EQ(bytes.count('\xC4'), 1) << "one section mark";

        LabelSchemeStore again;
        msgs().clear();
        ASSERT_TRUE(again.loadPrintTemplate("Label-Printing", false)) << msgs().last().toStdString();
        EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
        EXPECT_EQ(PrintObjectRecord(tag(again, "ItemName")).text(printing::fCaption), caption);
        EXPECT_EQ(again.settings.txtLogoPath, logo);
        EXPECT_EQ(again.settings.txtPaperWidth, "8.25");
        EXPECT_EQ(again.settings.txtNoOfLines, "14");
        // The untouched records are compared as well, since a separator that slipped through would
        // shift the text of the objects after ItemName.
        for (const char* key : {"CompanyName", "ItemName", "ItemCode", "Rate", "BatchCode", "BarCode"})
            EXPECT_EQ(PrintObjectRecord(tag(again, key)).fields(), PrintObjectRecord(tag(*s, key)).fields()) << key;
    }
}
