// Tables of the transformation between two paired companies.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps transformation()
{
    return {
        // The pairing keeps the tax mode its copies take; the window never alters the table itself.
        {"transform.001 the pairing's tax mode", {"ALTER TABLE tbltransformation ADD COLUMN TAXMODE {TEXT}"}},
    };
}

}  // namespace companydb::steps
