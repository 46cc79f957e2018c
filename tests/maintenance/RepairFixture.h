#pragma once
// The console repairs' tests: a fresh company whose backups before a repair are counted (the
// company backups are tried in their own tests), and can be made to fail.
#include "maintenance/engine/RepairSupport.h"
#include "support/TestEnv.h"

namespace sdtest {

class RepairTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        previous_ = maintenance::setRepairBackup([this](sd::Db& d) {
            ++backups_;
            backupMovements_ << d.scalar("SELECT COUNT(*) FROM tblStockHistory").toInt();
            if (!backupFails_.isEmpty())
                throw sd::DbError(sd::DbError::Kind::Other, backupFails_);
            return QStringLiteral("Backup/TESTCO-before.zip");
        });
    }
    void TearDown() override
    {
        maintenance::setRepairBackup(previous_);
        DbTest::TearDown();
    }
    maintenance::RepairBackup previous_;
    int backups_ = 0;
    QVector<int> backupMovements_;  // movements held when each backup was taken
    QString backupFails_;           // the backup fails with this text when set
};

}  // namespace sdtest
