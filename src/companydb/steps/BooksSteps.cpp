// Tables of stock, postings, ageing, extra accounts and customer points.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps books()
{
    return {};
}

}  // namespace companydb::steps
