/*
 * Drives the text print designer through opening, saving, copying, exporting, deleting and
 * importing a template on a test database. Each test opens a PrintDesigner, changes its fields and
 * calls its click handlers, then compares the window with the tblPrintScheme row and the messages
 * shown. A seeded template's text is NULL until it is saved, and an import leaves the table alone,
 * so the row is checked as closely as the window. Answers to prompts are set before the handler
 * that asks is called.
 */
#include "TextFixture.h"

#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>

using namespace printing;
using namespace printtest;

namespace {
// kCent parts the stored text into its head, design and settings; kItem parts one Name=value
// setting from the next.
const QString kCent = QString(QChar(0x00A2));
const QString kItem = QString(QChar(0x0192));
}  // namespace

class TextStoreTest : public sdtest::DbTest {
protected:
    // The result of setFormType is dropped, so a scheme without a row can be opened too; a test
    // that expects a refusal builds its own designer and checks the return value.
    std::unique_ptr<PrintDesigner> open(const QString& scheme, const QString& vchType = QStringLiteral("Sales"))
    {
        auto d = std::make_unique<PrintDesigner>();
        d->setFormType(QStringLiteral("Sales"), scheme, vchType);
        return d;
    }
    std::optional<sd::Row> row(const QString& scheme, const QString& vchType = QStringLiteral("Sales"))
    {
        // A scheme is found by name and voucher type together, so one name can be present under
        // "Sales" and missing under "Purchase". Bound values let a name with an apostrophe
        // through.
        return db().first("SELECT BlnDoS, BlnDefault, SettingsStr, SettingsStr1, SettingsStr2 FROM tblPrintScheme "
                          "WHERE SchemeName = ? AND VchType = ?",
                          {scheme, vchType});
    }
    // Joins the three columns in order, so a check holds wherever the text was split between them.
    // No row gives an empty string.
    QString stored(const QString& scheme)
    {
        auto r = row(scheme);
        return r ? r->text("SettingsStr") + r->text("SettingsStr1") + r->text("SettingsStr2") : QString();
    }
    int logRows(const QString& action)
    {
        return int(db().first("SELECT COUNT(*) AS n FROM tblUserLog WHERE Action = ?", {action})->integer("n"));
    }
};
SD_DB_TEST_SUITE(TextStoreTest);

TEST_P(TextStoreTest, SeededTemplatesOpenOnTheirBuiltInTextWithoutWritingIt)
{
    auto wholesale = open("WHOLESALE -FAST");
    EXPECT_TRUE(wholesale->txtDesign.startsWith("                                   <BIG>RETAIL INVOICE</BIG> \r\n"));
    EXPECT_TRUE(wholesale->txtDesign.contains("SlNo>|ItemName                  >|TPer>|Rate>|Qty  >|"));
    EXPECT_EQ(wholesale->settings.txtNoOfLines, "20");
    EXPECT_EQ(wholesale->settings.cboPrinterType, 0);

    auto retail = open("RETAIL -FAST");
    EXPECT_TRUE(retail->txtDesign.endsWith("<CASHDRAWER>"));
    EXPECT_EQ(retail->settings.cboPrinterType, 1);
    EXPECT_TRUE(retail->settings.optCondensed);
    EXPECT_EQ(retail->caption(), "PrintDesignerDos-RETAIL -FAST(Sales)");
    ASSERT_TRUE(row("RETAIL -FAST").has_value());
    EXPECT_TRUE(row("RETAIL -FAST")->isNull("SettingsStr"));  // nothing written until the user saves

    // "Dot Matrix" chosen and restored: the narrow invoice, still not written.
    retail->settings.cboPrinterType = 0;
    retail->passwordPrompt = [] { return true; };
    msgs().answers = {sd::MsgResult::Yes};
    ASSERT_TRUE(retail->cmdRestore_Click(true));
    EXPECT_TRUE(retail->txtDesign.contains("SlNo>|ItemName  >|TPer>|Rate>|Qty >|TaxAmt>|TotalC>|"));
    EXPECT_TRUE(row("RETAIL -FAST")->isNull("SettingsStr"));

    msgs().clear();
    auto purchase = std::make_unique<PrintDesigner>();
    EXPECT_FALSE(purchase->setFormType("Sales", "RETAIL -FAST", "Purchase"));
    EXPECT_EQ(msgs().last(),
              "Failed to get Print formats: the text print format \"RETAIL -FAST\" of \"Purchase\" is missing or damaged.");
}

TEST_P(TextStoreTest, SavedExportedDeletedAndImportedTemplateComesBackTheSame)
{
    auto d = open("WHOLESALE -FAST");
    d->txtDesign.replace("RETAIL INVOICE", "TAX\u00baINVOICE");  // a shown blank is stored as a blank
    d->settings.txtLeft = "4";
    d->settings.cboPrinters = "Left Desk";
    // Zero copies are not kept: saving raises 0 to 1 in the window as well as in the stored text.
    d->settings.txtPrintCopies = "0";
    ASSERT_TRUE(d->cmdSave_Click());
    EXPECT_EQ(d->settings.txtPrintCopies, "1");
    auto saved = row("WHOLESALE -FAST");
    EXPECT_EQ(saved->integer("BlnDoS"), 1);
    EXPECT_EQ(saved->integer("BlnDefault"), 1);  // the seeded row stays built-in
    const QString text = stored("WHOLESALE -FAST");
    EXPECT_TRUE(text.contains("<BIG>TAX INVOICE</BIG>"));
    // Only Left, Printer and Copy were touched here; the other settings come from the seeded
    // template and are written out too, in this fixed order.
    EXPECT_TRUE(text.endsWith("Left=4" + kItem + "ItemLines=20" + kItem + "ForwardFeed=10" + kItem + "ReverseFeed=10" +
                              kItem + "Printer=Left Desk" + kItem + "FontName=DRAFT" + kItem + "FontSize=10" + kItem +
                              "FooterLines=3" + kItem + "PrinterType=0" + kItem + "Copy=1"));
    EXPECT_EQ(logRows("Text print template saved"), 1);

    // Save as: the window moves to the copy, which later saves update.
    QStringList added, removed;
    d->schemeAdded = [&](const QString& n) { added << n; };
    d->schemeRemoved = [&](const QString& n) { removed << n; };
    // The blanks around the name are trimmed, and its apostrophe has to survive the SQL.
    d->txtSave = " Anu's bill ";
    ASSERT_TRUE(d->cmdSaveScheme_Click());
    EXPECT_EQ(added, QStringList{"Anu's bill"});
    EXPECT_EQ(d->MstrSchemeName, "Anu's bill");
    d->settings.txtLeft = "6";
    ASSERT_TRUE(d->cmdSave_Click());
    EXPECT_TRUE(stored("Anu's bill").contains("Left=6"));
    EXPECT_TRUE(stored("WHOLESALE -FAST").contains("Left=4"));
    // The copy is not built-in, so it can be deleted further down, where the seeded row is
    // refused.
    EXPECT_EQ(row("Anu's bill")->integer("BlnDefault"), 0);

    const QString file = QDir(sd::paths::resources()).filePath("anu.txt");
    sd::DialogSink sink;
    // Both choosers return the same path, so the import reads what the export wrote.
    sink.chooseSaveFile = [&](const QString&) { return std::optional<QString>(file); };
    sink.chooseOpenFile = [&](const QString&) { return std::optional<QString>(file); };
    const sd::DialogSink old = sd::setDialogSink(sink);
    ASSERT_TRUE(d->cmdExport_Click());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // U+00A2 is C2 A2 in UTF-8, so finding A2 alone proves little; the next check, that no C2
    // stands before it, rules UTF-8 out.
    EXPECT_TRUE(bytes.contains('\xA2'));  // each separator one byte
    EXPECT_FALSE(bytes.contains("\xC2\xA2"));
    const QString exported = d->ComposeTextSchemeText();

    // Deleting with an empty name box deletes the loaded template and closes the window.
    d->txtSave.clear();
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(d->cmdSchemeDelete_Click(), AfterAction::CloseWindow);
    EXPECT_FALSE(row("Anu's bill").has_value());
    EXPECT_EQ(removed, QStringList{"Anu's bill"});
    EXPECT_EQ(logRows("Text print template deleted"), 1);

    // A built-in template stays, and the user is told.
    d->txtSave = "WHOLESALE -FAST";
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(d->cmdSchemeDelete_Click(), AfterAction::None);
    EXPECT_EQ(msgs().last(), "A built-in print scheme cannot be deleted.");

    auto again = open("Anu's bill");  // no row: the built-in default
    // The default margin 11 differs from the exported 6, so the 6 after the import can only come
    // from the file.
    EXPECT_EQ(again->settings.txtLeft, "11");
    ASSERT_TRUE(again->cmdImport_Click());
    EXPECT_EQ(again->ComposeTextSchemeText(), exported);
    EXPECT_EQ(again->settings.cboPrinters, "Left Desk");
    EXPECT_EQ(again->settings.txtLeft, "6");
    EXPECT_FALSE(row("Anu's bill").has_value());  // an import only fills the window
    ASSERT_TRUE(again->cmdSave_Click());
    EXPECT_EQ(stored("Anu's bill"), exported);

    // A file that holds no template changes nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A setting without the separators around it: the file is refused as a whole, so Left stays 6
    // and does not become 99.
    f.write("Left=99");
    f.close();
    msgs().clear();
    EXPECT_FALSE(again->cmdImport_Click());
    EXPECT_TRUE(msgs().last().startsWith("Action Aborted: anu.txt"));
    EXPECT_EQ(again->settings.txtLeft, "6");
    sd::setDialogSink(old);
}

TEST_P(TextStoreTest, SettingsAreKeyedByTheirNameAndHandCutTextsAreRefused)
{
    // Each entry tries one rule. "Left Desk" contains another setting's name, but after the equals
    // sign; Copy=0 becomes 1; PrinterType=1.4 is read as 1; Junk has no equals sign and changes
    // nothing; FontName is cut at its first equals sign, which leaves "ROMAN=x".
    const QString text = QString(3, QChar(0x00DC)) + kCent + "Top\r\n<TABLE>\r\nSlNo>\r\n" + kCent + "Printer=Left Desk" +
                         kItem + "Copy=0" + kItem + "Condensed=1" + kItem + "PrinterType=1.4" + kItem + "Junk" + kItem +
                         "FontName=ROMAN=x";
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnDefault, SettingsStr, SettingsStr1, "
              "SettingsStr2, CharWidthSerialNo) VALUES ('Mine', 'Sales', 1, 0, ?, '', '', 30)",
              {text});
    auto d = open("Mine");
    EXPECT_EQ(d->txtDesign, "Top\r\n<TABLE>\r\nSlNo>\r\n");
    EXPECT_EQ(d->settings.cboPrinters, "Left Desk");
    EXPECT_EQ(d->settings.txtLeft, "0");  // the printer's name sets no margin
    EXPECT_EQ(d->settings.txtPrintCopies, "1");
    EXPECT_TRUE(d->settings.optCondensed);
    EXPECT_EQ(d->settings.cboPrinterType, 1);
    EXPECT_EQ(d->settings.cboFont, "ROMAN=x");
    // This comes from the row's CharWidthSerialNo column, not from the settings text.
    EXPECT_EQ(d->settings.txtDescCharWidth, "30");

    // With no separators the design cannot be told from the settings, so opening is refused.
    db().exec("UPDATE tblPrintScheme SET SettingsStr = ? WHERE SchemeName = 'Mine'", {QStringLiteral("Top only")});
    msgs().clear();
    auto cut = std::make_unique<PrintDesigner>();
    EXPECT_FALSE(cut->setFormType("Sales", "Mine", "Sales"));
    EXPECT_EQ(msgs().last(), "Failed to get Print formats: the text print format \"Mine\" of \"Sales\" is missing or damaged.");
}

TEST_P(TextStoreTest, ChangingATemplateNeedsTheEditRightOfItsVoucherType)
{
    auto d = open("WHOLESALE -FAST");
    // The rights are taken away after opening, so only the actions that change a template are put
    // to the test.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = QString();
    d->txtSave = "Mine";
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_FALSE(d->cmdSave_Click());
    EXPECT_FALSE(d->cmdSaveScheme_Click());
    EXPECT_EQ(d->cmdSchemeDelete_Click(), AfterAction::None);
    EXPECT_TRUE(row("WHOLESALE -FAST")->isNull("SettingsStr"));
    EXPECT_FALSE(row("Mine").has_value());
    EXPECT_TRUE(msgs().saw("User Permission denied"));
}
