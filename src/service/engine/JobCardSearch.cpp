/*
 * Turns a job card filter into one SELECT over tblServiceOutSourcing and its rows into display
 * texts. A column table, short or wide, drives the select list, the headings and the format of
 * each cell, so the three stay in step by position. The filter's texts pass through textConditions
 * for both the search and the subtitle, so a copied list is headed by the conditions that found
 * it. Conditions use placeholders, and their values must be gathered in the order the conditions
 * are written.
 */
#include "service/engine/JobCardSearch.h"

#include "core/Figures.h"
#include "shell/pickers/PickerSql.h"

#include <QLocale>

namespace service {

namespace {

// Picks how cellText writes a value. A column that names no kind is Text and is shown as the
// database gives it.
enum class Kind { Text, Date, Number };
// The name goes into the SELECT as it stands, so it must be a column of the table. Both texts are
// read as Latin-1.
struct Column {
    const char* name;
    const char* caption;  // the window's caption of the box that keeps it
    Kind kind = Kind::Text;
};

// The order here is the order of the SELECT and of the list shown. A column added here needs no
// change elsewhere, as FindJobCards takes names, headings and cells from this table.
const QVector<Column>& shortColumns()
{
    static const QVector<Column> c{{"VchNo", "Job CardNo"},
                                   {"Party", "Party"},
                                   {"ContactNo", "Contact Nos"},
                                   {"VchDate", "Date", Kind::Date},
                                   {"Product", "Product"},
                                   {"ProductDescription", "Product Description"},
                                   {"Complaint", "Complaint (Short)"},
                                   {"ServiceStatus", "Status"},
                                   {"SerialNo", "Serial No"},
                                   {"Supplier", "Supplier/Dealer"}};
    return c;
}

// Every column a user keeps: not the ids, the estimated delivery, the repeat job, the advance,
// the balance or the warranty. Captions the stages share name their stage.
const QVector<Column>& wideColumns()
{
    // Odd spellings among the names are part of the query, so tidying one changes which column is
    // asked for. Captions can be reworded freely as far as the query goes.
    static const QVector<Column> c{{"VchNo", "Job CardNo"},
                                   {"Party", "Party"},
                                   {"PartyAddress", "Address"},
                                   {"ContactNo", "Contact Nos"},
                                   {"Priority", "Priority"},
                                   {"VchDate", "Date", Kind::Date},
                                   {"email", "Email"},
                                   {"Product", "Product"},
                                   {"ProductDescription", "Product Description"},
                                   {"Accessories", "Accessories Taken"},
                                   {"ComplainTDescription", "Complaint Description"},
                                   {"SerialNo", "Serial No"},
                                   {"PurchaseDate", "Purchase Date", Kind::Date},
                                   {"Damages", "Damages if any"},
                                   {"Complaint", "Complaint (Short)"},
                                   {"Supplier", "Supplier/Dealer"},
                                   {"ShippingAddress", "Shipping Address"},
                                   {"CourierCharge", "Courier Charge"},
                                   {"CourierNumber", "Courier Number"},
                                   {"CourierService", "Courier Service Name"},
                                   {"CourierDate", "Courier Date", Kind::Date},
                                   {"BillNo", "BillNo"},
                                   {"MOP", "Courier MOP"},
                                   {"ProductDeliveredTo", "Product Collected By"},
                                   {"FinalServicecharge", "Final Service Charge", Kind::Number},
                                   {"returnMOP", "Return MOP"},
                                   {"ServiceChargePaid", "Service Charge Paid", Kind::Number},
                                   {"REturnproduct", "Return Product"},
                                   {"ReturnSerialNumber", "Serial No (If replacement)"},
                                   {"RackNUmber", "Rack Number"},
                                   {"RepaidStatus", "Repair Status"},
                                   {"ReturnDate", "Return Date", Kind::Date},
                                   {"DeliveryDate", "Delivery Date", Kind::Date},
                                   {"DealerName", "Dealer/Seller Name"},
                                   {"DeliveryMOP", "Delivery MOP"},
                                   {"ServiceStatus", "Status"},
                                   {"PartNumber", "Part No/Model No"}};
    return c;
}

// The text conditions, in the order they enter the filter: the column and what was typed.
QVector<QPair<QString, QString>> textConditions(const JobCardFilter& f)
{
    // The first text of each pair is both the column searched and the label in the subtitle,
    // "product" in small letters included.
    const QVector<QPair<QString, QString>> all{{"Party", f.party},         {"product", f.product},
                                               {"Supplier", f.supplier},   {"VchNo", f.jobCardNo},
                                               {"ContactNo", f.contactNo}, {"PartNumber", f.partNo},
                                               {"SerialNo", f.serialNo}};
    QVector<QPair<QString, QString>> out;
    // Trimming only decides whether a text counts. A box of three blanks is dropped, while " ram"
    // goes on with its leading blank.
    for (const auto& c : all)
        if (!c.second.trimmed().isEmpty())
            out << c;
    return out;
}

// Makes the text of one cell. The C locale keeps month names in English whatever the user's
// regional settings.
QString cellText(const QVariant& v, Kind kind)
{
    // Nulls leave first, since a null number would otherwise convert to 0 and look like a stored
    // figure.
    if (v.isNull())
        return QString();
    switch (kind) {
    case Kind::Date: {
        // A date may arrive as a date with time, a plain date or a text. Of a text only the first
        // ten characters are read, so "2027-01-02 00:00:00" becomes "02/Jan/2027".
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                        : v.typeId() == QMetaType::QDate   ? v.toDate()
                                                           : QDate::fromString(v.toString().left(10), Qt::ISODate);
        return QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy"));
    }
    case Kind::Number:
        return fig::text(v.toDouble());
    case Kind::Text:
        break;
    }
    return v.toString();
}

}  // namespace

JobCardList FindJobCards(sd::Db& db, const JobCardFilter& f, bool wide)
{
    const QVector<Column>& columns = wide ? wideColumns() : shortColumns();
    JobCardList out;
    // VchID leads the names and the headings alike, which shifts each table column one place to
    // the right in both.
    QStringList names{QStringLiteral("VchID")};
    out.headers = names;
    for (const Column& c : columns) {
        names << QLatin1String(c.name);
        out.headers << QLatin1String(c.caption);
    }

    sd::Params p;
    QString where;
    // Ticking the date without a valid one adds no condition, and SearchSubtitle makes the same
    // test.
    if (f.byDate && f.date.isValid()) {
        // The whole day, whatever time a row's date carries.
        where += QStringLiteral(" AND VchDate >= ? AND VchDate < ?");
        // For 2 January 2027 the bounds are 2 and 3 January with the upper one left out, so a card
        // at 23:59 is found and one at midnight of the next day is not. These values enter p
        // before those of the texts because their placeholders come first.
        p << f.date << f.date.addDays(1);
    }
    for (const auto& [column, typed] : textConditions(f))
        where += QStringLiteral(" AND ") + db.likeCondition(column, pickers::LikeAnywhere(typed), p);
    // The condition 1 = 1 lets each later one start with AND and leaves a valid query when the
    // filter is empty, which then lists every card. Names and conditions are put in by one arg
    // call, so a percent mark in the conditions is not taken for a place to fill.
    const auto rows = db.rows(QStringLiteral("SELECT %1 FROM tblServiceOutSourcing WHERE 1 = 1%2 ORDER BY VchDate, VchID")
                                  .arg(names.join(QStringLiteral(", ")), where),
                              p);
    out.rows.reserve(rows.size());
    for (const sd::Row& r : rows) {
        QStringList cells;
        cells.reserve(names.size());
        cells << QString::number(r.value(0).toLongLong());
        // Field 0 is the id, so table column i is read from field i + 1: the job card number,
        // column 0, comes from field 1.
        for (int i = 0; i < columns.size(); ++i)
            cells << cellText(r.value(i + 1), columns[i].kind);
        out.rows.push_back(std::move(cells));
    }
    return out;
}

// Joins the conditions in the order FindJobCards applies them. With a date and a party it gives
// ",VchDate ='02-Jan-2027',Party - 'ram'", the leading comma kept. Texts appear as typed, without
// the wildcards of the search.
QString SearchSubtitle(const JobCardFilter& f)
{
    QString out;
    if (f.byDate && f.date.isValid())
        out += QStringLiteral(",VchDate ='") + QLocale::c().toString(f.date, QStringLiteral("dd-MMM-yyyy")) + u'\'';
    for (const auto& [column, typed] : textConditions(f))
        out += u',' + column + QStringLiteral(" - '") + typed + u'\'';
    return out;
}

}  // namespace service
