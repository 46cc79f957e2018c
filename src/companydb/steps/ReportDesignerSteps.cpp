// The user reports' table and the views the report designer reads.
#include "companydb/ReportViews.h"
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps reportDesigner()
{
    return {
        {"reportdesigner.001 report table and report views", {}, [](sd::Db& db) {
             AddReportDDL(db);
             CreateReportViews(db);
         }},
    };
}

}  // namespace companydb::steps
