// The console's number, tax, price-list and settings fixes: the Tools page's two frames and the
// buttons that call the fixes' engine (maintenance/engine/NumberTaxFixes).
#include "core/db/Connections.h"
#include "core/ui/DataNotifier.h"
#include "maintenance/engine/NumberTaxFixes.h"
#include "maintenance/window/frmCommandWindow.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Two frames of boxes and buttons are built here, and their clicks are carried to the engine's
// fixes on the company database. The frames store their boxes in members that changeTaxRates() and
// reindexNumbers() read at the click, so a frame must be built before its run can start. A run
// asks first where there is a question, then works inside runLogged() and tells its result. When a
// fix that touches items succeeds, the item master's change is announced so that open lists read
// it again.
QLineEdit* rateBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The item picker's lists are read again on next use, and so show the new rates and inclusion.
void itemsChanged() { emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblItemMaster")); }

}  // namespace

// The boxes are kept in members because changeTaxRates() reads their text at the click. Nothing is
// checked or turned into a number here; the texts go to the engine as typed.
void frmCommandWindow::taxRateFrame(QWidget* frame)
{
    auto* g = new QGridLayout(frame);
    txtGst = rateBox(frame, "txtGst");
    txtVAT = rateBox(frame, "txtVAT");
    txtCst = rateBox(frame, "txtCst");
    txtNewCST = rateBox(frame, "txtNewCST");
    txtPGST = rateBox(frame, "txtPGST");
    txtNewPGST = rateBox(frame, "txtNewPGST");
    // The existing rates on the left, the new ones on the right, a tax a row.
    g->addWidget(new QLabel(QStringLiteral("Existing KGST %"), frame), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("New VAT %"), frame), 0, 2);
    // In each pair the first box takes the existing rate and the second the new one. The label's
    // shortcut leads to the existing rate, so Alt+V lands in txtGst.
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> rows[] = {
        {"&VAT%:", {txtGst, txtVAT}}, {"&CST%:", {txtCst, txtNewCST}}, {"Purch Tax%:", {txtPGST, txtNewPGST}}};
    // Row 0 holds the headings. The three taxes take rows 1 to 3, the cess button row 4, the
    // inclusion buttons 5 to 8 and Change row 9, which leaves r at 10 for the stretch.
    int r = 1;
    for (const auto& [label, boxes] : rows) {
        auto* l = new QLabel(QString::fromLatin1(label), frame);
        l->setBuddy(boxes.first);
        g->addWidget(l, r, 0);
        g->addWidget(boxes.first, r, 1);
        g->addWidget(boxes.second, r, 2);
        ++r;
    }
    using maintenance::NumberFix;
    auto* cess = repairButton(frame, maintenance::NumberFixCaption(NumberFix::CessOnTaxAll), "cmdUpdateCessOnTax",
                              [this] { numberFix(NumberFix::CessOnTaxAll); });
    g->addWidget(cess, r++, 0, 1, 3);
    const std::pair<NumberFix, const char*> inclusion[] = {{NumberFix::PurchaseExclusive, "cmdPurchaseExclusive"},
                                                           {NumberFix::SalesExclusive, "cmdSalesExclusive"},
                                                           {NumberFix::PurchaseInclusive, "cmdPurchaseInclusive"},
                                                           {NumberFix::SalesInclusive, "cmdSalesInclusive"}};
    // The fix is copied into each click handler, since the loop's variable is gone by the time a
    // button is pressed. The "which = which" form is needed because C++17 does not let a lambda
    // capture a structured binding by its plain name.
    for (const auto& [which, name] : inclusion)
        g->addWidget(repairButton(frame, maintenance::NumberFixCaption(which), name, [this, which = which] { numberFix(which); }),
                     r++, 0, 1, 3);
    g->addWidget(repairButton(frame, QStringLiteral("Change"), "cmdChange", [this] { changeTaxRates(); }), r++, 0, 1, 3);
    g->setRowStretch(r, 1);
}

void frmCommandWindow::reindexFrame(QWidget* frame)
{
    auto* g = new QGridLayout(frame);
    cboVoucherType = new QComboBox(frame);
    cboVoucherType->setObjectName(QStringLiteral("cboVoucherType"));
    cboVoucherType->setEditable(true);  // a kind may be typed as well as chosen
    cboVoucherType->addItems(maintenance::ReindexKinds());
    txtStartNo = rateBox(frame, "txtStartNo");
    txtPrefix = rateBox(frame, "txtPrefix");
    const std::pair<const char*, QWidget*> rows[] = {
        {"VoucherTypes", cboVoucherType}, {"Starting VchNo:", txtStartNo}, {"Prefix :", txtPrefix}};
    int r = 0;
    for (const auto& [label, box] : rows) {
        auto* l = new QLabel(QString::fromLatin1(label), frame);
        l->setBuddy(box);
        g->addWidget(l, r, 0);
        g->addWidget(box, r++, 1);
    }
    cmdReindex = repairButton(frame, QStringLiteral("Reindex Vch Nos"), "cmdReindex", [this] { reindexNumbers(); });
    g->addWidget(cmdReindex, r++, 0, 1, 2);
    // The empty row below the button takes the spare height, which keeps the entries together at
    // the top.
    g->setRowStretch(r, 1);
}

// One path serves the cess and inclusion buttons alike. A fix whose question is empty runs at
// once, without asking.
void frmCommandWindow::numberFix(maintenance::NumberFix which)
{
    const QString question = maintenance::NumberFixQuestion(which);
    if (!question.isEmpty() && !asked(question))
        return;
    // The body holds the locals by reference, so it may run only while this call lasts.
    runLogged(maintenance::NumberFixCaption(which), [&] {
        int last = 0;
        const maintenance::RepairResult r = maintenance::RunNumberFix(sd::gcnCompany(), which, &last);
        // Lists are told to read again only after success; a failed fix announces nothing.
        if (r.ok()) {
            if (maintenance::NumberFixChangesItems(which))
                itemsChanged();
            if (which == maintenance::NumberFix::MrpPriceList)
                emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblPriceList"));
        }
        const QString done = maintenance::NumberFixDoneText(which, last);
        // A fix that tells nothing when it went still says where its backup is.
        if (r.ok() && done.isEmpty() && r.backup.isEmpty())
            return;
        tellRepair(r, done.isEmpty() ? QStringLiteral("Done") : done);
    });
}

void frmCommandWindow::changeTaxRates()
{
    if (!asked(maintenance::TaxRateQuestion()))
        return;
    runLogged(QStringLiteral("Change"), [&] {
        // The fields are filled by position, existing rate then new rate for each tax. All six are
        // texts, so two swapped entries would still compile.
        const maintenance::TaxRateChange change{txtGst->text(), txtVAT->text(),     txtCst->text(),
                                                txtNewCST->text(), txtPGST->text(), txtNewPGST->text()};
        maintenance::TaxRateCounts counts;
        const maintenance::RepairResult r = maintenance::ChangeItemTaxRates(sd::gcnCompany(), change, &counts);
        // A failure leaves here, before the counts are shown or the items announced as changed.
        if (!r.ok()) {
            tellRepair(r, QString());
            return;
        }
        sd::ShowInfo(maintenance::TaxRateMessage(counts));
        itemsChanged();
    });
}

// The warning, the password and the question come in this order, and each refusal ends the call
// before anything is read or run. A password prompt that was not set counts as a refusal.
void frmCommandWindow::reindexNumbers()
{
    sd::MsgBox(maintenance::ReindexWarning(), sd::MsgButtons::Ok, sd::MsgIcon::Critical,
               QStringLiteral("StoreDesk administrative console"));
    if (!passwordPrompt || !passwordPrompt())
        return;
    if (!asked(maintenance::ReindexQuestion()))
        return;
    // The entries are copied once, so the caption, the progress text and the engine work from the
    // same values. Only the prefix is trimmed.
    const maintenance::ReindexOptions options{cboVoucherType->currentText(), txtStartNo->text(), txtPrefix->text().trimmed()};
    // The button comes back whatever the outcome, a failure told by the run included.
    cmdReindex->setEnabled(false);
    runLogged(QStringLiteral("Reindex Vch Nos ") + options.kind, [&] {
        const maintenance::RepairResult r =
            withProgress(QStringLiteral("Reindexing ") + options.kind, [&](const maintenance::RepostProgress& progress) {
                return maintenance::ReindexVoucherNumbers(sd::gcnCompany(), options, progress);
            });
        tellRepair(r, maintenance::ReindexDoneText());
    });
    cmdReindex->setEnabled(true);
}
