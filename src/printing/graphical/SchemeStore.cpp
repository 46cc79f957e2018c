// The graphical scheme store: a scheme's text in its table row, loaded into the object tree
// and the settings, composed for saving, restored to its built-in layout, exported and
// imported. Writing, copying, deleting and the restore's checks are the shared scheme store's
// (PrintSchemeStore).
#include "printing/graphical/WindowsPrint.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "printing/DesignerKit.h"
#include "printing/SchemeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace {
// True for "Box1" to "Box10"; "Box", "Box0", "Box11" and "BoxA" are refused.
bool isBox(const QString& key)
{
    bool ok = false;
    const int n = key.startsWith(QLatin1String("Box")) ? key.mid(3).toInt(&ok) : 0;
    return ok && n >= 1 && n <= 10;
}

QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

const SchemeFormat& WindowsPrint::schemeFormat()
{
    static const SchemeFormat f{false, QStringLiteral("frmWindowsPrint"), QStringLiteral("Print scheme"), false, false};
    return f;
}

SchemeColumnBoxes WindowsPrint::columnBoxes()
{
    return {settings.txtDescCharWidth, settings.chkShowSLNoOnBottom, settings.chkShowDescription};
}

// Fills the tree and the settings from one scheme text: the built-in layout when BlnRestore is
// set, else the table row, with an external file taking the place of either. It also sets the two
// flags that others act on: CheckScheme writes a missing scheme, and cmdPrint_Click refuses a
// damaged one.
void WindowsPrint::loadPrintTemplate(const QString& SchemeName, const QString& VchType, bool BlnRestore,
                                     const QString& ExternalFileName)
{
    MVchType = VchType;
    MstrSchemeName = SchemeName;
    // Nodes count from 1, and indexOf answers 0 for a key that is not there. All are emptied
    // first, so objects the new text leaves out do not keep the former scheme's records.
    for (int i = 1; i <= trvPrint.count(); ++i) {
        trvPrint.node(i).tag.clear();
        trvPrint.node(i).checked = false;
    }
    QString text;
    // With neither a restore nor a database the text stays empty, and the scheme counts as
    // missing.
    if (BlnRestore) {
        text = FillTemplateStrValue(MVchType, MstrSchemeName);
    } else if (db_) {
        try {
            text = readScheme(SchemeName);
        } catch (const sd::DbError&) {
            // A failed read loads nothing; the scheme counts as missing.
        }
    }
    const auto& app = AppState;
    // Names put into captions, kept safe as a typed caption is.
    auto safe = [](const QString& v) { return KeepSafe(v, kRecordSeparators); };
    // The names go in before the text is split, so a "£" in a company name would cut a field in
    // two if it were not in its safe form.
    text.replace(QLatin1String("<SAMPLE FORMAT>"), safe(app.gstrCompanyName));
    text.replace(QLatin1String("<SampleAddress>"), safe(app.gstrCompanyAddress));
    text.replace(QLatin1String("<KVAT>"), safe(app.gstrCompanyState));
    text.replace(QLatin1String("<State>"), safe(app.gstrCompanyState));
    text.replace(QLatin1String("<VCHTYPE>"), safe(MVchType));
    // Judged before the external file is read, so it speaks of the stored or built-in text alone.
    MblnSchemeMissing = text.trimmed().isEmpty();
    // A file that does not exist or cannot be opened leaves the text found above in use.
    if (!ExternalFileName.isEmpty() && QFileInfo::exists(ExternalFileName)) {
        QFile f(ExternalFileName);
        if (f.open(QIODevice::ReadOnly)) {
            text = sd::textfile::decode(f.readAll());
        }
    }
    // A scheme that does not read back whole is told and left out, never drawn in part.
    if (const auto damage = SchemeDamage(text, SchemeForm::Graphical)) {
        MsgBox(QStringLiteral("The print scheme \"%1\" of \"%2\" does not read back whole: %3. It is not loaded; "
                              "restore it or import a whole copy.")
                   .arg(SchemeName, VchType, *damage),
               MsgButtons::Ok, MsgIcon::Exclamation);
        // Cleared so that CheckScheme does not take a damaged scheme for a missing one and store
        // another text over it.
        MblnSchemeMissing = false;
        MblnSchemeDamaged = true;
        return;
    }
    MblnSchemeDamaged = false;
    // Everything before the first "Ä" is objects and everything after it settings; without one the
    // whole text is objects and no setting is changed.
    const qsizetype sep = text.indexOf(kSectionSep);
    const QString objects = sep >= 0 ? text.left(sep) : text;
    const QString section = sep >= 0 ? text.mid(sep + 1) : QString();
    for (const QString& entry : objects.split(kObjectSep)) {
        // Drops the empty piece after the last "Ü" and the empty records ComposeSchemeText writes
        // for nodes without a tag.
        if (!entry.contains(kFieldSep))
            continue;
        const PrintObjectRecord r(entry);
        const QString key = r.text(fKey).trimmed();
        if (key.isEmpty())
            continue;
        const int node = trvPrint.indexOf(r.text(fKey));
        // A record whose key the tree does not have is ignored, and so is gone from the text at
        // the next save. When a key comes twice the later record wins.
        if (!node)
            continue;
        trvPrint.node(node).tag = entry;
        // A record too short to reach this field reads 0 and leaves the node unticked.
        trvPrint.node(node).checked = r.num(fVisible) != 0;
    }
    applySettings(section);
    const int slNo = trvPrint.indexOf(QStringLiteral("SlNo"));
    if (slNo)
        trvPrint.selected = slNo;
    FillResizeGrid();
}

// Changes only the settings the section names; one that is left out keeps its present value, and
// an unknown name is passed over.
void WindowsPrint::applySettings(const QString& section)
{
    QStringList items = section.split(kSettingSep);
    // Splitting gives at least one piece even for an empty section, so there is always one to
    // remove. "A=1ªB=2" yields A alone, as B was never closed.
    items.removeLast();  // what follows the last separator is no finished item
    PrintSettings& s = settings;
    for (const QString& item : items) {
        const QStringList kv = item.split(u'=');
        const QString key = kv.value(0), v = AsTyped(kv.value(1));
        const double n = numberIn(v);
        // Names are matched with their letter case ("height" but "WIDTH") and must stay the same
        // as in ComposeSchemeText. BLNPRINTSELECTION and BLNHIDEBORDER take any number but 0 as
        // ticked, the other ticks only 1, so a stored -1 would set just those two.
        if (key == QLatin1String("LINETHICKNESS")) s.txtLineThickNess = v;
        else if (key == QLatin1String("BLNDescription")) s.chkShowDescription = n == 1;
        else if (key == QLatin1String("BLNSLNOUNDER")) s.chkShowSLNoOnBottom = n == 1;
        else if (key == QLatin1String("WINPRINTPAPERLEFTMARGIN")) s.txtLeftMargin = v;
        else if (key == QLatin1String("WINPRINTLOGOPATH")) s.txtLogoPath = v;
        else if (key == QLatin1String("WINPRINTLOGOPATH2")) s.txtLogoPath2 = v;
        else if (key == QLatin1String("height")) s.txtPaperHeight = v;
        else if (key == QLatin1String("WIDTH")) s.txtPaperWidth = v;
        else if (key == QLatin1String("NoOfItems")) s.txtNoOfLines = v;
        else if (key == QLatin1String("WINPRINTBLNLANDSCAPE")) s.chkLandScape = n == 1;
        else if (key == QLatin1String("ITEMHEIGHT")) s.txtItemHeight = v;
        else if (key == QLatin1String("ITEMTOP")) s.txtItemTop = v;
        else if (key == QLatin1String("BLNPRINTSELECTION")) s.chkSelectPrinter = n != 0;
        else if (key == QLatin1String("BLNHIDEBORDER")) s.chkHideBorder = n != 0;
        else if (key == QLatin1String("BLNVARIABLE")) s.chkVariable = n == 1;
        else if (key == QLatin1String("BLNPAPERTEAR")) s.chkPaperTear = n == 1;
        else if (key == QLatin1String("COPY")) s.txtPrintCopies = QString::number(qRound(n));
        else if (key == QLatin1String("SYMBOLOGY")) {
            const int at = qRound(n);
            // An index outside the present list becomes -1, no choice, so it cannot be used to
            // reach past the end.
            s.cboSymbology = at >= 0 && at < SymbologyList().size() ? at : -1;
        }
        else if (key == QLatin1String("ITEMHEADHEIGHT")) s.txtItemHeadHeight = v;
        else if (key == QLatin1String("LINESBETWEENITEMS")) s.chklinesbetweenItems = n == 1;
        else if (key == QLatin1String("SHOWLANGUAGEUNDERITEMNAME")) s.chkLanguageUNderItem = n == 1;
        else if (key == QLatin1String("PRINTER")) s.cboPrinters = v;
    }
}

// Builds the text loadPrintTemplate reads: each node's record closed by "Ü", one "Ä", then
// name=value settings each closed by "ª". A node without a record still writes its "Ü".
QString WindowsPrint::ComposeSchemeText() const
{
    QString t;
    for (int i = 1; i <= trvPrint.count(); ++i)
        t += trvPrint.node(i).tag + kObjectSep;
    t += kSectionSep;
    const PrintSettings& s = settings;
    // Most measures are reduced to their leading number, so "8.5in" is saved as 8.5 and an empty
    // box as 0. ITEMHEIGHT and ITEMHEADHEIGHT are stored as typed.
    const QList<QPair<const char*, QString>> items = {
        {"LINETHICKNESS", plainNumber(numberIn(s.txtLineThickNess))},
        {"BLNDescription", tick(s.chkShowDescription)},
        {"BLNSLNOUNDER", tick(s.chkShowSLNoOnBottom)},
        {"WINPRINTPAPERLEFTMARGIN", plainNumber(numberIn(s.txtLeftMargin))},
        {"WINPRINTLOGOPATH", s.txtLogoPath},
        {"WINPRINTLOGOPATH2", s.txtLogoPath2},
        {"height", plainNumber(numberIn(s.txtPaperHeight))},
        {"WIDTH", plainNumber(numberIn(s.txtPaperWidth))},
        {"NoOfItems", plainNumber(numberIn(s.txtNoOfLines))},
        {"WINPRINTBLNLANDSCAPE", tick(s.chkLandScape)},
        {"ITEMHEIGHT", s.txtItemHeight},
        {"ITEMTOP", plainNumber(numberIn(s.txtItemTop))},
        {"BLNPRINTSELECTION", tick(s.chkSelectPrinter)},
        {"BLNHIDEBORDER", tick(s.chkHideBorder)},
        {"BLNVARIABLE", tick(s.chkVariable)},
        {"BLNPAPERTEAR", tick(s.chkPaperTear)},
        {"COPY", plainNumber(numberIn(s.txtPrintCopies))},
        {"SYMBOLOGY", QString::number(s.cboSymbology)},
        {"ITEMHEADHEIGHT", s.txtItemHeadHeight},
        {"LINESBETWEENITEMS", tick(s.chklinesbetweenItems)},
        {"SHOWLANGUAGEUNDERITEMNAME", tick(s.chkLanguageUNderItem)},
        {"PRINTER", s.cboPrinters}};
    for (const auto& [k, v] : items)
        t += QString::fromLatin1(k) + u'=' + KeepSafe(v, kSettingSeparators) + kSettingSep;
    return t;
}

// Returns the stored text, or an empty one when storing failed. The two cannot be confused, as a
// composed text holds at least the "Ä".
QString WindowsPrint::SaveSchemeText()
{
    const QString text = ComposeSchemeText();
    if (!storeScheme(MstrSchemeName, text, QStringLiteral("saved")))
        return QString();
    return text;
}

bool WindowsPrint::cmdSave_Click()
{
    if (!mayChangeSchemes())
        return false;
    if (SaveSchemeText().isEmpty())
        return false;
    // Reached only after a successful save, so a refused or failed one leaves the button as it
    // was.
    cmdSaveEnabled = false;
    return true;
}

// Saves the loaded scheme under its own name first and then copies that text to the name typed.
// MstrSchemeName is not changed, so the work goes on in the loaded scheme.
bool WindowsPrint::cmdSaveScheme_Click()
{
    if (!mayChangeSchemes())
        return false;
    const QString name = txtSave.trimmed();
    if (name.isEmpty())
        return false;
    // A failed save of the loaded scheme leaves nothing to copy.
    const QString text = SaveSchemeText();
    if (text.isEmpty())
        return false;
    if (!copyScheme(name, text, QStringLiteral("saved")))
        return false;
    cmdSaveEnabled = false;
    return true;
}

// Puts the built-in layout in memory only; nothing is stored until a save or until CheckScheme
// writes it.
bool WindowsPrint::restoreBuiltIn()
{
    loadPrintTemplate(MstrSchemeName, MVchType, true);
    // These two are set after the load so that they override whatever the built-in text says, and
    // before cmdApply_Click so that it works with them.
    settings.chkShowDescription = false;
    settings.chkShowSLNoOnBottom = false;
    cmdApply_Click();
    cmdRestoreEnabled = false;
    return true;
}

void WindowsPrint::CheckScheme()
{
    // Acts only when the last load found no text; a damaged scheme has this flag cleared and stays
    // as stored.
    if (!MblnSchemeMissing)
        return;
    cmdRestore_Click(false);
    // Written whatever the answer, so the scheme is not missing at its next opening.
    storeScheme(MstrSchemeName, ComposeSchemeText(), QStringLiteral("saved"));
    MblnSchemeMissing = false;
}

bool WindowsPrint::cmdExport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseSaveFile(QDir(folder).filePath(MstrSchemeName + QStringLiteral(".rtf")),
                                         QStringLiteral("Print Settings Files (*.rtf);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("The action was cancelled"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    if (!mayChangeSchemes())
        return false;
    // Exporting saves the loaded scheme too, so the table row and the file hold the same text.
    const QString text = SaveSchemeText();
    if (text.isEmpty())
        return false;
    // Each separator is one byte of the Windows code page, as other installations read it.
    const QByteArray bytes = sd::textfile::encode(text);
    QFile f(*file);
    // A write that stops short counts as a failure like a file that does not open, and neither is
    // logged as an export.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        MsgBox(QStringLiteral("The action was cancelled") + f.errorString(), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    f.close();
    mdlMain::LogUserAction(5, QStringLiteral("Print scheme exported"), schemeFormat().form, QString(), *file);
    return true;
}

bool WindowsPrint::cmdImport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseOpenFile(folder, QStringLiteral("Print Settings Files (*.rtf);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("The action was cancelled"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // Only a whole scheme is stored over the loaded one: a cut file would lose its settings, or
    // its objects, without a word.
    const SchemeFile read = ReadSchemeFile(*file, false, ComposeSchemeText());
    if (!read.problem.isEmpty()) {
        MsgBox(QStringLiteral("The action was cancelled: ") + read.problem, MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // The right to change schemes is asked for only once the file has proved whole, and before
    // anything is written.
    if (!mayChangeSchemes())
        return false;
    try {
        // The name is trimmed before it is used as the key, and the reload below uses the same
        // trimmed name.
        MstrSchemeName = MstrSchemeName.trimmed();
        // Failure comes in two ways: false ends the import without a further message here, while a
        // database error is caught and shown.
        if (!writeScheme(MstrSchemeName, read.text, QStringLiteral("saved")))
            return false;
    } catch (const sd::DbError& e) {
        MsgBox(QStringLiteral("The action was cancelled") + e.message(), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // Loads from the file just stored, which passes the same damage check as a table row does.
    loadPrintTemplate(MstrSchemeName, MVchType, false, *file);
    cmdApply_Click();
    return true;
}

// Writes the property boxes into the selected node's record and then rebuilds the resize grid from
// the records. Nothing reaches the table until a save.
void WindowsPrint::SaveInTreTag()
{
    if (!trvPrint.valid(trvPrint.selected))
        return;
    objResize.visible = false;
    TreeNode& n = trvPrint.node(trvPrint.selected);
    // A reference, not a copy, so the caption cleared for a box just below is also empty in the
    // record made from b.
    const PropertyBoxes& b = props;
    if (isBox(n.key))
        props.txtCaption.clear();
    const QString tickText = tick(n.checked);
    n.tag = RecordFromBoxes(n.key, b, n.checked, settings.txtNoOfLines, settings.txtItemHeight, settings.txtItemTop,
                            true);
    // The item columns share the ItemDetails record, so a change to one of them rewrites it with
    // the same font, colours, left, width and tick. Its top and height come from the item settings
    // instead of the boxes. When ItemDetails itself is selected, this replaces the record written
    // just above. The values must stay in the order of enum Field.
    if (n.key == QLatin1String("ItemDetails") || isItemDetails(trvPrint.selected)) {
        const int item = trvPrint.indexOf(QStringLiteral("ItemDetails"));
        if (item)
            trvPrint.node(item).tag = PrintObjectRecord::compose(
                {QStringLiteral("ItemDetails"), b.txtFont, plainNumber(numberIn(b.txtSize)), tick(b.chkBold),
                 QString::number(b.cboAlignment), plainNumber(numberIn(settings.txtItemTop)),
                 plainNumber(numberIn(b.txtLeft)), plainNumber(numberIn(b.txtWidth)),
                 plainNumber(numberIn(settings.txtItemHeight)), tickText, b.txtCaption, settings.txtNoOfLines,
                 settings.txtItemHeight, settings.txtItemTop, QString::number(b.shpFontColor),
                 QString::number(b.shpBackColor)});
    }
    FillResizeGrid();
}

void WindowsPrint::SaveInTreTagFromObjResize()
{
    BoxesFromSelection(objResize, props);
    // SaveInTreTag hides the selection frame, so its state is kept and put back; otherwise the
    // frame would vanish after each move or resize.
    const bool wasVisible = objResize.visible;
    SaveInTreTag();
    objResize.visible = wasVisible;
}

// Lists the item columns of the tree, from MintItemStart to MintItemEnd inclusive, with their
// widths for resizing.
void WindowsPrint::FillResizeGrid()
{
    msgResize.clear();
    // Both ends at 0 mean there are no item columns; the grid is left empty and no resize is
    // applied.
    if (MintItemStart + MintItemEnd == 0)
        return;
    for (int i = MintItemStart; i <= MintItemEnd && trvPrint.valid(i); ++i) {
        const TreeNode& n = trvPrint.node(i);
        // A column that is unticked or has no record stays in the list with width 0, so the
        // entries keep the order and number of the tree's columns.
        ResizeColumn c{n.text, n.tag, 0};
        if (n.tag.contains(kFieldSep) && n.checked)
            c.width = qRound(PrintObjectRecord(n.tag).num(fWidth) * 1000);
        msgResize.push_back(c);
    }
    ApplyColumnResize();
}

}  // namespace printing
