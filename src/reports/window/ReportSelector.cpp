/*
 * Builds the controls that report selection windows have in common: a tree of reports beside the
 * options, with Show and Close. The constructor makes them without placing them; layOut puts them
 * in the window, and setTree fills the tree and selects its first entry. A change of node goes to
 * nodeClick, and the Show button and F6 go to cmdShowClick. From there a report goes out either
 * through showReport, which packs a request for a display window, or through printPaper, which
 * opens a banded report in the viewer.
 */
#include "reports/window/ReportSelector.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/ReportPeriod.h"
#include "core/db/Connections.h"
#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"
#include "core/grid/GridCellEditor.h"
#include "core/Helpers.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Screen.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reportwin {

namespace {

// The letter after & in the text becomes an Alt shortcut that moves the focus to the buddy.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

void addNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const QList<ReportSelector::Node>& nodes)
{
    for (const ReportSelector::Node& n : nodes) {
        // A null parent means the top level, where the item hangs on the tree itself; deeper calls
        // pass the item just made. The key stored in column 0 is what selectedKey and selectKey
        // read back.
        auto* item = parent ? new QTreeWidgetItem(parent, {n.text}) : new QTreeWidgetItem(tree, {n.text});
        item->setData(0, Qt::UserRole, n.key);
        addNodes(item, tree, n.children);
    }
}

}  // namespace

ReportSelector::ReportSelector(const QString& objectName, const QString& caption, QWidget* parent, int missingPeriod,
                               EarlierItemChoice earlierItem)
    : QWidget(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    trvMain = new QTreeWidget;
    trvMain->setObjectName(QStringLiteral("trvMain"));
    trvMain->setHeaderHidden(true);
    // The designed dates stay when the setting names no period.
    dtpFrom = new QDateEdit;
    dtpTo = new QDateEdit;
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    }
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    if (const auto period = mdlMain::ReportPeriodDates(mdlMain::ReportPeriod(missingPeriod), AppState.gdtAppDate, AppState.gdtFYStart)) {
        dtpFrom->setDate(period->from);
        dtpTo->setDate(period->to);
    }
    cboVchType = new QComboBox;
    cboVchType->setObjectName(QStringLiteral("cboVchType"));
    // Text can be typed, but with NoInsert pressing Enter does not add it to the list.
    cboVchType->setEditable(true);
    cboVchType->setInsertPolicy(QComboBox::NoInsert);
    txtItem = new QLineEdit;
    txtItem->setObjectName(QStringLiteral("txtItem"));
    lstSelect = new QListWidget;
    lstSelect->setObjectName(QStringLiteral("lstSelect"));
    lstSelect->setSelectionMode(QAbstractItemView::MultiSelection);
    chkDosPrint = new QCheckBox(QStringLiteral("DOS Print"));
    chkDosPrint->setObjectName(QStringLiteral("chkDosPrint"));
    cmdShow = new QPushButton(QStringLiteral("&Show [F6]"));
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    LBLfrom = buddyLabel(QStringLiteral("&From:"), dtpFrom);
    // Alt+T is the main window's Transactions menu; the period's end follows From by Enter or Tab.
    lblTO = buddyLabel(QStringLiteral("To:"), dtpTo);
    LBLvCHtYPE = buddyLabel(QStringLiteral("VoucherType:"), cboVchType);
    lblitem = buddyLabel(QStringLiteral("&ItemName:"), txtItem);
    lblSeelectList = buddyLabel(QStringLiteral("&Ageing:"), lstSelect);

    keys_.add(Qt::Key_F9, [this](sdui::WindowKey::Held) { trvMain->setFocus(); });
    keys_.addWhileEnabled(Qt::Key_F6, cmdShow, [this] { cmdShowClick(); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShowClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The node is null when the tree loses its current item, as when setTree clears it; there is
    // nothing to apply then.
    connect(trvMain, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node)
            nodeClick(node);
    });
    // The tree and the list are filtered from the start; combos join through watchCombo.
    for (QWidget* w : std::initializer_list<QWidget*>{trvMain, lstSelect})
        w->installEventFilter(this);
    // With the other choice, whatever gcolSelectedItem holds when the window opens is left as it
    // is.
    if (earlierItem == EarlierItemChoice::Forget)
        gcolSelectedItem.reset();
}

ReportSelector::~ReportSelector() { mdlControlManager::DetachWindowHandlers(this); }

// Call this once, since a widget takes only one layout. The tree gets one third of the spare width
// and the options two.
void ReportSelector::layOut(QGridLayout* options, const QList<QWidget*>& tabOrder)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdClose);
    auto* right = new QVBoxLayout;
    right->addLayout(options, 1);
    right->addLayout(buttons);
    auto* main = new QHBoxLayout(this);
    main->addWidget(trvMain, 1);
    main->addLayout(right, 2);
    // These steps come last, when the layout has made the controls children of the window that is
    // handed over.
    mdlControlManager::SetTabOrder(tabOrder);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

void ReportSelector::setTree(const QList<Node>& roots)
{
    trvMain->clear();
    addNodes(nullptr, trvMain, roots);
    trvMain->expandAll();
    fitTree();
    // This fires currentItemChanged and so nodeClick for the first root; the controls that
    // nodeClick sets must exist before setTree is called. An empty list gives a null item and no
    // call.
    trvMain->setCurrentItem(trvMain->topLevelItem(0));
}

void ReportSelector::fitTree()
{
    // Every report's caption shows whole: the tree is as wide as its widest, beside its scroll bar.
    const QAbstractItemView* view = trvMain;
    // The hint counts only rows that are laid out, which is why setTree expands everything first.
    // It is asked for through the base class because QTreeWidget's own override is protected. A
    // column of 180 pixels, a frame of 1 and a scroll bar of 17 give 199.
    trvMain->setMinimumWidth(view->sizeHintForColumn(0) + 2 * trvMain->frameWidth() +
                             trvMain->verticalScrollBar()->sizeHint().width());
    // The options beside it keep their room: the window widens rather than squeeze them.
    if (layout()) {
        // Activating the layout makes sizeHint take in the tree's new minimum width. Before layOut
        // there is no layout and only the minimum is set. The window is never made narrower here.
        layout()->activate();
        if (width() < sizeHint().width())
            resize(sizeHint().width(), height());
    }
}

QString ReportSelector::selectedKey() const
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    // An empty key means that no node is current.
    return n ? n->data(0, Qt::UserRole).toString() : QString();
}

// The first node in tree order wins if two have the same key. When none matches, the selection
// stays as it was and the result is false. Setting the current item again would emit no signal, so
// nodeClick is called directly in that case.
bool ReportSelector::selectKey(const QString& key)
{
    for (QTreeWidgetItemIterator it(trvMain); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            // Chosen again, a node's settings apply again.
            if (trvMain->currentItem() == *it)
                nodeClick(*it);
            else
                trvMain->setCurrentItem(*it);
            return true;
        }
    return false;
}

// Each watched combo gets the list height and key handling of eventFilter; only one with a
// notListed text is also checked when the focus leaves it.
void ReportSelector::watchCombo(QComboBox* combo, const QString& notListed)
{
    watched_ << combo;
    if (!notListed.isEmpty())
        notListed_.insert(combo, notListed);
    combo->installEventFilter(this);
}

// Goes by the check marks, not the selection, and keeps list order; a partly checked entry is not
// included.
QStringList ReportSelector::tickedEntries(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    return names;
}

void ReportSelector::fillCombo(QComboBox* combo, const QString& sql) { mdlControlManager::FillControl(combo, sql); }

// The list and its label have no parent yet: the caller must place both in a layout, or it remains
// their owner.
QListWidget* ReportSelector::voucherTypeList(QLabel*& label)
{
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("cboMain"));
    list->setProperty("CheckList", true);
    label = buddyLabel(QStringLiteral("&VoucherType:"), list);
    return list;
}

// Radio buttons exclude each other only among the children of one parent, so both must be placed
// in the same container.
void ReportSelector::outputChoice(QRadioButton*& paper, QRadioButton*& excel)
{
    paper = new QRadioButton(QStringLiteral("Plain Paper"));
    excel = new QRadioButton(QStringLiteral("Excel"));
    paper->setObjectName(QStringLiteral("optPainPaper"));
    excel->setObjectName(QStringLiteral("optExcel"));
    excel->setChecked(true);
}

void ReportSelector::addRow(QGridLayout* options, int& row, QWidget* label, QWidget* control, Qt::Alignment labelAlign)
{
    options->addWidget(label, row, 0, labelAlign);
    // The control spans columns 1 to 3, in line with the four columns addPeriod fills. row moves
    // on only here, after the label has used it.
    options->addWidget(control, row++, 1, 1, 3);
}

void ReportSelector::addPeriod(QGridLayout* options, int& row)
{
    options->addWidget(LBLfrom, row, 0);
    options->addWidget(dtpFrom, row, 1);
    options->addWidget(lblTO, row, 2);
    // Both dates share one row, so row is advanced once, with the last control.
    options->addWidget(dtpTo, row++, 3);
}

void ReportSelector::fillWithFirst(QComboBox* combo, const QString& sql, const QString& first, bool select)
{
    fillCombo(combo, sql);
    // Put in after the fill, so that it stands above the query's rows; its data is the number 0.
    combo->insertItem(0, first, 0);
    if (select)
        combo->setCurrentIndex(0);
}

void ReportSelector::fillTaxLedgers(QComboBox* combo, const QString& view)
{
    // A rate's two ledgers, in the same words on both engines.
    combo->clear();
    // A rate of 5 gives two entries that both carry 5 as their data, so only the text tells the
    // taxable ledger from the tax one. The CESS entry added after the loop carries 0 and is there
    // even when the view has no rows, which gives setCurrentIndex an entry to select.
    for (const sd::Row& r : sd::gcnCompany().rows(QStringLiteral("SELECT DISTINCT TaxPer FROM ") + view + QStringLiteral(" ORDER BY TaxPer"))) {
        const double rate = r.num(QStringLiteral("TaxPer"));
        combo->addItem(mdlMain::NumberText(rate) + QStringLiteral(" % Taxable"), rate);
        combo->addItem(mdlMain::NumberText(rate) + QStringLiteral(" % Tax Amount"), rate);
    }
    combo->addItem(QStringLiteral("CESS LEDGER"), 0);
    combo->setCurrentIndex(0);
}

// The size is tested first, so that keys without text, such as the arrows, give false and at(0) is
// never reached on an empty string.
bool ReportSelector::letterOrDigit(const QString& typed) { return typed.size() == 1 && typed.at(0).toUpper().isLetterOrNumber(); }

// The request travels inside the options, which are taken by value, so the caller's map is not
// changed. NewInstance is added only when wanted; without it the display windows reuse their
// shared instance.
void ReportSelector::showReport(const reports::ReportRequest& r, bool newWindow, const QString& windowClass, QVariantMap options)
{
    options.insert(QStringLiteral("ReportRequest"), QVariant::fromValue(r));
    if (newWindow)
        options.insert(QStringLiteral("NewInstance"), true);
    sd::launcher::OpenOrSay({windowClass, r.title, {}, false, 0, options});
}

void ReportSelector::keyPressEvent(QKeyEvent* e)
{
    // Keys that keys_ does not take go on to QWidget, which lets them reach the parent.
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

// Only an Enter that ChangeFocus has acted on is swallowed; the other branches do their work and
// still let the control have the event.
bool ReportSelector::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    auto* combo = qobject_cast<QComboBox*>(o);
    if ((o == trvMain || o == lstSelect) && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(o)))
            return true;
    } else if (o == lstSelect && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        mdlControlManager::FocusTo(lstSelect, type == QEvent::FocusIn);
        // On gaining the focus the list is lifted above its sibling widgets, so that none of them
        // covers it.
        if (type == QEvent::FocusIn)
            lstSelect->raise();
    } else if (combo && watched_.contains(combo) && type == QEvent::FocusIn && choiceListTwips_ > 0) {
        // The list's height is turned into a number of entries: 200 pixels with rows of 20 show
        // 10. An empty list reports a row height of -1, and the lower bound of 1 keeps the
        // division valid. With choiceListTwips_ at 0 the combo keeps its own limit.
        const int entry = std::max(1, combo->view()->sizeHintForRow(0));
        combo->setMaxVisibleItems(std::max(1, sd::screen::TwipsToPixels(choiceListTwips_) / entry));
    } else if (combo && watched_.contains(combo) && type == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        GridCellEditor::ComboKeyUp(combo, k->key(), GridCellEditor::ShiftState(k->modifiers()));
    } else if (combo && notListed_.contains(combo) && type == QEvent::FocusOut) {
        // Opening the combo's list or switching to another window also takes the focus away, but
        // the user has not left the field, so nothing is checked then; blank text is accepted as
        // well. The focus is returned from a zero timer because it is still changing hands during
        // this event, and with the combo as context the call is dropped if the combo is destroyed
        // first.
        const auto why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason && !combo->currentText().trimmed().isEmpty() &&
            GridCellEditor::CheckComboLeave(combo, notListed_.value(combo)))
            QTimer::singleShot(0, combo, [combo] { combo->setFocus(); });
    }
    return QWidget::eventFilter(o, e);
}

// False means only that the banded report could not be opened. After a layout error the user has
// been told, so the result is true although nothing is shown.
bool ReportSelector::printPaper(const reports::sales::SalesPaper& paper)
{
    std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper.report);
    if (!report)
        return false;
    try {
        // The paper's general settings go in first, so that its own adjust step, where there is
        // one, works on the finished set-up and has the last word.
        reports::sales::ApplyPaper(*report, paper);
        if (paper.adjust)
            paper.adjust(*report);
    } catch (const std::logic_error& e) {
        // A layout that lacks a control its caller names is not printed half set up.
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return true;
    }
    // Copies, because the row source handed to the viewer can outlive this call, while paper
    // belongs to the caller and report is a local. The rows are read when the viewer asks for
    // them, from the company connection of that moment.
    const reports::sales::SalesPaper kept = paper;
    const reports::BandedReport shown = *report;
    sd::bandedview::Show({shown, [shown, kept] { return reports::sales::PaperRows(sd::gcnCompany(), shown, kept); }});
    return true;
}

}  // namespace reportwin
