// Every window the launcher can open, inside the main window as a user meets it: it fits a
// 1366x768 screen, no two of its keys clash, no caption shows a stray "&", Escape, Close and
// Ctrl+F4 take the window with its frame, and it goes quietly whatever its boxes hold.
#include "books/window/frmReceipt.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "sales/window/frmEasySales.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

// The mnemonic of a caption ("Ite&m" gives Alt+M), or an empty sequence.
QKeySequence mnemonicOf(const QString& text)
{
    return QKeySequence::mnemonic(text);
}

// A caption shows its "&" as it stands unless it marks a mnemonic that Qt draws.
bool showsLiteralAmpersand(const QLabel* l)
{
    if (l->buddy() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
        return false;
    return QString(l->text()).remove(QStringLiteral("&&")).contains(u'&');
}

// Every key that the window (as shown) reacts to through a shortcut or a mnemonic, with what
// owns it.
QMultiMap<QString, QString> keysOf(QWidget* window)
{
    QMultiMap<QString, QString> keys;
    auto add = [&](const QKeySequence& k, const QString& owner) {
        if (!k.isEmpty())
            keys.insert(k.toString(QKeySequence::PortableText), owner);
    };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window))
            continue;
        if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
            add(mnemonicOf(l->text()), l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            add(mnemonicOf(b->text()), b->text());
        if (auto* g = qobject_cast<QGroupBox*>(c))
            add(mnemonicOf(g->title()), g->title());
        if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    add(mnemonicOf(t->tabText(i)), t->tabText(i));
        for (QAction* a : c->actions())
            for (const QKeySequence& k : a->shortcuts())
                add(k, a->text());
    }
    for (QShortcut* s : window->findChildren<QShortcut*>())
        add(s->key(), QStringLiteral("shortcut"));
    return keys;
}

}  // namespace

class EveryWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The item window as large as it gets: every optional field shown.
        mdlMain::AppSetting(db(), "ItemMasterSettings", true,
                            "Category||Manufacturer||Color||Size||SubCategory||Unit of measure||ItemClass||Vat||CST||"
                            "Purch tax||Type||MRP Minus per||Op Stock||Expiry Applicable||Manufacturer barCode||"
                            "Cess On Tax||Commodity Code||Schedule No||Agent Commission||Colie Per Bag||ROL||Rack||"
                            "Description||Scheme||Language||Regular Supplier||Weighing Machine fields||");
        mdlMain::AppSetting(db(), "BLNCOMMCODE", true, "1");
        mdlMain::AppSetting(db(), "BLNLANGUAGE", true, "1");
        AppState.gblnExpiry = true;
        AppState.gintCessMode = 1;
        shell::registerShell();
        books::registerWindows();
        masters::registerWindows();
        sales::registerWindows();
        prevEnd_ = frmMDIMain::setProgramEnd([] {});
        main_ = std::make_unique<frmMDIMain>();
        // A 1366x768 screen less a desktop panel.
        main_->setWindowState(Qt::WindowNoState);
        main_->resize(1366, 728);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        QTest::qWait(0);  // the toolbar settles its looks to the width
    }
    void TearDown() override
    {
        main_.reset();
        frmMDIMain::setProgramEnd(prevEnd_);
        sdtest::DbTest::TearDown();
    }
    // Opens a window as the launcher does; nullptr for a modal dialog (sent away at once, never
    // waited for).
    QMdiSubWindow* open(const QString& cls)
    {
        sd::OpenRequest r;
        r.windowClass = cls;
        if (cls == QLatin1String("frmEasySales"))
            r.vchType = QStringLiteral("Sales");
        QWidget* w = nullptr;
        {
            QObject guard;
            QTimer::singleShot(0, &guard, [] {
                if (QWidget* m = QApplication::activeModalWidget())
                    m->close();
            });
            w = sd::openRegisteredWindow(r);
        }
        return w ? main_->showChild(w) : nullptr;
    }
    // Where the user's key goes: the focused control of the window in front.
    QWidget* keyTarget(QMdiSubWindow* sub)
    {
        QApplication::setActiveWindow(main_.get());
        main_->mdiArea->setActiveSubWindow(sub);
        QWidget* focus = QApplication::focusWidget();
        return focus && sub->isAncestorOf(focus) ? focus : sub->widget();
    }
    // The pickers are windows of their own, over any window (their own tests drive them).
    static QStringList classes()
    {
        QStringList c = sd::registeredWindows();
        c.removeAll(QStringLiteral("frmSubWindow"));
        c.removeAll(QStringLiteral("frmLedgerSubWindow"));
        c.sort();
        return c;
    }

    std::unique_ptr<frmMDIMain> main_;
    frmMDIMain::ProgramEnd prevEnd_;
};
SD_DB_TEST_SUITE(EveryWindowTest);

TEST_P(EveryWindowTest, FitsTheScreenAndNoTwoKeysClash)
{
    const QSize room = main_->mdiArea->viewport()->size();
    ASSERT_LT(room.height(), 728);
    int opened = 0;
    for (const QString& cls : classes()) {
        SCOPED_TRACE(cls.toStdString());
        QMdiSubWindow* sub = open(cls);
        if (!sub)
            continue;
        ++opened;
        QWidget* w = sub->widget();
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(sub->geometry())) << "frame " << sub->width() << "x" << sub->height() << " in " << room.width() << "x" << room.height();
        const QSize least = w->minimumSizeHint();
        EXPECT_LE(least.width(), room.width());
        EXPECT_LE(least.height(), room.height()) << "the window needs " << least.height() << " of " << room.height();
        const auto keys = keysOf(w);
        for (const QString& k : keys.uniqueKeys())
            EXPECT_EQ(keys.count(k), 1) << k.toStdString() << " is taken by " << keys.values(k).join(" / ").toStdString();
        for (QLabel* l : w->findChildren<QLabel*>())
            EXPECT_FALSE(showsLiteralAmpersand(l)) << "\"" << l->text().toStdString() << "\"";
        // Alt with a caption's letter reaches its box, whatever the main window's menus hold.
        for (QLabel* l : w->findChildren<QLabel*>()) {
            QWidget* box = l->buddy();
            const QKeySequence k = mnemonicOf(l->text());
            if (!box || k.isEmpty() || !l->isVisibleTo(w) || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus)
                continue;
            QTest::keyClick(keyTarget(sub), Qt::Key(k[0].key()), Qt::AltModifier);
            QWidget* f = QApplication::focusWidget();
            EXPECT_TRUE(f && (f == box || box->isAncestorOf(f) || f->focusProxy() == box))
                << k.toString().toStdString() << " of \"" << l->text().toStdString() << "\" went to "
                << (f ? f->objectName().toStdString() : std::string("nothing"));
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        }
        sub->close();
        QTest::qWait(0);
    }
    EXPECT_GE(opened, 8);
}

TEST_P(EveryWindowTest, EscapeCloseAndCtrlF4TakeTheWindowWithItsFrame)
{
    for (const QString& cls : classes()) {
        SCOPED_TRACE(cls.toStdString());
        QPointer<QMdiSubWindow> sub = open(cls);
        if (!sub)
            continue;
        QTest::keyClick(keyTarget(sub), Qt::Key_Escape);
        QTest::qWait(0);
        EXPECT_TRUE(!sub || !sub->isVisible()) << "Escape";

        sub = open(cls);
        ASSERT_TRUE(sub);
        if (auto* close = sub->widget()->findChild<QAbstractButton*>(QStringLiteral("cmdClose"))) {
            close->click();
            QTest::qWait(0);
            EXPECT_TRUE(!sub || !sub->isVisible()) << "Close";
            sub = open(cls);
            ASSERT_TRUE(sub);
        }
        QTest::keyClick(keyTarget(sub), Qt::Key_F4, Qt::ControlModifier);
        QTest::qWait(0);
        EXPECT_TRUE(!sub || !sub->isVisible()) << "Ctrl+F4";
    }
    // Ctrl+W is Customer View alone, also with a child window in front.
    QSignalSpy customerView(main_->menuEntry(QStringLiteral("Customer View...")), &QAction::triggered);
    QMdiSubWindow* item = open(QStringLiteral("frmItem"));
    ASSERT_TRUE(item);
    QTest::keyClick(keyTarget(item), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(customerView.count(), 1);
    EXPECT_TRUE(item->isVisible());
}

TEST_P(EveryWindowTest, GoesQuietlyWhateverItsBoxesHold)
{
    for (const QString& cls : classes()) {
        SCOPED_TRACE(cls.toStdString());
        QPointer<QMdiSubWindow> sub = open(cls);
        if (!sub)
            continue;
        QPointer<QWidget> w = sub->widget();
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(w) || !e->isEnabled() || e->isReadOnly())
                continue;
            e->setFocus();
            QTest::keyClicks(e, "1");
        }
        delete sub;
        EXPECT_TRUE(w.isNull());
    }
}
