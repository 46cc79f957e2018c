#pragma once
// A posting that cannot be completed. Derived from the database error so that every save
// that catches sd::DbError rolls its whole voucher back and shows one message.

#include "core/db/Db.h"

namespace books {

class BooksError : public sd::DbError {
public:
    explicit BooksError(const QString& message) : sd::DbError(sd::DbError::Kind::Other, message) {}
};

// The user declined to have a clashing batch code replaced; nothing of the line was posted.
class BatchDeclined : public BooksError {
public:
    using BooksError::BooksError;
};

}  // namespace books
