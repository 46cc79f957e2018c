#pragma once
// The Edit Window opened as the launcher opens it, over a company with the accounts fixture's
// ledgers, with the Explorer's lists built and the windows it opens registered; every window is
// deleted as a test ends.

#include "books/AccountsFixture.h"

#include "books/window/frmReceipt.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "shell/editwindow/frmEditWindow.h"
#include "shell/explorer/ExplorerLists.h"

#include <QApplication>
#include <QPointer>

class EditWindowDbTest : public accountstest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        if (IsSkipped())
            return;
        shell::BuildExplorerLists(db());
        shell::registerEditAndSearch();
        books::registerWindows();
        masters::registerWindows();
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(u"frm"))
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        AccountsDbTest::TearDown();
    }
    frmEditWindow* open(const QString& kind)
    {
        sd::OpenRequest r;
        r.windowClass = QStringLiteral("frmEditWindow");
        r.options.insert(QStringLiteral("DisplayEditData"), kind);
        auto* w = qobject_cast<frmEditWindow*>(sd::openRegisteredWindow(r));
        if (w) {
            w->show();
            QApplication::setActiveWindow(w);
        }
        return w;
    }
    template <class W>
    W* shown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<W*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }
    // The row whose first column reads text, or -1.
    int rowOf(frmEditWindow* w, const QString& text)
    {
        for (int r = 0; r < w->model()->rowCount(); ++r)
            if (w->model()->text(r, 0) == text)
                return r;
        return -1;
    }
    void select(frmEditWindow* w, int row) { w->lsvMain->setCurrentIndex(w->model()->index(row, 0)); }
    // Selects the row of a record id; false when the list holds none.
    bool selectId(frmEditWindow* w, qint64 id)
    {
        for (int r = 0; r < w->model()->rowCount(); ++r)
            if (w->model()->idAt(r) == id) {
                select(w, r);
                return true;
            }
        return false;
    }
};
