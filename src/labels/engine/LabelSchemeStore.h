#pragma once
// The label scheme of the label print window as it is kept: a file per company under the data
// folder's Resources/PrintSch ("<database>_<print file>.txt"), a seed file ("_<print file>.txt")
// that gives a new company its first scheme, the default Resources/Label-Printing.txt that
// Restore loads, export files, and a tblPrintScheme row that reserves a name saved with
// "Sa&ve as". Also the designer's part that needs no window: the object tree's records written
// from the property boxes or from the selection box on the page, and read back into the boxes.
// A print file name is the scheme name, "-" and the kind ("Label-Printing").

#include "labels/engine/LabelScheme.h"
#include "printing/PrintSchemeStore.h"
#include "printing/graphical/DesignerBoxes.h"
#include "printing/graphical/ObjectTree.h"

#include <QString>
#include <optional>

namespace labels {

// Resources/PrintSch under the data folder.
QString SchemeFolder();
// The folder's file "<database>_<print file>.txt" (no database: the seed file); nothing when
// either name holds "/", "\" or "..", which would name a file outside the folder.
std::optional<QString> SchemeFilePath(const QString& databaseName, const QString& printFileName);
// Resources/Label-Printing.txt: the default of every label scheme.
QString DefaultSchemeFile();

class LabelSchemeStore : public printing::PrintSchemeStore {
public:
    LabelSchemeStore();

    printing::ObjectTree trvPrint;   // "Header" and its 17 objects, each with its record and tick
    LabelSettings settings;
    printing::PropertyBoxes props;   // the property panel of the selected object
    printing::SelectionBox objResize;
    QString MstrPrintFileName, MstrSchemeKind;  // the scheme's name as loaded is MstrSchemeName
    QString txtSaveStart;            // the name box's text as loaded: "Sa&ve as" wants another
    bool MblnSchemeMissing = false;  // the last load found no scheme text
    bool MblnTestPrint = false;      // set by the label printing windows; nothing depends on it
    bool cmdSaveEnabled = true, cmdRestoreEnabled = true;
    QString caption;                 // the window's: the print file name

    // Loads the scheme of PrintFileName: the company file (copied from the seed file when the
    // company has none), or with BlnRestore the default file (written from the built-in scheme
    // when missing); an existing ExternalFileName stands in for the text. The whole text is read
    // first: a file that cannot be read, a setting without "=", or a name that would leave the
    // scheme folder is told and nothing changes (false).
    bool loadPrintTemplate(const QString& PrintFileName, bool BlnRestore, const QString& ExternalFileName = QString());
    // After a load that found no scheme: the built-in scheme once the user agrees, then saved.
    // Declined, nothing is written.
    void CheckScheme();
    // The built-in scheme; as its side effects no landscape, 14 rows a page, paper 8.25 by 11.25.
    QString FillTemplateStrValue(const QString& VchType, const QString& TemplateName);

    QString ComposeSchemeText() const;
    // Writes the scheme to path, or to the company file; false after telling the user.
    bool SaveSchemeFile(const QString& path = QString());
    bool cmdSave_Click();
    // "Export to file": the text Save writes, to a file the user chooses (".rtf" offered).
    bool cmdExport_Click();
    // "Import from file": a whole label scheme of the chosen file into the window (not saved).
    bool cmdImport_Click();
    // "Sa&ve as": the name in txtSave reserved in tblPrintScheme, then saved under it.
    bool cmdSaveScheme_Click();
    bool cmdSaveSchemeEnabled() const { return txtSave.trimmed() != txtSaveStart.trimmed(); }

    // The selected object into the property boxes and the selection box: its record, or for an
    // object without one the defaults (nothing written until a box or its tick changes).
    void selectObject(int node);
    // The selected object's record from the boxes (the selection box hidden).
    void SaveInTreTag();
    // The same from the selection box on the page, its place rounded to hundredths of an inch.
    void SaveInTreTagFromObjResize();

protected:
    bool restoreBuiltIn() override;
    printing::SchemeColumnBoxes columnBoxes() override;
    // The window renders again after a restore and an import.
    virtual void schemeChanged() {}

private:
    std::optional<QString> companyFile(const QString& printFileName) const;
    std::optional<QString> readText(const QString& printFileName, bool restore, QString* problem);

    // A label scheme row holds none of the bill schemes' columns.
    QString charWidth_;
    bool showSerial_ = false, showDescription_ = false;
};

}  // namespace labels
