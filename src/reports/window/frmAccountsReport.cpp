#include "reports/window/frmAccountsReport.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/ReportPeriod.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "reports/statements/PartyStatements.h"
#include "platform/Screen.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerStatements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reportwin {

namespace la = reports::accounts;

namespace {

const QString kAllTypes = QStringLiteral("<ALL>");
const QString kNeedGroup = QStringLiteral("Select atleast one group to display");
constexpr int kChoiceListTwips = 2520;

// Root nodes and their children, as (text, key); the ageing groups only with bill-wise ageing.
struct Node {
    QString text, key;
};

QList<std::pair<QString, QList<Node>>> tree(bool ageing)
{
    const auto same = [](const char* t) { return Node{QLatin1String(t), QLatin1String(t)}; };
    QList<std::pair<QString, QList<Node>>> t = {
        {QStringLiteral("Ledger Reports"),
         {same("VoucherType Wise"), same("VoucherType Wise Report"), same("Group - Ledger"), same("Ledger"),
          {QStringLiteral("Ledger With Uncleared Cheque"), QStringLiteral("LedgerWithUnclearedCheque")}, same("SalesStaffLedger"),
          same("Day Book")}},
        {QStringLiteral("OutStanding Customer"),
         {same("Customer Wise"), same("Customer Wise Ageing"), same("Area Wise"), same("SalesMan Wise")}},
        {QStringLiteral("OutStanding Supplier"), {same("Supplier Wise")}},
    };
    if (ageing) {
        t.append({QStringLiteral("Customer Ageing"),
                  {same("BillWise Ageing"), same("BillWise Ageing All Invoices"), same("BillWise Ageing All Invoices Detail")}});
        t.append({QStringLiteral("Supplier Ageing"),
                  {{QStringLiteral("BillWise Ageing"), QStringLiteral("Supplier BillWise Ageing")},
                   {QStringLiteral("BillWise Ageing All Invoices"), QStringLiteral("Supplier BillWise Ageing All Invoices")},
                   {QStringLiteral("BillWise Ageing All Invoices Detail"),
                    QStringLiteral("Supplier BillWise Ageing All Invoices Detail")}}});
    }
    return t;
}

bool isCustomerAgeing(const QString& k)
{
    return k == QLatin1String("Customer Wise") || k == QLatin1String("BillWise Ageing") ||
           k == QLatin1String("BillWise Ageing All Invoices") || k == QLatin1String("BillWise Ageing All Invoices Detail");
}

bool isSupplierAgeing(const QString& k) { return k.startsWith(QLatin1String("Supplier BillWise Ageing")); }

QLabel* caption(const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

frmAccountsReport::frmAccountsReport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAccountsReport"));
    setWindowTitle(QStringLiteral("Accounts Report"));
    trvMain = new QTreeWidget;
    trvMain->setObjectName(QStringLiteral("trvMain"));
    trvMain->setHeaderHidden(true);
    dtpFrom = new QDateEdit;
    dtpTo = new QDateEdit;
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    }
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    cboVchType = new QComboBox;
    cboVchType->setObjectName(QStringLiteral("cboVchType"));
    cboVchType->setEditable(true);
    cboVchType->setInsertPolicy(QComboBox::NoInsert);
    txtItem = new QLineEdit;
    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtDays = new QLineEdit;
    txtDays->setObjectName(QStringLiteral("txtDays"));
    lstSelect = new QListWidget;
    lstSelect->setObjectName(QStringLiteral("lstSelect"));
    lstSelect->setSelectionMode(QAbstractItemView::MultiSelection);
    chkDosPrint = new QCheckBox(QStringLiteral("DOS Print"));
    chkDosPrint->setObjectName(QStringLiteral("chkDosPrint"));
    cmdShow = new QPushButton(QStringLiteral("&Show [F6]"));
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    LBLfrom = caption(QStringLiteral("&From:"), dtpFrom);
    lblTO = caption(QStringLiteral("&To:"), dtpTo);
    LBLvCHtYPE = caption(QStringLiteral("VoucherType:"), cboVchType);
    lblitem = caption(QStringLiteral("&ItemName:"), txtItem);
    lblSeelectList = caption(QStringLiteral("&Ageing:"), lstSelect);
    lbldays = caption(QStringLiteral("&Days:"), txtDays);

    auto* options = new QGridLayout;
    int row = 0;
    options->addWidget(LBLfrom, row, 0);
    options->addWidget(dtpFrom, row, 1);
    options->addWidget(lblTO, row, 2);
    options->addWidget(dtpTo, row++, 3);
    options->addWidget(LBLvCHtYPE, row, 0);
    options->addWidget(cboVchType, row++, 1, 1, 3);
    options->addWidget(lblitem, row, 0);
    options->addWidget(txtItem, row++, 1, 1, 3);
    options->addWidget(lblSeelectList, row, 0, Qt::AlignTop);
    options->addWidget(lstSelect, row++, 1, 1, 3);
    options->addWidget(lbldays, row, 0);
    options->addWidget(txtDays, row++, 1);
    options->addWidget(chkDosPrint, row++, 1);
    options->setRowStretch(row, 1);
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
    resize(720, 420);
    mdlControlManager::SetTabOrder({trvMain, dtpFrom, dtpTo, cboVchType, txtItem, lstSelect, cmdShow, cmdClose});

    keys_.add(Qt::Key_F9, [this](sdui::WindowKey::Held) { trvMain->setFocus(); });
    keys_.addWhileEnabled(Qt::Key_F6, cmdShow, [this] { cmdShowClick(); });
    connect(cmdShow, &QPushButton::clicked, this, &frmAccountsReport::cmdShowClick);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(trvMain, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { nodeClick(node); });
    for (QWidget* w : std::initializer_list<QWidget*>{trvMain, lstSelect, cboVchType})
        w->installEventFilter(this);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);

    // Load.
    gcolSelectedItem.reset();
    const mdlMain::Period period = mdlMain::ReportPeriodDates(mdlMain::ReportPeriod(), AppState.gdtAppDate, AppState.gdtFYStart);
    dtpFrom->setDate(period.from);
    dtpTo->setDate(period.to);
    try {
        mdlControlManager::FillControl(cboVchType, QStringLiteral("SELECT DISTINCT VchType, VchType FROM tblStockHistory"));
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
    cboVchType->insertItem(0, QStringLiteral("<All Vouchers>"), 0);
    cboVchType->setCurrentIndex(0);
    lstSelect->setVisible(false);
    lblSeelectList->setVisible(false);
    buildTree();
}

frmAccountsReport::~frmAccountsReport() { mdlControlManager::DetachWindowHandlers(this); }

void frmAccountsReport::buildTree()
{
    trvMain->clear();
    for (const auto& [root, children] : tree(AppState.gblnBillwiseAgeing)) {
        auto* r = new QTreeWidgetItem(trvMain, {root});
        r->setData(0, Qt::UserRole, root);
        for (const Node& n : children) {
            auto* c = new QTreeWidgetItem(r, {n.text});
            c->setData(0, Qt::UserRole, n.key);
        }
    }
    trvMain->expandAll();
    trvMain->setCurrentItem(trvMain->topLevelItem(0));
}

QString frmAccountsReport::selectedKey() const
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    return n ? n->data(0, Qt::UserRole).toString() : QString();
}

bool frmAccountsReport::selectKey(const QString& key)
{
    for (QTreeWidgetItemIterator it(trvMain); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            trvMain->setCurrentItem(*it);
            return true;
        }
    return false;
}

void frmAccountsReport::SetOptionVisibility(bool showChoice, bool showDates, bool showAmount, bool showList, bool showDays)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LBLvCHtYPE, cboVchType})
        w->setVisible(showChoice);
    for (QWidget* w : std::initializer_list<QWidget*>{LBLfrom, dtpFrom, lblTO, dtpTo})
        w->setVisible(showDates);
    for (QWidget* w : std::initializer_list<QWidget*>{lblitem, txtItem})
        w->setVisible(showAmount);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSeelectList, lstSelect})
        w->setVisible(showList);
    for (QWidget* w : std::initializer_list<QWidget*>{lbldays, txtDays})
        w->setVisible(showDays);
}

void frmAccountsReport::fillChoice(const QString& label, const QString& sql, bool all, qint64 allId)
{
    LBLvCHtYPE->setText(label);
    mdlControlManager::FillControl(cboVchType, sql);
    if (all)
        cboVchType->insertItem(0, kAllTypes, allId);
    cboVchType->setCurrentIndex(all ? 0 : -1);
}

void frmAccountsReport::nodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    chkDosPrint->setText(QStringLiteral("Summary/Detail"));
    chkDosPrint->setVisible(false);
    lstSelect->setVisible(false);
    lblSeelectList->setVisible(false);
    dtpFrom->setEnabled(true);
    const QString key = node->data(0, Qt::UserRole).toString();
    const QString ledgers = QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE LID NOT IN (45, 46, 47, 48) ");
    try {
        if (isCustomerAgeing(key) || isSupplierAgeing(key)) {
            SetOptionVisibility(true, true, true, false, false);
            // A supplier's ageing lists the suppliers, every one as -2.
            if (isSupplierAgeing(key))
                fillChoice(QStringLiteral("Supplier:"), ledgers + QStringLiteral("AND AccountGroupID = 11 ORDER BY LAliasName"), true, -2);
            else
                fillChoice(QStringLiteral("Customer:"), ledgers + QStringLiteral("AND GroupName = 'CUSTOMER' ORDER BY LName"), true, 0);
            dtpFrom->setEnabled(false);
            lblitem->setText(QStringLiteral("Amount More Than:"));
            dtpFrom->setDate(AppState.gdtFYStart);
            dtpTo->setDate(AppState.gdtAppDate);
        } else if (key == QLatin1String("Group - Ledger")) {
            SetOptionVisibility(false, true, false, true, false);
            mdlControlManager::FillControl(lstSelect,
                                           QStringLiteral("SELECT AccountGroupID, AccountGroup FROM tblAccountGroup ORDER BY AccountGroup"),
                                           true);
            lstSelect->clearSelection();
        } else if (key == QLatin1String("VoucherType Wise") || key == QLatin1String("VoucherType Wise Report")) {
            SetOptionVisibility(true, true, false, false, false);
            fillChoice(QStringLiteral("VoucherType:"), QStringLiteral("SELECT DISTINCT 0 AS ID, TrType FROM tblVoucher ORDER BY TrType"),
                       false);
        } else if (key == QLatin1String("Ledger") || key == QLatin1String("LedgerWithUnclearedCheque")) {
            SetOptionVisibility(true, true, false, false, false);
            fillChoice(QStringLiteral("Ledger:"),
                       QStringLiteral("SELECT LID, LAliasName || ' - ' || LName AS AliasName FROM tblLedger WHERE LID NOT IN "
                                      "(45, 46, 47, 48) ORDER BY LAliasName || ' - ' || LName"),
                       false);
        } else if (key == QLatin1String("Customer Wise Ageing")) {
            SetOptionVisibility(true, true, false, true, false);
            fillChoice(QStringLiteral("Customer:"), ledgers + QStringLiteral("AND AccountGroupID = 10 ORDER BY LAliasName"), false);
            lstSelect->clear();
            lstSelect->addItems({QStringLiteral("180-More"), QStringLiteral("120-180"), QStringLiteral("90-120"),
                                 QStringLiteral("60-90"), QStringLiteral("45-60"), QStringLiteral("0-45")});
            lstSelect->clearSelection();
            dtpFrom->setEnabled(false);
        } else if (key == QLatin1String("Area Wise")) {
            SetOptionVisibility(true, true, false, false, false);
            fillChoice(QStringLiteral("Area:"),
                       QStringLiteral("SELECT DISTINCT 0 AS ID, Area FROM tblLedger WHERE AccountGroupID = 10 ORDER BY Area"), false);
            dtpFrom->setEnabled(false);
        } else if (key == QLatin1String("SalesMan Wise") || key == QLatin1String("SalesStaffLedger")) {
            SetOptionVisibility(true, true, false, false, false);
            fillChoice(QStringLiteral("Sales Man:"), QStringLiteral("SELECT DISTINCT Empid, EmpCode FROM tblEmployeeMaster"), false);
            dtpFrom->setEnabled(false);
        } else if (key == QLatin1String("Supplier Wise")) {
            SetOptionVisibility(true, true, false, false, false);
            fillChoice(QStringLiteral("Supplier:"), ledgers + QStringLiteral("AND AccountGroupID = 11 ORDER BY LAliasName"), true, 0);
            dtpFrom->setEnabled(false);
        }
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
}

void frmAccountsReport::showReport(const reports::ReportRequest& r, bool newWindow, const QString& windowClass)
{
    QVariantMap options{{QStringLiteral("ReportRequest"), QVariant::fromValue(r)}};
    if (newWindow)
        options.insert(QStringLiteral("NewInstance"), true);
    sd::launcher::OpenOrSay({windowClass, r.title, {}, false, 0, options});
}

void frmAccountsReport::showOutstanding(const QVariantMap& options)
{
    reports::ReportRequest r;
    r.kind = QLatin1String(reports::statements::kOutstandingBills);
    r.to = dtpTo->date();
    r.from = dtpFrom->date();
    r.options = options;
    showReport(r, false, QStringLiteral("frmReportsDisplay"));
}

void frmAccountsReport::cmdShowClick()
{
    const QString key = selectedKey();
    // The voucher type wise day book needs a type chosen, not the first one taken for it.
    if (key == QLatin1String("VoucherType Wise") && cboVchType->currentText().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please select the voucher type"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        cboVchType->setFocus();
        return;
    }
    if (cboVchType->count() == 0)
        cboVchType->addItem(kAllTypes, 0);
    if (cboVchType->currentIndex() < 0)
        cboVchType->setCurrentIndex(0);
    const qint64 id = cboVchType->currentData().toLongLong();
    const QString text = cboVchType->currentText();

    reports::ReportRequest r;
    r.from = dtpFrom->date();
    r.to = dtpTo->date();
    if (key == QLatin1String("BillWise Ageing") || key.startsWith(QLatin1String("BillWise Ageing All")) || isSupplierAgeing(key)) {
        r.kind = QLatin1String(la::kBillWiseAgeing);
        r.ids = {id};
        r.options.insert(QLatin1String(la::kOptShowAll), key.contains(QLatin1String("All Invoices")));
        r.detail = key.endsWith(QLatin1String("Detail"));
        showReport(r, true);
    } else if (key == QLatin1String("Day Book")) {
        r.kind = QLatin1String(la::kDayBook);
        showReport(r, false);
    } else if (key == QLatin1String("Customer Wise Ageing") || key == QLatin1String("Group - Ledger")) {
        // In the list's order, whatever order they were chosen in.
        QStringList chosen;
        for (int i = 0; i < lstSelect->count(); ++i)
            if (lstSelect->item(i)->isSelected())
                chosen << lstSelect->item(i)->text();
        if (chosen.isEmpty()) {
            // The ageing's list holds periods, not groups.
            sd::MsgBox(key == QLatin1String("Group - Ledger") ? kNeedGroup : QStringLiteral("Select atleast one period to display"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Information);
            lstSelect->setFocus();
            return;
        }
        if (key == QLatin1String("Group - Ledger")) {
            r.kind = QLatin1String(la::kGroupLedger);
            r.options.insert(QLatin1String(la::kOptGroups), chosen);
            showReport(r, true);
        } else {
            showOutstanding({{QStringLiteral("LegerID"), id},
                             {QStringLiteral("Criteria"), QStringLiteral(" Customer : ") + text},
                             {QStringLiteral("Slabs"), chosen}});
        }
    } else if (key == QLatin1String("VoucherType Wise Report") || key == QLatin1String("VoucherType Wise")) {
        r.vchTypes.names = {text};
        r.detail = true;
        r.kind = QLatin1String(key == QLatin1String("VoucherType Wise") ? la::kDayBookDetail : la::kVoucherTypeWiseReport);
        if (key != QLatin1String("VoucherType Wise"))
            r.title = QStringLiteral("Voucher type wise report");
        showReport(r, true);
    } else if (key == QLatin1String("SalesStaffLedger") || key == QLatin1String("LedgerWithUnclearedCheque") ||
               key == QLatin1String("Ledger")) {
        r.kind = QLatin1String(key == QLatin1String("Ledger")                      ? la::kFillLedger
                               : key == QLatin1String("LedgerWithUnclearedCheque") ? la::kLedgerUncleared
                                                                                   : la::kSalesStaffLedger);
        r.ids = {id};
        r.options.insert(QLatin1String(la::kOptAliasName), text);
        showReport(r, true);
    } else if (key == QLatin1String("Customer Wise")) {
        showOutstanding({{QStringLiteral("LegerID"), id},
                         {QStringLiteral("Criteria"), QStringLiteral(" Customer : ") + text},
                         {QStringLiteral("AmountLimit"), fig::value(txtItem->text())}});
    } else if (key == QLatin1String("Area Wise")) {
        showOutstanding({{QStringLiteral("AreaName"), text}, {QStringLiteral("Criteria"), QStringLiteral(" Area : ") + text}});
    } else if (key == QLatin1String("SalesMan Wise")) {
        showOutstanding({{QStringLiteral("SalesManID"), id}, {QStringLiteral("Criteria"), QStringLiteral(" SalesMan : ") + text}});
    } else if (key == QLatin1String("Supplier Wise")) {
        showOutstanding({{QStringLiteral("LegerID"), id},
                         {QStringLiteral("Criteria"), QStringLiteral(" Supplier : ") + text},
                         {QStringLiteral("Supplier"), true}});
    }
}

void frmAccountsReport::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

bool frmAccountsReport::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    if ((o == trvMain || o == lstSelect) && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(o)))
            return true;
    } else if (o == lstSelect && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        mdlControlManager::FocusTo(lstSelect, type == QEvent::FocusIn);
        if (type == QEvent::FocusIn)
            lstSelect->raise();
    } else if (o == cboVchType && type == QEvent::FocusIn) {
        // On entry the choice's list drops 2,520 twips deep, as many entries as fit.
        const int entry = std::max(1, cboVchType->view()->sizeHintForRow(0));
        cboVchType->setMaxVisibleItems(std::max(1, sd::screen::TwipsToPixels(kChoiceListTwips) / entry));
    } else if (o == cboVchType && type == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        GridCellEditor::ComboKeyUp(cboVchType, k->key(), GridCellEditor::ShiftState(k->modifiers()));
    } else if (o == cboVchType && type == QEvent::FocusOut) {
        const auto why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason &&
            !cboVchType->currentText().trimmed().isEmpty() &&
            GridCellEditor::CheckComboLeave(cboVchType, QStringLiteral("Select from the list")))
            QTimer::singleShot(0, cboVchType, [this] { cboVchType->setFocus(); });
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace reportwin
