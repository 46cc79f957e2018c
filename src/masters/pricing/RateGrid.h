#pragma once
// The rate grid of the price updater and the board-rate window: a floating box over the current
// rate cell (its text copied into the cell as it is typed, digits, "-" and one point only), and
// the movement between cells: Enter right and on to the next row, Shift+Enter back, Down to the
// row below (copying the rate down where the window wants it), and the Save button after the
// last cell. A row's data (the item) is kept on its row header, a column's on its column header.

#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace masters::ui {

class RateGrid : public QObject {
public:
    RateGrid(QTableWidget* grid, QLineEdit* editor, int firstEditable, bool downCopies, QWidget* after);

    // Called with the text typed into a cell of column col; it may change it (empty it).
    std::function<void(int col, QString& text)> checkText;

    // Moves the box for a key as Enter, Shift+Enter or Down does; true when the key was used.
    bool NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift);
    // The box over the current cell (hidden where no rate is edited).
    void place();
    void hideEditor();

    static qint64 rowData(const QTableWidget* grid, int row);
    static void setRowData(QTableWidget* grid, int row, qint64 id);
    static qint64 columnData(const QTableWidget* grid, int col);
    static void setColumnData(QTableWidget* grid, int col, qint64 id);
    static QString cell(const QTableWidget* grid, int row, int col);
    static void setCell(QTableWidget* grid, int row, int col, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* grid_;
    QLineEdit* editor_;
    int first_;
    bool downCopies_;
    QPointer<QWidget> after_;
    bool placing_ = false;
};

}  // namespace masters::ui
