#pragma once
// Where labels go on a sheet and what each shows. Labels run along a row, L to a row, the row
// then the next one a label height lower, R rows to a page; a label column is the paper width
// over L. An object of the scheme is drawn at its left (plus the page's left margin) and its top
// on every label of the page.

#include "core/db/Db.h"
#include "labels/engine/LabelPrintRecord.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

namespace labels {

// The labels across a row from the setting BARCODELABELS (its leading whole number); nothing
// when that is not a number or not above 0.
std::optional<int> LabelsPerRow(const QString& setting);
// The company's labels across a row (BARCODELABELS, "4" when missing); nothing, with the user
// told, when the setting holds no usable number.
std::optional<int> LabelsPerRow(sd::Db& db);

struct LabelSheet {
    int perRow = 4;            // L
    int rowsPerPage = 14;      // R
    double labelHeight = .75;  // H, inches from one row to the next
    double paperWidth = 8.25;
    double leftMargin = 0;     // M
    int positions = 0;         // N

    int pages() const;  // at least 1
    int firstOnPage(int page) const { return page * perRow * rowsPerPage; }  // pages from 0
    int lastOnPage(int page) const { return firstOnPage(page + 1) - 1; }
    // Where an object placed at (left, top) on a label falls for position (inches from the page's
    // top left).
    QPointF at(int position, double left, double top) const;
    // The label of position: its column and row, inches from the page's top left.
    QRectF cell(int position) const;
};

// What object key shows at position of the record, after its caption (a blank between them when
// the caption ends in a letter or digit): nothing past the record's end; SRateENC the rate in the
// shop's rate code; BarCode the batch code, or the item code for a line without one;
// Description1, Description2 and LOGO the caption alone.
QString LabelValue(const LabelPrintRecordType& record, const QString& key, const QString& caption, int position);

}  // namespace labels
