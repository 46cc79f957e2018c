/*
 * Sets up the database, ledgers and scripted dialogs that accounts tests run on. SetUp installs
 * the dialog script and adds the ledgers; a test then takes a type from type(), builds a voucher
 * with fresh(), saves it and reads the result back through balance() or count(). The dialog script
 * stays in place for the whole test and is taken down before the base fixture.
 */
#pragma once
// A company with the ledgers an accounts voucher names (two expenses, a customer, a supplier),
// vouchers built the way the window hands them to the engine, and scripted dialogs.

#include "books/Accounts.h"
#include "books/engine/AccountsVoucher.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/users/Permission.h"
#include "platform/Dialogs.h"
#include "support/TestEnv.h"
#include "voucher/AccountsSave.h"

#include <deque>

namespace accountstest {

// SetUp adds 201 to 205 only; 3 and 4 are used as ledgers the database already has.
inline constexpr qint64 kCash = 3, kBank = 4, kRent = 201, kElectricity = 202, kCustomer = 203, kSupplier = 204,
                        kCustomer2 = 205;

// Answers the input box from a script (then with its default) and records the prompts.
class DialogScript {
public:
    // The callbacks hold this object's address, so it must stay where it is until the destructor
    // puts the former sink back.
    DialogScript()
    {
        sd::DialogSink s;
        s.inputBox = [this](const QString& prompt, const QString& def) -> std::optional<QString> {
            prompts.push_back(prompt);
            // Answers are used up in order; a queued nullopt is handed on as it is, while an empty
            // queue gives the prompt's default.
            if (inputs.empty())
                return def;
            auto a = inputs.front();
            inputs.pop_front();
            return a;
        };
        s.chooseColor = [this](const QColor&) -> std::optional<QColor> { return color; };
        s.chooseOpenFile = [this](const QString&) { return openFile; };
        s.openDocument = [this](const QString& path) {
            opened.push_back(path);
            return true;
        };
        previous_ = sd::setDialogSink(std::move(s));
    }
    ~DialogScript() { sd::setDialogSink(std::move(previous_)); }
    std::deque<std::optional<QString>> inputs;
    std::vector<QString> prompts;
    std::optional<QColor> color;
    std::optional<QString> openFile;
    std::vector<QString> opened;

private:
    sd::DialogSink previous_;
};

class AccountsDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skipped test gets no script and no ledgers, so nothing below may touch the database.
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        script = std::make_unique<DialogScript>();
        addLedger(kRent, "RENT", "RENT", 9);
        addLedger(kElectricity, "ELECTRICITY", "ELECTRICITY", 9);
        addLedger(kCustomer, "RAVI KUMAR", "RAVI", 10);
        addLedger(kSupplier, "MEGA TRADERS", "MEGA", 11);
        addLedger(kCustomer2, "ANITHA STORES", "ANITHA", 10);
    }
    void TearDown() override
    {
        // Puts the former dialog sink back before the base fixture is torn down; on a skipped test
        // the pointer is null and this does nothing.
        script.reset();
        sdtest::DbTest::TearDown();
    }
    void addLedger(qint64 id, const QString& name, const QString& alias, int group)
    {
        // DummyLName is filled only when name and alias differ: RENT gets an empty text, while
        // RAVI KUMAR with alias RAVI gets its full name after a dash between no-break spaces.
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, DummyLName) VALUES (?, ?, ?, ?, ?)",
                  {id, name, alias, group, alias == name ? QString() : QStringLiteral("\u00a0-\u00a0") + name});
    }
    VchTypeClass type(const QString& kind)
    {
        VchTypeClass vch;
        vch.VchTypeID = books::VoucherTypeIdOf(db(), kind);
        mdlStock::FillVchTypeClass(db(), vch.VchTypeID, vch);
        return vch;
    }
    // A new voucher as the window offers it: the next number, the working date, salesman 1.
    books::AccountsVoucher fresh(const VchTypeClass& vch, qint64 header, int side,
                                 const QVector<std::pair<qint64, QString>>& lines)
    {
        books::AccountsVoucher v;
        v.VchNo = v.LoadedVchNo = QString::number(books::AccountsEngine::NextNumber(db(), vch.VchType));
        v.VchID = books::AccountsEngine::NextVchID(db());
        v.VchDate = AppState.gdtAppDate;
        v.ChequeDate = AppState.gdtAppDate;
        v.DrCr = side;
        v.LedgerID = header;
        v.LedgerText = alias(header);
        v.SalesManID = 1;
        // Amounts stay text, so a test can pass one that is no number, such as "12abc".
        for (const auto& [id, amount] : lines)
            v.Lines.push_back({id, alias(id) + QStringLiteral("  "), amount});
        return v;
    }
    QString alias(qint64 id) { return db().scalar("SELECT LAliasName FROM tblLedger WHERE LID = ?", {id}).toString(); }
    // The save object ends with this call and its focusHint with it; a test that checks the hint
    // builds its own AccountsSave.
    books::AccountsSave::Result save(books::AccountsVoucher& v, VchTypeClass& vch)
    {
        books::AccountsSave s(db(), v, vch);
        return s.Save();
    }
    // Credit counts as negative: a payment of 107.5 out of cash leaves kCash at -107.5.
    double balance(qint64 id) { return mdlAccounts::LedgerBalance(db(), id); }
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    // What books::CheckBooks finds wrong with the books: "" when nothing.
    std::string booksProblems() { return books::CheckBooks(db()).report().toStdString(); }

    std::unique_ptr<DialogScript> script;
};

}  // namespace accountstest
