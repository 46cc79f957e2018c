/*
 * Sets up tests of login, permissions and users on a scratch database. SetUp replaces two hooks
 * that live outside the fixture: how a company's database is opened, and how an authoriser is
 * asked for. Tests queue answers in authorisers beforehand and read the captions back from
 * prompts; TearDown puts the hooks back before the base class tears down.
 */
#pragma once
// Users, groups and the login's company services over the test's company database.

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/users/Login.h"
#include "core/users/Permission.h"
#include "core/users/Users.h"
#include "support/TestEnv.h"

class CoreDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mdlLogin::CompanyServices s;
        s.openCompany = [this](const sd::ServerConfig&, const QString& code) -> std::unique_ptr<sd::Db> {
            // Only TESTCO opens, as a further connection to the scratch database; another code,
            // say NOPE, fails as a connection error.
            if (code != QLatin1String("TESTCO"))
                throw sd::DbError(sd::DbError::Kind::Connection, QStringLiteral("database \"%1\" does not exist").arg(code));
            return scratch().openAnother();
        };
        mdlLogin::setCompanyServices(s);
        previousPrompt_ = mdlControlManager::setAuthorisePrompt([this](const QString& caption) {
            prompts << caption;
            std::optional<mdlControlManager::Credentials> answer;
            // Answers are used up in order, one per prompt; with none queued the prompt returns no
            // credentials, and an empty entry does the same.
            if (!authorisers.empty()) {
                answer = authorisers.front();
                authorisers.pop_front();
            }
            return answer;
        });
    }
    void TearDown() override
    {
        mdlControlManager::setAuthorisePrompt(std::move(previousPrompt_));
        mdlLogin::setCompanyServices({});
        sdtest::DbTest::TearDown();
    }

    qint64 addGroup(const QString& name, const QString& rights, bool admin = false)
    {
        mdlUsers::GroupRecord g{0, name, rights, admin};
        return mdlUsers::SaveGroup(db(), g);
    }
    qint64 addUser(const QString& name, const QString& password, qint64 group, bool active = true)
    {
        mdlUsers::UserRecord u;
        u.userName = name;
        u.groupId = group;
        u.active = active;
        return mdlUsers::SaveUser(db(), u, password);
    }
    // Makes the logged-in user a non-administrator with these rights.
    void actAs(const QString& name, const QString& rights)
    {
        // Changes the session state only; no user or group row is written.
        AppState.gstrUserName = name;
        AppState.gstrUserRights = rights;
        AppState.gblnAdminUser = false;
    }
    int logRows(const QString& where = QStringLiteral("1=1"), const sd::Params& p = {})
    {
        // The condition is joined into the SQL as it stands, so values belong in p.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM tblUserLog WHERE ") + where, p).toInt();
    }

    QStringList prompts;
    std::deque<std::optional<mdlControlManager::Credentials>> authorisers;

private:
    mdlControlManager::AuthorisePrompt previousPrompt_;
};
