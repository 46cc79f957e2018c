#pragma once
// The sales window opened as the launcher opens it, over the sales fixture, with the keys a
// cashier types into its item grid.

#include "SalesFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "sales/window/frmEasySales.h"
#include "shell/pickers/frmLedgerSubWindow.h"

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
        // F5 saves without the print question; the tests of what follows a save ask for it.
        db().exec("UPDATE tblVchType SET GeneralSettings = REPLACE(REPLACE(GeneralSettings, 'BLNPRINTIMMEDIATELY;', ''), "
                  "'BLNPRINTCONFIRMATION;', '')");
    }
    void TearDown() override
    {
        delete w;
        frmLedgerSubWindow::destroy();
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

    // The party picker has given the focus back to the party box: the box takes the choice
    // (offscreen, activating a window brings no focus event of its own).
    void takeFocusBack()
    {
        QApplication::setActiveWindow(w);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w->findChild<QLineEdit*>("txtParty"), &in);
    }

    frmEasySales* w = nullptr;
};

}  // namespace salestest
