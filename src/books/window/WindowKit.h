#pragma once
// Small parts the books windows share: the stored colour numbers, combo filling from the
// engines' lists, a grid cell's text and row data, and the key preview of a window.

#include "books/engine/AccountsVoucher.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QTableWidget;
class QWidget;

namespace books::ui {

// Colours are stored as the old colour numbers (red in the low byte); negative numbers are
// system colours, which give an invalid colour (the window's own).
QColor colorOf(const QString& stored);
// A voucher type's window, grid or text colour: "0" and empty mean the program's own look.
QColor typeColorOf(const QString& stored);
QString storedColor(const QColor& c);
// The colour a window paints a label it reports back into (the old 8421631).
inline const QColor kReportedBack{0xFF, 0x80, 0x80};

// Replaces the combo's entries (text, id as item data) and chooses none.
void fill(QComboBox* combo, const QVector<ListEntry>& entries);
qint64 chosenId(const QComboBox* combo);  // 0 when nothing is chosen

QString cell(const QTableWidget* g, int row, int col);
void setCell(QTableWidget* g, int row, int col, const QString& text);
// A row's data is kept on its header item, as window snapshots keep it.
qint64 rowData(const QTableWidget* g, int row);
void setRowData(QTableWidget* g, int row, qint64 id);

// Sees every key of the window's controls before they do; handler returns true to consume.
class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(QObject* watched, QKeyEvent* key)>;
    KeyPreview(QWidget* window, Handler handler);
    // Installs (again, so that it comes first) on the widget and all its children.
    void watch(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

}  // namespace books::ui
