#pragma once
// A banded page report as data: report and page headers, group headers and footers, detail,
// page and report footers, each a list of controls (labels, fields bound to a column of the
// report's rows, sums and counts, images, page numbers) placed in twips within its band. The
// rows are a report table (row 0 the column names) as an engine report query reads them: a
// parent and a child query flattened, one row per child row with its parent's values.
// Laying out gives pages of placed bands with every control's text; the printing area draws
// them on its surface, and the exports write their text.

#include "core/reports/ReportTable.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

struct BandControl {
    enum Kind { Label, Field, Sum, Count, Image, PageNumber, Line };  // a line: a rule across its width, at its top
    Kind kind = Label;
    QString name;     // lblCompanyName, txtBillAmt, ...
    QString field;    // the column a field, sum or count reads
    QString caption;  // a label's text; a page number's pattern ("%p of %P")
    // A field's or sum's format: a tag ("QALQTY", "QALAMT", "QALDATE") until the page set-up
    // puts the company's format in its place, a number format ("#0.00") or a date format.
    QString format;
    double left = 0, top = 0, width = 1440, height = 240;  // twips within the band
    QString fontName = QStringLiteral("Arial");
    double fontSize = 8;
    bool bold = false;
    QChar align = u'<';  // '<' left, '>' right, '^' centred
    bool visible = true;
    QImage picture;  // an image's picture, shown unscaled from its top left
};

struct Band {
    enum Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
    Kind kind = Detail;
    QString name;        // the band's name (a child band takes its command's name)
    QStringList groupBy; // a group header's fields: a new group starts where one of them changes
    double height = 300;
    std::vector<BandControl> controls;

    BandControl* control(const QString& name);
};

struct ExportFormat {
    QString key, caption, filter;
};

struct BandedReport {
    QString name;     // rptSalesDayBook
    QString caption;  // the preview window's caption
    // What the report is bound to: a data environment's command, or empty for rows the opening
    // window reads itself.
    QString dataEnvironment, command;
    std::vector<Band> bands;  // in print order: group headers outer first, footers inner first
    double leftMargin = 100, rightMargin = 100, topMargin = 100, bottomMargin = 100;  // twips
    double pageWidth = 11906, pageHeight = 16838;  // A4 portrait, twips
    std::vector<ExportFormat> exportFormats;
    // The window whose report tree takes the focus back when the report closes (empty: none).
    QString returnFocusTo;
    bool unloadOnError = false;
    // The preview window stands in the middle of the main window's work area.
    bool centred = false;

    Band* band(Band::Kind kind, int nth = 0);
    const Band* band(Band::Kind kind, int nth = 0) const;
    // The control of that name in any band (the first band first).
    BandControl* control(const QString& name);
};

// A band as it stands on a page: which band, where, and the texts of its controls.
struct PlacedBand {
    int band = 0;
    double top = 0;  // twips from the page's top
    int row = 0;     // the data row its fields read (0: none)
    QStringList texts;  // one per control of the band
};

struct BandedPage {
    std::vector<PlacedBand> bands;
};

// The report over its rows, page after page: every control's text worked out (fields formatted,
// sums and counts over their group or the whole report, "%p" and "%P" filled in).
std::vector<BandedPage> LayoutBandedReport(const BandedReport& report, const ReportTable& rows);

// The report's text: a line per placed band, its shown controls' texts left to right joined by
// tabs, pages one after the other.
QStringList BandedReportText(const BandedReport& report, const std::vector<BandedPage>& pages);

// The first field, sum or count whose column the rows lack ("" when each has one, or when the
// rows have no columns at all).
QString MissingBandField(const BandedReport& report, const ReportTable& rows);

// A value as a control's format shows it: a date format on a date, a number format on a number,
// anything else as it is.
QString FormatBandValue(const QString& text, const QString& format);

}  // namespace reports
