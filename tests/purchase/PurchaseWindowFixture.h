#pragma once
// The purchase window opened on a fresh company, as the window tests meet it.
#include "PurchaseFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "purchase/window/frmPurchase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace purchasetest {

class PurchaseWindowDbTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        purchase::registerWindows();
    }
    void TearDown() override
    {
        if (w) {
            w->voucher().msg.clearLines();
            delete w;
        }
        PurchaseDbTest::TearDown();
    }
    void open()
    {
        w = qobject_cast<frmPurchase*>(sd::openRegisteredWindow({"frmPurchase", "Purchase"}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    // Typed into the cell's shown editor over what it holds, then Enter.
    void typeCell(const QString& text)
    {
        QLineEdit* e = editor();
        ASSERT_TRUE(e) << "an editor is shown at column " << w->grid()->currentColumn();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    frmPurchase* w = nullptr;
};

}  // namespace purchasetest
