#pragma once
// A job card saved on the voucher save (voucher/VoucherSave.h): its one row, with the status
// its stages give it, and the money of each stage posted, in one unit of work with its log row.
// A new card's id is the engine's; its number is drawn under the table's numbering lock. An
// edited card keeps its id and takes its running number from the digits of its number.

#include "service/engine/JobCard.h"
#include "service/engine/ServiceSave.h"

#include <functional>

namespace service {

// The postings of a card, in the order written: the advance taken, the courier paid, the service
// centre paid and the final charge billed. An amount of 0, or a stage paid "NONE", posts nothing;
// a posting naming the customer names the general customer when none was picked.
QVector<mdlAccounts::Posting> JobCardPostings(const JobCard& c);

class JobCardSave : public voucher::VoucherSave {
public:
    JobCardSave(sd::Db& db, JobCard& c);
    Result cmdSave() { return run(); }
    // Runs after the card's row is written (tests force a failure through it).
    std::function<void()> afterRowHook;

private:
    void keep() override;
    void restore() override;
    QVector<VoucherDate> dates() const override;
    bool checks() override;
    bool editing() const override { return c_.EditMode && c_.VchID > 0; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;

    bool refuse(const QString& text, sd::MsgIcon icon, const QString& focus);

    JobCard& c_;
    JobCard kept_;
};

// The delete of a stored card, for its window and the Edit Window: its right under
// "Service OutSourcing", the question, then its row, postings and log row in one unit.
DeleteResult DeleteJobCard(sd::Db& db, qint64 id, const QString& question = QString());

}  // namespace service
