/*
 * Sends one text to many numbers through a gateway URL and keeps the number box, the ticked
 * customers and the answer page in step. A tick changes the CustomerTicks model, whose dataChanged
 * signal makes collectNumbers rewrite the number box; sending then reads the box and the ticks
 * together. LoadWindow has to run before anything can be sent, because it fills the lists and
 * gateway_, which cmdsendsmsClick tests first. The send, the balance and the credits query all
 * show their result in the same page, each replacing the one before.
 */
#include "messaging/frmSmsSender.h"

#include "core/db/Connections.h"
#include "core/messaging/SmsGateway.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "messaging/GatewayPage.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeView>
#include <vector>

using sdui::named;

namespace messaging {

// The customers of the sender with a tick each; the ticks in list order give the numbers.
class CustomerTicks : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces all customers and drops every tick. This emits a model reset and not dataChanged,
    // so the number box is not rewritten by it; LoadWindow clears the box itself.
    void reset(QVector<BulkCustomer> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        // Must follow the assignment of rows_, as its new size gives the number of tick slots.
        ticked_.assign(size_t(rows_.size()), 0);
        endResetModel();
    }
    // The pointers refer into rows_ and are valid only until the next reset(), so use them at once
    // and do not store them.
    QVector<const BulkCustomer*> ticked() const
    {
        QVector<const BulkCustomer*> out;
        for (qsizetype i = 0; i < rows_.size(); ++i)
            if (ticked_[size_t(i)])
                out << &rows_[i];
        return out;
    }
    // A flat table: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const BulkCustomer& c = rows_[index.row()];
        // Column 0 carries both the tick and the alias, so the check role is answered before the
        // other roles are turned away.
        if (role == Qt::CheckStateRole && index.column() == 0)
            return ticked_[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: return c.alias;
        case 1: return c.mobile;
        case 2: return c.phone;
        case 3: return c.email;
        default: return c.area;
        }
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        // Only Qt::Checked counts as a tick; any other value, a partial check included, unticks
        // the row.
        ticked_[size_t(index.row())] = value.toInt() == Qt::Checked;
        // This signal is what brings the number box up to date; without it a tick would show in
        // the list but add no number.
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        return index.column() == 0 ? f | Qt::ItemIsUserCheckable : f;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const names[] = {"LaliasName", "Mobileno", "Phone", "Email", "Area"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
            return QString::fromLatin1(names[section]);
        return QAbstractTableModel::headerData(section, o, role);
    }

private:
    QVector<BulkCustomer> rows_;
    // Runs parallel to rows_: entry i is the tick of rows_[i], so both must keep the same length.
    std::vector<char> ticked_;
};

}  // namespace messaging

frmSmsSender::frmSmsSender(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSmsSender"));
    setWindowTitle(QStringLiteral("SMS Sender"));
    auto* g = new QGridLayout(this);
    customers_ = new messaging::CustomerTicks(this);
    lstCustomers = named(new QTreeView(this), "lstCustomers");
    lstCustomers->setModel(customers_);
    lstCustomers->setRootIsDecorated(false);
    lstCustomers->setUniformRowHeights(true);
    lstCustomers->setAllColumnsShowFocus(true);
    lstCustomers->header()->setSectionResizeMode(QHeaderView::Interactive);
    lstCustomers->setColumnWidth(0, 180);
    lstCustomers->setColumnWidth(1, 110);
    lstCustomers->setColumnWidth(2, 110);
    lstCustomers->setColumnWidth(3, 150);
    txtmobileNUmbers = named(new QLineEdit(this), "txtmobileNUmbers");
    txtMEssage = named(new QPlainTextEdit(this), "txtMEssage");
    txtMEssage->setTabChangesFocus(true);
    cboformats = named(new QComboBox(this), "cboformats");
    lblSMSHelp = named(new QLabel(this), "lblSMSHelp");
    ChkFistMobNo = named(new QCheckBox(QStringLiteral("Mo&bile number first"), this), "ChkFistMobNo");
    ChkFistMobNo->setToolTip(QStringLiteral("A ticked customer's mobile number, or the phone number when there is none"));
    chkLandPhone = named(new QCheckBox(QStringLiteral("&Phone number first"), this), "chkLandPhone");
    chkLandPhone->setToolTip(QStringLiteral("A ticked customer's phone number, or the mobile number when there is none"));
    cmdsendsms = sdui::button(this, "cmdsendsms", QStringLiteral("Send &SMS"));
    cmdSaveTemplate = sdui::button(this, "cmdSaveTemplate", QStringLiteral("Save as Te&mplate"));
    cmdcheckcredit = sdui::button(this, "cmdcheckcredit", QStringLiteral("Check SMS C&redit"));
    WebBrowser1 = new messaging::GatewayPage(this);

    // The buddy makes the label's mnemonic work: Alt+N, for example, puts the focus into the
    // number box.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(ChkFistMobNo);
    ticks->addWidget(chkLandPhone);
    ticks->addStretch();
    g->addLayout(ticks, 0, 0);
    g->addWidget(lstCustomers, 1, 0, 6, 1);
    g->addWidget(label(QStringLiteral("Mobile &Numbers:"), txtmobileNUmbers), 0, 1);
    g->addWidget(txtmobileNUmbers, 1, 1);
    g->addWidget(label(QStringLiteral("&Templates:"), cboformats), 2, 1);
    g->addWidget(cboformats, 3, 1);
    g->addWidget(label(QStringLiteral("M&essage:"), txtMEssage), 4, 1);
    g->addWidget(txtMEssage, 5, 1);
    g->addWidget(lblSMSHelp, 6, 1);
    g->addLayout(sdui::buttonRow({cmdsendsms, cmdSaveTemplate, cmdcheckcredit}), 7, 1);
    g->addWidget(WebBrowser1, 7, 0, 2, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    g->setRowStretch(1, 1);
    g->setRowStretch(5, 1);

    // Runs for unticking as well as ticking, without the check for remaining ticks that the two
    // checkboxes make below.
    connect(customers_, &QAbstractItemModel::dataChanged, this, [this] { collectNumbers(); });
    // The choice of number changes the ticked customers' numbers; typed numbers stay while none is ticked.
    for (QCheckBox* box : {ChkFistMobNo, chkLandPhone})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!customers_->ticked().isEmpty())
                collectNumbers();
        });
    // Recounts on each change of the text, whether typed, taken from a template or cleared by the
    // program.
    connect(txtMEssage, &QPlainTextEdit::textChanged, this,
            [this] { lblSMSHelp->setText(messaging::MessageCount(txtMEssage->toPlainText())); });
    // activated comes only from a choice by the user, so refilling the list in code leaves the
    // message alone. Entries 0 and 1 are the fixed ones fillTexts adds first; saved texts begin at
    // index 2, and only these replace the message.
    connect(cboformats, &QComboBox::activated, this, [this](int index) {
        if (index >= 2)
            txtMEssage->setPlainText(cboformats->itemText(index));
    });
    connect(cmdsendsms, &QPushButton::clicked, this, &frmSmsSender::cmdsendsmsClick);
    connect(cmdSaveTemplate, &QPushButton::clicked, this, &frmSmsSender::cmdSaveTemplateClick);
    connect(cmdcheckcredit, &QPushButton::clicked, this, &frmSmsSender::cmdcheckcreditClick);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    mdlControlManager::WireMultilineBox(txtMEssage, 10);
    mdlControlManager::SetTabOrder({ChkFistMobNo, chkLandPhone, lstCustomers, txtmobileNUmbers, cboformats, txtMEssage,
                                    cmdsendsms, cmdSaveTemplate, cmdcheckcredit});
    resize(1100, 620);
}

frmSmsSender::~frmSmsSender()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Can be called again to refresh the window: ticks, numbers and message start empty each time. A
// database error is told in a box and the result is still true.
bool frmSmsSender::LoadWindow()
{
    try {
        sd::Db& db = sd::gcnCompany();
        customers_->reset(messaging::BulkCustomers(db));
        fillTexts();
        txtmobileNUmbers->clear();
        txtMEssage->clear();
        gateway_ = messaging::ReadBulkGateway(db);
        const messaging::GatewaySettings s = messaging::ReadGatewaySettings(db);
        timeout_ = s.timeoutSeconds;
        // The scheme is read only here, so one made while the window is open takes effect at the
        // next LoadWindow.
        cmdsendsms->setEnabled(gateway_.found);
        if (!gateway_.found) {
            const QString why = QStringLiteral("No SMS scheme is made yet: make one in the SMS scheme master with the "
                                               "gateway's URL, then open this window again to send.");
            cmdsendsms->setToolTip(why);
            WebBrowser1->showNote(why);
        } else if (!gateway_.balanceApi.trimmed().isEmpty()) {
            // The balance page would replace the start page at once: only the balance is asked.
            WebBrowser1->open(messaging::FillUrl(gateway_.balanceApi, {}), timeout_);
        } else if (!s.startPage.isEmpty()) {
            WebBrowser1->open(s.startPage, timeout_);
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
    // Set directly as well, so that the label is filled even when a database error skipped the
    // clearing of the message above.
    lblSMSHelp->setText(messaging::MessageCount(txtMEssage->toPlainText()));
    if (customers_->rowCount() > 0)
        lstCustomers->setCurrentIndex(customers_->index(0, 0));
    lstCustomers->setFocus();
    return true;
}

void frmSmsSender::fillTexts()
{
    // The two fixed entries must stay in front and number exactly two, because the handler of the
    // list treats index 2 and up as saved texts.
    cboformats->clear();
    cboformats->addItem(QStringLiteral("Day End SMS"));
    cboformats->addItem(QStringLiteral("<None>"));
    cboformats->addItems(messaging::SavedTexts(sd::gcnCompany()));
}

void frmSmsSender::setTicked(int row, bool ticked)
{
    // Goes through the model's setData, so the number box follows as it does for a click. A row
    // outside the list gives an invalid index, which setData refuses without any change.
    customers_->setData(customers_->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void frmSmsSender::collectNumbers()
{
    // Replaces the whole content of the box, so numbers typed by hand are lost once a customer is
    // ticked or unticked.
    txtmobileNUmbers->setText(messaging::CollectNumbers(customers_->ticked(), ChkFistMobNo->isChecked(), chkLandPhone->isChecked()));
}

namespace {

// A few names, then how many more.
QString someNames(const QStringList& names)
{
    // With seven names the first five are listed, followed by " and 2 more"; with five or fewer
    // nothing is added.
    constexpr int kShown = 5;
    QString out = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown)
        out += QStringLiteral(" and %1 more").arg(names.size() - kShown);
    return out;
}

const QString kTakeNumbers =
    QStringLiteral("tick \"Mobile number first\" or \"Phone number first\" to take the ticked customers' numbers");

}  // namespace

// Checks in order that a scheme exists, that there is a number and that there is a message, then
// asks about customers left out. Each check returns before anything is logged or requested.
void frmSmsSender::cmdsendsmsClick()
{
    if (!gateway_.found)
        return;
    // The result serves the checks and the questions: numbers holds what can be sent to, without
    // the names of customers for whom no number is taken. The URL and the log take the text of the
    // box itself.
    const messaging::BulkRecipients to = messaging::Recipients(txtmobileNUmbers->text(), customers_->ticked(),
                                                               ChkFistMobNo->isChecked(), chkLandPhone->isChecked());
    if (to.numbers.isEmpty()) {
        QString why = QStringLiteral("Nothing was sent: there is no number to send to. ");
        // An empty without means that no ticked customer was passed over, so the user is told to
        // tick or type; otherwise the hint is to choose which number to take. The focus below
        // follows the same distinction.
        why += to.without.isEmpty()
                   ? QStringLiteral("Tick the customers to text, or type their numbers in \"Mobile Numbers\".")
                   : QStringLiteral("No number is taken for %1: %2.").arg(someNames(to.without), kTakeNumbers);
        sd::MsgBox(why, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        (to.without.isEmpty() ? static_cast<QWidget*>(lstCustomers) : ChkFistMobNo)->setFocus();
        return;
    }
    // trimmed() makes a message of only spaces or line breaks count as empty; the text sent keeps
    // its own spacing.
    if (txtMEssage->toPlainText().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Nothing was sent: the message is empty."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        txtMEssage->setFocus();
        return;
    }
    // Some numbers exist but some ticked customers have none. No is the preset answer, and
    // anything but Yes stops the send.
    if (!to.without.isEmpty() &&
        sd::MsgBox(QStringLiteral("No number is taken for %1 (%2). Send to the %3 numbers in \"Mobile Numbers\" only?")
                       .arg(someNames(to.without), kTakeNumbers)
                       .arg(to.numbers.size()),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    try {
        sd::Db& db = sd::gcnCompany();
        const QString url = messaging::BulkUrl(gateway_.api, txtmobileNUmbers->text(), txtMEssage->toPlainText());
        // Read afresh for each send, so a timeout changed since the window was loaded applies
        // here.
        const messaging::GatewaySettings s = messaging::ReadGatewaySettings(db);
        // The test for an empty name is needed because contains() is true for an empty string. The
        // box only informs; the send goes on after it.
        if (!s.providerName.isEmpty() && url.contains(s.providerName))
            sd::MsgBox(QStringLiteral("Kindly Check whether this co "));
        // Logged before the request is opened: if the log throws a DbError, open() is skipped and
        // no request goes out.
        messaging::LogBulkSend(db, txtmobileNUmbers->text(), txtMEssage->toPlainText());
        WebBrowser1->open(url, s.timeoutSeconds);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
}

void frmSmsSender::cmdSaveTemplateClick()
{
    try {
        messaging::SaveText(sd::gcnCompany(), txtMEssage->toPlainText());
        sd::MsgBox(QStringLiteral("SMS format saved"));
        // Reads the saved texts again after the save. The message being edited stays, since
        // refilling the list does not emit activated.
        fillTexts();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
}

void frmSmsSender::cmdcheckcreditClick()
{
    try {
        const messaging::GatewaySettings s = messaging::ReadGatewaySettings(sd::gcnCompany());
        const QString url = messaging::BulkCreditsUrl(s);
        // Without a host there is nothing to ask, so the page names the setting to fill in instead
        // of opening an empty address.
        if (url.isEmpty())
            WebBrowser1->showNote(QStringLiteral("The host of the credits query is not set (company setting \"%1\").")
                                      .arg(messaging::settingkeys::BulkCreditsHost));
        else
            WebBrowser1->open(url, s.timeoutSeconds);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
}

