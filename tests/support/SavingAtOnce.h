#pragma once
// Computers saving vouchers of one kind at the same moment, each on a connection of its own, and
// what must hold after: every voucher saved once under an id of its own, the running numbers of
// each voucher type without a gap or a repeat, each voucher stored under the number it showed,
// nothing told to anyone, and the books sound (books::CheckBooks).

#include "support/TestEnv.h"
#include "voucher/RunningNumber.h"

#include <QVector>

namespace sdtest {

struct SavedVoucher {
    qint64 id = 0;  // 0: not saved
    QString number;  // as the voucher showed it after its save
};

struct SavingAtOnce {
    voucher::NumberTable numbers;
    // Whether the number shown is drawn too (not only the running number): then no two share it.
    bool numbersDrawn = true;
    int computers = 4, each = 50;
};

// Runs save(connection) `each` times on every computer (a copy of a prepared voucher saved on that
// computer's own connection) and checks the above; gives back the vouchers saved, for the kind's
// own checks.
QVector<SavedVoucher> expectSavedAtOnce(ScratchDb& scratch, sd::Db& db, const SavingAtOnce& run,
                                        const std::function<SavedVoucher(sd::Db&)>& save);

}  // namespace sdtest
