#pragma once
// The stock journal window opened as the launcher opens it, over the stock journal's company, with
// whole item codes typed into the item cell.

#include "StockJournalFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "stock/window/frmStockJournal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace stocktest {

class StockJournalWindowFixture : public StockJournalDbTest {
protected:
    void SetUp() override
    {
        StockJournalDbTest::SetUp();
        if (IsSkipped())
            return;
        prepareItems();
        // Whole codes are typed into the item cell (the picker's own test types a letter).
        db().exec("UPDATE tblVchType SET ItemSearchMode = 1");
        stock::registerWindows();
    }
    void TearDown() override
    {
        closeWindow();
        StockJournalDbTest::TearDown();
    }
    // The items as the window tests take them: taxed at 5 %, all active.
    virtual void prepareItems() { db().exec("UPDATE tblItemMaster SET PSTPER = 5, ActiveStatus = 1"); }
    void closeWindow()
    {
        if (w)
            w->voucher().msg.clearLines();
        delete w;
        w = nullptr;
    }
    // A window of the kind, in place of the one open.
    void open(int mode, const QString& type)
    {
        closeWindow();
        QVariantMap opts;
        opts.insert("WinMode", mode);
        w = qobject_cast<frmStockJournal*>(sd::openRegisteredWindow({"frmStockJournal", type, false, 0, opts}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    void typeCell(const QString& text)
    {
        QLineEdit* e = editor();
        ASSERT_TRUE(e) << "an editor is shown at column " << w->grid()->currentColumn();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    QPointer<frmStockJournal> w;
};

}  // namespace stocktest
