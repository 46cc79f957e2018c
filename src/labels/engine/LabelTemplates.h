#pragma once
// Barcode printers take jobs in their own language. The shop keeps them as templates under
// Resources in which tags mark where a label's values go: Template.ini (one job for one batch or
// voucher line; the printer repeats the label) and TemplateAdv.ini (a header, up to four label
// positions and a footer, split at "<SPLIT>"; one job per printed row of labels). Templates are
// read as bytes and jobs sent as bytes: values enter in the program's single-byte code page.

#include "core/db/Db.h"
#include "labels/engine/LabelGrid.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace labels {

QString TemplatePath();        // Resources/Template.ini
QString TemplateAdvPath();     // Resources/TemplateAdv.ini
QString PrinterFilePath();     // Resources/barCodePrinter.txt
// The copy of the last label jobs sent: BarCode.txt under the data folder's SDData.
QString LabelJobPath();

// Tags and their values, replaced in the order given, each wherever it occurs with its exact
// letter case. The one filler of every label template.
using TagValues = QVector<QPair<QString, QString>>;
QString FillTags(QString tmpl, const TagValues& tags);

// The whole template; nothing, with the user told which file and why, when it cannot be read
// (a folder of that name, say), holds nothing to fill, holds binary data or is larger than a
// template can be (only that much is read).
std::optional<QString> ReadLabelTemplate(const QString& path);
// What the user is told when a template is not there: its path and where it is made.
QString MissingTemplateMessage(const QString& path);
// Writes Template.ini and TemplateAdv.ini where they are missing, each a starting template of
// plain text lines with every tag, for the shop to put its label printer's commands around; the
// paths written (none when both were there, or a write failed, the user told).
QStringList MakeMissingTemplates();
// The printer of barCodePrinter.txt, "" (the default printer) without one.
QString LabelPrinterName();

// The advanced template in its six boxes: header, positions 1 to 4, footer.
struct TemplateAdv {
    QStringList boxes = QStringList(6, QString());
    int positions = 0;  // the label positions the file had (2 or 4), 0 when none was read
};
TemplateAdv SplitTemplateAdv(const QString& text);
// TemplateAdv.ini as the window opens: read and split (a binary or oversized file is told and
// left out), or, when missing, copied from Template.ini and left empty until the next opening.
TemplateAdv LoadTemplateAdv();

// One label of the grid in a position's template: empty when the row has no batch code.
QString FillAdvLabel(const LabelGrid& grid, int row, const QString& tmpl);
// The jobs of a bill print, one per printed row of perRow labels: header, the row's labels
// joined (blank ones left out), footer with "<N>" as "1". A row with no label text gives none.
QStringList TemplateAdvJobs(const LabelGrid& grid, const TemplateAdv& t, int perRow);
// The bill print on the default printer: BARCODELABELS labels a row (refused when not above 0
// or past the template's four positions, nothing sent); each job sent raw and appended to the
// job file. True when every job went.
bool PrintTemplateAdv(sd::Db& db, const LabelGrid& grid, const TemplateAdv& t);

}  // namespace labels
