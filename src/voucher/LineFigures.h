#pragma once
// The check of a line's figures that every voucher kind makes on its item grid, each kind with
// its own columns: a figure is a plain number (a blank counts 0; "1e15", "abc" and "NaN" are
// none), takes no minus sign where the kind takes none, and stays within the ceiling of every
// voucher (mdlMain::kMaxVoucherAmount, told with the words of the voucher amount's limit).

#include "platform/Messages.h"
#include "voucher/ItemGrid.h"

#include <QString>
#include <QVector>
#include <optional>

namespace voucher {

// A figure column of a kind's grid.
struct FigureColumn {
    int col = 0;
    QString name;           // as the messages name it: "quantity", "rate"
    bool negative = false;  // a negative figure is taken (a sales bill's return line)
};

// Why a figure is refused, as told.
struct FigureRefusal {
    QString text;
    sd::MsgIcon icon = sd::MsgIcon::Exclamation;
};

// One figure as typed in column `column`, on line `line` (0: a figure of no line yet).
// `negativeText` is the kind's own words for a negative figure where it takes none, "%1" the
// line; empty: "Line n: the <name> cannot be negative.". Nothing when the figure passes; its
// number in *value then.
std::optional<FigureRefusal> RefusedFigure(const QString& text, const FigureColumn& column, int line,
                                           const QString& negativeText = QString(), double* value = nullptr);

// The figures of the lines first .. last that hold an item, line by line and column by column in
// the order given: the first refused is told and its cell given back (row, col); nothing when
// every figure passes.
struct FigureCell {
    int row = 0, col = 0;
};
std::optional<FigureCell> RefuseLineFigures(const ItemGrid& g, int first, int last, const QVector<FigureColumn>& columns,
                                            const QString& negativeText = QString());

}  // namespace voucher
