#pragma once
// Finding job cards: by their day and by parts of their texts, as a short list or a wide one with
// every column a user keeps, and the subtitle a copy of either carries into a spreadsheet.

#include "core/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace service {

// What the search tab holds. A text counts when it holds more than blanks, and is found as typed
// anywhere in its column.
struct JobCardFilter {
    bool byDate = false;
    QDate date{};
    QString party{}, product{}, supplier{}, jobCardNo{}, contactNo{}, partNo{}, serialNo{};
};

// The cards found, by day and then id: the id in the first column (the window hides it), then
// the columns of the list, headed by the window's captions of their boxes.
struct JobCardList {
    QStringList headers;
    QVector<QStringList> rows;
};
JobCardList FindJobCards(sd::Db& db, const JobCardFilter& filter, bool wide = false);

// The filter as a spreadsheet's subtitle: each condition led by a comma (",VchDate ='02-Jan-2027'",
// ",Party - 'ram'"); empty for no condition.
QString SearchSubtitle(const JobCardFilter& filter);

}  // namespace service
