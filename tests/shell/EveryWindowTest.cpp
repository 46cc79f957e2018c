// Every window the launcher can open, inside the main window as a user meets it: it fits a
// 1366x768 screen, no two of its keys clash, no caption shows a stray "&", Escape, Close and
// Ctrl+F4 take the window with its frame, and it goes quietly whatever its boxes hold.
#include "books/window/frmReceipt.h"
#include "books/window/frmReceiptBillWise.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/PrintService.h"
#include "core/ui/KeyTable.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "masters/pricing/frmPriceListColumnar.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "counter/window/frmPOS.h"
#include "purchase/order/frmOrder.h"
#include "purchase/window/frmPurchase.h"
#include "reports/window/Registration.h"
#include "sales/window/frmEasySales.h"
#include "messaging/Windows.h"
#include "service/window/frmService.h"
#include "shell/explorer/Launcher.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "stock/window/frmStockJournal.h"
#include "stock/window/frmRepacking.h"
#include "stock/window/frmPhysicalStock.h"
#include "support/TestEnv.h"
#include "vat/window/Registration.h"
#include "period/window/FrmEndofPeriod.h"
#include "maintenance/window/FrmtransactionTransformation.h"
#include "maintenance/window/frmCommandWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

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

// What a window shows cut at its size: a caption or a button narrower or lower than its text,
// a column narrower than its heading ("" for nothing).
std::string cutIn(QWidget* window)
{
    QStringList cut;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window))
            continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && l->pixmap().isNull())
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        if (!text.trimmed().isEmpty() && (c->width() < c->sizeHint().width() || c->height() < c->minimumSizeHint().height()))
            cut << QStringLiteral("\"%1\" %2x%3 of %4x%5")
                       .arg(text)
                       .arg(c->width())
                       .arg(c->height())
                       .arg(c->sizeHint().width())
                       .arg(c->minimumSizeHint().height());
        auto* h = qobject_cast<QHeaderView*>(c);
        if (!h || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            const QString caption = h->model()->headerData(i, Qt::Horizontal).toString().trimmed();
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0 || caption.isEmpty())
                continue;
            if (h->sectionSize(i) < h->fontMetrics().horizontalAdvance(caption) + margins)
                cut << QStringLiteral("column \"%1\" %2 wide").arg(caption).arg(h->sectionSize(i));
        }
    }
    return cut.join(QStringLiteral(" | ")).toStdString();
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
        purchase::registerWindows();
        orders::registerWindows();
        counter::registerWindows();
        stock::registerWindows();
        repack::registerWindows();
        physical::registerWindows();
        service::registerWindows();
        reportwin::registerWindows();
        messaging::registerWindows();
        vat::registerWindows();
        period::registerWindows();
        transform::registerWindows();
        maintenance::registerWindows();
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
    QMdiSubWindow* open(const QString& cls, const QString& type = QString(), const QVariantMap& options = {})
    {
        sd::OpenRequest r;
        r.windowClass = cls;
        r.vchType = type;
        r.options = options;
        if (cls == QLatin1String("frmEasySales") && type.isEmpty())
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
    // What a save shows the user: its messages, the window going, a user-log row, the rows of
    // the table it fills. Dialogs it opens are sent away, pickers a box opened closed.
    std::string shownBySave(const QPointer<QMdiSubWindow>& sub, const QString& rowsOf, const std::function<void()>& save)
    {
        auto rows = [&](const QString& table) {
            return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
        };
        const int logged = rows(QStringLiteral("tblUserLog"));
        msgs().clear();
        {
            QTimer modal;
            QObject::connect(&modal, &QTimer::timeout, [] {
                if (QWidget* m = QApplication::activeModalWidget())
                    m->close();
            });
            modal.start(0);
            save();
            QTest::qWait(0);
        }
        QStringList seen;
        for (const sd::Message& m : msgs().messages)
            seen << m.text;
        if (!sub || !sub->isVisible())
            seen << QStringLiteral("(the window closed)");
        if (rows(QStringLiteral("tblUserLog")) > logged)
            seen << QStringLiteral("(a user-log row)");
        if (!rowsOf.isEmpty())
            seen << QStringLiteral("(%1 rows in %2)").arg(rows(rowsOf)).arg(rowsOf);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main_.get() && top->isVisible() && !qobject_cast<QMenu*>(top))
                top->close();
        return seen.join(QStringLiteral(" / ")).toStdString();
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
        QTest::qWait(0);  // the window has done with its widths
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
        EXPECT_EQ(cutIn(w), "");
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

// A voucher's date boxes keep to the days its save takes: the books' year.
TEST_P(EveryWindowTest, EveryVoucherDateBoxKeepsToTheYear)
{
    int boxes = 0;
    for (const QString& cls : classes()) {
        QPointer<QMdiSubWindow> sub = open(cls);
        if (!sub)
            continue;
        for (QDateEdit* d : sub->widget()->findChildren<QDateEdit*>()) {
            const QString name = d->objectName().toLower();
            if (name != u"dtpvchdate" && name != u"dtpstockdate")
                continue;
            SCOPED_TRACE((cls + u' ' + d->objectName()).toStdString());
            ++boxes;
            EXPECT_EQ(d->minimumDate(), AppState.gdtFYStart);
            EXPECT_EQ(d->maximumDate(), AppState.gdtFYEnd);
        }
        delete sub;
    }
    EXPECT_GE(boxes, 8);
}

// The windows that did not fit as a user met them: the sales window with its F3 bill panel open,
// the price updater showing its price lists, the bill-wise settlement, the text print designer
// and the order window's figures.
TEST_P(EveryWindowTest, CrowdedWindowsShowEverythingWhole)
{
    const QSize room = main_->mdiArea->viewport()->size();
    QMdiSubWindow* sales = open(QStringLiteral("frmEasySales"));
    ASSERT_TRUE(sales);
    auto* bill = qobject_cast<frmEasySales*>(sales->widget());
    QTest::keyClick(keyTarget(sales), Qt::Key_F3);
    ASSERT_TRUE(bill->findChild<QWidget*>(QStringLiteral("fraSearch"))->isVisible());
    EXPECT_LE(bill->minimumSizeHint().height(), room.height());
    EXPECT_GE(bill->grid()->viewport()->height(), 5 * bill->grid()->verticalHeader()->defaultSectionSize())
        << "rows to type into beside the panel";
    EXPECT_EQ(cutIn(bill), "");
    sales->close();

    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Srate, MRP, ActiveStatus) VALUES (1, 'K1', 'Soap', 10, 12, 1)");
    db().exec("INSERT INTO tblPriceList (PLID, PriceList, blnPercentage, ItemID, PLSrate, ActiveStatus, CalculationType) "
              "VALUES (2, 'WHOLESALE', 0, 1, 9, 1, 'BasedonSRate')");
    QMdiSubWindow* updater = open(QStringLiteral("frmPriceListColumnar"));
    ASSERT_TRUE(updater);
    auto* rates = qobject_cast<frmPriceListColumnar*>(updater->widget());
    rates->ShowItems();
    QTest::qWait(0);  // the window has done with its widths
    ASSERT_GT(rates->findChild<QTableWidget*>(QStringLiteral("msg"))->columnCount(), 7);
    EXPECT_EQ(cutIn(rates), "");
    updater->close();

    // Headings in a larger font than the one the widths were given for (as a screen set to
    // larger text has them).
    const QFont headings = QApplication::font("QHeaderView");
    QFont larger = headings;
    larger.setPointSize(headings.pointSize() + 2);
    larger.setBold(true);
    QApplication::setFont(larger, "QHeaderView");
    {
        frmReceiptBillWise settlement;
        settlement.show();
        QTest::qWait(0);
        EXPECT_EQ(cutIn(&settlement), "");
    }
    QApplication::setFont(headings, "QHeaderView");

    // The designer is a window of its own, as large as the work area: with its caption it is
    // still on screen.
    const sd::print::PrintHandler engines = sd::print::setHandler({});
    printing::InstallPrintEngines();
    sd::print::PrintJob design;
    design.formType = QStringLiteral("Sales");
    design.vchType = QStringLiteral("Sales");
    design.engine = sd::print::EngineKind::TextMode;
    design.design = true;
    EXPECT_TRUE(sd::print::Run(design));
    sd::print::setHandler(engines);
    QWidget* designer = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == u"frmPrintDesigner" && t->isVisible())
            designer = t;
    ASSERT_TRUE(designer);
    EXPECT_LE(designer->frameGeometry().width(), room.width());
    EXPECT_LE(designer->frameGeometry().height(), room.height());
    EXPECT_LE(designer->minimumSizeHint().height(), room.height());
    delete designer;

    // An order line's tax and net are shown as money, though the line keeps three decimals.
    AppState.gstrRateFormat = QStringLiteral("#0.000");
    frmOrder order;
    ASSERT_TRUE(order.LoadWindow(QStringLiteral("SalesOrder")));
    order.show();
    QTableWidget* lines = order.grid();
    lines->setRowCount(3);  // the line and the empty entry row under it
    auto cell = [lines](int c, const QString& text) {
        if (!lines->item(1, c))
            lines->setItem(1, c, new QTableWidgetItem);
        lines->item(1, c)->setText(text);
    };
    cell(orders::colItemCode, QStringLiteral("K1"));
    lines->item(1, orders::colItemCode)->setData(Qt::UserRole, 1);
    cell(orders::colItemName, QStringLiteral("Soap"));
    cell(orders::colQty, QStringLiteral("1"));
    cell(orders::colRate, QStringLiteral("75.133"));
    cell(orders::colTaxPer, QStringLiteral("18"));
    cell(orders::colRateInclusive, QStringLiteral("NO"));
    order.CalcAmounts();
    auto shown = [lines](int c) {
        const QModelIndex at = lines->model()->index(1, c);
        auto* d = qobject_cast<QStyledItemDelegate*>(lines->itemDelegateForIndex(at));
        return d ? d->displayText(at.data(), QLocale()) : QString();
    };
    ASSERT_EQ(order.voucher().msg.text(1, orders::colTaxShown).toStdString(), "13.524");
    EXPECT_EQ(shown(orders::colTaxShown).toStdString(), "13.52");
    EXPECT_EQ(shown(orders::colAmount).toStdString(), "13.52");
    EXPECT_EQ(order.findChild<QLabel*>(QStringLiteral("txtSTamt"))->text().toStdString(), "13.52");
    order.voucher().msg.clearLines();
    order.voucher().Changed = false;
}

namespace {

// A window's save key as its save button shows it ("Save [F5]", "Save (F5)").
QKeyCombination keyShownOn(const QAbstractButton* save)
{
    const auto m = QRegularExpression(QStringLiteral("[\\[(](F\\d+)[\\])]")).match(save ? save->text() : QString());
    return m.hasMatch() ? QKeySequence(m.captured(1))[0] : QKeyCombination();
}

QAbstractButton* saveButtonOf(QWidget* window)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->objectName().compare(QLatin1String("cmdSave"), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// The boxes a user types into, outside the grids, and the grids whose cells have an editor.
QStringList typingPlaces(QWidget* window)
{
    QStringList places;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || !c->isVisibleTo(window) || !c->isEnabled() || c->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto* grid = qobject_cast<QTableWidget*>(c)) {
            if (grid->findChild<QObject*>(QStringLiteral("sdGridCellEditorState"), Qt::FindDirectChildrenOnly))
                places << c->objectName();
            continue;
        }
        bool inGrid = false;
        for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
            inGrid = inGrid || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) ||
                     qobject_cast<QAbstractSpinBox*>(p);
        if (!inGrid && (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c)))
            places << c->objectName();
    }
    places.removeDuplicates();
    return places;
}

// The grid's first cell with an editor takes the focus, as a user typing lines meets it.
QWidget* enterFirstEditableCell(QTableWidget* grid)
{
    grid->setFocus();
    for (int r = 0; r < qMin(3, grid->rowCount()); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isRowHidden(r) || grid->isColumnHidden(c))
                continue;
            grid->setCurrentCell(r, c);
            if (QWidget* e = GridCellEditor::ShownEditor(grid))
                return e;
        }
    return nullptr;
}

// A voucher or master window, its save key and, where saving it empty shows nothing, what
// makes the save show itself.
struct SaveKeyCase {
    QString window;
    QString type{};
    QKeyCombination key = Qt::Key_F5;
    std::function<void(QWidget*)> prepare{};  // before every save
    QString rowsOf{};                         // a table the save fills
};

}  // namespace

// The save key of every voucher and master window works from wherever the cursor is: each box of
// the header and the amounts, and the editor of each grid's cell (where it always is after the
// last line). It does what the save button does.
TEST_P(EveryWindowTest, TheSaveKeyWorksFromEveryBoxAndEveryGridCell)
{
    db().exec(QStringLiteral("UPDATE tblAccountGroup SET MaintainBUdget = 1 WHERE AccountGroupID = 10"));
    std::vector<SaveKeyCase> cases = {
        {"frmEasySales", "Sales", Qt::Key_F5,
         [](QWidget* w) { w->findChild<QLineEdit*>(QStringLiteral("txtVchNo"))->clear(); }},
        {"frmPurchase", "Purchase"},
        {"frmOrder", "SalesOrder"},
        {"frmOrder", "PurchaseOrder"},
        {"frmReceipt", "Receipt"},
        {"frmAssetRegister"},
        {"frmBoardRateFixer"},
        {"frmPriceListColumnar"},
        {"frmBudget", "", Qt::Key_F5,
         [this](QWidget* w) {
             db().exec(QStringLiteral("DELETE FROM tblBudget"));
             auto* grid = w->findChild<QTableWidget*>(QStringLiteral("msgBudget"));
             GridCellEditor::MoveEditor(grid, GridCellEditor::LeaveCell, {});
             grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("100")));
         },
         "tblBudget"},
    };
    // The returns' particulars: Save stays off after a save until the figures change.
    for (const char* form : {"frmVATForm10", "frmVATForm10BANG"})
        cases.push_back({form, "", Qt::Key_F5,
                         [this](QWidget* w) {
                             db().exec(QStringLiteral("DELETE FROM tblVatSettings"));
                             w->findChild<QAbstractButton*>(QStringLiteral("cmdSave"))->setEnabled(true);
                         },
                         "tblVatSettings"});
    // Every other window whose save button shows its key is walked as it opens.
    const QStringList listed = [&] {
        QStringList l;
        for (const SaveKeyCase& c : cases)
            l << c.window;
        return l;
    }();
    for (const QString& cls : classes()) {
        if (listed.contains(cls))
            continue;
        QPointer<QMdiSubWindow> sub = open(cls);
        if (!sub)
            continue;
        const QKeyCombination key = keyShownOn(saveButtonOf(sub->widget()));
        delete sub;
        if (key.key() != Qt::Key_unknown)
            cases.push_back({cls, QString(), key});
    }
    ASSERT_GE(cases.size(), 20u);

    for (const SaveKeyCase& c : cases) {
        SCOPED_TRACE((c.window + u' ' + c.type).toStdString());
        QPointer<QMdiSubWindow> sub;
        auto ready = [&] {
            if (!sub || !sub->isVisible())
                sub = open(c.window, c.type);
            if (sub && c.prepare)
                c.prepare(sub->widget());
            return !sub.isNull();
        };
        auto saveShows = [&](const std::function<void()>& save) { return shownBySave(sub, c.rowsOf, save); };

        ASSERT_TRUE(ready());
        QAbstractButton* button = saveButtonOf(sub->widget());
        const std::string byButton = button ? saveShows([&] { button->click(); }) : std::string();
        ASSERT_TRUE(ready());
        const std::string byKey = saveShows([&] { QTest::keyClick(keyTarget(sub), c.key.key(), c.key.keyboardModifiers()); });
        EXPECT_FALSE(byKey.empty()) << "the save shows nothing: give it something to show";
        if (button) {
            EXPECT_EQ(byKey, byButton) << "the key does what the button does";
        }

        ASSERT_TRUE(ready());
        for (const QString& place : typingPlaces(sub->widget())) {
            if (!ready())
                break;
            QWidget* target = sub->widget()->findChild<QWidget*>(place);
            if (!target || !target->isVisible() || !target->isEnabled())
                continue;
            QApplication::setActiveWindow(main_.get());
            main_->mdiArea->setActiveSubWindow(sub);
            if (auto* grid = qobject_cast<QTableWidget*>(target))
                target = enterFirstEditableCell(grid);
            else
                target->setFocus();
            if (!target)
                continue;  // a grid without a line to type into
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && (focus == target || target->isAncestorOf(focus) || focus->focusProxy() == target))
                << place.toStdString() << " did not take the focus";
            EXPECT_EQ(saveShows([&] { QTest::keyClick(focus, c.key.key(), c.key.keyboardModifiers()); }), byKey)
                << "from " << place.toStdString();
        }
        delete sub;
    }
}

// Every key a voucher window's buttons show ("Print [F6]", "Refresh [F8]") is a key of its table
// and reaches the window from the editor of each of its grids, where the cursor is while lines
// are typed.
TEST_P(EveryWindowTest, EveryKeyTheButtonsShowWorksFromTheGridEditors)
{
    struct Case {
        QString window, type;
        QVariantMap options{};
    };
    const std::vector<Case> cases = {
        {"frmEasySales", "Sales"},
        {"frmPurchase", "Purchase"},
        {"frmOrder", "SalesOrder"},
        {"frmOrder", "PurchaseOrder"},
        {"frmReceipt", "Receipt"},
        {"frmStockJournal", "Stock Adjustment", {{"WinMode", 2}}},
        {"frmStockJournal", "Sales Return", {{"WinMode", 5}}},
        {"frmRepacking"},
        {"frmPhysicalStock"},
    };
    int pressed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.window + u' ' + c.type).toStdString());
        QPointer<QMdiSubWindow> sub = open(c.window, c.type, c.options);
        ASSERT_TRUE(sub);
        const sdui::KeyTable* keys = sdui::KeyTable::of(sub->widget());
        ASSERT_TRUE(keys) << "the window's keys are in the kit's table";
        QList<int> shown;
        for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>())
            if (const int key = sdui::KeyTable::keyNamedIn(b->text()); key && !shown.contains(key))
                shown << key;
        delete sub;
        ASSERT_FALSE(shown.isEmpty());
        for (const int key : shown) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            sub = open(c.window, c.type, c.options);
            ASSERT_TRUE(sub);
            keys = sdui::KeyTable::of(sub->widget());
            EXPECT_TRUE(keys->find(key)) << "a key the buttons show is a row of the table";
            QStringList grids;
            for (QTableWidget* grid : sub->widget()->findChildren<QTableWidget*>())
                if (grid->isVisibleTo(sub->widget()) &&
                    grid->findChild<QObject*>(QStringLiteral("sdGridCellEditorState"), Qt::FindDirectChildrenOnly))
                    grids << grid->objectName();
            for (const QString& name : grids) {
                if (!sub || !sub->isVisible())
                    sub = open(c.window, c.type, c.options);
                ASSERT_TRUE(sub);
                auto* grid = sub->widget()->findChild<QTableWidget*>(name);
                ASSERT_TRUE(grid);
                QApplication::setActiveWindow(main_.get());
                main_->mdiArea->setActiveSubWindow(sub);
                QWidget* editor = enterFirstEditableCell(grid);
                if (!editor)
                    continue;
                keys = sdui::KeyTable::of(sub->widget());
                const int before = keys->runs();
                shownBySave(sub, QString(), [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); });
                if (sub && sub->isVisible()) {
                    EXPECT_EQ(sdui::KeyTable::of(sub->widget())->runs(), before + 1)
                        << "from the editor of " << name.toStdString();
                }
                ++pressed;
            }
            delete sub;
        }
    }
    EXPECT_GE(pressed, 30);
}

// Enter and Tab walk the repacking window's controls in order, into the packed goods from the
// narration and on into the raw materials on their tab, and never out of the window (the
// Explorer behind it would take the next Enter for its chosen entry).
TEST_P(EveryWindowTest, EnterAndTabWalkIntoBothRepackingGridsAndNeverOutOfTheWindow)
{
    QPointer<QMdiSubWindow> sub = open(QStringLiteral("frmRepacking"), QStringLiteral("Repacking"));
    ASSERT_TRUE(sub);
    QWidget* w = sub->widget();
    const auto windows = main_->mdiArea->subWindowList().size();
    auto* packed = w->findChild<QTableWidget*>(QStringLiteral("msgPacked"));
    auto* raw = w->findChild<QTableWidget*>(QStringLiteral("msgRaw"));
    auto* narration = w->findChild<QLineEdit*>(QStringLiteral("txtOrderDetails"));
    auto* expenses = w->findChild<QLineEdit*>(QStringLiteral("txtCostFactor"));
    auto focus = [] { return QApplication::focusWidget(); };
    auto inside = [&](QWidget* grid) { return focus() && grid->isAncestorOf(focus()); };
    keyTarget(sub);
    narration->setFocus();
    QTest::keyClicks(narration, "Order 7");
    QTest::keyClick(narration, Qt::Key_Return);
    ASSERT_TRUE(inside(packed)) << "Enter from the narration goes into the packed goods";
    EXPECT_EQ(packed->currentRow(), 1);
    EXPECT_EQ(narration->text(), "Order 7");
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_TRUE(inside(raw) || focus() == raw) << "Tab goes on to the raw materials";
    EXPECT_TRUE(raw->isVisible());
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), expenses);
    QTest::keyClick(focus(), Qt::Key_Backtab);
    EXPECT_TRUE(inside(raw) || focus() == raw) << "Shift+Tab back";
    // From the header on, Enter never leaves the window, round and round.
    w->findChild<QLineEdit*>(QStringLiteral("txtVchNo"))->setFocus();
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(focus(), Qt::Key_Return);
        ASSERT_TRUE(focus() && w->isAncestorOf(focus())) << "Enter " << i + 1 << " left the window";
        if (inside(packed))
            expenses->setFocus();  // past the lines, to the last box
    }
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(main_->mdiArea->subWindowList().size(), windows) << "no window of the Explorer opened";
}
// No entry of the Explorer, menus or toolbar answers "not available in this version".
TEST_P(EveryWindowTest, EveryWindowTheLauncherNamesIsOneTheProgramHas)
{
    QStringList missing;
    for (const QString& c : shell::LauncherWindowClasses())
        if (!sd::isWindowRegistered(c))
            missing << c;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}
