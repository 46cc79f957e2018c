#pragma once
// The sales window opened as the launcher opens it, over the sales fixture, with the keys a
// cashier types into its item grid.

#include "SalesFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "sales/window/frmEasySales.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace salestest {

class SalesWindowDbTest : public SalesDbTest {
protected:
    void SetUp() override
    {
        SalesDbTest::SetUp();
        if (IsSkipped())
            return;
        sales::registerWindows();
        // Item codes are typed into the cell: the typed search mode (the picker has its own tests).
        db().exec("UPDATE tblVchType SET ItemSearchMode = 1");
    }
    void TearDown() override
    {
        delete w;
        SalesDbTest::TearDown();
    }
    // A fresh window of the type (after settings changed under the test).
    void open(const QString& type = "Sales")
    {
        delete w;
        w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", type}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    QPoint at() const { return {w->grid()->currentRow(), w->grid()->currentColumn()}; }
    void typeCell(const QString& text)
    {
        QLineEdit* e = editor();
        ASSERT_TRUE(e) << "an editor is shown";
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    frmEasySales* w = nullptr;
};

}  // namespace salestest
