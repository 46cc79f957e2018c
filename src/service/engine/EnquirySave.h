#pragma once
// A sales enquiry saved on the voucher save (voucher/VoucherSave.h): its header, items and
// follow-ups in one unit of work with its log row. A new enquiry's id is the engine's and its
// number the next of the table's one series, drawn under the table's lock; a stored one is
// rewritten under a lock of its own row, and keeps whatever a sale has meanwhile made of it.

#include "service/engine/Enquiry.h"
#include "voucher/VoucherSave.h"

#include <functional>

namespace service {

inline const QString kEnquiryNoTakenText = QStringLiteral("This EnquiryNo is already exist");

class EnquirySave : public voucher::VoucherSave {
public:
    EnquirySave(sd::Db& db, Enquiry& e);
    Result cmdSave() { return run(); }
    // Runs once the header is written (tests hold the unit open or fail it there).
    std::function<void()> afterHeaderHook;

private:
    void keep() override;
    void restore() override;
    bool checks() override;
    bool editing() const override { return e_.EditMode; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;

    bool refuse(const QString& text, sd::MsgIcon icon, const QString& focus);

    Enquiry& e_;
    Enquiry kept_;
    QVector<EnquiryItem> items_;  // the lines that are saved
};

// Deletes the stored enquiry with its items and follow-ups in one unit and logs it; false (told
// "Entry deletion terminated abnormally") when that fails.
bool DeleteEntry(sd::Db& db, const Enquiry& e);
// The delete a user asks for: the right to delete, a stored enquiry, the question (No by default),
// then DeleteEntry.
enum class EnquiryDeleteResult { Deleted, Declined, NotDone };
EnquiryDeleteResult DeleteEnquiry(sd::Db& db, const Enquiry& e, const QString& question);

}  // namespace service
