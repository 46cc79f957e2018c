// The text template store: a template and its printer settings in a tblPrintScheme row
// (BlnDoS 1), loaded into the design and settings, composed for saving, restored to its
// built-in text, exported and imported. Writing, copying, deleting and the restore's checks are
// the shared scheme store's (PrintSchemeStore).
#include "printing/text/PrintDesigner.h"

#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "printing/DesignerKit.h"
#include "printing/SchemeFile.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace {
constexpr QChar kTagEnd(0x00DC);     // "Ü" after each tag entry
constexpr QChar kShownBlank(0x00BA); // "º": a blank while spaces are shown
constexpr QChar kTagField(0x00A3);   // "£" between the fields of a tag
const char* const kNoFormats = "Failed to get Print formats";

// This is the on/off form in both the node tags and the Condensed item. applySettings takes only a
// value equal to 1 as on.
QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// "Failed to get Print formats" with the format that is missing, so the user knows which to design.
QString noFormats(const QString& scheme, const QString& vchType)
{
    return QString::fromLatin1(kNoFormats) +
           QStringLiteral(": the text print format \"%1\" of \"%2\" is missing or damaged.").arg(scheme, vchType);
}
}  // namespace

const QStringList& TextFontList()
{
    // Built on the first call and shared by later callers, who get a reference to this one list.
    static const QStringList l = {QStringLiteral("DRAFT"), QStringLiteral("SANS SERIEF"), QStringLiteral("ROMAN"),
                                  QStringLiteral("<DEFAULT>")};
    return l;
}

const QStringList& TextFontSizeList()
{
    static const QStringList l = {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")};
    return l;
}

const QStringList& PrinterTypeList()
{
    // The position in this list is what a template stores: ComposeTextSchemeText writes the index
    // after "PrinterType=" and applySettings checks it against the size. Add new types at the end,
    // because a reordering would change the meaning of templates already saved.
    static const QStringList l = {QStringLiteral("Dot Matrix"), QStringLiteral("Thermal Printer")};
    return l;
}

const SchemeFormat& PrintDesigner::schemeFormat()
{
    // Filled by position, so the order must follow the SchemeFormat declaration. Export and import
    // also take their form name for the user log from here.
    static const SchemeFormat f{true, QStringLiteral("frmPrintDesigner"), QStringLiteral("Text print template"), true,
                                true};
    return f;
}

SchemeColumnBoxes PrintDesigner::columnBoxes()
{
    return {settings.txtDescCharWidth, settings.chkShowSLNoOnBottom, settings.chkShowDescription};
}

// The text comes from the stored row, a named file replaces it, and the built-in text stands in
// when the result is blank. Design and settings are touched only after every check has passed, so
// a refused template leaves both as they were. The scheme name and voucher type are set at the
// start and stay set even when the load returns false.
bool PrintDesigner::loadPrintTemplate(const QString& SchemeName, qint64, bool, const QString& REstorefilename,
                                      const QString& VchType)
{
    MVchType = VchType;
    MstrSchemeName = SchemeName;
    QString text;
    if (db_) {
        try {
            text = readScheme(SchemeName);
        } catch (const sd::DbError& e) {
            MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
    }
    // A named file wins over the stored row even when that row was read without trouble.
    // cmdImport_Click relies on this to bring a file in under the current scheme name.
    if (!REstorefilename.trimmed().isEmpty())
        text = mdlSalesPrint::ReadWriteTextFile(REstorefilename, true);
    if (text.trimmed().isEmpty())
        text = FillTemplateStrValue(MVchType, SchemeName);
    // Part 0 holds the node tags, part 1 the design and part 2 the settings. Fewer than two parts
    // means no separator was found, so there is no design to show. The tags are not read here.
    const QStringList parts = text.split(kTextPartSep);
    if (parts.size() < 2) {
        MsgBox(noFormats(SchemeName, MVchType), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    // A template cut where a "¢" was typed would print without its margin and item lines.
    if (const auto damage = SchemeDamage(text, SchemeForm::Text)) {
        MsgBox(QStringLiteral("The text print format \"%1\" of \"%2\" does not read back whole: %3. It is not "
                              "loaded; restore it or import a whole copy.")
                   .arg(SchemeName, MVchType, *damage),
               MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    // AsTyped is the counterpart of the KeepSafe call in ComposeTextSchemeText. It must run after
    // the split, or a separator the user typed would be taken for a real one.
    txtDesign = AsTyped(parts[1]);
    // Without a third part the section is empty, no item in it has a "=", and the present settings
    // stay.
    applySettings(parts.size() > 2 ? parts[2] : QString());
    return true;
}

// Items are matched by key, so their order is free, unknown keys are ignored, and a setting whose
// key is absent keeps its present value. A copy count below 1 is read as "1".
void PrintDesigner::applySettings(const QString& section)
{
    TextSettings& s = settings;
    for (const QString& item : section.split(kTextItemSep)) {
        // Only the first "=" divides key from value, so "Printer=A=B" gives the key "Printer" and
        // the value "A=B". An item without "=" is passed over.
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0)
            continue;
        // Keyed by the whole text before "=": a printer named "Left Desk" is a printer.
        const QString key = item.left(eq);
        const QString v = AsTyped(item.mid(eq + 1));
        if (key == QLatin1String("CharWidth")) s.txtWidth = v;
        else if (key == QLatin1String("Condensed")) { if (numberIn(v) == 1) s.optCondensed = true; }
        else if (key == QLatin1String("Left")) s.txtLeft = v;
        else if (key == QLatin1String("ItemLines")) s.txtNoOfLines = v;
        else if (key == QLatin1String("ForwardFeed")) s.txtPaperFeeder = v;
        else if (key == QLatin1String("ReverseFeed")) s.txtReverseFeed = v;
        else if (key == QLatin1String("PrinterType")) {
            // An index outside PrinterTypeList becomes -1, no choice: with two types, 1 picks the
            // second and 2 gives -1. SaveTextSchemeText and restoreBuiltIn later turn -1 into the
            // first type.
            const int at = qRound(numberIn(v));
            s.cboPrinterType = at >= 0 && at < PrinterTypeList().size() ? at : -1;
        }
        else if (key == QLatin1String("Printer")) s.cboPrinters = v;
        else if (key == QLatin1String("FontName")) s.cboFont = v;
        else if (key == QLatin1String("FontSize")) s.cboFontSize = v;
        else if (key == QLatin1String("FooterLines")) s.txtfooterLines = v;
        else if (key == QLatin1String("Copy")) s.txtPrintCopies = numberIn(v) < 1 ? QStringLiteral("1") : v;
    }
}

// Writes the font, size and tick now set into the tag of the selected node, which
// ComposeTextSchemeText later copies into the template as it stands. A change that has not passed
// through here is missing from the saved tag.
void PrintDesigner::SaveInTreTag()
{
    const int at = trvPrint.selected;
    if (!trvPrint.valid(at))
        return;
    TreeNode& n = trvPrint.node(at);
    // A ticked node with key InvNo, font DRAFT and size 10 gets the tag "InvNo£DRAFT£10£1".
    const QString rest = kTagField + settings.cboFont + kTagField + plainNumber(numberIn(settings.cboFontSize)) +
                         kTagField + tick(n.checked);
    n.tag = n.key + rest;
    // A choice made on an item column is also written to the ItemDetails node, under that node's
    // own key. The other columns keep their tags.
    if (n.key == QLatin1String("ItemDetails") || isItemDetails(at)) {
        const int item = trvPrint.indexOf(QStringLiteral("ItemDetails"));
        // Nodes count from 1, so index 0 means the tree has no such node.
        if (item)
            trvPrint.node(item).tag = QStringLiteral("ItemDetails") + rest;
    }
}

// Joins tags, design and settings in the order loadPrintTemplate splits them. It changes nothing
// in the window, so import can call it too, just to hand the present text to ReadSchemeFile.
QString PrintDesigner::ComposeTextSchemeText() const
{
    QString t;
    for (int i = 1; i <= trvPrint.count(); ++i)
        t += trvPrint.node(i).tag + kTagEnd;
    // Works on a copy, so the window keeps its visible blank marks while the saved text gets real
    // spaces.
    QString design = txtDesign;
    design.replace(kShownBlank, u' ');
    // KeepSafe guards separators typed inside the design; left bare, they would shift the settings
    // into the wrong part on the next load.
    t += kTextPartSep + KeepSafe(design, kTextDesignSeparators) + kTextPartSep;
    const TextSettings& s = settings;
    // Free text such as a printer name needs the same guard, here against the separators of the
    // settings section.
    auto typed = [](const QString& v) { return KeepSafe(v, kTextSettingSeparators); };
    // Each key must match one in applySettings exactly, because an unmatched item is dropped there
    // without a message.
    const QStringList items = {
        QStringLiteral("CharWidth=") + plainNumber(numberIn(s.txtWidth)),
        QStringLiteral("Condensed=") + tick(s.optCondensed),
        QStringLiteral("Left=") + plainNumber(numberIn(s.txtLeft)),
        QStringLiteral("ItemLines=") + plainNumber(numberIn(s.txtNoOfLines)),
        QStringLiteral("ForwardFeed=") + plainNumber(numberIn(s.txtPaperFeeder)),
        QStringLiteral("ReverseFeed=") + plainNumber(numberIn(s.txtReverseFeed)),
        QStringLiteral("Printer=") + typed(s.cboPrinters),
        QStringLiteral("FontName=") + typed(s.cboFont),
        QStringLiteral("FontSize=") + typed(s.cboFontSize),
        QStringLiteral("FooterLines=") + typed(s.txtfooterLines),
        QStringLiteral("PrinterType=") + QString::number(s.cboPrinterType),
        QStringLiteral("Copy=") + plainNumber(numberIn(s.txtPrintCopies))};
    return t + items.join(kTextItemSep);
}

// Returns the text that was stored, or an empty string on failure. The row is written before the
// file, so when only the file fails the result is empty although the scheme has already been
// saved.
QString PrintDesigner::SaveTextSchemeText(const QString& Path)
{
    // Both defaults are set before the text is composed, so window and saved template agree.
    if (numberIn(settings.txtPrintCopies) == 0)
        settings.txtPrintCopies = QStringLiteral("1");
    if (settings.cboPrinterType < 0)
        settings.cboPrinterType = 0;
    const QString text = ComposeTextSchemeText();
    if (!storeScheme(MstrSchemeName, text, QStringLiteral("saved")))
        return QString();
    if (!Path.isEmpty()) {
        // Each separator is one byte of the Windows code page, as other installations read it.
        bool ok = true;
        const QByteArray bytes = sd::textfile::encode(text, &ok);
        QFile f(Path);
        // The order of the tests matters: text that could not be encoded stops here before the
        // file is opened, and an existing file is not truncated. A short write counts as a failure
        // as well.
        if (!ok || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            MsgBox(QStringLiteral("Action Aborted"), MsgButtons::Ok, MsgIcon::Exclamation);
            return QString();
        }
    }
    return text;
}

bool PrintDesigner::cmdSave_Click()
{
    if (!mayChangeSchemes())
        return false;
    // A composed text holds at least its separators, so an empty one can only mean that the save
    // failed.
    return !SaveTextSchemeText().isEmpty();
}

// Saves the loaded template under its own name first and then copies that text to the new name, so
// changes in the window reach both schemes.
bool PrintDesigner::cmdSaveScheme_Click()
{
    const QString name = txtSave.trimmed();
    // A blank name ends quietly, before the permission check is made.
    if (name.isEmpty() || !mayChangeSchemes())
        return false;
    // A failed save of the loaded template leaves nothing to copy.
    const QString text = SaveTextSchemeText();
    if (text.isEmpty())
        return false;
    return copyScheme(name, text, QStringLiteral("saved as"));
}

// Changes only the design and settings in the window and stores nothing itself. The built-in text
// is chosen by the voucher type and scheme name that loadPrintTemplate set.
bool PrintDesigner::restoreBuiltIn()
{
    const QStringList parts = FillTemplateStrValue(MVchType, MstrSchemeName).split(kTextPartSep);
    if (parts.size() < 2) {
        MsgBox(noFormats(MstrSchemeName, MVchType), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    txtDesign = AsTyped(parts[1]);
    applySettings(parts.size() > 2 ? parts[2] : QString());
    if (settings.cboPrinterType < 0)
        settings.cboPrinterType = 0;
    return true;
}

bool PrintDesigner::cmdExport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseSaveFile(QDir(folder).filePath(QStringLiteral("NewTemplate.txt")),
                                         QStringLiteral("Print Settings Files (*.txt);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("Action Aborted"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // Export needs the right to change schemes because SaveTextSchemeText stores the row before it
    // writes the file.
    if (!mayChangeSchemes())
        return false;
    if (SaveTextSchemeText(*file).isEmpty())
        return false;
    mdlMain::LogUserAction(5, QStringLiteral("Text print template exported"), schemeFormat().form, QString(), *file);
    return true;
}

// Brings the file into the window under the current scheme name; this function does not write the
// row.
bool PrintDesigner::cmdImport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseOpenFile(folder, QStringLiteral("Print Settings Files (*.txt);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("Action Aborted"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // Only a whole template comes into the window: an unreadable file would bring the built-in
    // one, and a cut one a template without its settings.
    const SchemeFile read = ReadSchemeFile(*file, true, ComposeTextSchemeText());
    if (!read.problem.isEmpty()) {
        MsgBox(QStringLiteral("Action Aborted: ") + read.problem, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!mayChangeSchemes())
        return false;
    // The loader shows its own message on failure, and the log entry below is written only for a
    // template that was really loaded.
    if (!loadPrintTemplate(MstrSchemeName, 0, false, *file, MVchType))
        return false;
    mdlMain::LogUserAction(1, QStringLiteral("Text print template imported"), schemeFormat().form, QString(), *file);
    return true;
}

}  // namespace printing
