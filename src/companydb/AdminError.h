#pragma once
// A backup, restore, attach or delete that could not be done: the message for the user, and
// for a backup file that is no archive or a damaged one, which of the two (told in the export
// files' own words, sd::zip::Tell).

#include "platform/ZipArchive.h"

#include <QString>
#include <stdexcept>

namespace companydb {

class AdminError : public std::runtime_error {
public:
    explicit AdminError(const QString& message, sd::zip::Failure zip = sd::zip::Failure::None)
        : std::runtime_error(message.toStdString()), message_(message), zip_(zip)
    {
    }
    explicit AdminError(const sd::zip::Result& r) : AdminError(r.detail, r.failure) {}
    const QString& message() const { return message_; }
    sd::zip::Failure zipFailure() const { return zip_; }

private:
    QString message_;
    sd::zip::Failure zip_;
};

// Tells the failure: a backup file's in the export files' words, any other as a warning.
void Tell(const AdminError& e);

}  // namespace companydb
