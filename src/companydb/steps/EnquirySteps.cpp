// Tables of the sales enquiries.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps enquiry()
{
    return {
        // A new enquiry's id is the engine's to give (on the server the column's identity), so two
        // computers saving at once never share one; its items and follow-ups are read, replaced and
        // deleted by the enquiry's id.
        {"enquiry.001 enquiries numbered by the engine, their lines found by the enquiry",
         {"CREATE INDEX IX_tblEnquiryItem_EnqID ON tblEnquiryItem (EnqID)",
          "CREATE INDEX IX_tblEnquiryDetails_EnqID ON tblEnquiryDetails (EnqID)"},
         [](sd::Db& db) { engineNumbersColumn(db, QStringLiteral("tblEnquiry"), QStringLiteral("EnqID")); }},
    };
}

}  // namespace companydb::steps
