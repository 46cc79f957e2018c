#pragma once
// The frame both VAT return windows share: the period, the scheme of particulars with its Save,
// Refresh with its buttons held while the books are read, the tax-payment and payment grids with
// their floating editors, the enclosures, the declaration, the acknowledgement and the office
// block, and the window's keys (F5 Save, F6 the workbook, F8 Refresh, F10 the from date). A
// return adds its own pages, fields and fill steps.

#include "core/reports/ReportTable.h"
#include "vat/engine/VatReturn.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vat {

// Grid measures of the forms are in twips, 15 to a pixel on the screen.
inline constexpr int kTwipsPerPixel = 15;

class VatReturnFrame : public QWidget {
    Q_OBJECT
public:
    ~VatReturnFrame() override;

    QDateEdit *dtpFrom, *dtpTo;
    QComboBox* cboVATScheme;
    QTabWidget* tabMain;
    QPushButton *cmdSave, *cmdREfresh, *cmdPrint, *cmdClose;
    QTableWidget* msgTaxPayDetails;  // 16 rows: a caption and an amount
    QLineEdit* txtNavTabE;           // its editor, column 1 only
    QTableWidget* msgPaymentDetails;
    QLineEdit* txtPaymentFloat;
    QListWidget* lstEnclosers;
    QLabel *lblDeclaration1, *lblDeclaration2, *lblDeclaration3;

    Period period() const;
    void cmdREfresh_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    // The scheme's stored values into the fields of their keys.
    void FillSchemeValues(const QString& scheme);
    virtual void CalculateTax() {}

protected:
    VatReturnFrame(const char* objectName, const QString& caption);
    // Builds the frame once the return's own pages are in (the shared pages go after them).
    void finish();

    // The return's fields by key (a QLineEdit or a QPlainTextEdit), and the keys it saves.
    void keep(const QString& key, QWidget* field);
    virtual QStringList savedKeys() const = 0;
    // The tax-payment rows kept by key (none for a return that keeps none).
    virtual QVector<std::pair<QString, int>> savedCells() const { return {}; }
    // The return's fill steps, in order.
    virtual void fillSteps() = 0;
    // Writes the workbook; false when nothing was written (the reason told).
    virtual void writeWorkbook() = 0;
    // A tab was opened: where its focus goes.
    virtual void tabOpened(int index);

    static QString fieldText(const QWidget* field);
    static void setFieldText(QWidget* field, const QString& text);
    // A single-line box whose typed letters become capitals.
    static void upperCase(QLineEdit* box);
    // A grid shown from a report table: its heading row as the header, read-only.
    static void showTable(QTableWidget* grid, const reports::ReportTable& table);
    // The sales and purchase grids as both windows lay them out when they load: the heading row's
    // height, the rows' heights and the columns' widths (the purchases' last column hidden);
    // purchaseHeading: the purchase grid's heading height (0: as it is).
    static void layOutLoadGrids(QTableWidget* sales, QTableWidget* purchases, int purchaseHeading);
    // A grid typed by hand: every column from firstRow on edited through one floating editor,
    // Enter past the last cell adds a row.
    static void handFilled(QTableWidget* grid, QLineEdit* editor, bool addRows = true, int firstRow = 0);
    QWidget* page(int index);
    // The rules heading over the address page, bold and centred.
    static QLabel* rulesHeading(QWidget* page);
    // A multi-line box of the address page: Tab moves on, a few lines high.
    static QPlainTextEdit* multiLineBox(QWidget* page, const char* name);
    // The company's particulars into the dealer's boxes, the working date as the date; the
    // particulars as read.
    static Dealer fillDealer(QLineEdit* name, QPlainTextEdit* address, QLineEdit* date, QLineEdit* tin);

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    QHash<QString, QWidget*> fields_;
    // Whether the tax-payment grid's amounts are typed through its editor (a return whose grid
    // only shows figures has none).
    bool taxPayEditor_ = true;

private:
    void buildTaxPayGrid();
    QWidget* enclosuresPage();
    QWidget* declarationPage();
    QWidget* sealPage();
    QWidget* officePage();
    void setButtons(bool enabled);
    void taxCellEntered(int row, int col);
};

}  // namespace vat
