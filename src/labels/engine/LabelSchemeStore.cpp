/*
 * Keeps label schemes as text files and moves them between disk, the object tree and the
 * designer's boxes. A load picks the source text, parses it whole, then fills the tree's tags and
 * the settings; a save composes the text from that tree and those settings and writes it.
 * Selecting an object copies its record into the property boxes, and SaveInTreTag turns the boxes
 * back into a record, so edits reach a file by way of the tree. MstrPrintFileName, set by a load
 * or by saving under a new name, decides which company file a save goes to.
 */
#include "labels/engine/LabelSchemeStore.h"

#include "core/AppState.h"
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
#include <QSaveFile>

namespace labels {

using printing::PrintObjectRecord;
using printing::numberIn;
using printing::plainNumber;
using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace {

const printing::SchemeFormat& schemeFormat()
{
    static const printing::SchemeFormat f{false, QStringLiteral("frmLabelPreview"), QStringLiteral("Label scheme"),
                                          false, false, true};
    return f;
}

// Any ".." is refused, even inside a name such as "a..b". An empty name passes, which the seed
// file's path relies on.
bool leavesFolder(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String(".."));
}

void tellUnsafe(const QString& name)
{
    MsgBox(QStringLiteral("\"%1\" cannot name a label scheme file: a name may not hold \"/\", \"\\\" or \"..\".")
               .arg(name),
           MsgButtons::Ok, MsgIcon::Exclamation);
}

// The whole file, one byte a character; nothing, with why in problem, when it cannot be read.
std::optional<QString> readFile(const QString& path, QString* problem)
{
    QFile f(path);
    // The folder test comes first so that the message can say "it is a folder" instead of a system
    // error text.
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("%1 cannot be read: %2")
                       .arg(QDir::toNativeSeparators(path),
                            QFileInfo(path).isDir() ? QStringLiteral("it is a folder") : f.errorString());
        return std::nullopt;
    }
    return sd::textfile::decode(f.readAll());
}

// Written whole or not at all: a failed write leaves the file as it was. A character the code
// page lacks is written as "?".
bool writeFile(const QString& path, const QString& text)
{
    QSaveFile f(path);
    const QByteArray bytes = sd::textfile::encode(text);
    // The order counts: commit, which puts the new file in place of the old one, is reached after
    // a successful open and a complete write. Returning before it drops the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        MsgBox(QStringLiteral("The label scheme could not be written to %1: %2.")
                   .arg(QDir::toNativeSeparators(path), f.errorString()),
               MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace

QString SchemeFolder() { return QDir(sd::paths::resources()).filePath(QStringLiteral("PrintSch")); }

// Database "Shop" and print file "Label-Printing" give "Shop_Label-Printing.txt"; an empty
// database name gives "_Label-Printing.txt", the seed.
std::optional<QString> SchemeFilePath(const QString& databaseName, const QString& printFileName)
{
    if (leavesFolder(databaseName) || leavesFolder(printFileName))
        return std::nullopt;
    return QDir(SchemeFolder()).filePath(databaseName + u'_' + printFileName + QStringLiteral(".txt"));
}

QString DefaultSchemeFile() { return QDir(sd::paths::resources()).filePath(QStringLiteral("Label-Printing.txt")); }

// The tree's nodes must exist before any load, because a load looks objects up by key and adds
// none.
LabelSchemeStore::LabelSchemeStore() : PrintSchemeStore(schemeFormat()) { BuildLabelTree(trvPrint); }

printing::SchemeColumnBoxes LabelSchemeStore::columnBoxes() { return {charWidth_, showSerial_, showDescription_}; }

std::optional<QString> LabelSchemeStore::companyFile(const QString& printFileName) const
{
    return SchemeFilePath(gstrDatabaseName, printFileName);
}

// Both arguments are ignored. A restore calls this for the side effects and drops the returned
// text; the file's own settings are applied afterwards, so a value given there replaces the one
// set here.
QString LabelSchemeStore::FillTemplateStrValue(const QString&, const QString&)
{
    settings.chkLandScape = false;
    settings.txtNoOfLines = QStringLiteral("14");
    settings.txtPaperHeight = QStringLiteral("11.25");
    settings.txtPaperWidth = QStringLiteral("8.25");
    return BuiltInSchemeText();
}

// The names must have passed companyFile first, since the paths are dereferenced here without a
// test. A company with neither its own file nor a seed gets an empty text, not a failure; nothing
// is returned when a file exists but cannot be read, and the user has then been told.
std::optional<QString> LabelSchemeStore::readText(const QString& printFileName, bool restore, QString* source)
{
    QString problem;
    std::optional<QString> text;
    if (restore) {
        *source = DefaultSchemeFile();
        if (!QFileInfo::exists(*source)) {
            text = BuiltInSchemeText();
            // The result is not needed: the text is already in hand, so the restore goes on even
            // if the default file could not be written.
            writeFile(*source, *text);
        } else {
            text = readFile(*source, &problem);
        }
        // The placeholders are filled in the loaded text after the default file was written, so
        // that file keeps them and the names are put in afresh at each restore.
        if (text) {
            // Kept safe as a typed caption is: a name may hold a separator.
            text->replace(QLatin1String("<SAMPLE FORMAT>"),
                          printing::KeepSafe(AppState.gstrCompanyName, printing::kRecordSeparators));
            text->replace(QLatin1String("<SampleAddress>"),
                          printing::KeepSafe(AppState.gstrCompanyAddress, printing::kRecordSeparators));
        }
    } else {
        *source = *companyFile(printFileName);
        const QString seed = *SchemeFilePath(QString(), printFileName);
        // The seed is copied when the company has no file yet, so a scheme the company has saved
        // is not replaced by it.
        if (!QFileInfo::exists(*source) && QFileInfo::exists(seed))
            QFile::copy(seed, *source);
        // A seed that could not be copied still gives the scheme; the first Save writes the file.
        const QString from = QFileInfo::exists(*source) ? *source : seed;
        text = QFileInfo::exists(from) ? readFile(from, &problem) : QString();
    }
    if (!text)
        MsgBox(QStringLiteral("The label scheme %1. The scheme is not loaded.").arg(problem), MsgButtons::Ok,
               MsgIcon::Exclamation);
    return text;
}

bool LabelSchemeStore::loadPrintTemplate(const QString& PrintFileName, bool BlnRestore, const QString& ExternalFileName)
{
    // This test guards the dereferences in readText, so it has to stay ahead of that call.
    if (!companyFile(PrintFileName)) {
        tellUnsafe(leavesFolder(gstrDatabaseName) ? gstrDatabaseName : PrintFileName);
        return false;
    }
    sd::paths::ensureDir(SchemeFolder());
    QString source;
    std::optional<QString> text = readText(PrintFileName, BlnRestore, &source);
    if (!text)
        return false;
    // Taken before an external file replaces the text, so the flag tells of the company's or the
    // default file and not of the imported one.
    const bool missing = text->trimmed().isEmpty();
    // A name that does not exist is passed over and the text read above is used. The company's
    // text must be readable even when an external file then takes its place.
    if (!ExternalFileName.isEmpty() && QFileInfo::exists(ExternalFileName)) {
        QString problem;
        source = ExternalFileName;
        text = readFile(source, &problem);
        if (!text) {
            MsgBox(QStringLiteral("The label scheme %1. The scheme is not loaded.").arg(problem), MsgButtons::Ok,
                   MsgIcon::Exclamation);
            return false;
        }
    }
    QString problem;
    // Parsing ends before the first member is changed. Each failure up to here returns with the
    // window's scheme as it was, so new checks belong above the assignments below.
    const std::optional<SchemeText> read = ReadSchemeText(*text, &problem);
    if (!read) {
        MsgBox(QStringLiteral("The label scheme %1 cannot be read: %2. The scheme is not loaded.")
                   .arg(QDir::toNativeSeparators(source), problem),
               MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }

    const auto [name, kind] = SplitPrintFileName(PrintFileName);
    MstrPrintFileName = PrintFileName;
    MstrSchemeName = name;
    MstrSchemeKind = MVchType = kind;
    // With both texts equal, cmdSaveSchemeEnabled is false until the user types another name.
    txtSave = txtSaveStart = name;
    caption = PrintFileName;
    if (BlnRestore)
        FillTemplateStrValue(kind, name);
    MblnSchemeMissing = missing;
    // Nodes count from 1. All are cleared first, since an object that the new text does not
    // mention would otherwise keep the record and tick of the scheme before.
    for (int i = 1; i <= trvPrint.count(); ++i) {
        trvPrint.node(i).tag.clear();
        trvPrint.node(i).checked = false;
    }
    for (const QString& record : read->records) {
        const PrintObjectRecord r(record);
        // indexOf gives 0 for a key the tree does not have, and such a record is skipped. If a key
        // comes twice, the later record stands.
        const int node = trvPrint.indexOf(r.text(printing::fKey));
        if (!node)
            continue;
        trvPrint.node(node).tag = record;
        trvPrint.node(node).checked = r.num(printing::fVisible) != 0;
    }
    // ApplySettings hands back the entries it did not recognise; each is told, and the load still
    // succeeds.
    for (const QString& entry : ApplySettings(read->settings, settings))
        MsgBox(QStringLiteral("The setting \"%1\" is not a label setting; it is passed over.").arg(entry),
               MsgButtons::Ok, MsgIcon::Information);
    // This follows ApplySettings because selecting an object with a record overwrites
    // settings.txtItemHeight with that record's item height.
    selectObject(trvPrint.indexOf(QStringLiteral("CompanyName")));
    return true;
}

bool LabelSchemeStore::restoreBuiltIn()
{
    if (!loadPrintTemplate(MstrPrintFileName, true))
        return false;
    // Set after the load, so 11.6 replaces both the 11.25 of FillTemplateStrValue and any height
    // in the default file. schemeChanged comes later still, so a window that renders there sees
    // these sizes.
    settings.txtPaperHeight = QStringLiteral("11.6");
    settings.txtPaperWidth = QStringLiteral("8.25");
    schemeChanged();
    cmdRestoreEnabled = false;
    return true;
}

void LabelSchemeStore::CheckScheme()
{
    if (!MblnSchemeMissing)
        return;
    // Declined, the window holds no scheme: written over the company file it would leave the
    // company's labels empty from then on.
    if (cmdRestore_Click(false) && cmdSave_Click())
        MblnSchemeMissing = false;
}

// The namespace is needed: inside the class the bare name finds this member, which hides the free
// function.
QString LabelSchemeStore::ComposeSchemeText() const { return labels::ComposeSchemeText(trvPrint, settings); }

bool LabelSchemeStore::SaveSchemeFile(const QString& path)
{
    QString target = path;
    // An empty path means the company file of the current MstrPrintFileName. The scheme folder is
    // created in that case alone; for a given path the folder must already exist.
    if (target.isEmpty()) {
        const auto file = companyFile(MstrPrintFileName);
        if (!file) {
            tellUnsafe(MstrPrintFileName);
            return false;
        }
        sd::paths::ensureDir(SchemeFolder());
        target = *file;
    }
    return writeFile(target, ComposeSchemeText());
}

bool LabelSchemeStore::cmdSave_Click()
{
    // After a failed write the button stays enabled, so the user can try again.
    if (!SaveSchemeFile())
        return false;
    cmdSaveEnabled = false;
    return true;
}

namespace {
const QString kFileFilter = QStringLiteral("Print Settings Files (*.rtf);;All files (*)");
}

bool LabelSchemeStore::cmdExport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseSaveFile(QDir(folder).filePath(MstrPrintFileName + QStringLiteral(".rtf")), kFileFilter);
    if (!file || file->isEmpty())
        return false;
    // The text is the plain scheme text whatever the extension. Neither the scheme's name nor the
    // state of the Save button changes.
    return SaveSchemeFile(*file);
}

bool LabelSchemeStore::cmdImport_Click()
{
    const auto file = sd::ChooseOpenFile(sd::paths::ensureDir(sd::paths::resources()), kFileFilter);
    // A cancelled dialog changes nothing: the window keeps its unsaved changes.
    if (!file || file->isEmpty())
        return false;
    // Only a whole label scheme comes in: a file cut short would lose its settings without a word.
    const printing::SchemeFile read = printing::ReadSchemeFile(*file, false, BuiltInSchemeText());
    if (!read.problem.isEmpty()) {
        MsgBox(QStringLiteral("The scheme is not imported: ") + read.problem, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // The file is read a second time here, under the current print file name, so the imported
    // scheme takes the place of the window's and a later Save writes it to the same company file.
    if (!loadPrintTemplate(MstrPrintFileName, false, *file))
        return false;
    schemeChanged();
    return true;
}

bool LabelSchemeStore::cmdSaveScheme_Click()
{
    const QString name = txtSave.trimmed();
    if (name.isEmpty())
        return false;
    const QString printFile = name + u'-' + MstrSchemeKind;
    // The name is tested before reserveName, so one that cannot be a file does not get a row. With
    // the name "Small" and the kind "Printing" the print file is "Small-Printing".
    if (!companyFile(printFile)) {
        tellUnsafe(name);
        return false;
    }
    if (!reserveName(name, QStringLiteral("saved")))
        return false;
    // This must precede SaveSchemeFile, which takes its target from this member.
    MstrPrintFileName = printFile;
    txtSaveStart = txtSave;
    return SaveSchemeFile();
}

// A node that is not valid, such as the 0 of a failed indexOf, leaves the selection and the boxes
// as they are.
void LabelSchemeStore::selectObject(int node)
{
    if (!trvPrint.valid(node))
        return;
    trvPrint.selected = node;
    const printing::TreeNode& n = trvPrint.node(node);
    const PrintObjectRecord r(n.tag);
    // An object without a record shows defaults in the boxes while its tag stays empty, so merely
    // looking at it does not add it to the scheme.
    if (!r.isObject()) {
        printing::DefaultBoxes(n.key, props);
        props.txtHeight = QStringLiteral("0.25");
        objResize.visible = false;
        return;
    }
    printing::BoxesFromRecord(r, props);
    settings.txtItemHeight = plainNumber(r.num(printing::fItemHeight));
    printing::SelectionFromBoxes(props, objResize);
    objResize.visible = n.checked;
}

void LabelSchemeStore::SaveInTreTag()
{
    if (!trvPrint.valid(trvPrint.selected))
        return;
    objResize.visible = false;
    printing::TreeNode& n = trvPrint.node(trvPrint.selected);
    const printing::PropertyBoxes& b = props;
    // The key and the tick come from the node, the rows and the item's height and top from the
    // scheme's settings, and the rest from the property boxes.
    n.tag = printing::RecordFromBoxes(n.key, b, n.checked, settings.txtNoOfLines, settings.txtItemHeight,
                                      settings.txtItemTop, false);
}

void LabelSchemeStore::SaveInTreTagFromObjResize()
{
    printing::BoxesFromSelection(objResize, props);
    // SaveInTreTag hides the selection box, so its visibility is noted and put back; otherwise it
    // would vanish from the page after each move.
    const bool wasVisible = objResize.visible;
    SaveInTreTag();
    objResize.visible = wasVisible;
}

}  // namespace labels
