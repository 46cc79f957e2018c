// What a shop types into the bill designers comes back as typed: the stored schemes' separators
// in a caption, a logo path or a text template are kept safely, the stored format stays one byte
// a character, and a scheme that does not read back whole is told, never drawn in part.
#include "PrintFixture.h"

#include "printing/DesignerKit.h"
#include "printing/text/PrintDesigner.h"

using namespace printing;
using namespace printtest;

// Typed values with every separator of the stored forms, and a text that only looks kept safe.
TEST(DesignerKit, TypedValuesComeBackFromTheirStoredForm)
{
    const char16_t* typed[] = {u"\u00C4rztemuster", u"\u00DCbergr\u00F6\u00DFe", u"\u00A3 2.50 \u00AA", u"a=b",
                               u"12 \u00A2 \u0192", u"&#196; & #1 &#38;", u"", u"&#"};
    for (const char16_t* t : typed) {
        const QString value = QString::fromUtf16(t);
        for (QStringView seps : {kRecordSeparators, kSettingSeparators, kTextDesignSeparators, kTextSettingSeparators}) {
            const QString stored = KeepSafe(value, seps);
            for (QChar c : seps)
                EXPECT_FALSE(stored.contains(c)) << value.toStdString();
            EXPECT_EQ(AsTyped(stored), value) << value.toStdString();
        }
    }
    // Texts written before: nothing in them changes.
    for (const char* old : {"Rs : ", "C:\\Logos\\shop.bmp", "&#65; &amp;", "A & B"})
        EXPECT_EQ(AsTyped(QString::fromLatin1(old)), QString::fromLatin1(old)) << old;
}

class DesignerKitTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        AppState.gstrCompanyName = QStringLiteral("Sree Traders");
    }
    QString stored(const QString& scheme)
    {
        auto r = db().first("SELECT SettingsStr, SettingsStr1, SettingsStr2 FROM tblPrintScheme WHERE SchemeName = ? "
                            "AND VchType = 'Sales'",
                            {scheme});
        return r ? r->text("SettingsStr") + r->text("SettingsStr1") + r->text("SettingsStr2") : QString();
    }
};
SD_DB_TEST_SUITE(DesignerKitTest);

// The graphical designer: a caption and a logo path holding separators saved and read back, with
// every other object and setting of the scheme as it was.
TEST_P(DesignerKitTest, GraphicalCaptionsAndLogoPathsReadBackWhole)
{
    const char16_t* values[][2] = {{u"\u00C4rztemuster", u"Graphics/\u00C4rzte/logo.bmp"},
                                   {u"\u00DCbergr\u00F6\u00DFe \u00A3", u"C:\\logo=1\u00AA.bmp"}};
    for (const auto& v : values) {
        const QString caption = QString::fromUtf16(v[0]), logo = QString::fromUtf16(v[1]);
        WindowsPrint w;
        w.setFormType(QStringLiteral("Sales"), QStringLiteral("RETAIL -WINDOWS"), QStringLiteral("Sales"));
        w.loadPrintTemplate(QStringLiteral("RETAIL -WINDOWS"), QStringLiteral("Sales"), false);
        msgs().answers.push_back(sd::MsgResult::Yes);
        w.CheckScheme();
        w.trvPrint.selected = w.trvPrint.indexOf(QStringLiteral("CompanyName"));
        w.props = {};
        BoxesFromRecord(PrintObjectRecord(w.trvPrint.node(w.trvPrint.selected).tag), w.props);
        w.props.txtCaption = caption;
        w.SaveInTreTag();
        w.settings.txtLogoPath = logo;
        ASSERT_FALSE(w.SaveSchemeText().isEmpty());
        EXPECT_EQ(stored(QStringLiteral("RETAIL -WINDOWS")).count(kSectionSep), 1);

        WindowsPrint again;
        again.setFormType(QStringLiteral("Sales"), QStringLiteral("RETAIL -WINDOWS"), QStringLiteral("Sales"));
        msgs().clear();
        again.loadPrintTemplate(QStringLiteral("RETAIL -WINDOWS"), QStringLiteral("Sales"), false);
        EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
        EXPECT_EQ(PrintObjectRecord(again.trvPrint.node(again.trvPrint.indexOf("CompanyName")).tag).text(fCaption),
                  caption);
        EXPECT_EQ(again.settings.txtLogoPath, logo);
        EXPECT_EQ(again.ComposeSchemeText(), w.ComposeSchemeText());
    }
}

// A scheme an earlier version cut (a record short of its fields, settings after a stray section
// mark) is told with its name and not drawn.
TEST_P(DesignerKitTest, AGraphicalSchemeCutShortIsToldAndNotDrawn)
{
    const QString cut = QStringLiteral("CompanyName\u00a3Tahoma\u00a310\u00a30\u00a34\u00a31\u00a31\u00a34\u00a3.5\u00a31\u00a3"
                                       "\u00c4rztemuster\u00a3\u00dc\u00c4height=7\u00aa");
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnDefault, SettingsStr, SettingsStr1, "
              "SettingsStr2) VALUES ('Cut', 'Sales', 0, 0, ?, '', '')",
              {cut});
    NoPrinters printers;
    FillBill(1);
    WindowsPrint w;
    w.setFormType(QStringLiteral("Sales"), QStringLiteral("Cut"), QStringLiteral("Sales"));
    w.loadPrintTemplate(QStringLiteral("Cut"), QStringLiteral("Sales"), false);
    EXPECT_TRUE(msgs().saw("\"Cut\" of \"Sales\" does not read back whole")) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().last().contains("10 fields"));
    EXPECT_FALSE(w.cmdPrint_Click());
    EXPECT_TRUE(printers.requests.empty());
}

// The text designer: a "¢" in the template and separators in the printer's name come back whole,
// and the margin and item lines with them.
TEST_P(DesignerKitTest, TextTemplatesKeepTheirCentSignsAndSettings)
{
    auto d = std::make_unique<PrintDesigner>();
    d->setFormType(QStringLiteral("Sales"), QStringLiteral("WHOLESALE -FAST"), QStringLiteral("Sales"));
    const QString design = QStringLiteral("Price in \u00A2 and \u0192\r\n<TABLE>\r\nSlNo>ItemName  >\r\nEnd \u00A2");
    d->txtDesign = design;
    d->settings.txtLeft = QStringLiteral("7");
    d->settings.txtNoOfLines = QStringLiteral("24");
    d->settings.cboPrinters = QStringLiteral("Desk \u0192=\u00A2");
    ASSERT_FALSE(d->SaveTextSchemeText().isEmpty());
    EXPECT_EQ(stored(QStringLiteral("WHOLESALE -FAST")).count(QChar(0x00A2)), 2);

    msgs().clear();
    auto again = std::make_unique<PrintDesigner>();
    ASSERT_TRUE(again->setFormType(QStringLiteral("Sales"), QStringLiteral("WHOLESALE -FAST"), QStringLiteral("Sales")));
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(again->txtDesign, design);
    EXPECT_EQ(again->settings.txtLeft, "7");
    EXPECT_EQ(again->settings.txtNoOfLines, "24");
    EXPECT_EQ(again->settings.cboPrinters, QStringLiteral("Desk \u0192=\u00A2"));

    // What an earlier version stored for the same template: told, not loaded with its margin lost.
    db().exec("UPDATE tblPrintScheme SET SettingsStr = ?, SettingsStr1 = '', SettingsStr2 = '' WHERE SchemeName = ?",
              {QString(91, QChar(0x00DC)) + QChar(0x00A2) + "Price in " + QChar(0x00A2) + " x\r\n<TABLE>\r\nSlNo>\r\n" +
                   QChar(0x00A2) + "CharWidth=81" + QChar(0x0192) + "Left=7" + QChar(0x0192) + "ItemLines=24",
               QStringLiteral("WHOLESALE -FAST")});
    msgs().clear();
    auto old = std::make_unique<PrintDesigner>();
    EXPECT_FALSE(old->setFormType(QStringLiteral("Sales"), QStringLiteral("WHOLESALE -FAST"), QStringLiteral("Sales")));
    EXPECT_TRUE(msgs().saw("does not read back whole")) << msgs().last().toStdString();
}
