/*
 * Builds a report selection window from a catalogue and keeps its filter controls in step with the
 * report chosen in the tree. The constructor makes and lays out the controls, then open fills the
 * lists and the tree and makes the first click itself. Every click goes through nodeClick, which
 * applies the window's common resets and then the report's own settings. The search box works
 * through the event filter: a key may open a picker, and the choice left in a global is taken when
 * the box gets focus again. The box's text and itemTag together hold that choice.
 */
#include "reports/window/CatalogueSelector.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace reportwin {

namespace ra = reports::analysis;

namespace {

// The tag sits one role above Qt::UserRole, which holds the node's key; the two must stay apart
// because lookups by key read Qt::UserRole.
constexpr int kTagRole = Qt::UserRole + 1;

// Calls itself for the children, so the copy is as deep as the catalogue; a node without children
// ends the descent.
QList<ReportSelector::Node> nodesOf(const QList<ra::CatalogueNode>& nodes)
{
    QList<ReportSelector::Node> out;
    for (const ra::CatalogueNode& n : nodes)
        out.append({n.text, n.key, nodesOf(n.children)});
    return out;
}

// Tags and pictures, which the frame's nodes do not carry: a group's picture for both states, a
// report's changing when it is selected.
void dressNodes(QTreeWidget* tree, const QList<ra::CatalogueNode>& nodes)
{
    // Holds pointers into the caller's list, so it must not outlive this call. If two nodes shared
    // a key, the one met later would win.
    QHash<QString, const ra::CatalogueNode*> byKey;
    // A std::function and not a plain auto lambda, because the body has to call itself by name.
    std::function<void(const QList<ra::CatalogueNode>&)> index = [&](const QList<ra::CatalogueNode>& list) {
        for (const ra::CatalogueNode& n : list) {
            byKey.insert(n.key, &n);
            index(n.children);
        }
    };
    index(nodes);
    const QStyle* style = tree->style();
    QIcon report(style->standardIcon(QStyle::SP_FileIcon));
    // Qt draws this pixmap by itself while the item is selected, so no code has to swap pictures
    // on a selection change.
    report.addPixmap(style->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16), QIcon::Selected);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // The item's key is the only link back to its catalogue node, so this can run only after
        // the tree has been filled; an item with an unknown key keeps its looks and gets no tag.
        const ra::CatalogueNode* n = byKey.value((*it)->data(0, Qt::UserRole).toString());
        if (!n)
            continue;
        (*it)->setData(0, kTagRole, n->tag);
        (*it)->setIcon(0, n->group ? style->standardIcon(QStyle::SP_DirIcon) : report);
    }
}

// Walks the whole tree and gives the first item with the key, or null when there is none, which
// callers must expect.
QTreeWidgetItem* nodeOfKey(QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

// Only plain ASCII counts: "a" and "7" pass, "é" does not. Arrow keys give an empty text and Enter
// a control character, so neither passes.
bool letterOrDigit(const QString& typed)
{
    return typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetterOrNumber();
}

}  // namespace

// The catalogue is looked up twice because the base class needs the caption before the catalogue_
// member exists. The body makes every control first and calls open last.
CatalogueSelector::CatalogueSelector(const QString& windowClass, QWidget* parent)
    : ReportSelector(windowClass, ra::CatalogueOf(windowClass, AppState.gblnBatchCode).caption, parent),
      catalogue_(ra::CatalogueOf(windowClass, AppState.gblnBatchCode))
{
    // Exactly one of cboMainCombo and cboMainList is made, and the other stays null; later code
    // tests them to know which it has. Fixed entries give the combo, a query or no main list at
    // all gives the check list, so cboMain is never null.
    if (catalogue_.mainList && !catalogue_.mainList->fixed.isEmpty()) {
        cboMainCombo = new QComboBox;
        cboMain = cboMainCombo;
    } else {
        cboMainList = new QListWidget;
        cboMainList->setProperty("CheckList", true);
        cboMain = cboMainList;
    }
    cboMain->setObjectName(QStringLiteral("cboMain"));
    lblMain = new QLabel(QStringLiteral("&VoucherType:"));
    lblMain->setBuddy(cboMain);
    LBLvCHtYPE->setText(QStringLiteral("&VoucherType:"));
    cboSalesMan = new QComboBox;
    cboTaxPercent = new QComboBox;
    // Editable lets fill blank the shown text when nothing is chosen; NoInsert keeps a typed text
    // from becoming a new entry on Enter.
    for (QComboBox* c : {cboSalesMan, cboTaxPercent}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    cboSalesMan->setObjectName(QStringLiteral("cboSalesMan"));
    cboTaxPercent->setObjectName(QStringLiteral("cboTaxPercent"));
    lblSalesStaff = new QLabel(QStringLiteral("&Sales Man:"));
    lblSalesStaff->setBuddy(cboSalesMan);
    lblTaxPercent = new QLabel(QStringLiteral("&TaxPercent:"));
    lblTaxPercent->setBuddy(cboTaxPercent);
    lblitem->setText(QStringLiteral("&ItemName:"));
    txtItem->setToolTip(catalogue_.searchTip);
    PictureOpt = new QWidget;
    PictureOpt->setObjectName(QStringLiteral("PictureOpt"));
    optExcel = new QRadioButton(QStringLiteral("Excel"));
    optPainPaper = new QRadioButton(QStringLiteral("Plain Paper"));
    optExcel->setObjectName(QStringLiteral("optExcel"));
    optPainPaper->setObjectName(QStringLiteral("optPainPaper"));
    optExcel->setChecked(true);
    auto* opts = new QHBoxLayout(PictureOpt);
    opts->setContentsMargins(0, 0, 0, 0);
    opts->addWidget(optExcel);
    opts->addWidget(optPainPaper);
    opts->addStretch(1);

    auto* options = new QGridLayout;
    int row = 0;
    // Works on the shared row counter and moves it on by one, so the order of the calls below is
    // the order on screen. The control spans the three columns beside its label.
    const auto pair = [&](QLabel* label, QWidget* control) {
        options->addWidget(label, row, 0, Qt::AlignTop);
        options->addWidget(control, row++, 1, 1, 3);
    };
    pair(lblMain, cboMain);
    options->addWidget(LBLfrom, row, 0);
    options->addWidget(dtpFrom, row, 1);
    options->addWidget(lblTO, row, 2);
    options->addWidget(dtpTo, row++, 3);
    pair(lblitem, txtItem);
    pair(LBLvCHtYPE, cboVchType);
    pair(lblSalesStaff, cboSalesMan);
    pair(lblTaxPercent, cboTaxPercent);
    options->addWidget(PictureOpt, row, 1, 1, 2);
    options->addWidget(chkDosPrint, row++, 3);
    // The controls took rows 0 to 6, so row is 7 here: an empty row that takes the spare height
    // and keeps the others together at the top.
    options->setRowStretch(row, 1);
    layOut(options, QList<QWidget*>{trvMain, cboMain, dtpFrom, dtpTo, txtItem, cboVchType, cboSalesMan, cboTaxPercent, optExcel,
                                    optPainPaper, chkDosPrint, cmdShow, cmdClose});
    resize(940, 580);
    watchCombo(cboVchType, QStringLiteral("Select from the list"));
    if (catalogue_.hasSalesMan)
        watchCombo(cboSalesMan);
    lstSelect->setVisible(false);
    lblSeelectList->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cboMain, lblMain})
        w->setVisible(catalogue_.hasMain);
    // These stay hidden until a report's settings ask for them in applySettings.
    for (QWidget* w : std::initializer_list<QWidget*>{cboSalesMan, lblSalesStaff, cboTaxPercent, lblTaxPercent})
        w->setVisible(false);
    chkDosPrint->setVisible(false);
    txtItem->installEventFilter(this);
    if (cboMainList)
        cboMainList->installEventFilter(this);
    if (catalogue_.escapeCloses)
        keys_.add(Qt::Key_Escape, [this](sdui::WindowKey::Held) { close(); });
    // Must stay last, since the first click shows, hides and relabels controls made above.
    // nodeClick is virtual, but during construction the call reaches this class's version and not
    // one of a derived window.
    open();
}

void CatalogueSelector::open()
{
    // Opening stops at the step that fails, with what was built left on view.
    try {
        // Comes before any list is filled, so a failure here leaves the voucher types and the tree
        // as they were.
        if (catalogue_.fillOrderAmounts)
            ra::FillOrderAmounts(sd::gcnCompany());
        cboVchType->clear();
        if (catalogue_.stockVoucherTypes)
            for (const QString& type : ra::StockVoucherTypes(sd::gcnCompany()))
                cboVchType->addItem(type, 0);
        // Put in after the types yet at position 0, so it leads the list and is there even when no
        // types were loaded.
        cboVchType->insertItem(0, QStringLiteral("<All Vouchers>"), 0);
        cboVchType->setCurrentIndex(0);
        if (catalogue_.mainList) {
            // Follows the constructor's choice: the combo exists only when the main list has fixed
            // entries.
            if (cboMainCombo) {
                fill(cboMainCombo, *catalogue_.mainList);
            } else {
                mdlControlManager::FillControl(cboMainList, catalogue_.mainList->sql, false, false, false, {}, QStringLiteral("0"),
                                               catalogue_.mainList->params);
                cboMainList->setCurrentRow(0);
            }
        }
        {
            // Holds back the tree's signals while it is filled and a node is selected, so no
            // connected slot runs on a half-built window. The first click is made by hand once
            // this block ends.
            const QSignalBlocker quiet(trvMain);
            setTree(nodesOf(catalogue_.tree));
            dressNodes(trvMain, catalogue_.tree);
            fitTree();
            // The node selected and the node clicked have separate keys, so the one highlighted
            // need not be the one whose settings are applied.
            trvMain->setCurrentItem(nodeOfKey(trvMain, catalogue_.selectKey));
        }
        if (QTreeWidgetItem* first = nodeOfKey(trvMain, catalogue_.clickKey))
            nodeClick(first);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void CatalogueSelector::ShowFilterControls(bool vchType, bool dates, bool item, bool selectList)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LBLvCHtYPE, cboVchType})
        w->setVisible(vchType);
    for (QWidget* w : std::initializer_list<QWidget*>{LBLfrom, dtpFrom, lblTO, dtpTo})
        w->setVisible(dates);
    for (QWidget* w : std::initializer_list<QWidget*>{lblitem, txtItem})
        w->setVisible(item);
    // Other windows ignore selectList, and their main list stays as the constructor or the click's
    // resets left it.
    if (catalogue_.mainByFilter)
        for (QWidget* w : std::initializer_list<QWidget*>{lblMain, cboMain})
            w->setVisible(selectList);
}

QString CatalogueSelector::selectedGroupTag() const
{
    // Looks one level up only; with no current node, or a node at the top level, the answer is an
    // empty text.
    const QTreeWidgetItem* n = trvMain->currentItem();
    const QTreeWidgetItem* parent = n ? n->parent() : nullptr;
    return parent ? parent->data(0, kTagRole).toString() : QString();
}

void CatalogueSelector::nodeClick(QTreeWidgetItem* node)
{
    try {
        // The resets run before the report's settings so that the settings win: a caption set here
        // can still be replaced by the report's own.
        const ra::Resets& r = catalogue_.resets;
        dtpFrom->setEnabled(true);
        chkDosPrint->setVisible(false);
        if (r.showMain)
            for (QWidget* w : std::initializer_list<QWidget*>{lblMain, cboMain})
                w->setVisible(true);
        if (r.hideLists)
            for (QWidget* w : std::initializer_list<QWidget*>{cboSalesMan, lblSalesStaff, cboTaxPercent, lblTaxPercent, cboVchType, LBLvCHtYPE})
                w->setVisible(false);
        if (!r.salesManCaption.isEmpty())
            lblSalesStaff->setText(r.salesManCaption);
        if (!r.checkCaption.isEmpty())
            chkDosPrint->setText(r.checkCaption);
        // applySettings can only hide the output choice, so this is where it comes back after a
        // report that hid it.
        if (r.showOutput)
            PictureOpt->setVisible(true);
        // Starts from the period alone, which is also what remains when the report's settings say
        // to keep things as they are.
        if (r.periodOnly)
            ShowFilterControls(false, true, false, false);
        applySettings(node->data(0, Qt::UserRole).toString());
    } catch (const std::exception& e) {
        const bool info = catalogue_.windowClass == QLatin1String(ra::kAnalysisWindow) ||
                          catalogue_.windowClass == QLatin1String(ra::kServiceWindow);
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, info ? sd::MsgIcon::Information : sd::MsgIcon::Exclamation);
    }
}

void CatalogueSelector::applySettings(const QString& key)
{
    const ra::Settings s = catalogue_.settings(key);
    // Such a node changes nothing itself; the window stays as nodeClick's resets left it.
    if (s.keep)
        return;
    // Each bit of shown stands for one filter. With only kList and kPeriod set, the call below
    // becomes ShowFilterControls(true, true, false, false).
    const auto shows = [&s](unsigned f) { return (s.shown & f) != 0; };
    ShowFilterControls(shows(ra::kList), shows(ra::kPeriod), shows(ra::kSearch), shows(ra::kMain));
    // Two conditions must hold: the window has such a list at all, and this report uses it.
    for (QWidget* w : std::initializer_list<QWidget*>{cboSalesMan, lblSalesStaff})
        w->setVisible(catalogue_.hasSalesMan && shows(ra::kSalesMan));
    for (QWidget* w : std::initializer_list<QWidget*>{cboTaxPercent, lblTaxPercent})
        w->setVisible(catalogue_.hasTaxPercent && shows(ra::kTaxPercent));
    chkDosPrint->setVisible(catalogue_.hasCheck && shows(ra::kCheck));
    if (s.hideOutput)
        PictureOpt->setVisible(false);
    // An empty caption means no change, here and in the captions below, so a label keeps its last
    // text unless the resets or the report name another.
    if (!s.listCaption.isEmpty())
        LBLvCHtYPE->setText(s.listCaption);
    if (!s.salesManCaption.isEmpty())
        lblSalesStaff->setText(s.salesManCaption);
    if (!s.taxCaption.isEmpty())
        lblTaxPercent->setText(s.taxCaption);
    if (!s.searchCaption.isEmpty())
        lblitem->setText(s.searchCaption);
    if (!s.checkCaption.isEmpty())
        chkDosPrint->setText(s.checkCaption);
    if (s.emptyText)
        txtItem->clear();
    // Without a tag in the settings, the id left by an earlier report or picker stays in force.
    if (s.tag)
        itemTag = *s.tag;
    if (s.fromYearStart)
        dtpFrom->setDate(AppState.gdtFYStart);
    // Each list starts again from the report's entries at every click.
    if (s.list)
        fill(cboVchType, *s.list);
    if (s.salesMan)
        fill(cboSalesMan, *s.salesMan);
    if (s.taxPercent)
        fill(cboTaxPercent, *s.taxPercent);
}

// Refills a combo from fixed entries or, when there are none, from the query, then adds the
// optional top entry and picks what is chosen. A list without rows and without a chosen top ends
// with no choice and an empty text.
void CatalogueSelector::fill(QComboBox* combo, const ra::ListFill& f)
{
    // Clearing and refilling would otherwise announce passing selections to whatever listens to
    // the combo.
    const QSignalBlocker quiet(combo);
    if (!f.fixed.isEmpty()) {
        combo->clear();
        for (const QString& entry : f.fixed)
            combo->addItem(entry, 0);
    } else {
        mdlControlManager::FillControl(combo, f.sql, false, false, false, {}, QStringLiteral("0"), f.params);
    }
    // Noted before the top entry goes in, because afterwards the count could no longer tell
    // whether the list itself had rows.
    const int chosen = combo->count() > 0 ? 0 : -1;
    if (!f.top.isEmpty())
        combo->insertItem(0, f.top, 0);
    // With entries A and B and a top entry, the choice is 0 (the top) when topChosen is set, else
    // 0 + 1 = 1, which is A. Without a top entry A stays at 0. With no entries and topChosen off
    // it is -1, even though the top entry is there.
    combo->setCurrentIndex(f.topChosen ? 0 : (chosen < 0 ? -1 : chosen + (f.top.isEmpty() ? 0 : 1)));
    // An editable combo can still show a typed text when no entry is current, so the text is
    // emptied as well.
    if (combo->currentIndex() < 0)
        combo->setEditText(QString());
}

bool CatalogueSelector::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    if (o == txtItem && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Delete wipes the whole text and not one character, and sets the id to "0" so that text
        // and id agree. Returning true keeps the key from the box.
        if (k->key() == Qt::Key_Delete && catalogue_.deleteEmptiesSearch) {
            txtItem->clear();
            itemTag = QStringLiteral("0");
            return true;
        }
        searchKey(k);
    } else if (o == txtItem && type == QEvent::FocusIn) {
        // Focus coming back to the box is the moment a picker's choice is collected.
        takePickerChoice();
    } else if (o == cboMainList && type == QEvent::KeyPress) {
        // With a combo as the main control cboMainList is null and this branch is never taken.
        // Enter is swallowed only when ChangeFocus reports true.
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mdlControlManager::ChangeFocus(k->key(), k->modifiers(), cboMainList))
            return true;
    }
    return ReportSelector::eventFilter(o, e);
}

// A letter or digit opens the report's picker with it (the box keeps it too); Enter in an empty
// box opens the party picker alone.
void CatalogueSelector::searchKey(QKeyEvent* k)
{
    // Read afresh from the selected node at each key, so the picker follows the tree's selection
    // and nothing has to be remembered from the click.
    const ra::Settings s = catalogue_.settings(selectedKey());
    const QString typed = k->text();
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    try {
        if (s.picker == ra::Picker::Item) {
            if (letterOrDigit(typed))
                frmSubWindow::instance().OpenFor(txtItem, s.layoutKey, typed);
        } else if (s.picker != ra::Picker::None) {
            // Typing "a" opens the picker with "a". Enter does so only if the box is empty or
            // holds just spaces, and then passes an empty text, because the key's own text is a
            // control character.
            if (letterOrDigit(typed) || (enter && txtItem->text().trimmed().isEmpty()))
                frmLedgerSubWindow::instance().OpenFor(txtItem, s.layoutKey, s.picker == ra::Picker::Suppliers, enter ? QString() : typed);
        }
    } catch (const std::exception&) {
        // A picker that cannot open leaves the box as a plain text box.
    }
}

void CatalogueSelector::takePickerChoice()
{
    try {
        const ra::Settings s = catalogue_.settings(selectedKey());
        if (s.picker == ra::Picker::Item) {
            // The item's choice stays, so every later visit shows it again until another is chosen.
            if (gcolSelectedItem) {
                txtItem->setText(gcolSelectedItem->ItemCode);
                itemTag = QString::number(gcolSelectedItem->ItemID);
            }
        } else if (s.picker != ra::Picker::None && gcolSelectedParty) {
            // Code "C01" with address "Main Road" shows as "C01 - Main Road", while the ledger's
            // id goes into itemTag.
            txtItem->setText(gcolSelectedParty->Code + QStringLiteral(" - ") + gcolSelectedParty->Address);
            itemTag = QString::number(gcolSelectedParty->LedgerID);
            // A party's choice is used once: without this, the next focus would write it over
            // whatever had been typed or cleared since.
            gcolSelectedParty.reset();
        }
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void CatalogueSelector::sayNotAvailable()
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    // Names the selected report, or the window itself when no node is current.
    sd::ShowInfo(sd::launcher::NotAvailableText(n ? n->text(0) : windowTitle()));
}

// These four differ here only in the class name they pass, which picks the catalogue. The window
// is already filled when the base constructor returns.
frmStockJournalReport::frmStockJournalReport(QWidget* parent) : CatalogueSelector(QLatin1String(ra::kStockMovementWindow), parent) {}
frmSalesReturnReport::frmSalesReturnReport(QWidget* parent) : CatalogueSelector(QLatin1String(ra::kReturnWindow), parent) {}
frmOrderReport::frmOrderReport(QWidget* parent) : CatalogueSelector(QLatin1String(ra::kOrderWindow), parent) {}
frmServiceReport::frmServiceReport(QWidget* parent) : CatalogueSelector(QLatin1String(ra::kServiceWindow), parent) {}

namespace {

// Each window type gets its own instance of this template, and so its own static pointer below.
template <class Window>
void registerSingle(const char* windowClass)
{
    sd::registerWindow(QLatin1String(windowClass), [](const sd::OpenRequest&) -> QWidget* {
        // QPointer turns null when the window is destroyed, so the next launch builds a new one;
        // until then every launch gets the same window, whatever the request holds.
        static QPointer<Window> window;
        if (!window)
            window = new Window;
        return window;
    });
}

}  // namespace

// Only the makers are registered here; no window is built until one is first asked for.
void registerCatalogueSelectors()
{
    registerSingle<frmAnalysisReport>(ra::kAnalysisWindow);
    registerSingle<frmStockJournalReport>(ra::kStockMovementWindow);
    registerSingle<frmSalesReturnReport>(ra::kReturnWindow);
    registerSingle<frmOrderReport>(ra::kOrderWindow);
    registerSingle<frmServiceReport>(ra::kServiceWindow);
}

}  // namespace reportwin
