#pragma once
// The extra-accounts grid of the voucher windows (sales and purchase): up to five lines, each a
// ledger with an amount added to or taken from the bill, typed or a percentage of one of the
// bill's totals. The grid, its two floating editors, what each column offers and refuses, and
// the lines read from and shown into it; the window computes (the books engine) and lays it out.

#include "books/Accounts.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include <QTableWidget>

class QComboBox;
class QLineEdit;
class QWidget;

namespace books::ui {

class ExtraAccountsGrid : public QObject {
public:
    struct Options {
        QString ledgerSql;        // the ledgers offered in column 1: LID, LAliasName
        QString ledgerOfNameSql;  // a typed ledger name (one parameter) to its LID
        QStringList applyOn;      // the bases offered in column 2, "<Custom>" first
        std::function<void()> changed;  // a cell changed: the window reads lines() and recomputes
        std::function<bool()> busy;     // the window is filling its controls: changes are its own
    };
    static constexpr int kLines = 5;

    ExtraAccountsGrid(QWidget* page, Options options);
    ~ExtraAccountsGrid() override;

    QTableWidget* msgAccounts = nullptr;
    QComboBox* cboLEDFloat = nullptr;
    QLineEdit* txtAccFloat = nullptr;

    // The lines typed (rows with nothing in them left out), with their ledgers' ids.
    QVector<mdlAccounts::ExtraAccountLine> lines() const;
    // The lines into the grid, with one empty row to type the next (five lines at most); the
    // cell being typed keeps what is typed.
    void show(const QVector<mdlAccounts::ExtraAccountLine>& lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellEntered(int row, int col);
    void cellChanged(int row, int col);
    bool refusedKey(int row, int col, const QString& typed);
    QString text(int row, int col) const;
    Options o_;
    QPointer<QTableWidget> grid_;
};

}  // namespace books::ui
